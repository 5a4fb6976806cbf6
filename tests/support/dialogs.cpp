/*
 * Works a modal dialog from a queued call, which must be set up before the code that opens the
 * dialog.
 */
#include "support/dialogs.h"

#include "support/hands.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace warehouse::test {

void inNextDialog(const std::function<void(QDialog&)>& fillIn)
{
    QTimer::singleShot(0, qApp, [fillIn] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        fillIn(*dialog);
        // Accepting one already closed would overwrite its result, such as a rejection.
        if (dialog->isVisible())
            dialog->accept();
    });
}

void chooseNextFile(const QString& path)
{
    inNextDialog(
        [path](QDialog& dialog) { control<QLineEdit>(dialog, "fileNameEdit").setText(path); });
}

} // namespace warehouse::test
