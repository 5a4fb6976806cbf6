#include "support/test_database.h"

#include "data/schema.h"
#include "support/statement_log.h"

#include <ranges>

namespace warehouse::test {
namespace {

bool onACompanysDatabase();

bool hasId(const QString& table)
{
    const auto& tables = schema::tables();
    const auto found = std::ranges::find(tables, table, &schema::Table::name);
    return found != tables.end() && found->fields.front().name == u"id" &&
           !(found->fields.front().isOurs && onACompanysDatabase());
}

/// Setting the scene need not survive a power cut.
void hurry(Database& embedded)
{
    embedded.rows(Sql("PRAGMA synchronous = OFF"), {});
}

/// PostgreSQL, unlike the others, does not count on from an id that it was given.
void countOnFrom(Database& server, const QString& table, const Value& id)
{
    server.rows(Sql("SELECT setval(name, GREATEST({}, pg_sequence_last_value(name)))"
                    " FROM pg_get_serial_sequence({}, 'id') name WHERE {} > 0",
                    id, table, id),
                {});
}

/// Whether the tests run on a database that a company had before it had this program.
bool onACompanysDatabase()
{
    return qEnvironmentVariableIsSet("WAREHOUSE_TEST_COMPANY");
}

/// How another program would declare the columns: of the plainest types, no wider than the
/// program's own, and with the defaults that the lines rely on, as the audit state does, which no
/// grid writes. PostgreSQL numbers only whole-number columns.
QString declaration(const schema::Field& field, bool onServer)
{
    if (!field.byDefault.isNull()) {
        schema::Field plain = field;
        plain.byDefault = {};
        return declaration(plain, onServer) + " DEFAULT " +
               embeddedDialect().literal(field.byDefault);
    }
    if (field.name == u"id")
        return onServer ? "id SERIAL PRIMARY KEY" : "id INTEGER PRIMARY KEY";
    switch (field.type.kind) {
    case Type::Kind::Text:
        return QString("%1 VARCHAR(%2)").arg(field.name).arg(field.type.width);
    case Type::Kind::Number:
        return field.name + " NUMERIC";
    case Type::Kind::DateTime:
        return field.name + (onServer ? " TIMESTAMP" : " DATETIME");
    case Type::Kind::Bytes:
        return field.name + (onServer ? " BYTEA" : " IMAGE");
    }
    Q_UNREACHABLE();
}

/// A server that a run names, with WAREHOUSE_TEST_DATA_SOURCE=odbc:DSN, and that cannot make
/// databases: each test starts its one database afresh, so only one test may run at a time.
QString startAfresh(const QString& location)
{
    Database database(location);
    Transaction transaction(database);
    for (const schema::View& view : schema::views() | std::views::reverse)
        transaction.execute(Sql("DROP VIEW IF EXISTS {}", Sql::name(view.name)));
    for (const schema::Table& table : schema::tables())
        transaction.execute(Sql("DROP TABLE IF EXISTS {}", Sql::name(table.name)));
    schema::create(transaction);
    transaction.commit();
    return location;
}

/// Transact-SQL numbers a key by itself unless told otherwise, for this one statement.
Sql givingTheKey(const Dialect& dialect, const QString& table, const Sql& insert)
{
    if (&dialect != &transactSqlDialect())
        return insert;
    return Sql("SET IDENTITY_INSERT {} ON; {}; SET IDENTITY_INSERT {} OFF", Sql::name(table),
               insert, Sql::name(table));
}

} // namespace

void addCompanysTables(Database& database)
{
    Transaction transaction(database);
    for (const schema::Table& table : schema::tables()) {
        if (table.name == u"sorder_file") // the attachments, which only this program keeps
            continue;
        QStringList fields;
        for (const schema::Field& field : table.fields) {
            if (!field.isOurs)
                fields << declaration(field, database.isOnServer(database.location()));
        }
        transaction.execute(
            Sql::name(QString("CREATE TABLE %1 (%2)").arg(table.name, fields.join(", "))));
    }
    transaction.commit();
}

TestDatabase::TestDatabase(Start start) : m_sharedServer(TestServer::shared())
{
    if (const QString named = qEnvironmentVariable("WAREHOUSE_TEST_DATA_SOURCE");
        !named.isEmpty()) {
        connectTo(startAfresh(named));
        return;
    }
    if (start == Start::WithSchema && !onACompanysDatabase()) {
        connectTo(m_sharedServer ? m_sharedServer->addDatabase() : addFile());
        return;
    }
    const QString location = m_sharedServer
                                 ? m_sharedServer->addDatabase(TestServer::Contents::Nothing)
                                 : m_folder.filePath("test.db");
    {
        Database database(location, Database::IfMissing::Create);
        addCompanysTables(database);
        if (start == Start::WithSchema) {
            Transaction transaction(database);
            schema::create(transaction);
            transaction.commit();
        }
    }
    connectTo(location);
}

TestDatabase::TestDatabase(const OwnServer& server)
{
    connectTo(server.server().addDatabase());
}

TestDatabase::~TestDatabase()
{
    const QString location = m_other->location();
    m_connection.reset();
    m_other.reset();
    if (m_sharedServer)
        m_sharedServer->dropDatabase(location);
}

QString TestDatabase::addFile()
{
    Database database(m_folder.filePath("test.db"), Database::IfMissing::Create);
    hurry(database);
    Transaction transaction(database);
    schema::create(transaction);
    transaction.commit();
    return database.location();
}

void TestDatabase::connectTo(const QString& location)
{
    m_other = std::make_unique<Database>(location);
    if (!isOnServer())
        hurry(*m_other);
    m_connection = std::make_unique<Database>(location);
    logStatementsOf(*m_connection);
}

Value TestDatabase::insert(const QString& table, const Fields& fields)
{
    QStringList names;
    Values values;
    for (const auto& [name, value] : fields) {
        names << name;
        values.push_back(value);
    }
    const Sql insert("INSERT INTO {} ({}) VALUES ({})", Sql::name(table),
                     Sql::name(names.join(", ")), Sql::list(values));
    execute(fields.contains("id") ? givingTheKey(m_other->dialect(), table, insert) : insert);
    if (!hasId(table))
        return {};
    if (!fields.contains("id"))
        return m_other->value(Sql("SELECT MAX(id) FROM {}", Sql::name(table)), Type::number());
    if (&m_other->dialect() == &postgreSqlDialect())
        countOnFrom(*m_other, table, fields.at("id"));
    return fields.at("id");
}

void TestDatabase::execute(const Sql& statement)
{
    Transaction transaction(*m_other);
    transaction.execute(statement);
    transaction.commit();
}

Values TestDatabase::read(const QString& table, const QString& field, const Sql& condition)
{
    const Type type = schema::typeOf(table, field);
    return m_other->column(Sql("SELECT {} FROM {} WHERE {} ORDER BY {}",
                               m_other->dialect().selected(Sql::name(field), type),
                               Sql::name(table), allOf({Sql("1 = 1"), condition}),
                               Sql::name(hasId(table) ? "id" : field)),
                           type);
}

} // namespace warehouse::test
