// What a spreadsheet takes from a note's print layout.
#pragma once

#include "core/worksheet.h"
#include "platform/report.h"

namespace warehouse {

/// The title, the visible header fields with their labels, the headings, and every value of every
/// row, repeated or not. `report` must have a row.
Worksheet worksheetOf(const Report& report);

} // namespace warehouse
