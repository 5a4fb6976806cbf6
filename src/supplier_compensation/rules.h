// Where supplier compensation notes are kept, and who sees them.
#pragma once

#include "documents/actions/rules.h"

namespace warehouse::supplier_compensation {

inline const QString noteName = "供应商赔款单";

Rules rules();

} // namespace warehouse::supplier_compensation
