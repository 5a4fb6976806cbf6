#include "data/server_connection.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDriver>

namespace warehouse {
namespace {

constexpr int loginPatienceSeconds = 5;

/// A connection string may hold a password, so the refusal does not repeat it.
void refuseAllButAName(const QString& dataSource)
{
    static const QRegularExpression punctuation("[=;{}]");
    if (dataSource.isEmpty() || dataSource.contains(punctuation)) {
        throw Failure("“odbc:”之后只能写数据源（DSN）的名称。"
                      "密码请写在数据源或环境变量 WAREHOUSE_DATABASE_PASSWORD 中。");
    }
}

/// Qt pastes it into a connection string, where only braces protect a ";".
QString passwordFromEnvironment()
{
    QString password = qEnvironmentVariable("WAREHOUSE_DATABASE_PASSWORD");
    return password.isEmpty() ? password : '{' + password.replace('}', "}}") + '}';
}

const Dialect& dialectOf(const QSqlDriver& server)
{
    if (server.dbmsType() == QSqlDriver::PostgreSQL)
        return postgreSqlDialect();
    if (server.dbmsType() == QSqlDriver::MSSqlServer)
        return transactSqlDialect();
    throw Failure("不支持这种数据库服务器：只支持 Transact-SQL 和 PostgreSQL。");
}

/// A lock timeout or a deadlock. Qt does not pass on the SQLSTATE, which leaves Transact-SQL's
/// error numbers and PostgreSQL's words; a server set to another language is shown in its own.
bool isAboutALock(const QSqlError& error)
{
    const QStringList numbers = error.nativeErrorCode().split(';');
    return numbers.contains("1222") || numbers.contains("1205") ||
           error.databaseText().contains("due to lock timeout") ||
           error.databaseText().contains("deadlock detected");
}

} // namespace

ServerConnection::ServerConnection(const QString& dataSource) : Connection("QODBC")
{
    refuseAllButAName(dataSource);
    driver().setDatabaseName(dataSource);
    driver().setConnectOptions(
        QString("SQL_ATTR_ODBC_VERSION=SQL_OV_ODBC3;SQL_ATTR_LOGIN_TIMEOUT=%1")
            .arg(loginPatienceSeconds));
    if (!driver().open({}, passwordFromEnvironment()))
        throw Failure("无法连接数据库服务器。\n" + reasonOf(driver().lastError()));

    m_dialect = &dialectOf(*driver().driver());
    configure(m_dialect->limitWaiting(lockPatience));
}

void ServerConnection::begin()
{
    auto undo = qScopeGuard([this] { rollBack(); });
    if (!driver().transaction())
        fail(driver().lastError());
    if (select(m_dialect->lock(), {Type::number()}) != std::vector<Values>{{1}})
        throw Locked();
    undo.dismiss();
}

void ServerConnection::commit()
{
    // PostgreSQL's driver reports success for a commit on a connection that it knows to be lost.
    if (!isAlive())
        throw ConnectionLost();
    if (driver().commit())
        return;
    const QSqlError error = driver().lastError();
    if (isAlive())
        fail(error);
    // It may be only the answer that was lost, and then saving again would store the note twice.
    throw Failure("提交时与数据库服务器的连接中断，无法确定是否已保存。请先查询核对，再重新操作。");
}

void ServerConnection::rollBack() noexcept
{
    // Hanging up ends the transaction just as well, and the next action connects anew.
    if (!driver().rollback())
        close();
}

void ServerConnection::diagnose(const QSqlError& error)
{
    if (isAboutALock(error))
        throw Locked();
    if (!isAlive())
        throw ConnectionLost();
}

bool ServerConnection::isAlive()
{
    return driver().isOpen() && QSqlQuery(driver()).exec("SELECT 1");
}

} // namespace warehouse
