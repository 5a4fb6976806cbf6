/*
 * Watches the whole application for the Show event of a message box, notes its text and queues a
 * click on one of its buttons. The event is passed on, so the box still opens normally.
 */
#include "support/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace warehouse::test {

MessageBoxes::MessageBoxes()
{
    qApp->installEventFilter(this);
}

QStringList MessageBoxes::take()
{
    return std::exchange(m_shown, {});
}

QStringList MessageBoxes::takeReasons()
{
    return std::exchange(m_reasons, {});
}

bool MessageBoxes::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
    if (!box)
        return false;
    // With the title "Error", the text "Failed\n\nDisk full" is noted as "Error: Failed" with the
    // reason "Disk full".
    m_shown << box->windowTitle() + ": " + box->text().section("\n\n", 0, 0);
    lastReason = box->text().section("\n\n", 1);
    m_reasons << lastReason;
    lastIcon = box->icon();

    const auto buttons = box->buttons();
    QAbstractButton* answer = buttons.front();
    // A box with one button uses up no scripted answer.
    if (buttons.size() > 1) {
        lastDefaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        if (!m_answers.isEmpty()) {
            const auto scripted =
                std::ranges::find(buttons, m_answers.takeFirst(), &QAbstractButton::text);
            EXPECT_TRUE(scripted != buttons.end()) << "the question has no such button";
            answer = scripted == buttons.end() ? answer : *scripted;
        }
    }
    // Queued, because the box is only now being shown.
    QTimer::singleShot(0, answer, &QAbstractButton::click);
    return false;
}

} // namespace warehouse::test
