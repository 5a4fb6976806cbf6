// The supplier compensation window `w_cppk`.
#pragma once

#include "documents/windows/kind.h"

namespace warehouse::supplier_compensation {

Kind kind(const Settings& settings);

} // namespace warehouse::supplier_compensation
