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
    clearLegacyNulls(transaction, note.table);
    completeSalesOf(transaction, note, {status::inProduction});
}

Sql invoiceRequestsOn(const Note& note)
{
    return Sql("SELECT 1 FROM kpsq WHERE kpsq.sbillno_id IN ({})", note.select("id"));
}

} // namespace warehouse
