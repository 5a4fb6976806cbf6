/*
 * Makes the buttons of document windows as plain values: a name, a caption and an action that is
 * given the window when it runs. Actions that audit or log a note take the selected note from the
 * window, do their work through `attempt` and `actOnNote`, and go on only if that succeeded.
 * Viewers take the same path with an empty rule, so the other window opens only after the note was
 * found and logged.
 */
#include "documents/windows/buttons.h"

#include "documents/actions/actions.h"
#include "documents/sheets/export.h"
#include "documents/windows/document_window.h"
#include "platform/messages.h"
#include "printing/print_window.h"

namespace warehouse {

// The modifiers work on a temporary and hand it on, so they can be chained straight after the
// button is made; a named button must be moved first.
Button Button::hidden() &&
{
    isHidden = true;
    return std::move(*this);
}

Button Button::disabledAtFirst() &&
{
    startsEnabled = false;
    return std::move(*this);
}

Button Button::notWhenViewing() &&
{
    worksWhenViewing = false;
    return std::move(*this);
}

namespace buttons {
namespace {

/// `verb` is the caption, the logged action and the subject of the messages.
Button auditing(const QString& name, const QString& verb, const LogWording& log, AuditRule rule,
                const QString& question)
{
    // Captures by value, because the action runs long after this function has returned and its
    // reference parameters are gone.
    const auto action = [=](DocumentWindow& window) {
        // Must come before the header is read, so that a remark still being typed is in `shbz`
        // when it is copied into the audit.
        if (!window.acceptEdits())
            return;
        const auto header = window.selectedNote();
        if (!header)
            return warn(&window, "请先选择要" + verb + "的记录！");

        Host& host = window.host();
        // The time is filled in within `attempt`, so failing to get it ends the action before the
        // question is asked.
        Audit audit{.shr = host.user().gs_userid, .shbz = (*header)["shbz"]};
        if (!attempt(&window, saveFailed, [&] { audit.shsj = host.gf_gettime(); }) ||
            !ask(&window, {question}))
            return;

        const Note note = noteOf(window.kind().rules, *header);
        // Only packs the rule with its note and audit; it runs when `actOnNote` calls it with a
        // transaction.
        const auto write = [&](Transaction& transaction) { rule(transaction, note, audit); };
        if (!attempt(&window, saveFailed,
                     [&] { actOnNote(host, *header, window.lines().sheet(), log, verb, write); }))
            return;
        inform(&window, verb + "成功！");
        // Reloads the list, whose audit state, auditor and time have just changed in the database.
        // A failed or declined audit returns earlier and leaves the list as it is.
        window.query();
    };
    Button button{name, verb, action};
    button.stores = "shbz";
    return button;
}

} // namespace

Button newOrCancel(const QString& name)
{
    return Button{name, "新增", &DocumentWindow::startOrCancelNote, Button::Role::NewOrCancel}
        .notWhenViewing();
}

Button remove(const QString& name)
{
    return Button{name, "删除", &DocumentWindow::deleteSelected, Button::Role::Delete}
        .notWhenViewing();
}

Button save(const QString& name)
{
    return Button{name, "保存", &DocumentWindow::save}.notWhenViewing();
}

Button print(const QString& name)
{
    return {name, "打印", [](DocumentWindow& window) {
                if (const auto report = window.reportOfShownNote())
                    openPrintWindow(window.host(), *report, &window);
            }};
}

Button exit(const QString& name)
{
    return {name, "退出", &DocumentWindow::close};
}

Button exportSheet(const QString& name, const QString& title)
{
    return {name, "导出", [title](DocumentWindow& window) {
                if (const auto report = window.reportOfShownNote()) {
                    Worksheet worksheet = worksheetOf(*report);
                    // An empty `title` keeps the one that `worksheetOf` took from the layout.
                    if (!title.isEmpty())
                        worksheet.title = title;
                    window.host().uf_dw_to_excel(worksheet);
                }
            }};
}

Button mail(const QString& kindText)
{
    const auto action = [kindText](DocumentWindow& window) {
        // The window's parameter is partner, colon, number, comma, kind: partner K1, note 25 and
        // kind X give `K1:25,X`.
        if (const auto header = window.selectedNote()) {
            window.host().openWindow("w_emialfs", (*header)["khcode"].text() + ':' +
                                                      (*header)["lsh"].text() + ',' + kindText);
        } else if (window.list().highlightedRow()) {
            // Reached when a row is highlighted but gives no selected note. With no highlighted
            // row the button does nothing.
            warn(&window, "请选择保存订单信息！");
        }
    };
    return Button{"cb_7", "发邮件", action}.hidden();
}

Button audit(const QString& name, const LogWording& log, AuditRule rule, const QString& question)
{
    return auditing(name, "审核", log, rule, question);
}

Button unaudit(const QString& name, const LogWording& log, AuditRule rule)
{
    return auditing(name, "反审", log, rule, "是否确认反审此条记录");
}

Button viewer(const QString& name, const QString& caption, const LogWording& log,
              const QString& reminder, const std::function<void(Host&, const QString&)>& open)
{
    return {name, caption, [=](DocumentWindow& window) {
                if (const auto header = window.selectedNote()) {
                    // From a row whose note is gone, or now another's, it would show and log that.
                    const auto check = [](Transaction& /*transaction*/) {};
                    if (attempt(&window, readFailed, [&] {
                            actOnNote(window.host(), *header, window.lines().sheet(), log, caption,
                                      check);
                        }))
                        open(window.host(), (*header)["lsh"].text());
                } else if (!reminder.isEmpty()) {
                    // With an empty `reminder`, pressing the button without a selected note has no
                    // effect.
                    warn(&window, reminder);
                }
            }};
}

Button receiptViewer(const QString& name, const QString& caption, const LogWording& log,
                     const std::function<void(Host&, const QString&)>& open)
{
    // Made only for its action, which the button returned below runs unless the window was opened
    // with the parameter `new`.
    const Button always = viewer(name, caption, log, "先选择入库单记录", open);
    return {name, caption, [always](DocumentWindow& window) {
                if (window.parameter() != u"new")
                    always.action(window);
            }};
}

Button attachments(const LogWording& log, const QString& kindTag)
{
    // Gives a viewer whose parameter starts with `use`: for `edit`, tag T and note 25 it is
    // `edit,T,25`.
    const auto opening = [=](const QString& use) {
        return receiptViewer("cb_15", "附件", log, [=](Host& host, const QString& number) {
            host.openWindow("w_sorder_file", use + ',' + kindTag + ',' + number);
        });
    };
    // Both viewers are made beforehand, and the choice falls at each press, by whether the window
    // is view-only at that moment.
    return {"cb_15", "附件",
            [edit = opening("edit"), view = opening("visit")](DocumentWindow& window) {
                (window.isViewOnly() ? view : edit).action(window);
            }};
}

std::vector<std::vector<Button>> unauditedSet(const QString& mailKindText,
                                              const QString& exportTitle)
{
    // The first group changes notes, the second passes them on or closes the window. The mail
    // button is part of the set but starts hidden.
    return {{newOrCancel(), save(), remove()},
            {print(), exportSheet("cb_8", exportTitle), mail(mailKindText), exit()}};
}

} // namespace buttons
} // namespace warehouse
