#include "data/connection.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlError>
#include <QUuid>

namespace warehouse {
namespace {

constexpr int lockPatienceMs = 3000;
constexpr std::size_t mostPrepared = 200;

[[noreturn]] void fail(const QSqlError& error)
{
    if (error.nativeErrorCode() == "5") // SQLITE_BUSY
        throw Failure("数据库正被其他用户锁定，请稍后再试。");
    throw Failure(error.databaseText().isEmpty() ? error.text() : error.databaseText());
}

Value numberFrom(const QVariant& field, int scale)
{
    if (field.typeId() == QMetaType::Double)
        return Decimal::fromDouble(field.toDouble(), scale);
    if (field.typeId() != QMetaType::QString)
        return Decimal(field.toLongLong()).rounded(scale);
    if (const auto number = Decimal::parse(field.toString().toStdString(), scale))
        return *number;
    throw Failure(QString("数据库中的“%1”不是数字").arg(field.toString()));
}

Value dateTimeFrom(const QVariant& field)
{
    if (field.typeId() == QMetaType::QDateTime)
        return DateTime{field.toDateTime().date(), field.toDateTime().time()};
    if (const auto moment = DateTime::parse(field.toString()))
        return *moment;
    throw Failure(QString("数据库中的“%1”不是日期").arg(field.toString()));
}

Value valueAt(const QSqlQuery& query, int column, Type type)
{
    const QVariant field = query.value(column);
    if (field.isNull())
        return {};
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

} // namespace

Connection::Registration::Registration() : name(QUuid::createUuid().toString()) {}

Connection::Registration::~Registration()
{
    QSqlDatabase::removeDatabase(name);
}

Connection::Connection(const QString& location, Database::IfMissing ifMissing)
{
    openFile(location, ifMissing);
}

Connection::~Connection() = default;

void Connection::openFile(const QString& path, Database::IfMissing ifMissing)
{
    const QFileInfo file(path);
    const bool isNew = !file.exists();
    if (isNew && ifMissing == Database::IfMissing::Fail)
        throw Failure("文件不存在");

    m_driver = QSqlDatabase::addDatabase("QSQLITE", m_registration.name);
    m_driver.setDatabaseName(file.absoluteFilePath());
    m_driver.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(lockPatienceMs));
    m_driver.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!m_driver.open())
        fail(m_driver.lastError());

    // The journal mode stays with the file, and a file that may not be ours is left as it is.
    if (isNew)
        execute(Sql("PRAGMA journal_mode = WAL"));
    execute(Sql("PRAGMA synchronous = FULL"));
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

void Connection::begin()
{
    execute(m_dialect->begin());
}

void Connection::commit()
{
    execute(Sql("COMMIT"));
}

void Connection::rollBack() noexcept
{
    m_driver.rollback();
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
    if (observer)
        observer(statement);
    QSqlQuery& query = prepared(statement.text());
    for (int at = 0; const Value& parameter : statement.parameters())
        query.bindValue(at++, m_dialect->parameter(parameter));
    if (!query.exec()) {
        const QSqlError error = query.lastError();
        m_prepared.erase(statement.text());
        fail(error);
    }
    return query;
}

} // namespace warehouse
