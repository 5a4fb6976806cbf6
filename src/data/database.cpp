/*
 * Passes reads and transactions to one Connection, whose driver is chosen by the form of the
 * location, and shows statements to the observer first. The reading methods all end in rows(),
 * which can replace a lost connection and repeat the selection. A Transaction sends its statements
 * straight to the connection instead. The flag m_isInTransaction links the two classes: it refuses
 * a nested transaction and keeps reconnecting() from swapping the connection under an open one.
 */
#include "data/database.h"

#include "data/file_connection.h"
#include "data/server_connection.h"

namespace warehouse {
namespace {

constexpr QStringView serverPrefix = u"odbc:";

std::unique_ptr<Connection> connectTo(const QString& location, Database::IfMissing ifMissing,
                                      const QString& user)
{
    // The server driver gets only what follows the prefix: "odbc:stock" is passed on as "stock".
    if (Database::isOnServer(location))
        return std::make_unique<ServerConnection>(location.sliced(serverPrefix.size()), user);
    return std::make_unique<FileConnection>(location, ifMissing);
}

} // namespace

bool Database::isOnServer(const QString& location)
{
    return location.startsWith(serverPrefix, Qt::CaseInsensitive);
}

bool Database::isInUse(const QString& path)
{
    return FileConnection::isInUse(path);
}

// Members are initialised in the order of their declaration, so m_user has to stay declared before
// m_connection, which reads it here.
Database::Database(const QString& location, IfMissing ifMissing, QString user)
    : m_location(location), m_user(std::move(user)),
      m_connection(connectTo(location, ifMissing, m_user))
{
}

// Defined here because the unique_ptr needs the complete Connection to delete it, and the header
// only declares that class.
Database::~Database() = default;

/// Outside a transaction nothing is lost with the connection, so `work` is simply done again on a
/// new one. While the server is away the dead one stays, each action ends up here, and the clerk
/// is told that the connection was lost: that a new one could not be made is no news of its own.
auto Database::reconnecting(const auto& work)
{
    try {
        return work();
    } catch (const ConnectionLost& lost) {
        // The transaction's earlier writes are gone with the connection, so repeating this one
        // step would save half of the work.
        if (m_isInTransaction)
            throw;
        try {
            // With Fail, a database file that has disappeared is not replaced by a new one.
            m_connection = connectTo(m_location, IfMissing::Fail, m_user);
        } catch (const Failure&) {
            throw lost;
        }
    }
    // This second attempt stands outside the try, so another loss reaches the caller instead of
    // starting a loop.
    return work();
}

const Dialect& Database::dialect() const
{
    return m_connection->dialect();
}

std::vector<Values> Database::rows(const Sql& selection, const std::vector<Type>& types)
{
    // Announced once, even if the selection is then sent a second time on a new connection.
    announce(selection);
    return reconnecting([&] { return m_connection->select(selection, types); });
}

Values Database::column(const Sql& selection, Type type)
{
    Values values;
    for (Values& row : rows(selection, {type}))
        values.push_back(std::move(row.front()));
    return values;
}

Value Database::value(const Sql& selection, Type type)
{
    const Values values = column(selection, type);
    return values.empty() ? Value() : values.front();
}

std::int64_t Database::count(const Sql& selection)
{
    return value(selection, Type::number()).number().units();
}

bool Database::exists(const Sql& selection)
{
    // The CASE wraps the test in a selection that yields exactly one row, 1 or 0, which count()
    // can read.
    return count(Sql("SELECT CASE WHEN EXISTS ({}) THEN 1 ELSE 0 END", selection)) == 1;
}

DateTime Database::now()
{
    const DateTime clock = value(dialect().clock(), Type::dateTime()).dateTime();
    // 08:30:00.250 becomes 08:30:00. The stored text is left out, or toString() would bring the
    // fraction back.
    return {clock.date, clock.time.addMSecs(-clock.time.msec())};
}

void Database::observe(std::function<void(const Sql&)> observer)
{
    m_observer = std::move(observer);
}

void Database::announce(const Sql& statement) const
{
    if (m_observer)
        m_observer(statement);
}

Transaction::Transaction(Database& database) : m_database(database)
{
    // A server would let the inner one commit the outer one's work.
    if (database.m_isInTransaction)
        throw Failure("上一个操作尚未结束。");
    database.announce(database.dialect().lock());
    database.reconnecting([&] { database.m_connection->begin(); });
    // Set only after begin() has succeeded. While it is still false, reconnecting() may replace a
    // dead connection, and if begin() throws, no destructor runs that could clear it.
    database.m_isInTransaction = true;
}

Transaction::~Transaction()
{
    if (m_committed)
        return;
    // Also reached when commit() has thrown, since m_committed is set last there. Clearing the
    // flag afterwards lets the next read reconnect if the connection was lost.
    m_database.m_connection->rollBack();
    m_database.m_isInTransaction = false;
}

int Transaction::execute(const Sql& statement)
{
    m_database.announce(statement);
    return m_database.m_connection->execute(statement);
}

void Transaction::commit()
{
    m_database.announce(Sql("COMMIT"));
    m_database.m_connection->commit();
    m_database.m_isInTransaction = false;
    m_committed = true;
}

void tryQuietly(Database& database, const std::function<void(Transaction&)>& work)
{
    try {
        Transaction transaction(database);
        work(transaction);
        transaction.commit();
    } catch (const Failure& failure) {
        // The transaction is local to the try block, so it has been rolled back by now. Exceptions
        // other than Failure still reach the caller.
        qWarning("%s", failure.what());
    }
}

} // namespace warehouse
