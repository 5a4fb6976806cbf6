/*
 * Sends the statements of recorded steps again over a plain Qt connection, to tell how much of an
 * action's time is the database's. The constructor restores the history and connects; prepare()
 * turns a statement into a Call, reusing the query for a known text, and send() runs it and reads
 * the result.
 */
#include "bench/floor.h"

#include <QSqlError>
#include <QSqlRecord>

namespace warehouse::bench {
namespace {

// One fixed name, so only one Floor may exist at a time.
const QString connectionName = "floor";

[[noreturn]] void fail(const QSqlQuery& query)
{
    throw Failure(query.lastError().text() + " in " + query.lastQuery());
}

} // namespace

Floor::Floor(const History& history)
    : m_isOnServer(Database::isOnServer(history.location())),
      m_driver(QSqlDatabase::addDatabase(m_isOnServer ? "QODBC" : "QSQLITE", connectionName))
{
    history.restore();
    // Drops the scheme: "odbc:history_x" becomes "history_x".
    m_driver.setDatabaseName(m_isOnServer ? history.location().section(':', 1)
                                          : history.location());
    m_driver.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!m_driver.open())
        throw Failure(m_driver.lastError().text());
    if (!m_isOnServer)
        prepare(Sql("PRAGMA synchronous = FULL")).send(); // as durable as the program's connection
}

Floor::~Floor()
{
    // Queries and handle must go first; Qt warns about removing a connection that is still in use.
    m_prepared.clear();
    m_driver = {};
    QSqlDatabase::removeDatabase(connectionName);
}

double Floor::time(const Step& step)
{
    std::vector<Call> calls;
    calls.reserve(step.statements.size());
    // Pointers to queries stay valid while more are added, as a std::map does not move its
    // entries. Calls with the same text share one query, so parameters are bound on sending.
    for (const Sql& statement : step.statements)
        calls.push_back(prepare(statement));

    QElapsedTimer timer;
    timer.start();
    for (const Call& call : calls)
        call.send();
    return millisecondsOf(timer);
}

Floor::Effort Floor::effortOf(const Sql& statement)
{
    // Prepared before the first reading, so that only running it counts: readings of 1200 and 1950
    // give 750 instructions.
    const Call call = prepare(statement);
    const Effort before = effortSoFar();
    call.send();
    const Effort after = effortSoFar();
    return {after.instructions - before.instructions, after.rowsWritten - before.rowsWritten};
}

Floor::Effort Floor::effortSoFar()
{
    QSqlQuery counters(m_driver);
    // "NOT busy" leaves out this very query. SQLite keeps these counters, so this works for the
    // embedded database only.
    if (!counters.exec("SELECT SUM(nstep), total_changes() FROM sqlite_stmt WHERE NOT busy") ||
        !counters.next())
        fail(counters);
    return {counters.value(0).toLongLong(), counters.value(1).toLongLong()};
}

/// On a server, the lock is taken and the transaction ended as the program's connection does it.
Floor::Call Floor::prepare(const Sql& statement)
{
    const auto [entry, isNew] = m_prepared.try_emplace(statement.text(), m_driver);
    Call call{&entry->second};
    // No query, just a commit through the driver.
    if (m_isOnServer && statement.text() == u"COMMIT")
        return {nullptr, {}, &m_driver, false};
    if (m_isOnServer && statement.text() == postgreSqlDialect().lock().text())
        call.transaction = &m_driver;
    if (isNew) {
        // Has to be set before preparing.
        call.query->setForwardOnly(true);
        if (!call.query->prepare(statement.text()))
            fail(*call.query);
    }
    for (const Value& parameter : statement.parameters())
        call.parameters
            << (m_isOnServer ? postgreSqlDialect() : embeddedDialect()).parameter(parameter);
    return call;
}

void Floor::Call::send() const
{
    if (transaction != nullptr && !(isBegin ? transaction->transaction() : transaction->commit()))
        throw Failure(transaction->lastError().text());
    if (query == nullptr)
        return;
    for (int at = 0; const QVariant& parameter : parameters)
        query->bindValue(at++, parameter);
    if (!query->exec())
        fail(*query);
    // Reading each value makes the driver fetch it. A statement that is no SELECT has no rows to
    // step through.
    const int columns = query->isSelect() ? query->record().count() : 0;
    while (query->next()) {
        for (int column = 0; column < columns; ++column)
            query->value(column);
    }
    // Resets the statement for its next use; left open, it would count as busy in effortSoFar().
    query->finish();
}

} // namespace warehouse::bench
