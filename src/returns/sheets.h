// The sheets of return notes: goods that customers send back.
#pragma once

#include "documents/windows/kind.h"

namespace warehouse::returns {

Sheets sheets(const Settings& settings);

} // namespace warehouse::returns
