#include "core/orders.h"

namespace warehouse {
namespace {

void setStatus(Transaction& transaction, const OrderTable& table, const Value& to, const Sql& keys,
               const Sql& condition)
{
    transaction.execute(Sql("UPDATE {} SET {} = {} WHERE {} IN ({}) AND {}", Sql::name(table.name),
                            Sql::name(table.status), to, Sql::name(table.key), keys, condition));
}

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

} // namespace

void OrderTable::move(Transaction& transaction, const Sql& keys, const Values& from,
                      const Value& to) const
{
    setStatus(transaction, *this, to, keys, Sql("{} IN ({})", Sql::name(status), Sql::list(from)));
}

void OrderTable::moveUnless(Transaction& transaction, const Sql& keys, const Values& excepted,
                            const Value& to) const
{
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
    const auto fields =
        copied == Copied::Status ? QStringList{"ztcx"} : QStringList{"ztcx", "wcsj", "zt"};
    std::vector<Sql> assignments;
    std::vector<Sql> differences;
    for (const QString& field : fields) {
        const Sql source = Sql::name("sorderdetail." + field);
        assignments.push_back(Sql("{} = {}", Sql::name(field), source));
        differences.push_back(differ(Sql::name("sorderdetailht." + field), source));
    }
    transaction.execute(Sql("UPDATE sorderdetailht SET {} FROM sorderdetail"
                            " WHERE sorderdetail.piid = sorderdetailht.id"
                            " AND sorderdetail.id IN ({}) AND {}",
                            Sql::join(assignments, ", "), lineIds, anyOf(differences)));
}

void completeSalesOf(Transaction& transaction, const Note& note, const Values& from)
{
    salesOrders.move(transaction, note.select("sbillno"), from, status::completed);
    salesLines.move(transaction, note.select("sbillno_id"), from, status::completed);
    bringCopiesInStep(transaction, note.select("sbillno_id"), Copied::Status);
}

void reopenSales(Transaction& transaction, const Reopening& reopening)
{
    for (const Sql& orders : listsOf(reopening.orders)) {
        setStatus(transaction, salesOrders, status::inProduction, orders,
                  Sql("ddzt = {} AND NOT EXISTS ({})", reopening.from, reopening.holdsOrder));
    }
    for (const Sql& lines : listsOf(reopening.lines)) {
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
