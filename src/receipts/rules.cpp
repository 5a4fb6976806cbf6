/*
 * Supplies the receipt's part in the shared document actions: who sees a line, what is stamped on
 * it, and what saving, deleting and reopening do to the orders. A line of `cp_rk` points to a
 * purchase line by `sbillno_id`, and that one points to a sales line by `piid`; the status changes
 * follow this chain. As several receipts may lead to the same sales line, sales are released only
 * after checking the receipts that remain.
 */
#include "receipts/rules.h"

#include "core/line_record.h"
#include "core/orders.h"
#include "documents/actions/actions.h"

namespace warehouse::receipts {
namespace {

Sql visibleTo(const User& user)
{
    const bool everyone = user.seesAllCustomers();
    // One matching name, `jhr` or `gdy`, is enough, but the region must fit as well. The purchase
    // order has to exist even for a user who sees all customers, because the joins demand it.
    const Sql ofOwnPurchase(
        "EXISTS (SELECT 1 FROM sorderdetailcg"
        " JOIN sordercg ON sordercg.lsh = sorderdetailcg.sbillno"
        " WHERE sorderdetailcg.id = cp_rk.sbillno_id AND {})",
        anyOf({isOwn("sordercg.jhr", user, everyone), isOwn("sordercg.gdy", user, everyone)}));
    return allOf({ofOwnPurchase, isInRegion("cp_rk.gsjhr", user, user.isAdministrator)});
}

void stamp(Sheet& lines, const Row& header, const User& user)
{
    stampCourier(lines, header);
    // Without a purchasing clerk a new receipt would be listed for nobody. A stored one keeps its
    // registrar.
    if (header["lsh"].isNull())
        lines.setAll("gsjhr", user.gs_userid);
    else
        lines.setAll("djr", header["djr"]);
}

/// Puts the sales that `before` led to back into production where no receipt leads to them any
/// more.
void releaseSales(Transaction& transaction, const Sheet& before, Copied copied)
{
    // The beginning of two queries; each is completed below with a condition on the order or the
    // line being tested. They look at `cp_rk` as it is now, so this must run after the note's rows
    // were changed. A sales line received on two notes thus stays received when one of them is
    // deleted.
    const Sql receipts(
        "SELECT 1 FROM sorderdetailcg JOIN cp_rk ON cp_rk.sbillno_id = sorderdetailcg.id");
    const Values lines =
        readSalesLinesBehind(transaction.database(), before.distinct("sbillno_id"));
    reopenSales(transaction,
                {.from = status::received,
                 .orders = readSalesOrdersOf(transaction.database(), lines),
                 .lines = lines,
                 .holdsOrder = Sql("{} JOIN sorderdetail ON sorderdetail.id = sorderdetailcg.piid"
                                   " WHERE sorderdetail.sbillno = sorder.lsh",
                                   receipts),
                 .holdsLine = Sql("{} WHERE sorderdetailcg.piid = sorderdetail.id", receipts),
                 .copied = copied});
}

void afterSave(Transaction& transaction, const Note& note, const Sheet& before)
{
    clearLegacyNulls(transaction, note.table);
    // Releasing concerns the sales that the note led to before, the moves below those it leads to
    // now. A sales line found in both still has a receipt and is not released.
    releaseSales(transaction, before, Copied::Status);

    const Sql lines = salesLinesBehind(note.select("sbillno_id"));
    salesOrders.moveUnless(transaction, salesOrdersOf(lines),
                           {status::unconfirmed, status::cancelled, status::completed},
                           status::received);
    salesLines.moveUnless(transaction, lines, {status::completed}, status::received);
    // Comes last, so that the copies take over the statuses just set.
    bringCopiesInStep(transaction, lines, Copied::Status);
}

Sql dispatchLinesFrom(const Note& note)
{
    // Serves as the guard on deletion: a single row found here is enough to refuse it.
    return Sql("SELECT 1 FROM cp_ck WHERE rkid IN ({})", note.select("id"));
}

Strays findStrays(Database& database)
{
    return {.salesLines = readCopiesOutOfStep(database, linesHoldingThroughPurchase("cp_rk"),
                                              Copied::StatusAndProgress)};
}

void afterDelete(Transaction& transaction, const Note& note, const Sheet& before,
                 const Strays& strays)
{
    releaseSales(transaction, before, Copied::StatusAndProgress);
    Values salesLines = strays.salesLines;
    // The note's own rows are gone by now, so the sales lines are found through the purchase ids
    // in `before`. They join the strays, and one pass corrects the copies of both.
    std::ranges::move(readSalesLinesBehind(transaction.database(), before.distinct("sbillno_id")),
                      std::back_inserter(salesLines));
    bringCopiesInStep(transaction, salesLines, linesHoldingThroughPurchase("cp_rk"),
                      Copied::StatusAndProgress);
    clearLegacyNulls(transaction, note.table);

    // Return lines file their sub-details in the same table, by an id of their own.
    for (const Sql& ids : listsOf(before.distinct("id"))) {
        transaction.execute(Sql("DELETE FROM rkmx WHERE id1 IN ({})"
                                " AND NOT EXISTS (SELECT 1 FROM cp_tk WHERE cp_tk.id = rkmx.id1)",
                                ids));
    }
}

} // namespace

Rules rules()
{
    return {.table = "cp_rk",
            .partner = Partner::supplier(),
            .visibleTo = visibleTo,
            .atOpening = fillSupplierNames,
            .stamp = stamp,
            .afterSave = afterSave,
            .deleteGuard = DeleteGuard{dispatchLinesFrom, "要删除的入库单已有出库记录，不能删除！"},
            .findStrays = findStrays,
            .afterDelete = afterDelete};
}

Sql inAuditState(const QString& text)
{
    // Any text other than these two and "已审核" asks for the lines not audited. A null `shzt`
    // matches none of the conditions.
    if (text.isEmpty() || text == u"全部")
        return Sql("shzt IN ({}, {})", audit_state::notAudited, audit_state::audited);
    return Sql("shzt = {}", text == u"已审核" ? audit_state::audited : audit_state::notAudited);
}

QString firstOrderNumber(Database& database, const Note& note)
{
    // The comparison drops nulls along with empty numbers, so the lowest id that has a number
    // decides.
    return database.text(Sql("{} AND kh <> '' ORDER BY id", note.select("kh"))).text();
}

void unaudit(Transaction& transaction, const Note& note, const Audit& audit)
{
    transaction.execute(note.update(Sql("zt = {}, shzt = {}, shr = '', shsj = NULL, shbz = {}",
                                        state::open, audit_state::notAudited, audit.shbz)));
    // The counterpart of `generateDispatch`: it removes the rows that carry this note's `lsh` and
    // one of its line ids.
    transaction.execute(Sql("DELETE FROM cp_ck WHERE cp_ck.lsh = {} AND cp_ck.rkid IN ({})",
                            note.lsh, note.select("id")));

    const Sql lines = salesLinesBehind(note.select("sbillno_id"));
    // Sales may have been completed from `received` or from `inProduction`; both return to
    // `inProduction`. The purchase side is left as it is.
    salesOrders.move(transaction, salesOrdersOf(lines), {status::completed}, status::inProduction);
    salesLines.move(transaction, lines, {status::completed}, status::inProduction);
}

} // namespace warehouse::receipts
