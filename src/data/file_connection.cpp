#include "data/file_connection.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QScopeGuard>

#include <sys/stat.h>

#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace warehouse {
namespace {

using namespace std::chrono_literals;

constexpr auto betweenTries = 2ms;
constexpr auto longestQueue = 10 * lockPatience;

bool isBusy(const QSqlError& error)
{
    return (error.nativeErrorCode().toInt() & 0xff) == 5; // SQLITE_BUSY, of any extended kind
}

/// A connection goes on writing to its file after another has taken its name, and all is lost.
/// Connections on other threads come and go meanwhile.
class FilesInUse {
public:
    void add(const QString& file)
    {
        const std::scoped_lock lock(m_mutex);
        m_files.insert(file);
    }

    void remove(const QString& file)
    {
        const std::scoped_lock lock(m_mutex);
        m_files.erase(m_files.find(file));
    }

    bool contains(const QString& file)
    {
        const std::scoped_lock lock(m_mutex);
        return m_files.contains(file);
    }

private:
    std::mutex m_mutex;
    std::multiset<QString> m_files;
};

FilesInUse& filesInUse()
{
    static FilesInUse files;
    return files;
}

/// A file, told by its name and by the device and inode of its folder: a folder can be reached by
/// more than one path, as through a second mount of the same share, and a file that is not there
/// yet has no inode of its own.
QString placeOf(const QFileInfo& file)
{
    struct stat folder{};
    if (::stat(QFile::encodeName(file.absolutePath()).constData(), &folder) != 0)
        return {};
    return QString("%1:%2/%3").arg(folder.st_dev).arg(folder.st_ino).arg(file.fileName());
}

} // namespace

FileConnection::FileConnection(const QString& path, Database::IfMissing ifMissing)
    : QtSqlConnection("QSQLITE")
{
    const QFileInfo file(path);
    const bool isNew = !file.exists();
    if (isNew && ifMissing == Database::IfMissing::Fail)
        throw Failure("文件不存在");

    driver().setDatabaseName(file.absoluteFilePath());
    open();
    // SQLite follows a link to the file, and keeps its journal beside the file itself.
    const QFileInfo opened(QFileInfo(driver().databaseName()).canonicalFilePath());
    filesInUse().add(m_file = placeOf(opened));
}

FileConnection::~FileConnection()
{
    filesInUse().remove(m_file);
}

/// A link that leads to no file yet is followed all the same, as the file would be written there.
bool FileConnection::isInUse(const QString& path)
{
    QFileInfo given(path);
    for (int depth = 0; given.isSymLink() && depth < 128; ++depth)
        given.setFile(given.symLinkTarget());
    const QString file = placeOf(given);
    for (const QStringView companion : {u"", u"-journal", u"-wal", u"-shm"}) {
        if (!file.isEmpty() && file.endsWith(companion) &&
            filesInUse().contains(file.chopped(companion.size())))
            return true;
    }
    return false;
}

void FileConnection::open()
{
    if (driver().isOpen())
        return;
    if (!driver().open())
        fail(driver().lastError());
    configure(dialect().limitWaiting(lockPatience));
    configure(Sql("PRAGMA synchronous = FULL"));
}

auto FileConnection::holdingNoLogAfter(const auto& work)
{
    open();
    const auto letGo = qScopeGuard([this] { letGoOfLog(); });
    return work();
}

std::vector<Values> FileConnection::select(const Sql& selection, const std::vector<Type>& types)
{
    return holdingNoLogAfter([&] { return QtSqlConnection::select(selection, types); });
}

int FileConnection::execute(const Sql& statement)
{
    return holdingNoLogAfter([&] { return QtSqlConnection::execute(statement); });
}

/// Between transactions a connection holds no lock on a file that has a rollback journal. On one
/// that another program keeps in write-ahead-log mode, it would hold locks for as long as it stays
/// open, and lose them whenever the process closes any descriptor of the file, as a file dialog
/// does; that program could then take the log away from under it. So it closes instead, and opens
/// again at its next statement.
void FileConnection::letGoOfLog() noexcept
{
    if (!m_inTransaction && journalMode() != u"delete")
        close();
}

QString FileConnection::journalMode()
{
    QSqlQuery query(driver());
    return query.exec("PRAGMA journal_mode") && query.next() ? query.value(0).toString()
                                                             : QString();
}

