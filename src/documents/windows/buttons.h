// The command buttons of a document window: their description, and those that kinds share.
#pragma once

#include "core/operation_log.h"
#include "documents/actions/audit.h"

namespace warehouse {

class DocumentWindow;

struct Button {
    /// The window itself switches these two.
    enum class Role { Other, NewOrCancel, Delete };

    Button hidden() &&;
    Button disabledAtFirst() &&;
    /// Never enabled in a view-only window.
    Button notWhenViewing() &&;

    QString name;
    QString caption;
    std::function<void(DocumentWindow&)> action;
    Role role = Role::Other;
    bool isHidden = false;
    bool startsEnabled = true;
    bool worksWhenViewing = true;
    /// The list's column that its action stores, where the save is not needed.
    QString stores;
};

namespace buttons {

// Each takes the name that most kinds give it.
Button newOrCancel(const QString& name = "cb_2");
Button remove(const QString& name = "cb_3");
Button save(const QString& name = "cb_4");
Button print(const QString& name = "cb_5");
Button exit(const QString& name = "cb_6");

/// Exports the print layout, under another `title` if one is given.
Button exportSheet(const QString& name = "cb_8", const QString& title = {});
/// Hands the selected note to the mail window as a `kindText`.
Button mail(const QString& kindText);

Button audit(const QString& name, const LogWording& log, AuditRule rule,
             const QString& question = "是否确认审核此条记录");
Button unaudit(const QString& name, const LogWording& log, AuditRule rule);

/// Logs its caption for the selected note and then has `open` show something of that number.
/// Without a selection it gives the `reminder`, if there is one.
Button viewer(const QString& name, const QString& caption, const LogWording& log,
              const QString& reminder,
              const std::function<void(Host&, const QString& number)>& open);
/// A viewer that reminds, and that does nothing in a window opened with the parameter "new".
Button receiptViewer(const QString& name, const QString& caption, const LogWording& log,
                     const std::function<void(Host&, const QString& number)>& open);
/// Opens the note's attachments, which are filed under `kindTag`; from a view-only window only to
/// list them and save them out.
Button attachments(const LogWording& log, const QString& kindTag);

/// The two columns of the kinds that are not audited.
std::vector<std::vector<Button>> unauditedSet(const QString& mailKindText,
                                              const QString& exportTitle = {});

} // namespace buttons
} // namespace warehouse
