// The customer compensation window `w_cppkkh`.
#pragma once

#include "documents/windows/kind.h"

namespace warehouse::customer_compensation {

Kind kind(const Settings& settings);

} // namespace warehouse::customer_compensation
