/*
 * Describes the receipt window and holds the handlers that its buttons and locks call. `kind`
 * hands those handlers over as functions, so control comes back to them when a note is loaded, a
 * line is checked or a button is pressed. `lockByEditRight` settles the whole note from the user
 * and the header, while `isLineLocked` settles single lines. The generating and the exporting
 * handler start from the shown note, turn it into a `Note` and do their database work inside
 * `attempt`, whose false result ends the action.
 */
#include "receipts/window.h"

#include "documents/actions/actions.h"
#include "documents/sheets/export.h"
#include "documents/sheets/header_record.h"
#include "documents/windows/document_window.h"
#include "documents/windows/sub_detail_window.h"
#include "platform/messages.h"
#include "receipts/rules.h"
#include "receipts/sheets.h"

namespace warehouse::receipts {
namespace {

Filters filters()
{
    return {
        {{"st_1", "销售编号：", "sle_1", [](const QString& text) { return contains("kh", text); }},
         {"st_5", "款号：", "sle_2", [](const QString& text) { return contains("dph", text); }},
         {"st_3", "审核状态：", "ddlb_1", inAuditState, {"全部", "已审核", "未审核"}}},
        "入库日期："};
}

// One of the three grounds is enough: being a supervisor, being the clerk named on the note, or
// standing in for that clerk.
bool hasEditRight(const User& user, const QString& purchasingClerk)
{
    return user.isSupervisor || purchasingClerk == user.gs_userid ||
           user.standsInFor.contains(purchasingClerk);
}

void lockByEditRight(DocumentWindow& window, const Row& header)
{
    const User& user = window.host().user();
    // An administrator leaves before anything is touched, so neither the sheets nor the buttons
    // are switched here.
    if (user.isAdministrator)
        return;
    const bool mayEdit = hasEditRight(user, header["gsjhr"].text());
    window.allowChanges(mayEdit);
    // The audit, unaudit, picture and generate buttons follow the edit right. The export button
    // `cb_13` is not in the list, so a user without the right can still export.
    for (const QString name : {"cb_11", "cb_12", "cb_4", "cb_7", "cb_8"})
        window.enableButton(name, mayEdit);
}

// The edit right does not help here: an audited, closed or cancelled line is locked for everyone
// but an administrator.
bool isLineLocked(const DocumentWindow& window, const Row& line)
{
    return !window.host().user().isAdministrator &&
           (isAudited(line) || isClosedOrCancelledLine(window, line));
}

void generate(DocumentWindow& window)
{
    // The order matters: the user is asked only once pending edits are accepted and a note is
    // selected.
    if (!window.acceptEdits() || !window.selectedNote() || !ask(&window, {"是否确认发货？"}))
        return;
    Host& host = window.host();
    const Row header = *window.selectedNote();
    const Note note = noteOf(window.kind().rules, header);

    // `attempt` returns only whether the work succeeded, so the answer leaves the lambda through
    // this variable.
    bool isOverdelivered = false;
    if (!attempt(&window, saveFailed,
                 [&] { isOverdelivered = hasOverdelivery(host.database(), note); }))
        return;
    // Answering no does not stop the action, it narrows it. Without overdelivery nothing is asked
    // and all lines are taken; with it, yes gives `All` and no gives `WithinTolerance`.
    const bool takesAll =
        !isOverdelivered || ask(&window, {"有产品送货数量大于订单数量，是否确认自动出库？"});

    const auto copy = [&](Transaction& transaction) {
        generateDispatch(transaction, note,
                         takesAll ? Dispatched::All : Dispatched::WithinTolerance);
    };
    if (!attempt(&window, saveFailed, [&] {
            actOnNote(host, header, window.lines().sheet(), logWording, "生成送货单", copy);
        }))
        return;
    inform(&window, "生成成功！");
    window.query();
}

void exportUnderOrderNumber(DocumentWindow& window)
{
    const auto report = window.reportOfShownNote();
    if (!report)
        return;
    // The number comes from the first row of the report, so the file is named after an order of
    // the note being exported.
    const Note note{"cp_rk", report->sheet().value(0, "lsh").text()};
    QString name;
    if (attempt(&window, readFailed,
                [&] { name = firstOrderNumber(window.host().database(), note); }))
        window.host().uf_dw_to_excelmc(worksheetOf(*report), name);
}

// The number is percent-encoded because a character such as `&` in it would otherwise end the
// `lsh` parameter early.
void openPicturePage(Host& host, const QString& number)
{
    host.openAddress(QUrl("http://" + host.settings().localhost + ":8088/cn/songhuo/Image?lsh=" +
                          QUrl::toPercentEncoding(number) + "&show=1"));
}

std::vector<WindowType> satellites(Host& host)
{
    return {subDetailWindow(host, "rkmx", "入库明细")};
}

} // namespace

Kind kind(const Settings& settings)
{
    return {
        .name = "w_cprk",
        .title = "成品入库管理",
        .frame = "成品入库",
        .designSize = {3493, 2748},
        .rules = rules(),
        .sheets = sheets(settings),
        .filters = filters(),
        .buttons = {{buttons::audit("cb_11", logWording, auditAndClose, "是否确认审核此条记录？"),
                     buttons::unaudit("cb_12", logWording, unaudit),
                     buttons::save(),
                     buttons::print(),
                     {"cb_13", "导出", exportUnderOrderNumber},
                     buttons::exit()},
                    {{"cb_8", "生成发货", generate},
                     buttons::receiptViewer("cb_7", "图片审核", logWording, openPicturePage),
                     buttons::attachments(logWording, "shdfj"),
                     // Receipts are made and removed outside this program.
                     buttons::newOrCancel().hidden(),
                     buttons::remove().hidden()}},
        .locks = {.afterLoading = lockByEditRight,
                  .afterSaving = nullptr,
                  .isLineLocked = isLineLocked},
        .offersPicker = false,
        .satellites = satellites,
    };
}

} // namespace warehouse::receipts
