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

/// A delete leaves the note's attachments and pictures, which must not turn up under a new note.
Sql attachmentsAndPictures(const QString& number)
{
    std::vector<Sql> filed{
        Sql("SELECT 1 FROM sorder_file WHERE kind = {} AND lsh = {}", attachmentTag, number)};
    for (const QString table : {"rkcptp", "rkzxtp", "rkshdtp", "rkkddtp", "rkhztp"}) {
        filed.push_back(Sql("SELECT 1 FROM {} WHERE lsh = {} AND lb = {}", Sql::name(table), number,
                            pictureKind.toInt()));
    }
    return Sql::join(filed, " UNION ALL ");
}

} // namespace

Rules rules()
{
    return {.table = "cp_rkdh",
            .partner = Partner::supplier(),
            .visibleTo = visibleTo,
            .filedUnder = attachmentsAndPictures,
            .stamp = stamp,
            .saveLog = logWording};
}

} // namespace warehouse::inspection
