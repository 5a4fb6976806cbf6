// Reads and answers the real message boxes that open during a test.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>

namespace warehouse::test {

/// While it lives, every message box is noted and answered: with the next scripted button, or else
/// with its first ("确定" or "是").
class MessageBoxes final : public QObject {
public:
    MessageBoxes();

    /// The captions of the buttons to press in the next questions.
    void willAnswer(const QStringList& captions) { m_answers = captions; }
    /// The boxes since the last call, each as "title: text", without a failure's reason.
    QStringList take();
    /// What stood below the text of each box since the last call, in the same order.
    QStringList takeReasons();

    QString lastReason;        ///< what stood below the text of the last box
    QString lastDefaultButton; ///< the preselected button of the last question
    QMessageBox::Icon lastIcon = QMessageBox::NoIcon;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList m_answers;
    QStringList m_shown;
    QStringList m_reasons;
};

} // namespace warehouse::test
