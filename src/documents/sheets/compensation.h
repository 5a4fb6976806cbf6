// What supplier and customer compensation notes share: both put an amount `pkje` on goods that have
// changed hands, are not audited and move no order.
#pragma once

#include "core/line_record.h"
#include "documents/windows/kind.h"

namespace warehouse {

SheetDefinition compensationList(const QString& name, const QString& table, const Partner& partner);
/// Around the `styleNumber` and the `quantity`, which the two kinds treat differently.
SheetDefinition compensationLines(const QString& name, const LineRecord& line, Column styleNumber,
                                  Column quantity);

/// Completes a kind's `own` rules. Its saves and deletes are logged under `noteName`.
Rules compensationRules(Rules own, const QString& noteName);
/// Completes a kind's `own` description with the frame, the filters and the partner entry.
Kind compensationKind(Kind own);

} // namespace warehouse
