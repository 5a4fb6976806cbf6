/*
 * Assembles the clearance window from the rules and sheets beside it and from shared buttons and
 * filters, with no logic of its own.
 */
#include "clearance/window.h"

#include "clearance/rules.h"
#include "clearance/sheets.h"
#include "documents/actions/sales_rules.h"

namespace warehouse::clearance {

Kind kind(const Settings& settings)
{
    // The audit buttons take the same `logWording` as the rules for saving and deleting, so a
    // change to it reaches the log wording of all four actions.
    return {
        .name = "w_cpfp",
        .title = "成品清库管理",
        .frame = "成品清库",
        .rules = rules(),
        .sheets = sheets(settings),
        .filters = {{numberFilter("清库单号：")}, "清库日期："},
        .partnerChoice = {.offeredTo = customersByRight, .narrowsOnEntry = true},
        .buttons = {{buttons::newOrCancel(), buttons::save(),
                     buttons::audit("cb_11", logWording, auditAndClose),
                     buttons::unaudit("cb_12", logWording, withdrawAndReopen)},
                    {buttons::remove(), buttons::print(), buttons::exportSheet(),
                     buttons::mail("清库单"), buttons::exit()}},
    };
}

} // namespace warehouse::clearance
