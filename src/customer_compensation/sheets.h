// The sheets of customer compensation notes: money granted for goods dispatched.
#pragma once

#include "documents/windows/kind.h"

namespace warehouse::customer_compensation {

Sheets sheets(const Settings& settings);

} // namespace warehouse::customer_compensation
