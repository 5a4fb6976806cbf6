// A CUPS server of the test's own, whose one printer is a socket that keeps what it is sent.
#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <QtNetwork/QTcpServer>

namespace warehouse::test {

class PrintServer {
public:
    /// Points this process away from the machine's printers. It then has none until a server runs.
    static void hideRealPrinters();

    PrintServer();
    ~PrintServer();
    Q_DISABLE_COPY_MOVE(PrintServer)

    void refuseJobs();
    /// Waits for the next job and gives all of its bytes.
    QByteArray nextJob();

private:
    void write(const QString& file, const QString& content) const;

    QTemporaryDir m_folder;
    QTcpServer m_printer;
    QProcess m_cupsd;
};

} // namespace warehouse::test
