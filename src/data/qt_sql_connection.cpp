#include "data/connection.h"

#include <QScopeGuard>
#include <QSqlRecord>
#include <QUuid>

#include <algorithm>

namespace warehouse {
namespace {

constexpr std::size_t mostPrepared = 200;

/// Null where the field is no number.
std::optional<Value> numberFrom(const QVariant& field, int scale)
{
    if (field.typeId() == QMetaType::Double)
        return Decimal::fromDouble(field.toDouble(), scale);
    if (field.typeId() != QMetaType::QString)
        return Decimal(field.toLongLong()).rounded(scale);
    if (const auto number = Decimal::parse(field.toString().toStdString(), scale))
        return *number;
    return std::nullopt;
}

std::optional<Value> dateTimeFrom(const QVariant& field)
{
    if (field.typeId() == QMetaType::QDateTime)
        return DateTime{field.toDateTime().date(), field.toDateTime().time()};
    if (const auto moment = DateTime::parse(field.toString()))
        return *moment;
    return std::nullopt;
}

QStringList textsOf(const QSqlQuery& query)
{
    QStringList texts;
    for (int column = 0; column < query.record().count(); ++column)
        texts.push_back(query.value(column).toString());
    return texts;
}

std::optional<Value> convert(const QVariant& field, Type type)
{
    switch (type.kind) {
    case Type::Kind::Text:
        return field.toString();
    case Type::Kind::Number:
        return numberFrom(field, type.scale);
    case Type::Kind::DateTime:
        return dateTimeFrom(field);
    case Type::Kind::Bytes:
        return Value(field.toByteArray());
    }
    Q_UNREACHABLE();
}

Value valueAt(const QSqlQuery& query, int column, Type type)
{
    const QVariant field = query.value(column);
    if (field.isNull())
        return {};
    if (auto value = convert(field, type))
        return *std::move(value);
    throw Unreadable(field.toString(), type.kind == Type::Kind::Number ? "数字" : "日期", column,
                     textsOf(query));
}

/// Lines repeat their header, their order and much of their product. Keeping each such text once
/// nearly halves the memory of a long list.
void shareEqualTexts(Values& row, const Values& above)
{
    for (std::size_t column = 0; column < row.size(); ++column) {
        if (row[column].is<QString>() && row[column] == above[column])
            row[column] = above[column];
    }
}

/// Drivers and SQL functions take a NUL for the end of the text, and drop the rest without a word.
void refuseNul(const Value& parameter)
{
    if (parameter.is<QString>() && parameter.text().contains(QChar::Null))
        throw Failure("文本中不能含有空字符（NUL）。");
}

} // namespace

Connection::Registration::Registration() : name(QUuid::createUuid().toString()) {}

Connection::Registration::~Registration()
{
    QSqlDatabase::removeDatabase(name);
}

Connection::Connection(const QString& driverName)
    : m_driver(QSqlDatabase::addDatabase(driverName, m_registration.name))
{
    m_driver.setNumericalPrecisionPolicy(QSql::HighPrecision);
}

std::vector<Values> Connection::select(const Sql& selection, const std::vector<Type>& types)
{
    QSqlQuery& query = send(selection);
    const auto finish = qScopeGuard([&] { query.finish(); });
    std::vector<Values> rows;
    while (query.next()) {
        Values& row = rows.emplace_back();
        row.reserve(types.size());
        for (int column = 0; column < std::ssize(types); ++column)
            row.push_back(valueAt(query, column, types[column]));
        if (rows.size() > 1)
            shareEqualTexts(row, rows[rows.size() - 2]);
    }
    if (query.lastError().isValid())
        fail(query.lastError());
    return rows;
}

int Connection::execute(const Sql& statement)
{
    QSqlQuery& query = send(statement);
    const int changed = query.numRowsAffected();
    query.finish();
    return changed;
}

void Connection::configure(const Sql& setting)
{
    if (QSqlQuery query(m_driver); !query.exec(setting.text()))
        fail(query.lastError());
}

void Connection::close()
{
    m_prepared.clear();
    m_driver.close();
}

void Connection::fail(const QSqlError& error)
{
    diagnose(error);
    throw Failure(reasonOf(error));
}

QString Connection::reasonOf(const QSqlError& error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

QSqlQuery& Connection::prepared(const QString& text)
{
    if (const auto known = m_prepared.find(text); known != m_prepared.end())
        return known->second;
    if (m_prepared.size() >= mostPrepared)
        m_prepared.clear();

    QSqlQuery query(m_driver);
    query.setForwardOnly(true);
    if (!query.prepare(text))
        fail(query.lastError());
    return m_prepared.emplace(text, std::move(query)).first->second;
}

QSqlQuery& Connection::send(const Sql& statement)
{
    std::ranges::for_each(statement.parameters(), refuseNul);
    QSqlQuery& query = prepared(statement.text());
    for (int at = 0; const Value& parameter : statement.parameters())
        query.bindValue(at++, dialect().parameter(parameter));
    if (!query.exec()) {
        const QSqlError error = query.lastError();
        m_prepared.erase(statement.text());
        fail(error);
    }
    return query;
}

} // namespace warehouse