void FileConnection::begin()
{
    holdingNoLogAfter([this] {
        takeLock();
        m_inTransaction = true;
        // Another program may have switched the file to a write-ahead log since the last
        // transaction, and the connection follows it. Nothing is written until it is switched back.
        if (journalMode() != u"delete") {
            rollBack();
            leaveLog();
            begin();
        }
    });
}

/// The switch back to a rollback journal needs the file to itself for a moment. Our other
/// connections hold it only while a statement runs, and one that waits here lets go of it between
/// its tries; another program holds it for as long as it keeps the file open in that mode. A log
/// that has stayed with the file from an earlier release is moved into it here as well.
void FileConnection::leaveLog()
{
    for (const QDeadlineTimer patience(lockPatience); !switchedBack();) {
        if (patience.hasExpired() && journalMode() != u"wal")
            throw Locked(); // by someone who is committing, in a file that has a rollback journal
        if (patience.hasExpired())
            throw Failure(
                "另一个程序（也许是其他电脑上的旧版本）正以预写日志方式打开这个文件，请先退出它");
        close();
        std::this_thread::sleep_for(betweenTries);
        open();
    }
}

/// Gives false while another connection keeps the file busy.
bool FileConnection::switchedBack()
{
    QSqlQuery query(driver());
    if (query.exec("PRAGMA journal_mode = DELETE") && query.next())
        return query.value(0).toString() == u"delete";
    if (!isBusy(query.lastError()))
        fail(query.lastError());
    return false;
}

/// While others are committing, the lock is changing hands and our turn will come. Patience runs
/// out only on someone who sits on it.
void FileConnection::takeLock()
{
    if (lockWithin(0ms))
        return;
    const QDeadlineTimer deadline(longestQueue);
    for (auto seen = version(); !lockWithin(lockPatience);) {
        const auto before = std::exchange(seen, version());
        if ((seen && seen == before) || deadline.hasExpired())
            throw Locked();
    }
}

void FileConnection::commit()
{
    execute(Sql("COMMIT"));
    m_inTransaction = false;
}

void FileConnection::rollBack() noexcept
{
    driver().rollback();
    m_inTransaction = false;
}

/// Outside a transaction a statement needs only to read the file, and a writer keeps it from being
/// read while it commits. SQLite's own waiting tries ever more rarely, and while workstations
/// commit one after another it may miss every moment between their commits. Here the file is
/// watched closely instead, and patience runs out only on a writer who keeps it unreadable.
bool FileConnection::waitedForTurn(const QSqlError& error,
                                   std::chrono::steady_clock::time_point sent)
{
    if (!isBusy(error) || m_inTransaction || std::chrono::steady_clock::now() - sent > longestQueue)
        return false;
    for (const QDeadlineTimer patience(lockPatience); !version();) {
        if (patience.hasExpired())
            return false;
        std::this_thread::sleep_for(betweenTries);
    }
    return true;
}

/// SQLite's own waiting tries ever more rarely, so that newcomers overtake whoever has waited
/// longest. Here everyone tries equally often.
bool FileConnection::lockWithin(std::chrono::milliseconds patience)
{
    configure(dialect().limitWaiting(0ms));
    const QDeadlineTimer deadline(patience);
    QSqlQuery query(driver());
    while (!query.exec(dialect().lock().text()) && isBusy(query.lastError()) &&
           !deadline.hasExpired()) {
        std::this_thread::sleep_for(betweenTries);
    }
    configure(dialect().limitWaiting(lockPatience));

    const QSqlError error = query.lastError();
    if (error.isValid() && !isBusy(error))
        fail(error);
    return !error.isValid();
}

/// While another connection commits, its lock keeps the file from being read at all.
std::optional<qint64> FileConnection::version()
{
    configure(dialect().limitWaiting(0ms));
    QSqlQuery query(driver());
    const bool isRead = query.exec("PRAGMA data_version") && query.next();
    configure(dialect().limitWaiting(lockPatience));
    if (!isRead && !isBusy(query.lastError()))
        fail(query.lastError());
    return isRead ? std::optional(query.value(0).toLongLong()) : std::nullopt;
}

void FileConnection::diagnose(const QSqlError& error)
{
    if (isBusy(error))
        throw Locked();
}

} // namespace warehouse
