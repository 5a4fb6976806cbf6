#include "data/schema.h"

#include "data/connection.h"
#include "data/database.h"

#include <algorithm>
#include <map>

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

QStringList statementsFor(const Table& table, const Dialect& dialect)
{
    QStringList statements{createTable(table, dialect)};
    for (const Index& index : table.indexes)
        statements << createIndex(table, index);
    return statements;
}

bool isUsed(const Field& field)
{
    return !field.isOurs;
}

bool isUsed(const View::Column& /*column*/)
{
    return true;
}

/// Each table and view of the database with its columns, all in lower case: a server may fold
/// the names that it was given. Of each column, whether it can hold Chinese text.
using Catalog = std::map<QString, std::map<QString, bool>>;

Catalog catalogOf(Database& database)
{
    Catalog catalog;
    const Type name = Type::text(0);
    for (const Values& row :
         database.rows(database.dialect().catalog(), {name, name, Type::number()}))
        catalog[row[0].text().toLower()][row[1].text().toLower()] = row[2] == 1;
    return catalog;
}

bool has(const Catalog& catalog, const QString& name)
{
    return catalog.contains(name.toLower());
}

/// Adds to `lacking` the table or view `name`, or those of its columns that are used and missing.
void look(const Catalog& catalog, const QString& name, const auto& fields, QStringList& lacking)
{
    const auto found = catalog.find(name.toLower());
    if (found == catalog.end()) {
        lacking << name;
        return;
    }
    for (const auto& field : fields) {
        if (isUsed(field) && !found->second.contains(field.name.toLower()))
            lacking << name + '.' + field.name;
    }
}

/// Adds to `narrow` the text columns of `table` that would store Chinese as "?", or the table's
/// name alone if that is all of them.
void lookForNarrowTexts(const Catalog& catalog, const Table& table, QStringList& narrow)
{
    const auto found = catalog.find(table.name.toLower());
    if (found == catalog.end())
        return;
    QStringList columns;
    int texts = 0;
    for (const Field& field : table.fields) {
        if (!isUsed(field) || field.type.kind != Type::Kind::Text)
            continue;
        ++texts;
        const auto column = found->second.find(field.name.toLower());
        if (column != found->second.end() && !column->second)
            columns << table.name + '.' + field.name;
    }
    narrow << (texts > 1 && columns.size() == texts ? QStringList{table.name} : columns);
}

/// A table or view that the catalog does not show may be there all the same, hidden from a login
/// that may not read it. Selecting none of its rows tells which.
void probe(Database& database, const QString& name, QStringList& lacking, QStringList& forbidden)
{
    try {
        database.rows(Sql("SELECT 1 FROM {} WHERE 1 = 0", Sql::name(name)), {});
    } catch (const Forbidden&) {
        forbidden << name;
    } catch (const Failure&) {
        lacking << name;
    }
}

/// Looks into the catalog for what it shows, and probes what it hides.
void find(Database& database, const Catalog& catalog, const QString& name, const auto& fields,
          QStringList& lacking, QStringList& forbidden)
{
    if (has(catalog, name))
        look(catalog, name, fields, lacking);
    else
        probe(database, name, lacking, forbidden);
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
    for (const Table& table : tables())
        statements << statementsFor(table, dialect);
    for (const View& view : views())
        statements << createView(view, dialect);
    return statements;
}

void create(Transaction& transaction)
{
    const Dialect& dialect = transaction.database().dialect();
    const Catalog present = catalogOf(transaction.database());
    QStringList statements;
    for (const Table& table : tables()) {
        if (!has(present, table.name))
            statements << statementsFor(table, dialect);
    }
    for (const View& view : views()) {
        if (!has(present, view.name))
            statements << createView(view, dialect);
    }
    for (const QString& statement : statements)
        transaction.execute(Sql::name(statement));
}

/// What the catalog shows costs no statement more; a view is probed only if the catalog hides it,
/// which a database that is fine never does.
void verify(Database& database)
{
    const Catalog present = catalogOf(database);
    QStringList lacking;
    QStringList forbidden;
    QStringList narrow;
    for (const Table& table : tables()) {
        find(database, present, table.name, table.fields, lacking, forbidden);
        lookForNarrowTexts(present, table, narrow);
    }
    for (const View& view : views())
        find(database, present, view.name, view.columns, lacking, forbidden);

    QStringList reasons;
    if (!lacking.isEmpty())
        reasons << "不是本程序的数据库：缺少 " + lacking.join("、");
    if (!forbidden.isEmpty())
        reasons << "这个登录名无权读取 " + forbidden.join("、") + "。请数据库管理员为它授权";
    if (!narrow.isEmpty())
        reasons << "这些文本列存不下中文，存进去的中文会变成“?”：" + narrow.join("、") +
                       "（只写表名的，指它的所有文本列）。请把它们改为 NVARCHAR，"
                       "或改用中文排序规则（如 Chinese_PRC_CI_AS）";
    if (!reasons.isEmpty())
        throw Failure(reasons.join("；"));
}

} // namespace warehouse::schema
