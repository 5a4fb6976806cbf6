/*
 * Drafts a mail about one document and passes it to the host as a mailto address. The constructor
 * takes the parameter apart and fills in subject and body, which the user may edit; handOver()
 * then reads the fields as they stand at the click. Nothing is sent from here, and the recipient
 * starts out empty.
 */
#include "host/mail_window.h"

#include "platform/look.h"

#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace warehouse {
namespace {

const QString windowName = "w_emialfs";

class MailWindow final : public QDialog {
public:
    MailWindow(Host& host, const QString& parameter, QWidget* parent)
        : QDialog(parent), m_host(host)
    {
        setUpWindow(this, windowName, "发邮件", {2200, 1520});

        // From the right, because a partner's code may hold either separator.
        const QString kind = parameter.section(',', -1);
        // "A,1:B:77,Receipt" gives the kind "Receipt", the number "77" and the partner "A,1:B".
        // This works as long as the kind holds no comma and the number no colon.
        const QString number = parameter.section(',', 0, -2).section(':', -1);
        const QString partner = parameter.section(',', 0, -2).section(':', 0, -2);

        const QString company = host.settings().gsmc;
        // The three fields are made by their member initializers, which run before this body, so
        // they can be filled before the form takes them in.
        sle_to->setObjectName("sle_to");
        sle_subject->setObjectName("sle_subject");
        // arg() with several strings replaces the places in one pass, so a "%2" inside the
        // company's name is left as it is.
        sle_subject->setText(QString("%1 %2 %3").arg(company, kind, number));
        mle_body->setObjectName("mle_body");
        // Tab moves on to the next field instead of typing a tab into the body.
        mle_body->setTabChangesFocus(true);
        mle_body->setPlainText(QString("您好！\n\n我司已为贵司（编号 %1）开具%2，单号 %3，请核对。"
                                       "\n\n%4\n%5")
                                   .arg(partner, kind, number, company, host.user().sys_user));

        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(makeButton("cb_send", "在邮件程序中打开", this, [this] { handOver(); }));
        buttons->addWidget(makeButton("cb_exit", "退出", this, [this] { reject(); }));

        auto* form = new QFormLayout(this);
        form->setLabelAlignment(Qt::AlignRight);
        form->addRow("往来单位：", makeLabel("st_partner", partner, this));
        form->addRow("单号：", makeLabel("st_number", number, this));
        form->addRow("单据：", makeLabel("st_kind", kind, this));
        form->addRow("收件人：", sle_to);
        form->addRow("主题：", sle_subject);
        form->addRow("正文：", mle_body);
        form->addRow(buttons);
    }

private:
    /// The window stays, so that the text is not lost if no mail program comes up.
    void handOver()
    {
        // A mailto address expects line breaks as CR and LF, which become %0D%0A below.
        const QString body = mle_body->toPlainText().replace('\n', "\r\n");
        // Each part is encoded by itself, so "a&b" in the subject becomes "a%26b" and cannot begin
        // a new field. "@" and "," stay plain in the recipient, which allows several addresses.
        // fromEncoded() takes the finished text, so its percent signs are not encoded again.
        m_host.openAddress(
            QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(sle_to->text().trimmed(), "@,") +
                              "?subject=" + QUrl::toPercentEncoding(sle_subject->text()) +
                              "&body=" + QUrl::toPercentEncoding(body)));
    }

    Host& m_host;
    QLineEdit* sle_to = new QLineEdit(this);
    QLineEdit* sle_subject = new QLineEdit(this);
    QPlainTextEdit* mle_body = new QPlainTextEdit(this);
};

} // namespace

WindowType mailWindow(Host& host)
{
    // The host is captured by reference and has to outlive the WindowType and its windows.
    return {.name = windowName, .make = [&host](const QString& parameter, QWidget* parent) {
                return new MailWindow(host, parameter, parent);
            }};
}

} // namespace warehouse
