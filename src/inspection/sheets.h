// The sheets of inspection notes: the bulk-production samples that a supplier sends in.
#pragma once

#include "documents/windows/kind.h"

namespace warehouse::inspection {

Sheets sheets(const Settings& settings);

} // namespace warehouse::inspection
