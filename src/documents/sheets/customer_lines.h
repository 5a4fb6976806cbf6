// The list of a customer's dispatch or return lines that returns, customer compensation notes and
// clearances pick from.
#pragma once

#include "documents/sheets/picker_definition.h"

namespace warehouse {

/// Makes the columns and the view of a picker over `cp_ck` or `cp_tk`.
class CustomerLines {
public:
    explicit CustomerLines(QString table) : m_table(std::move(table)) {}

    /// One field, under the heading that the pickers share. One without such a heading is carried.
    Column operator()(const QString& field) const;
    Columns each(const QStringList& fields) const;

    /// The tick, the line's date and its receiving factory.
    Columns leading(const QString& dateHeading) const;
    /// Model, name, specification, brand and size.
    Columns product() const;
    /// The order, spare, charged spare and total production quantities.
    Columns planned() const;
    /// Carton number, weights, volume, carton size and remark.
    Columns packing() const;

    /// Lists the customer's `candidates` by date, and copies the order, the product, the packing
    /// and the shipment, for each of which `columns` must have its fields. It proposes no quantity.
    PickerView view(const QString& name, const Columns& columns, const Sql& candidates) const;
    /// The same for a line that continues the listed one: it also takes over its order line, price
    /// and style number, and keeps its id in `ckid`.
    PickerView continuedView(const QString& name, const Columns& columns,
                             const Sql& candidates) const;

private:
    QString m_table;
};

} // namespace warehouse
