// What a transfer-in does to the sales orders of its products, and what keeps it from deletion.
#pragma once

#include "documents/actions/rules.h"

namespace warehouse::transfer_in {

inline const LogWording logWording{"库存转入单", "库存转入"};

Rules rules();

} // namespace warehouse::transfer_in
