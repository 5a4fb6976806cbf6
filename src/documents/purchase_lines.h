// The list of open purchase-order lines that receipts, inspections and transfers-in pick from.
#pragma once

#include "documents/picker_definition.h"

namespace warehouse {

/// `d_kh_order_goods_rk`. Its column `quantity` is proposed as the line's quantity: `compute_1` is
/// what is still to be received, and `dhysl` the bulk-sample quantity.
PickerView openPurchaseLines(const QString& quantity);

} // namespace warehouse
