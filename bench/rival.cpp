/*
 * A thread takes and releases the write lock over and over on a connection of its own, noting how
 * long each attempt lasted. The waits, the error and the refusals are plain members that the
 * thread writes, so they may be read only after stop() has joined it.
 */
#include "bench/rival.h"

#include "bench/stopwatch.h"
#include "data/dialect.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace warehouse::bench {
namespace {

const QString connectionName = "rival";

/// The program's own.
constexpr std::chrono::milliseconds patience{3000};

} // namespace

// Drops all up to the first colon: "a:b:c" leaves "b:c". The thread is the last member declared,
// so the others exist before it runs.
Rival::Rival(const QString& location)
    : m_thread([this, dataSource = location.section(':', 1)] { run(dataSource); })
{
}

Rival::~Rival()
{
    m_stopping = true;
    if (m_thread.joinable())
        m_thread.join();
}

std::vector<double> Rival::stop()
{
    m_stopping = true;
    if (m_thread.joinable())
        m_thread.join();
    if (!m_error.isEmpty())
        throw Failure("The other workstation could not connect: " + m_error);
    return m_waits;
}

void Rival::run(const QString& dataSource)
{
    {
        // Opened in this thread, because Qt ties a connection to the thread that made it. The
        // enclosing block destroys the connection's handle and queries before removeDatabase().
        QSqlDatabase driver = QSqlDatabase::addDatabase("QODBC", connectionName);
        driver.setDatabaseName(dataSource);
        if (!driver.open())
            m_error = driver.lastError().text();
        const Dialect& dialect = postgreSqlDialect();
        QSqlQuery(driver).exec(dialect.limitWaiting(patience).text());
        QSqlQuery lock(driver);
        lock.prepare(dialect.lock().text());
        while (m_error.isEmpty() && !m_stopping) {
            QElapsedTimer timer;
            timer.start();
            driver.transaction();
            const bool isTaken = lock.exec() && lock.next();
            lock.finish();
            driver.rollback();
            m_waits.push_back(millisecondsOf(timer));
            m_refusals += isTaken ? 0 : 1;
            // The pause lies outside the timed span.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    QSqlDatabase::removeDatabase(connectionName);
}

} // namespace warehouse::bench
