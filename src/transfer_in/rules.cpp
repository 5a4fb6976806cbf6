/*
 * Sets what saving and deleting a transfer-in note does beyond its own table `cp_rkzr`. A save
 * stamps the header's values on the lines and then gives sales-order lines a stock price. A delete
 * is refused while dispatch lines exist for the sales behind the note; otherwise the copies of the
 * sales lines are brought in step. `findStrays` and `afterDelete` belong together: what the first
 * reads is handed to the second.
 */
#include "transfer_in/rules.h"

#include "core/line_record.h"
#include "core/orders.h"
#include "documents/actions/actions.h"

namespace warehouse::transfer_in {
namespace {

void stamp(Sheet& lines, const Row& header, const User& /*user*/)
{
    stampCourier(lines, header);
    for (const QString field : {"a_b", "gstt"})
        lines.setAll(field, header[field]);
}

/// Each sales-order line that has no stock price `kcdj` yet, whatever its order, takes the price of
/// the note's first line of that model that has one.
void fillStockPrices(Transaction& transaction, const Note& note)
{
    // Take three lines of one model with ids 5, 6 and 7 and prices 0, 3 and 4. Id 5 has no price,
    // so 6 is the lowest id left, and a sales line whose `kcdj` is null or 0 gets 3. One that
    // already has 2 keeps it. Lines without a model are left out, or they would price all sales
    // lines without one.
    const Sql firstOfEachModel(
        "SELECT MIN(id) FROM cp_rkzr WHERE {} AND goodscode <> '' AND dj <> 0 GROUP BY goodscode",
        note.lines());
    transaction.execute(Sql("UPDATE sorderdetail SET kcdj = priced.dj FROM cp_rkzr priced"
                            " WHERE priced.id IN ({}) AND priced.goodscode = sorderdetail.goodscode"
                            " AND COALESCE(sorderdetail.kcdj, 0) = 0",
                            firstOfEachModel));
}

void afterSave(Transaction& transaction, const Note& note, const Sheet& /*before*/)
{
    clearLegacyNulls(transaction, note.table);
    fillStockPrices(transaction, note);
}

/// A transfer-in line names a purchase-order line, and a dispatch line the sales-order line behind
/// it.
Sql dispatchLinesOfItsSales(const Note& note)
{
    // The note's purchase-order lines are first turned into sales-order lines, because `cp_ck`
    // holds the latter in `sbillno_id`.
    return Sql("SELECT 1 FROM cp_ck WHERE cp_ck.sbillno_id IN ({})",
               salesLinesBehind(note.select("sbillno_id")));
}

Strays findStrays(Database& database)
{
    return {.salesLines = readCopiesOutOfStep(database, linesHoldingThroughPurchase("cp_rkzr"),
                                              Copied::StatusAndProgress)};
}

void afterDelete(Transaction& transaction, const Note& note, const Sheet& before,
                 const Strays& strays)
{
    // Two sources are joined: the lines already found out of step and the sales lines behind the
    // deleted note. The note's purchase lines are taken from `before`, the sheet as it was, since
    // the deleted rows can no longer be queried.
    Values salesLines = strays.salesLines;
    std::ranges::move(readSalesLinesBehind(transaction.database(), before.distinct("sbillno_id")),
                      std::back_inserter(salesLines));
    bringCopiesInStep(transaction, salesLines, linesHoldingThroughPurchase("cp_rkzr"),
                      Copied::StatusAndProgress);
    clearLegacyNulls(transaction, note.table);
}

} // namespace

Rules rules()
{
    return {.table = "cp_rkzr",
            .partner = Partner::supplier(),
            .visibleTo = [](const User& user) { return registeredInRegion("cp_rkzr", user); },
            .atOpening = fillSupplierNames,
            .stamp = stamp,
            .afterSave = afterSave,
            .saveLog = logWording,
            .deleteGuard =
                DeleteGuard{dispatchLinesOfItsSales, "要删除的入库单已有出库记录，不能删除！"},
            .findStrays = findStrays,
            .afterDelete = afterDelete,
            .deleteLog = logWording};
}

} // namespace warehouse::transfer_in
