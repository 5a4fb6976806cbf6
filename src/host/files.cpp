#include "host/files.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace warehouse {
namespace {

/// The file dialog takes a leading "~" or "$" for a folder.
QString plainFileName(QString text)
{
    static const QRegularExpression unfit(R"(^[.~$]|[/\\:*?"<>|\x00-\x1f])");
    return text.replace(unfit, "_");
}

} // namespace

std::optional<QString> askWhereToSave(QWidget* parent, const QString& title,
                                      const QString& proposal, const QString& filter)
{
    QFileDialog dialog(parent, title, {}, filter); // opens in the folder last used
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(plainFileName(proposal));
    if (!filter.isEmpty())
        dialog.setDefaultSuffix(proposal.section('.', -1));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFiles().front();
}

} // namespace warehouse
