// The sheets of dispatch notes: goods sent to customers.
#pragma once

#include "documents/windows/kind.h"

namespace warehouse::dispatch {

Sheets sheets(const Settings& settings);

} // namespace warehouse::dispatch
