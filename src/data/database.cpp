#include "data/database.h"

#include "data/connection.h"

namespace warehouse {

Database::Database(const QString& location, IfMissing ifMissing)
    : m_location(location), m_connection(std::make_unique<Connection>(location, ifMissing))
{
}

Database::~Database() = default;

const Dialect& Database::dialect() const
{
    return m_connection->dialect();
}

std::vector<Values> Database::rows(const Sql& selection, const std::vector<Type>& types)
{
    return m_connection->select(selection, types);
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
    return count(Sql("SELECT CASE WHEN EXISTS ({}) THEN 1 ELSE 0 END", selection)) == 1;
}

DateTime Database::now()
{
    const auto [date, time] = value(dialect().clock(), Type::dateTime()).dateTime();
    return {date, time.addMSecs(-time.msec())};
}

void Database::observe(std::function<void(const Sql&)> observer)
{
    m_connection->observer = std::move(observer);
}

Transaction::Transaction(Database& database) : m_database(database)
{
    m_database.m_connection->begin();
}

Transaction::~Transaction()
{
    if (!m_committed)
        m_database.m_connection->rollBack();
}

int Transaction::execute(const Sql& statement)
{
    return m_database.m_connection->execute(statement);
}

void Transaction::commit()
{
    m_database.m_connection->commit();
    m_committed = true;
}

void tryQuietly(Database& database, const std::function<void(Transaction&)>& work)
{
    try {
        Transaction transaction(database);
        work(transaction);
        transaction.commit();
    } catch (const Failure& failure) {
        qWarning("%s", failure.what());
    }
}

} // namespace warehouse
