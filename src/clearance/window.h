// The clearance window `w_cpfp`.
#pragma once

#include "documents/windows/kind.h"

namespace warehouse::clearance {

Kind kind(const Settings& settings);

} // namespace warehouse::clearance
