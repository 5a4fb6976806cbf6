#include "data/file_connection.h"

#include <QDeadlineTimer>
#include <QFileInfo>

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

} // namespace

FileConnection::FileConnection(const QString& path, Database::IfMissing ifMissing)
    : Connection("QSQLITE")
{
    const QFileInfo file(path);
    const bool isNew = !file.exists();
    if (isNew && ifMissing == Database::IfMissing::Fail)
        throw Failure("文件不存在");

    driver().setDatabaseName(file.absoluteFilePath());
    if (!driver().open())
        fail(driver().lastError());
    configure(dialect().limitWaiting(lockPatience));

    // The journal mode stays with the file, and a file that may not be ours is left as it is.
    if (isNew)
        configure(Sql("PRAGMA journal_mode = WAL"));
    configure(Sql("PRAGMA synchronous = FULL"));
}

/// While others are committing, the lock is changing hands and our turn will come. Patience runs
/// out only on someone who sits on it.
void FileConnection::begin()
{
    if (lockWithin(0ms))
        return;
    const QDeadlineTimer deadline(longestQueue);
    for (Value seen = version(); !lockWithin(lockPatience);) {
        const Value before = std::exchange(seen, version());
        if (seen == before || deadline.hasExpired())
            throw Locked();
    }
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

Value FileConnection::version()
{
    return select(Sql("PRAGMA data_version"), {Type::number()}).front().front();
}

void FileConnection::diagnose(const QSqlError& error)
{
    if (isBusy(error))
        throw Locked();
}

} // namespace warehouse
