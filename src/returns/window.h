// The return window `w_cptk`.
#pragma once

#include "documents/windows/kind.h"

namespace warehouse::returns {

Kind kind(const Settings& settings);

} // namespace warehouse::returns
