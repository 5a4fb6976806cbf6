#include "platform/messages.h"

#include "data/failure.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QScopeGuard>

namespace warehouse {
namespace {

/// A box that only tells shows the information icon, whether it reports, refuses or fails.
class Box final : public QMessageBox {
public:
    Box(QWidget* parent, const QString& title, const QString& text, Icon icon = Information)
        : QMessageBox(icon, title, text, NoButton, parent)
    {
        setTextFormat(Qt::PlainText); // messages quote what users and rows supply
    }

    void offer(StandardButton standard, const QString& caption)
    {
        addButton(standard);
        button(standard)->setText(caption);
    }

    void announce()
    {
        offer(Ok, "确定");
        exec();
    }

protected:
    /// A box is as wide as its text, and a short text would leave no room for the title.
    void showEvent(QShowEvent* event) override
    {
        constexpr int leastWidth = 260;
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addItem(new QSpacerItem(leastWidth, 0), grid->rowCount(), 0, 1, -1);
        QMessageBox::showEvent(event);
    }
};

} // namespace

void warn(QWidget* parent, const QString& text, const QString& title)
{
    Box(parent, title, text).announce();
}

void inform(QWidget* parent, const QString& text, const QString& title)
{
    Box(parent, title, text).announce();
}

bool ask(QWidget* parent, const Question& question)
{
    const bool isYesNo = question.buttons == Question::Buttons::YesNo;
    const auto consent = isYesNo ? QMessageBox::Yes : QMessageBox::Ok;
    const auto refusal = isYesNo ? QMessageBox::No : QMessageBox::Cancel;

    Box box(parent, question.title, question.text, QMessageBox::Question);
    box.offer(consent, isYesNo ? "是" : "确定");
    box.offer(refusal, isYesNo ? "否" : "取消");
    box.setDefaultButton(question.suggestsConsent ? consent : refusal);
    return box.exec() == consent;
}

bool attempt(QWidget* parent, const Complaint& complaint, const std::function<void()>& work)
{
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restoreCursor = qScopeGuard(&QApplication::restoreOverrideCursor);
        work();
        return true;
    } catch (const Failure& failure) {
        Box(parent, complaint.title, complaint.text + "\n\n" + failure.reason()).announce();
        return false;
    }
}

} // namespace warehouse
