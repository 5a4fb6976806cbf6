#include "support/test_database.h"

#include "data/schema.h"

namespace warehouse::test {
namespace {

bool hasId(const QString& table)
{
    const auto& tables = schema::tables();
    const auto found = std::ranges::find(tables, table, &schema::Table::name);
    return found != tables.end() && found->fields.front().name == u"id";
}

} // namespace

TestDatabase::TestDatabase()
{
    m_other = std::make_unique<Database>(m_folder.filePath("test.db"), Database::IfMissing::Create);
    m_other->rows(Sql("PRAGMA synchronous = OFF"),
                  {}); // setting the scene need not survive a power cut
    Transaction transaction(*m_other);
    schema::create(transaction);
    transaction.commit();
    m_connection = std::make_unique<Database>(m_other->location());
}

Value TestDatabase::insert(const QString& table, const Fields& fields)
{
    QStringList names;
    Values values;
    for (const auto& [name, value] : fields) {
        names << name;
        values.push_back(value);
    }
    execute(Sql("INSERT INTO {} ({}) VALUES ({})", Sql::name(table), Sql::name(names.join(", ")),
                Sql::list(values)));
    if (!hasId(table))
        return {};
    if (fields.contains("id"))
        return fields.at("id");
    return m_other->value(Sql("SELECT MAX(id) FROM {}", Sql::name(table)), Type::number());
}

void TestDatabase::execute(const Sql& statement)
{
    Transaction transaction(*m_other);
    transaction.execute(statement);
    transaction.commit();
}

Values TestDatabase::read(const QString& table, const QString& field, const Sql& condition)
{
    return m_other->column(Sql("SELECT {} FROM {} WHERE {} ORDER BY {}", Sql::name(field),
                               Sql::name(table), allOf({Sql("1 = 1"), condition}),
                               Sql::name(hasId(table) ? "id" : field)),
                           schema::typeOf(table, field));
}

} // namespace warehouse::test
