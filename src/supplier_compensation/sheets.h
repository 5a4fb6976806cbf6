// The sheets of supplier compensation notes: money claimed for goods received.
#pragma once

#include "documents/windows/kind.h"

namespace warehouse::supplier_compensation {

Sheets sheets(const Settings& settings);

} // namespace warehouse::supplier_compensation
