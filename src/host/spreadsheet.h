// A document as an Excel workbook.
#pragma once

#include "core/worksheet.h"

namespace warehouse {

/// The content of an .xlsx file: the title, the header fields, the headings and the rows. Numbers
/// and dates keep their types, and no text becomes a formula. Throws Failure.
QByteArray xlsxOf(const Worksheet& worksheet);

} // namespace warehouse
