// Who sees an inspection note, and what its save stores. It moves no order and no stock.
#pragma once

#include "documents/actions/rules.h"

namespace warehouse::inspection {

inline const LogWording logWording{"大货样检查单"};

Rules rules();

} // namespace warehouse::inspection
