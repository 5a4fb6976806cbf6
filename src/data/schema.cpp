#include "data/schema.h"

#include "data/database.h"

#include <algorithm>

namespace warehouse::schema {
namespace {

const auto* findNamed(const auto& candidates, const QString& name)
{
    const auto found =
        std::ranges::find_if(candidates, [&](auto& one) { return one.name == name; });
    return found == candidates.end() ? nullptr : &*found;
}

const auto& named(const auto& candidates, const QString& name)
{
    if (const auto* found = findNamed(candidates, name))
        return *found;
    throw std::out_of_range("the schema has no " + name.toStdString());
}

QString namesOf(const auto& fields)
{
    QStringList names;
    for (const auto& field : fields)
        names << field.name;
    return names.join(", ");
}

QString withLiterals(const Sql& sql, const Dialect& dialect)
{
    QStringList pieces = sql.text().split('?');
    for (int at = 0; const Value& parameter : sql.parameters())
        pieces[at++] += dialect.literal(parameter);
    return pieces.join("");
}

QString declaration(const Field& field, const Dialect& dialect)
{
    if (field.name == u"id")
        return "id " + dialect.identity();
    const QString declared = field.name + ' ' + dialect.declaration(field.type);
    return field.byDefault.isNull() ? declared
                                    : declared + " DEFAULT " + dialect.literal(field.byDefault);
}

QString createTable(const Table& table, const Dialect& dialect)
{
    QStringList fields;
    for (const Field& field : table.fields)
        fields << declaration(field, dialect);
    return QString("CREATE TABLE %1 (\n    %2\n)").arg(table.name, fields.join(",\n    "));
}

QString createIndex(const Table& table, const Index& index)
{
    const QString statement = QString("CREATE INDEX ix_%1_%2 ON %1 (%3)")
                                  .arg(table.name, index.fields.join('_'), index.fields.join(", "));
    return index.onlyNulls ? statement + " WHERE " + index.fields.front() + " IS NULL" : statement;
}

QString createView(const View& view, const Dialect& dialect)
{
    QStringList columns;
    for (const View::Column& column : view.columns)
        columns << withLiterals(column.source, dialect) + " AS " + column.name;
    return QString("CREATE VIEW %1 AS SELECT\n    %2\nFROM %3")
        .arg(view.name, columns.join(",\n    "), withLiterals(view.from, dialect));
}

void probe(Database& database, const QString& name, const auto& fields)
{
    database.rows(Sql("SELECT {} FROM {} WHERE 1 = 0", Sql::name(namesOf(fields)), Sql::name(name)),
                  {});
}

} // namespace

const Table& table(const QString& name)
{
    return named(tables(), name);
}

Type typeOf(const QString& tableOrView, const QString& field)
{
    if (const Table* found = findNamed(tables(), tableOrView))
        return named(found->fields, field).type;
    return named(named(views(), tableOrView).columns, field).type;
}

QStringList definition(const Dialect& dialect)
{
    QStringList statements;
    for (const Table& table : tables()) {
        statements << createTable(table, dialect);
        for (const Index& index : table.indexes)
            statements << createIndex(table, index);
    }
    for (const View& view : views())
        statements << createView(view, dialect);
    return statements;
}

void create(Transaction& transaction)
{
    for (const QString& statement : definition(transaction.database().dialect()))
        transaction.execute(Sql::name(statement));
}

void verify(Database& database)
{
    for (const Table& table : tables())
        probe(database, table.name, table.fields);
    for (const View& view : views())
        probe(database, view.name, view.columns);
}

} // namespace warehouse::schema
