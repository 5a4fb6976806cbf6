/*
 * Runs statements over a Qt SQL connection and turns the fields that come back into values of the
 * types asked for. Both select and execute go through send, which takes a prepared query from the
 * cache, binds the parameters and repeats the execution for as long as waitedForTurn allows. The
 * query stays in the cache, so each caller finishes it after use. Database errors end in fail,
 * where diagnose may throw something more specific than Failure.
 */
#include "data/qt_sql_connection.h"

#include <QScopeGuard>
#include <QSqlRecord>
#include <QUuid>

namespace warehouse {
namespace {

/// Null where the field is no number.
std::optional<Value> numberFrom(const QVariant& field, int scale)
{
    if (field.typeId() == QMetaType::Double)
        return Decimal::fromDouble(field.toDouble(), scale);
    // Whatever is neither a double nor text is read as a whole number; decimals can arrive as text
    // because the constructor asks for high precision.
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
    // Null is settled here, so an empty result from convert can only mean an unreadable field.
    if (field.isNull())
        return {};
    if (auto value = convert(field, type))
        return *std::move(value);
    throw Unreadable(field.toString(), type.kind == Type::Kind::Number ? "数字" : "日期", column,
                     textsOf(query));
}

} // namespace

QtSqlConnection::Registration::Registration() : name(QUuid::createUuid().toString()) {}

QtSqlConnection::Registration::~Registration()
{
    // Qt wants no connection object or query left by now; m_registration is declared first and so
    // destroyed last.
    QSqlDatabase::removeDatabase(name);
}

QtSqlConnection::QtSqlConnection(const QString& driverName)
    : m_driver(QSqlDatabase::addDatabase(driverName, m_registration.name))
{
    m_driver.setNumericalPrecisionPolicy(QSql::HighPrecision);
}

std::vector<Values> QtSqlConnection::select(const Sql& selection, const std::vector<Type>& types)
{
    QSqlQuery& query = send(selection);
    // Runs also when valueAt throws, releasing the result but keeping the query prepared.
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
    // next() returns false after the last row and on an error alike; only lastError tells them
    // apart.
    if (query.lastError().isValid())
        fail(query.lastError());
    return rows;
}

int QtSqlConnection::execute(const Sql& statement)
{
    QSqlQuery& query = send(statement);
    // Read before finish(), since an inactive query reports -1.
    const int changed = query.numRowsAffected();
    query.finish();
    return changed;
}

void QtSqlConnection::close()
{
    m_prepared.clear();
    m_driver.close();
}

void QtSqlConnection::configure(const Sql& setting)
{
    if (QSqlQuery query(m_driver); !query.exec(setting.text()))
        fail(query.lastError());
}

void QtSqlConnection::fail(const QSqlError& error)
{
    diagnose(error);
    throw Failure(reasonOf(error));
}

QString QtSqlConnection::reasonOf(const QSqlError& error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

QSqlQuery& QtSqlConnection::prepared(const QString& text)
{
    if (const auto known = m_prepared.find(text); known != m_prepared.end())
        return known->second;
    // A full cache is emptied whole, which invalidates references returned earlier: use a query up
    // before asking for another.
    if (m_prepared.size() >= mostPrepared)
        m_prepared.clear();

    QSqlQuery query(m_driver);
    query.setForwardOnly(true);
    if (!query.prepare(text))
        fail(query.lastError());
    return m_prepared.emplace(text, std::move(query)).first->second;
}

QSqlQuery& QtSqlConnection::send(const Sql& statement)
{
    refuseNul(statement);
    QSqlQuery& query = prepared(statement.text());
    for (int at = 0; const Value& parameter : statement.parameters())
        query.bindValue(at++, dialect().parameter(parameter));
    // Taken once, before the loop, so that waitedForTurn sees the time since the first attempt,
    // not the latest.
    const auto sent = std::chrono::steady_clock::now();
    while (!query.exec()) {
        const QSqlError error = query.lastError();
        if (waitedForTurn(error, sent))
            continue;
        // This destroys `query`; the error was copied beforehand, and the next call prepares the
        // text afresh.
        m_prepared.erase(statement.text());
        fail(error);
    }
    return query;
}

} // namespace warehouse
