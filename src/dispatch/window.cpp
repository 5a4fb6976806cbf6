/*
 * Puts the dispatch window together as one Kind. Rules and sheets are built here and stored in it,
 * while customersOf and satellites are handed over as functions, to be called later with a user or
 * a host.
 */
#include "dispatch/window.h"

#include "dispatch/rules.h"
#include "dispatch/sheets.h"
#include "documents/windows/sub_detail_window.h"

namespace warehouse::dispatch {
namespace {

std::vector<WindowType> satellites(Host& host)
{
    return {subDetailWindow(host, "ckmx", "出库明细")};
}

} // namespace

Kind kind(const Settings& settings)
{
    return {
        .name = "w_dusv",
        .title = "成品出库管理",
        .frame = "成品出库",
        .designSize = {3502, 2776},
        .rules = rules(),
        .sheets = sheets(settings),
        .filters = {{numberFilter("出库单号：")}, "出库日期："},
        .partnerChoice = {.offeredTo = customersOf, .narrowsOnEntry = true},
        .buttons = buttons::unauditedSet("出库单"),
        .satellites = satellites,
    };
}

} // namespace warehouse::dispatch
