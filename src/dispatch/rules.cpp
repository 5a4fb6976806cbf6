#include "dispatch/rules.h"

#include "core/line_record.h"
#include "core/orders.h"
#include "documents/actions/sales_rules.h"

namespace warehouse::dispatch {
namespace {

/// Lines bring their own company title from their receipt; only a title that the user chose
/// replaces it. New lines from stock have none, and take the header's.
void stamp(Sheet& lines, const Row& header, const User& /*user*/)
{
    const bool isChosen = header["gstt"] != header.asRead("gstt");
    for (int row = 0; row < lines.rowCount(); ++row) {
        const bool lacksOne =
            lines.status(row) == Sheet::RowStatus::New && lines.value(row, "gstt").isBlank();
        if (isChosen || lacksOne)
            lines.set(row, "gstt", header["gstt"]);
    }
}

/// Puts the sales that `before` referred to back into production where no dispatch line refers to
/// them any more.
void reopenUndelivered(Transaction& transaction, const Sheet& before, Copied copied)
{
    const Values lines = before.distinct("sbillno_id");
    Values orders = before.distinct("sbillno");
    std::ranges::move(readSalesOrdersOf(transaction.database(), lines), std::back_inserter(orders));
    reopenSales(transaction, {.from = status::completed,
                              .orders = orders,
                              .lines = lines,
                              .holdsOrder = dispatchesOfOrder(),
                              .holdsLine = dispatchesOfLine(),
                              .copied = copied});
}

void afterSave(Transaction& transaction, const Note& note, const Sheet& before)
{
    clearLegacyNulls(transaction, note.table);
    reopenUndelivered(transaction, before, Copied::Status);
    completeSalesOf(transaction, note, {status::inProduction, status::received});
}

/// Sub-details whose dispatch line is gone.
Sql orphaned()
{
    return Sql(
        "ckmx.id1 IS NOT NULL AND NOT EXISTS (SELECT 1 FROM cp_ck WHERE cp_ck.id = ckmx.id1)");
}

Strays findStrays(Database& database)
{
    return {.salesLines =
                readCopiesOutOfStep(database, linesHolding("cp_ck"), Copied::StatusAndProgress),
            .subDetails = database.column(Sql("SELECT ckmx.id FROM ckmx WHERE {}", orphaned()),
                                          Type::number())};
}

void afterDelete(Transaction& transaction, const Note& note, const Sheet& before,
                 const Strays& strays)
{
    reopenUndelivered(transaction, before, Copied::StatusAndProgress);
    Values salesLines = strays.salesLines;
    std::ranges::move(before.distinct("sbillno_id"), std::back_inserter(salesLines));
    bringCopiesInStep(transaction, salesLines, linesHolding("cp_ck"), Copied::StatusAndProgress);
    clearLegacyNulls(transaction, note.table);
    for (const Sql& ids : listsOf(strays.subDetails))
        transaction.execute(Sql("DELETE FROM ckmx WHERE id IN ({}) AND {}", ids, orphaned()));
    for (const Sql& ids : listsOf(before.distinct("id")))
        transaction.execute(Sql("DELETE FROM ckmx WHERE id1 IN ({}) AND {}", ids, orphaned()));
}

} // namespace

Rules rules()
{
    return {.table = "cp_ck",
            .partner = Partner::customer(),
            .splitsByPartner = true, // lines generated from a receipt all keep its number
            .heldElsewhere = isGeneratedDispatchLine,
            .visibleTo = [](const User& user) { return forOwnCustomersInRegion("cp_ck", user); },
            // the number of a receipt, which the lines generated from it keep
            .filedUnder = [](const QString& number) { return receiptsNumbered(Sql("{}", number)); },
            .stamp = stamp,
            .afterSave = afterSave,
            .saveLog = LogWording{"出货单"},
            .deleteGuard = DeleteGuard{invoiceRequestsOn, "要删除的入库单已有出库记录，不能删除！"},
            .findStrays = findStrays,
            .afterDelete = afterDelete,
            .deleteLog = LogWording{"出库单"}};
}

Sql customersOf(const User& user)
{
    return isOwn("yg", user, user.isAdministrator);
}

} // namespace warehouse::dispatch
