// The clearance window `w_cpfp`.
#pragma once

#include "documents/kind.h"

namespace warehouse::clearance {

Kind kind(const Settings& settings);

} // namespace warehouse::clearance
