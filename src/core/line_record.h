// The columns that the eight line tables share, as a line grid shows them.
#pragma once

#include "data/sheet.h"

namespace warehouse {

/// The name of the "×" cell, which removes its line.
inline const QString deleteCell = "compute_1";
/// The name of the "入库明细" cell.
inline const QString subDetailCell = "compute_4";

/// The values of a return line's `cpzt`: where the goods go.
inline const Value finishedGoodsWarehouse = "成品仓库";
inline const Value scrapWarehouse = "废品仓库";

/// Makes the columns and the sheet of one table's lines.
class LineRecord {
public:
    explicit LineRecord(QString table) : m_table(std::move(table)) {}

    /// One field, under the heading that most kinds give it.
    Column operator()(const QString& field) const;
    Columns each(const QStringList& fields) const;

    /// Style number, model, name, specification, brand, size and unit.
    Columns product() const;
    /// The order, spare, charged spare and total production quantities.
    Columns planned() const;
    /// The "入库明细" cell, `price`, the amount with its total, currency, clerk and settlement.
    Columns pricing(const Column& price) const;

    /// The lines of one note: the "×" cell, then `columns`. The table's other fields are carried.
    SheetDefinition sheet(const QString& name, const Columns& columns) const;

private:
    QString m_table;
};

/// Turns the null style numbers and customer order numbers that older programs left in `table`
/// into empty texts, which the filters can match.
void clearLegacyNulls(Transaction& transaction, const QString& table);
/// Gives the lines of `table` that lack a partner name that of their supplier.
void fillSupplierNames(Transaction& transaction, const QString& table);

} // namespace warehouse
