#include "inspection/rules.h"

#include "documents/actions/actions.h"

namespace warehouse::inspection {
namespace {

/// The purchase order behind a line decides, by its customer and its planner; who registered the
/// note does not matter.
Sql visibleTo(const User& user)
{
    const bool everywhere = user.isAdministrator || user.seesAllRegions;
    const bool everyone = everywhere || user.seesAllInspections || user.qbkh;
    const Sql forOwnCustomer("EXISTS (SELECT 1 FROM sorderdetailcg"
                             " JOIN sordercg ON sordercg.lsh = sorderdetailcg.sbillno"
                             " WHERE sorderdetailcg.id = cp_rkdh.sbillno_id AND {})",
                             isOwnCustomer("sordercg.khbh", user, everyone));
    const Sql plannedInRegion(
        "EXISTS (SELECT 1 FROM sordercg WHERE sordercg.lsh = cp_rkdh.sbillno AND {})",
        isInRegion("sordercg.jhr", user, everywhere));
    return allOf({forOwnCustomer, plannedInRegion});
}

void stamp(Sheet& lines, const Row& header, const User& /*user*/)
{
    stampCourier(lines, header);
    lines.setAll("a_b", header["a_b"]);
}

} // namespace

Rules rules()
{
    return {.table = "cp_rkdh",
            .partner = Partner::supplier(),
            .visibleTo = visibleTo,
            .stamp = stamp,
            .saveLog = logWording};
}

} // namespace warehouse::inspection
