// The lists of order lines that receipts, inspections, transfers-in and dispatches from stock pick
// from.
#pragma once

#include "documents/sheets/picker_definition.h"

namespace warehouse {

/// Makes the columns and the view of a picker over `V_cprkdph` or `V_dusvdph`.
class OrderLines {
public:
    explicit OrderLines(QString view) : m_view(std::move(view)) {}

    Column operator()(const QString& field) const;

    /// From the order's date to the order quantity.
    Columns leading(const QString& orderHeading) const;
    /// From the spare quantity to the remark, and the carried key, price and place in the order.
    Columns trailing(const QString& quantityHeading) const;

    /// Lists the `candidates` by order and copies order, product and price. The column `quantity`
    /// is proposed as the line's quantity. `columns` must hold the line type `lx`.
    PickerView view(const QString& name, const Columns& columns, const Sql& candidates,
                    const QString& quantity) const;

private:
    QString m_view;
};

/// `d_kh_order_goods_rk`, a supplier's purchase-order lines that are not completed. As `quantity`,
/// `compute_1` is what is still to be received and `dhysl` the bulk-sample quantity.
PickerView openPurchaseLines(const QString& quantity);

} // namespace warehouse
