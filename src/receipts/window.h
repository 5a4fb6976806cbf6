// The receipt window `w_cprk`.
#pragma once

#include "documents/windows/kind.h"

namespace warehouse::receipts {

Kind kind(const Settings& settings);

} // namespace warehouse::receipts
