// Where customer compensation notes are kept, and who sees them.
#pragma once

#include "documents/actions/rules.h"

namespace warehouse::customer_compensation {

inline const QString noteName = "客户赔款单";

Rules rules();

} // namespace warehouse::customer_compensation
