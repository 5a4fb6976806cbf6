/*
 * Gives the shared save and delete actions what is particular to returns in table `cp_tk`. On a
 * save, `stamp` copies header values to the lines and `completeSalesInProduction` follows it. On a
 * delete, the guard query looks for reconciliation records, and `afterDelete` tidies the table.
 */
#include "returns/rules.h"

#include "core/line_record.h"
#include "documents/actions/actions.h"
#include "documents/actions/sales_rules.h"

namespace warehouse::returns {
namespace {

void stamp(Sheet& lines, const Row& header, const User& /*user*/)
{
    stampCourier(lines, header);
    lines.setAll("a_b", header["a_b"]);
}

/// The reconciliation records `dzgl` of a return hold its sales-order line in `ckid`.
Sql reconciliationsOf(const Note& note)
{
    // The type condition is needed beside `ckid`, so that records of another type with the same
    // number do not block the delete.
    return Sql("SELECT 1 FROM dzgl WHERE dzgl.lx = {} AND dzgl.ckid IN ({})", "退库",
               note.select("sbillno_id"));
}

void afterDelete(Transaction& transaction, const Note& note, const Sheet& /*before*/,
                 const Strays& /*strays*/)
{
    clearLegacyNulls(transaction, note.table);
}

} // namespace

Rules rules()
{
    const LogWording logWording{"退库单"};
    return {.table = "cp_tk",
            .partner = Partner::customer(),
            .visibleTo = [](const User& user) { return forOwnCustomersInRegion("cp_tk", user); },
            .stamp = stamp,
            .afterSave = completeSalesInProduction,
            .saveLog = logWording,
            .deleteGuard = DeleteGuard{reconciliationsOf, "要删除的退库单已有对账记录，不能删除！"},
            .afterDelete = afterDelete,
            .deleteLog = logWording};
}

} // namespace warehouse::returns
