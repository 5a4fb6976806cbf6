/*
 * Runs a private cupsd whose one queue, dots, sends its jobs to a TCP listener inside the test
 * process, where nextJob() collects the bytes. The constructor listens first, writes the port and
 * its folders into three configuration files, then starts the daemon and waits for its socket.
 * That socket's path is shared by the whole process, so servers must follow one another, not
 * overlap. hideRealPrinters() has to run before the process first asks CUPS for anything.
 */
#include "printing/print_server.h"

#include <QTest>
#include <QtNetwork/QTcpSocket>

#include <gtest/gtest.h>

namespace warehouse::test {
namespace {

constexpr int patience = 30'000;

/// One for the whole process, since the CUPS library reads its server's address only once.
QString socketPath()
{
    static const QTemporaryDir folder;
    return folder.filePath("cups.sock");
}

} // namespace

void PrintServer::hideRealPrinters()
{
    qputenv("CUPS_SERVER", socketPath().toUtf8());
}

PrintServer::PrintServer()
{
    // No port is named, so the system picks a free one, which printers.conf needs below.
    EXPECT_TRUE(m_printer.listen(QHostAddress::LocalHost));
    // Started by root, the server has another user read its spool files.
    QFile::setPermissions(m_folder.path(),
                          QFile::permissions(m_folder.path()) | QFile::ExeGroup | QFile::ExeOther);
    for (const char* name : {"cache", "spool", "tmp"})
        QDir(m_folder.path()).mkdir(name);
    write(
        "cupsd.conf",
        "Listen " + socketPath() +
            "\nBrowsing No\n<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
    write("cups-files.conf",
          QString("ServerRoot %1\nStateDir %1\nCacheDir %1/cache\nRequestRoot %1/spool\n"
                  "TempDir %1/tmp\nErrorLog %1/errors\nAccessLog %1/access\n"
                  "PageLog %1/pages\nPrintcap %1/printcap\n")
              .arg(m_folder.path()));
    // The queue names no driver, so bytes pass unchanged. With waiteof=false the sender hangs up
    // once all is sent, which nextJob() takes for the end of the job.
    write(
        "printers.conf",
        QString("<DefaultPrinter dots>\nDeviceURI socket://127.0.0.1:%1/?snmp=false&waiteof=false\n"
                "State Idle\nAccepting Yes\n</DefaultPrinter>\n")
            .arg(m_printer.serverPort()));

    // Kept in the foreground by -f, so that terminate() reaches the daemon itself.
    m_cupsd.start("/usr/sbin/cupsd", {"-f", "-c", m_folder.filePath("cupsd.conf"), "-s",
                                      m_folder.filePath("cups-files.conf")});
    if (!QTest::qWaitFor([] { return QFile::exists(socketPath()); }, patience))
        throw std::runtime_error("cupsd: " + m_cupsd.readAllStandardError().toStdString());
}

PrintServer::~PrintServer()
{
    m_cupsd.terminate();
    m_cupsd.waitForFinished();
    // A socket left behind would make the next server look ready before it is.
    QFile::remove(socketPath());
}

void PrintServer::refuseJobs()
{
    EXPECT_EQ(QProcess::execute("/usr/sbin/cupsreject", {"dots"}), 0);
}

QByteArray PrintServer::nextJob()
{
    // The connection may have come in already while events were processed; only otherwise is there
    // one to wait for. After the timeout the result is empty.
    if (!m_printer.hasPendingConnections() && !m_printer.waitForNewConnection(patience))
        return {};
    const std::unique_ptr<QTcpSocket> connection(m_printer.nextPendingConnection());
    connection->waitForDisconnected(patience);
    return connection->readAll();
}

void PrintServer::write(const QString& file, const QString& content) const
{
    QFile out(m_folder.filePath(file));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content.toUtf8());
}

} // namespace warehouse::test
