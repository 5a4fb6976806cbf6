// The bulk-sample inspection window `w_cprksh`.
#pragma once

#include "documents/windows/kind.h"

namespace warehouse::inspection {

Kind kind(const Settings& settings);

} // namespace warehouse::inspection
