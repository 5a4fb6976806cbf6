// Stands in for the user's mail program.
#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

namespace warehouse::test {

class MailProgram final : public QObject {
    Q_OBJECT

public:
    MailProgram() { QDesktopServices::setUrlHandler("mailto", this, "compose"); }
    ~MailProgram() override { QDesktopServices::unsetUrlHandler("mailto"); }

    Q_SLOT void compose(const QUrl& address) { message = address; }

    QUrl message;
};

} // namespace warehouse::test
