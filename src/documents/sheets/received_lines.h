// The list of receipt lines that dispatch notes and supplier compensation notes pick from.
#pragma once

#include "documents/sheets/picker_definition.h"

namespace warehouse {

/// Each receipt line with the sales-order line that it serves and what has been dispatched against
/// that, leaving out those that a line of `takenBy` was made from. What is still to be dispatched
/// is proposed as the quantity. The kind says whose lines are listed, and in which states.
PickerView receivedLines(const QString& name, const QString& takenBy, const QString& partnerColumn,
                         const Sql& inState);

/// For a list with `zscsl` and `v_dd_cprk_sum_qty`: the computed column `compute_1`.
Column notYetDispatched();

} // namespace warehouse
