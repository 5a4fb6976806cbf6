// The dispatch window `w_dusv`.
#pragma once

#include "documents/windows/kind.h"

namespace warehouse::dispatch {

Kind kind(const Settings& settings);

} // namespace warehouse::dispatch
