// The size-and-brand breakdown of one saved line, without its window.
#pragma once

#include "data/sheet.h"

namespace warehouse {

/// The sheet `d_<table>` over `rkmx` or `ckmx`.
SheetDefinition subDetailSheet(const QString& table);
/// The rows under the line `parentId`.
Sql subDetailsOf(const Value& parentId);

/// Drops the rows without a text or a quantity, and takes all blanks out of the other texts.
void tidySubDetails(Sheet& rows);
/// The last row whose text also stands in a row above it.
std::optional<int> findRepeatedText(const Sheet& rows);
/// Writes the rows and gives them as they are then stored.
Sheet saveSubDetails(Database& database, Sheet rows, const Value& parentId);

} // namespace warehouse
