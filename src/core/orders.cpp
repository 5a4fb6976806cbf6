/*
 * Moves orders and order lines between statuses and keeps the copy lines in `sorderdetailht` equal
 * to their sales-order lines. Status changes go through `setStatus`, and changes to copies through
 * `copyWhere`, which writes only rows that differ. The small functions returning Sql supply the
 * keys and conditions for both. Wherever a line's status changes here, the copies are brought in
 * step afterwards, since they read the new value from `sorderdetail`.
 */
#include "core/orders.h"

namespace warehouse {
namespace {

void setStatus(Transaction& transaction, const OrderTable& table, const Value& to, const Sql& keys,
               const Sql& condition)
{
    transaction.execute(Sql("UPDATE {} SET {} = {} WHERE {} IN ({}) AND {}", Sql::name(table.name),
                            Sql::name(table.status), to, Sql::name(table.key), keys, condition));
}

// Runs `select` once for each list that `listsOf` makes of the keys and appends the results.
// Duplicates stay: two lines of one order give its number twice.
Values readAll(Database& database, Sql (*select)(const Sql&), const Values& keys, Type type)
{
    Values all;
    for (const Sql& list : listsOf(keys))
        std::ranges::move(database.column(select(list), type), std::back_inserter(all));
    return all;
}

/// True for a null and a value too, where `<>` alone is not.
Sql differ(const Sql& a, const Sql& b)
{
    return Sql("{} <> {} OR ({} IS NULL AND {} IS NOT NULL) OR ({} IS NOT NULL AND {} IS NULL)", a,
               b, a, b, a, b);
}

// Both the comparison and the assignment take their fields from here, so a field added to the list
// is compared as well as written.
QStringList copiedFields(Copied copied)
{
    return copied == Copied::Status ? QStringList{"ztcx"} : QStringList{"ztcx", "wcsj", "zt"};
}

Sql copyDiffers(Copied copied)
{
    std::vector<Sql> differences;
    for (const QString& field : copiedFields(copied)) {
        differences.push_back(
            differ(Sql::name("sorderdetailht." + field), Sql::name("sorderdetail." + field)));
    }
    return anyOf(differences);
}

/// Has the copy lines of the sales-order lines that meet `condition` follow them, where they
/// differ.
void copyWhere(Transaction& transaction, const Sql& condition, Copied copied)
{
    std::vector<Sql> assignments;
    for (const QString& field : copiedFields(copied))
        assignments.push_back(Sql("{} = {}", Sql::name(field), Sql::name("sorderdetail." + field)));
    // `piid` depends on its table: in `sorderdetail` it holds the id of the copy line, in
    // `sorderdetailcg` that of the sales-order line.
    transaction.execute(Sql("UPDATE sorderdetailht SET {} FROM sorderdetail"
                            " WHERE sorderdetail.piid = sorderdetailht.id AND {} AND {}",
                            Sql::join(assignments, ", "), condition, copyDiffers(copied)));
}

} // namespace

void OrderTable::move(Transaction& transaction, const Sql& keys, const Values& from,
                      const Value& to) const
{
    // A row whose status is null never meets IN, so it stays as it is.
    setStatus(transaction, *this, to, keys, Sql("{} IN ({})", Sql::name(status), Sql::list(from)));
}

void OrderTable::moveUnless(Transaction& transaction, const Sql& keys, const Values& excepted,
                            const Value& to) const
{
    // Adding `to` to the exceptions spares rows that already have it. With `excepted` {订单取消} and
    // `to` 已入库, the test is NOT IN (订单取消, 已入库). A null among the exceptions would make the test
    // match no row at all.
    setStatus(transaction, *this, to, keys,
              Sql("{} NOT IN ({}, {})", Sql::name(status), Sql::list(excepted), to));
}

Sql salesOrdersOf(const Sql& lineIds)
{
    return Sql("SELECT sale.sbillno FROM sorderdetail sale WHERE sale.id IN ({})", lineIds);
}

Sql salesLinesBehind(const Sql& lineIds)
{
    return Sql("SELECT purchase.piid FROM sorderdetailcg purchase WHERE purchase.id IN ({})",
               lineIds);
}

void bringCopiesInStep(Transaction& transaction, const Sql& lineIds, Copied copied)
{
    copyWhere(transaction, Sql("sorderdetail.id IN ({})", lineIds), copied);
}

// The result refers to `sorderdetail.id` of the query around it, so it belongs inside an EXISTS
// where `sorderdetail` is in scope.
Sql linesHolding(const QString& table)
{
    return Sql("SELECT 1 FROM {} holding WHERE holding.sbillno_id = sorderdetail.id",
               Sql::name(table));
}

// Here the table's `sbillno_id` is the id of a purchase-order line, whose `piid` leads on to the
// sales-order line.
Sql linesHoldingThroughPurchase(const QString& table)
{
    return Sql("SELECT 1 FROM sorderdetailcg purchase JOIN {} holding"
               " ON holding.sbillno_id = purchase.id WHERE purchase.piid = sorderdetail.id",
               Sql::name(table));
}

Values readCopiesOutOfStep(Database& database, const Sql& holdsLine, Copied copied)
{
    return database.column(Sql("SELECT sorderdetail.id FROM sorderdetail"
                               " JOIN sorderdetailht ON sorderdetailht.id = sorderdetail.piid"
                               " WHERE {} AND EXISTS ({})",
                               copyDiffers(copied), holdsLine),
                           Type::number());
}

// The ids may have been read some time ago, so both conditions are tested again: a line no longer
// held, or a copy that already agrees, is left alone.
void bringCopiesInStep(Transaction& transaction, const Values& lineIds, const Sql& holdsLine,
                       Copied copied)
{
    for (const Sql& lines : listsOf(lineIds)) {
        copyWhere(transaction, Sql("sorderdetail.id IN ({}) AND EXISTS ({})", lines, holdsLine),
                  copied);
    }
}

// The note's `sbillno_id` must name sales-order lines directly; ids of purchase-order lines would
// pick the wrong rows. The copies come last because they take the status just set.
void completeSalesOf(Transaction& transaction, const Note& note, const Values& from)
{
    salesOrders.move(transaction, note.select("sbillno"), from, status::completed);
    salesLines.move(transaction, note.select("sbillno_id"), from, status::completed);
    bringCopiesInStep(transaction, note.select("sbillno_id"), Copied::Status);
}

// Orders and lines are judged separately, each by its own remaining references. What held them
// must be deleted or changed before this call, or NOT EXISTS still finds it and nothing is
// reopened.
void reopenSales(Transaction& transaction, const Reopening& reopening)
{
    for (const Sql& orders : listsOf(reopening.orders)) {
        setStatus(transaction, salesOrders, status::inProduction, orders,
                  Sql("ddzt = {} AND NOT EXISTS ({})", reopening.from, reopening.holdsOrder));
    }
    for (const Sql& lines : listsOf(reopening.lines)) {
        // The ids are read before the update, because afterwards the reopened lines no longer have
        // the status `from` and could not be told from lines that were in production already.
        const Values released = transaction.database().column(
            Sql("SELECT id FROM sorderdetail WHERE id IN ({}) AND ztcx = {} AND NOT EXISTS ({})",
                lines, reopening.from, reopening.holdsLine),
            Type::number());
        if (released.empty())
            continue;
        salesLines.move(transaction, Sql::list(released), {reopening.from}, status::inProduction);
        bringCopiesInStep(transaction, Sql::list(released), reopening.copied);
    }
}

Values readSalesOrdersOf(Database& database, const Values& lineIds)
{
    return readAll(database, salesOrdersOf, lineIds, Type::text(0));
}

Values readSalesLinesBehind(Database& database, const Values& lineIds)
{
    return readAll(database, salesLinesBehind, lineIds, Type::number());
}

} // namespace warehouse
