/*
 * Describes the return window and answers clicks on its lines. The rules and sheets come from
 * their own functions, and the buttons from the shared set for notes without an audit.
 */
#include "returns/window.h"

#include "core/line_record.h"
#include "documents/actions/sales_rules.h"
#include "documents/windows/document_window.h"
#include "platform/messages.h"
#include "returns/rules.h"
#include "returns/sheets.h"

namespace warehouse::returns {
namespace {

/// Sub-details are filed under the line's id, which it gets when it is saved.
void openSubDetails(DocumentWindow& window, const Cell& cell)
{
    // The handler is called with the clicked cell, and clicks in other columns are ignored.
    if (cell.column != subDetailCell)
        return;
    // A null id means that the line has not been saved yet. The user is told to save first, since
    // there is no key to open the sub-details with.
    const Value id = window.lines().sheet().value(cell.row, "id");
    if (id.isNull())
        warn(&window, "请先保存");
    else
        window.host().openWindow("w_rkmx", id.text());
}

} // namespace

Kind kind(const Settings& settings)
{
    return {
        .name = "w_cptk",
        .title = "成品退库管理",
        .frame = "成品退库",
        .rules = rules(),
        .sheets = sheets(settings),
        .filters = {{numberFilter("退库单号：")}, "退库日期："},
        .partnerChoice = {.offeredTo = customersByRight, .narrowsOnEntry = true},
        .buttons = buttons::unauditedSet("客户退库单"),
        .answers = Question::Buttons::YesNo,
        .lineClicked = openSubDetails,
    };
}

} // namespace warehouse::returns
