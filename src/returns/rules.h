// What return notes store, and what keeps them from being deleted.
#pragma once

#include "documents/actions/rules.h"

namespace warehouse::returns {

Rules rules();

} // namespace warehouse::returns
