/*
 * Supplies SQL conditions and one follow-up for the rules of customer documents. The selects yield
 * a bare 1 per match, so they serve to test whether a row exists.
 */
#include "documents/actions/sales_rules.h"

#include "core/line_record.h"
#include "core/orders.h"

namespace warehouse {

Sql customersByRight(const User& user)
{
    return isOwn("yg", user, user.qbkh);
}

void completeSalesInProduction(Transaction& transaction, const Note& note, const Sheet& /*before*/)
{
    // Clears the nulls first, in the same transaction, so that completeSalesOf works on a table
    // without them.
    clearLegacyNulls(transaction, note.table);
    completeSalesOf(transaction, note, {status::inProduction});
}

Sql dispatchesOfOrder()
{
    // `sorder` is left for the enclosing query to supply. A dispatch line that names both the
    // order and one of its lines comes out twice, which does not matter to an existence test but
    // would spoil a count.
    return Sql("SELECT 1 FROM cp_ck WHERE cp_ck.sbillno = sorder.lsh UNION ALL"
               " SELECT 1 FROM sorderdetail JOIN cp_ck ON cp_ck.sbillno_id = sorderdetail.id"
               " WHERE sorderdetail.sbillno = sorder.lsh");
}

Sql dispatchesOfLine()
{
    return Sql("SELECT 1 FROM cp_ck WHERE cp_ck.sbillno_id = sorderdetail.id");
}

Sql invoiceRequestsOn(const Note& note)
{
    return Sql("SELECT 1 FROM kpsq WHERE kpsq.sbillno_id IN ({})", note.select("id"));
}

} // namespace warehouse
