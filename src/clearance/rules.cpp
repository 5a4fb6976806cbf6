/*
 * Supplies what saving and deleting a clearance note do to the sales orders behind it, as
 * functions that rules() hands to the shared note actions. Lines whose copies are already out of
 * step are gathered by findStrays() and reach afterDelete() as `strays`, to be brought in step
 * with the note's own.
 */
#include "clearance/rules.h"

#include "core/line_record.h"
#include "core/orders.h"
#include "documents/actions/sales_rules.h"

namespace warehouse::clearance {
namespace {

Strays findStrays(Database& database)
{
    return {.salesLines =
                readCopiesOutOfStep(database, linesHolding("cp_fp"), Copied::StatusAndProgress)};
}

/// Puts the note's sales back into production where no other clearance and no dispatch holds them.
void afterDelete(Transaction& transaction, const Note& note, const Sheet& before,
                 const Strays& strays)
{
    // One row from either half of a UNION is enough to hold an order or a line. Neither query
    // leaves this note out, so its rows must already be gone from `cp_fp`, or they would hold
    // their own orders; the numbers therefore come from `before`.
    reopenSales(
        transaction,
        {.from = status::completed,
         .orders = before.distinct("sbillno"),
         .lines = before.distinct("sbillno_id"),
         .holdsOrder = Sql("SELECT 1 FROM cp_fp WHERE cp_fp.sbillno = sorder.lsh UNION ALL {}",
                           dispatchesOfOrder()),
         .holdsLine = Sql("SELECT 1 FROM cp_fp WHERE cp_fp.sbillno_id = sorderdetail.id"
                          " UNION ALL {}",
                          dispatchesOfLine()),
         .copied = Copied::StatusAndProgress});
    Values salesLines = strays.salesLines;
    // A line that is both a stray and on the note stands in the list twice.
    std::ranges::move(before.distinct("sbillno_id"), std::back_inserter(salesLines));
    bringCopiesInStep(transaction, salesLines, linesHolding("cp_fp"), Copied::StatusAndProgress);
    clearLegacyNulls(transaction, note.table);
}

} // namespace

Rules rules()
{
    return {.table = "cp_fp",
            .partner = Partner::customer(),
            .visibleTo = [](const User& user) { return forOwnCustomersInRegion("cp_fp", user); },
            .afterSave = completeSalesInProduction,
            .saveLog = logWording,
            .deleteGuard = DeleteGuard{invoiceRequestsOn, "要删除的入库单已有清库记录，不能删除！"},
            .findStrays = findStrays,
            .afterDelete = afterDelete,
            .deleteLog = logWording};
}

} // namespace warehouse::clearance
