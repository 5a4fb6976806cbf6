// The statuses of sales and purchase orders, and how documents move them.
#pragma once

#include "core/note.h"

namespace warehouse {

/// The values of an order's `ddzt` and of an order line's `ztcx`.
namespace status {
inline const Value unconfirmed = "未确认"; ///< orders only
inline const Value cancelled = "订单取消"; ///< orders only
inline const Value newOrder = "新订单";
inline const Value inProduction = "生产中";
inline const Value produced = "已生产";
inline const Value received = "已入库";
inline const Value completed = "已完成";
} // namespace status

/// A table of orders or of order lines.
struct OrderTable {
    QString name;
    QString key;
    QString status;

    /// Gives the rows whose key is IN `keys` the status `to`, if they have one of `from`.
    void move(Transaction& transaction, const Sql& keys, const Values& from, const Value& to) const;
    /// The same for every status but null and those `excepted`.
    void moveUnless(Transaction& transaction, const Sql& keys, const Values& excepted,
                    const Value& to) const;
};

inline const OrderTable salesOrders{"sorder", "lsh", "ddzt"};
inline const OrderTable salesLines{"sorderdetail", "id", "ztcx"};
inline const OrderTable purchaseOrders{"sordercg", "lsh", "ddzt"};
inline const OrderTable purchaseLines{"sorderdetailcg", "id", "ztcx"};

/// The numbers of the sales orders that the sales-order lines `lineIds` belong to, for IN.
Sql salesOrdersOf(const Sql& lineIds);
/// The ids of the sales-order lines that the purchase-order lines `lineIds` were placed for, for
/// IN.
Sql salesLinesBehind(const Sql& lineIds);

/// What the copy line in `sorderdetailht` takes from its sales-order line.
enum class Copied { Status, StatusAndProgress };
/// Brings the copy lines of the sales-order lines `lineIds` in step, writing only those that
/// differ.
void bringCopiesInStep(Transaction& transaction, const Sql& lineIds, Copied copied);
/// Selects the lines of the line table `table` that refer to `sorderdetail.id`: directly, or, on
/// the receipt side, through the purchase-order line that they name.
Sql linesHolding(const QString& table);
Sql linesHoldingThroughPurchase(const QString& table);

/// The sales-order lines that `holdsLine` (selecting what refers to `sorderdetail.id`) finds and
/// whose copy lines differ. It searches all lines, and so is read before the write lock is taken.
Values readCopiesOutOfStep(Database& database, const Sql& holdsLine, Copied copied);
/// Brings in step the copy lines of those sales-order lines `lineIds` that `holdsLine` still finds.
void bringCopiesInStep(Transaction& transaction, const Values& lineIds, const Sql& holdsLine,
                       Copied copied);

/// Completes the sales orders and lines that the note's lines name, if they have one of the
/// statuses `from`, and has the copy lines follow.
void completeSalesOf(Transaction& transaction, const Note& note, const Values& from);

/// Sales orders and lines to put back into production once nothing holds them any more.
struct Reopening {
    Value from;     ///< only rows with this status
    Values orders;  ///< by number
    Values lines;   ///< by id
    Sql holdsOrder; ///< selects what still refers to `sorder.lsh`
    Sql holdsLine;  ///< selects what still refers to `sorderdetail.id`
    Copied copied;  ///< what the copies of the reopened lines take
};
void reopenSales(Transaction& transaction, const Reopening& reopening);

/// The sales orders of the sales-order lines `lineIds`.
Values readSalesOrdersOf(Database& database, const Values& lineIds);
/// The sales-order lines behind the purchase-order lines `lineIds`.
Values readSalesLinesBehind(Database& database, const Values& lineIds);

} // namespace warehouse
