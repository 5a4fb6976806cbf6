/*
 * Reads a drop-down's rows with one SELECT DISTINCT, sorts them in memory and turns them into
 * choices.
 */
#include "data/choices.h"

#include "data/database.h"

#include <algorithm>

namespace warehouse {

Choices DropDown::read(Database& database, const Sql& condition) const
{
    // A drop-down without a remark column selects a literal in its place, so row[2] exists for
    // every row.
    const Sql selection("SELECT DISTINCT {}, {}, {} FROM {} WHERE {}", Sql::name(stored),
                        Sql::name(shown), remark.isEmpty() ? Sql("''") : Sql::name(remark),
                        Sql::name(table), allOf({contains(stored, ""), condition}));
    auto rows = database.rows(selection, std::vector(3, Type::text(0)));
    // Rows compare value by value from the left, so equal stored codes are ordered by shown text,
    // then by remark.
    std::ranges::sort(rows);

    Choices choices;
    for (const Values& row : rows)
        choices.push_back({.shown = row[1].text(), .stored = row[0], .remark = row[2].text()});
    return choices;
}

} // namespace warehouse
