/*
 * Defines, cleans, checks and stores the breakdown rows that hang under one line through `id1`.
 * Repeats are found by exact text, so findRepeatedText gives a reliable answer only after
 * tidySubDetails has taken out the spaces.
 */
#include "documents/actions/sub_details.h"

#include <QSet>

namespace warehouse {

SheetDefinition subDetailSheet(const QString& table)
{
    const auto column = [&](const QString& field) { return stored(field, table + '.' + field); };
    return {.name = "d_" + table,
            .from = Sql::name(table),
            .columns = {column("ccys").headed("尺码品牌").enterable(10),
                        column("sl").headed("数量").enterable(20).totalled(), column("id"),
                        column("id1")},
            .sortedBy = {"id"},
            .updates = table,
            .totalsLabel = "合计："};
}

Sql subDetailsOf(const Value& parentId)
{
    return Sql("id1 = {}", parentId);
}

void tidySubDetails(Sheet& rows)
{
    // Spaces inside a text go too: "4 0" becomes "40". This comes before the removal, so that a
    // text of nothing but spaces is already empty when it is tested.
    for (int row = 0; row < rows.rowCount(); ++row)
        rows.set(row, "ccys", rows.value(row, "ccys").text().remove(' '));
    rows.removeIf(
        [](const Row& row) { return row["ccys"].isBlank() || row["sl"].number().isZero(); });
}

std::optional<int> findRepeatedText(const Sheet& rows)
{
    // Later repeats overwrite earlier ones: for the texts 40, 41, 40, 41 the result is row 3,
    // counted from 0.
    std::optional<int> repeated;
    QSet<QString> above;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QString text = rows.value(row, "ccys").text();
        if (above.contains(text))
            repeated = row;
        above.insert(text);
    }
    return repeated;
}

Sheet saveSubDetails(Database& database, Sheet rows, const Value& parentId)
{
    Transaction transaction(database);
    rows.update(transaction);
    // Reads back inside the transaction, so the rows returned are those of this write. If writing
    // or reading throws, the commit is not reached.
    rows.retrieve(database, subDetailsOf(parentId));
    transaction.commit();
    return rows;
}

} // namespace warehouse
