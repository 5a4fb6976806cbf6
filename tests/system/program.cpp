/*
 * Runs the executable as a child process in a temporary home folder, and prepares and reads the
 * files there. The child gets just the variables put into environment, not those of the test
 * process, and start() hands them over, so later changes miss that run. One process object serves
 * the fixture, so finish() must come before the next start().
 */
#include "system/program.h"

#include "data/database.h"
#include "data/schema.h"

#include <QDirIterator>

namespace warehouse::test {

Program::Program()
{
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("LANG", "C.UTF-8");
    environment.insert("HOME", home.path());
    // Kept outside home, so that cache files don't show up in homeContent().
    environment.insert("XDG_CACHE_HOME", m_caches.path());
    environment.insert("XDG_RUNTIME_DIR", m_caches.path());
    environment.insert("ASAN_OPTIONS", "detect_leaks=0"); // the font libraries never free theirs
}

void Program::start(const QStringList& arguments)
{
    m_process.setProcessEnvironment(environment);
    m_process.setWorkingDirectory(home.path());
    m_process.start(WAREHOUSE_PROGRAM, arguments);
}

Program::Outcome Program::finish()
{
    constexpr int patienceMs = 120'000;
    // A program that hangs is killed, which counts as a crash and gives -1.
    if (!m_process.waitForFinished(patienceMs)) {
        m_process.kill();
        m_process.waitForFinished();
    }
    return {m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1,
            m_process.readAllStandardOutput(), m_process.readAllStandardError()};
}

Program::Outcome Program::run(const QStringList& arguments)
{
    start(arguments);
    return finish();
}

QString Program::addDatabase(const QString& name) const
{
    Database database(home.filePath(name), Database::IfMissing::Create);
    Transaction transaction(database);
    schema::create(transaction);
    transaction.execute(Sql("INSERT INTO empoyee (empcode, empname) VALUES ('0001', 'Ann')"));
    transaction.commit();
    return database.location();
}

void Program::addFile(const QString& name, const QByteArray& content) const
{
    QFile file(home.filePath(name));
    // Makes the parent folders too: ".config/fcitx5/profile" first gets ".config/fcitx5".
    ASSERT_TRUE(QFileInfo(file).dir().mkpath(".") && file.open(QIODevice::WriteOnly));
    file.write(content);
}

QMap<QString, QByteArray> Program::homeContent() const
{
    QMap<QString, QByteArray> content;
    // Without QDir::System, FIFOs are left out; opening one that has no writer would block.
    QDirIterator entries(home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        QFile file(entries.next());
        content[QDir(home.path()).relativeFilePath(file.fileName())] =
            file.open(QIODevice::ReadOnly) ? file.readAll() : "";
    }
    return content;
}

} // namespace warehouse::test
