// The stock transfer-in window `w_cprkzr`.
#pragma once

#include "documents/windows/kind.h"

namespace warehouse::transfer_in {

Kind kind(const Settings& settings);

} // namespace warehouse::transfer_in
