// What clearance notes do to the sales orders whose goods they write off.
#pragma once

#include "documents/actions/rules.h"

namespace warehouse::clearance {

inline const LogWording logWording{"清废单"};

Rules rules();

} // namespace warehouse::clearance
