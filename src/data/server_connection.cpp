#include "data/server_connection.h"

#include "data/dead_network.h"

#include <QRegularExpression>
#include <QScopeGuard>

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

/// FreeTDS, given no name, gives up before it asks the server, and says only that it cannot
/// connect; it reads none from the data source either. PostgreSQL's driver takes the name from the
/// data source, or else the system user's. Of the driver manager's own refusals, such as an
/// unknown data source, the name is not the cause.
QString adviceOn(const odbc::Error& error, const QString& dataSource, const QString& login)
{
    const QString driver = odbc::entryOf(dataSource, "Driver");
    const bool readsName = !driver.contains("FreeTDS", Qt::CaseInsensitive) &&
                           !driver.contains("tdsodbc", Qt::CaseInsensitive);
    const bool isNameless =
        login.isEmpty() && (!readsName || odbc::entryOf(dataSource, "Username").isEmpty());
    if (!isNameless || error.state().startsWith("IM"))
        return {};
    return "没有给出登录名：请写在设置 database_user 或环境变量 WAREHOUSE_DATABASE_USER 中"
           "（PostgreSQL 的数据源也可以用 Username 给出）。";
}

const Dialect& dialectOf(const QString& serverName)
{
    if (serverName.contains("PostgreSQL"))
        return postgreSqlDialect();
    if (serverName.contains("SQL Server"))
        return transactSqlDialect();
    throw Failure("不支持这种数据库服务器：只支持 Transact-SQL 和 PostgreSQL。");
}

/// Babelfish's number for every error that it has no number of Transact-SQL for.
constexpr int babelfishOther = 33557097;

/// A lock timeout or a deadlock: PostgreSQL's SQLSTATEs, and the error numbers of Transact-SQL,
/// whose drivers give them a general SQLSTATE. Babelfish gives a lock timeout its one number, so
/// only its text tells.
bool isAboutALock(const odbc::Error& error, const Dialect& dialect)
{
    static const QStringList states{"55P03", "40P01", "40001"};
    const bool isLockNumber =
        error.code() == 1222 || error.code() == 1205 ||
        (error.code() == babelfishOther && error.reason().contains("lock timeout"));
    return states.contains(error.state()) || (&dialect == &transactSqlDialect() && isLockNumber);
}

/// PostgreSQL's SQLSTATE, and Transact-SQL's numbers for a table and for a column. Babelfish gives
/// such a refusal its one number too.
bool isAboutRights(const odbc::Error& error, const Dialect& dialect)
{
    const bool isRightsNumber =
        error.code() == 229 || error.code() == 230 ||
        (error.code() == babelfishOther && error.reason().contains("permission denied"));
    return error.state() == u"42501" || (&dialect == &transactSqlDialect() && isRightsNumber);
}

/// Class 08 is for connections: none made, or one lost.
bool isAboutTheConnection(const odbc::Error& error)
{
    return error.state().startsWith("08");
}

/// The driver gave up waiting for the answer. FreeTDS's Timeout ends a statement so on a network
/// that has stopped answering, and just as well one that is slow on a connection that still works.
bool isTimeout(const odbc::Error& error)
{
    return error.state() == u"HYT00";
}

/// The texts of a row that holds an unreadable field, for telling which row it is: those read
/// before it, its own, and those after it, which can still be read as text.
QStringList textsOf(const odbc::Statement& statement, const Values& read, const QString& unreadable,
                    std::size_t columns)
{
    QStringList texts;
    for (const Value& value : read)
        texts << value.text();
    texts << unreadable;
    while (std::size_t(texts.size()) < columns) {
        try {
            texts << statement.field(int(texts.size()), Type::text(0)).text();
        } catch (const Failure&) {
            texts << QString();
        }
    }
    return texts;
}

} // namespace

ServerConnection::ServerConnection(const QString& dataSource, const QString& user)
{
    refuseAllButAName(dataSource);
    // A name of blanks is no name; an environment that gives none leaves the settings' name.
    const QString given = qEnvironmentVariable("WAREHOUSE_DATABASE_USER").trimmed();
    const QString login = given.isEmpty() ? user.trimmed() : given;
    try {
        const sockets::Open before = sockets::open();
        m_link = std::make_unique<odbc::Link>(m_environment, dataSource, login,
                                              qEnvironmentVariable("WAREHOUSE_DATABASE_PASSWORD"),
                                              loginPatienceSeconds);
        sockets::giveUpOnSilence(before);
        m_dialect = &dialectOf(m_link->serverName());
    } catch (const odbc::Error& error) {
        const QString advice = m_link ? QString() : adviceOn(error, dataSource, login);
        throw Failure("无法连接数据库服务器。" + advice + "\n" + error.reason());
    }
    try {
        odbc::Statement(*m_link).executeDirect(m_dialect->limitWaiting(lockPatience).text());
    } catch (const odbc::Error& error) {
        fail(error);
    }
}

std::vector<Values> ServerConnection::select(const Sql& selection, const std::vector<Type>& types)
{
    odbc::Statement& statement = send(selection);
    const auto finish = qScopeGuard([&] { statement.closeCursor(); });
    std::vector<Values> rows;
    try {
        while (statement.fetch()) {
            Values& row = rows.emplace_back();
            row.reserve(types.size());
            try {
                for (int column = 0; column < std::ssize(types); ++column)
                    row.push_back(statement.field(column, types[column]));
            } catch (const Unreadable& unreadable) {
                throw Unreadable(unreadable.text, unreadable.expected, unreadable.column,
                                 textsOf(statement, row, unreadable.text, types.size()));
            }
            if (rows.size() > 1)
                shareEqualTexts(row, rows[rows.size() - 2]);
        }
    } catch (const odbc::Error& error) {
        fail(error);
    }
    return rows;
}

int ServerConnection::execute(const Sql& statement)
{
    odbc::Statement& sent = send(statement);
    const auto finish = qScopeGuard([&] { sent.closeCursor(); });
    try {
        return sent.rowsChanged();
    } catch (const odbc::Error& error) {
        fail(error);
    }
}

void ServerConnection::begin()
{
    auto undo = qScopeGuard([this] { rollBack(); });
    try {
        link().setAutoCommit(false);
    } catch (const odbc::Error& error) {
        fail(error);
    }
    if (select(m_dialect->lock(), {Type::number()}) != std::vector<Values>{{1}})
        throw Locked();
    undo.dismiss();
}

void ServerConnection::commit()
{
    // PostgreSQL's driver reports success for a commit on a connection that it knows to be lost.
    if (!isAlive())
        throw ConnectionLost();
    try {
        link().commit();
        link().setAutoCommit(true);
        return;
    } catch (const odbc::Error& error) {
        // A commit that was cancelled may have been done all the same.
        if (!isTimeout(error) && isAlive())
            fail(error);
    }
    // It may be only the answer that was lost, and then saving again would store the note twice.
    throw Failure("提交时与数据库服务器的连接中断，无法确定是否已保存。请先查询核对，再重新操作。");
}

void ServerConnection::rollBack() noexcept
{
    try {
        link().rollBack();
        link().setAutoCommit(true);
    } catch (const Failure&) {
        // Hanging up ends the transaction just as well, and the next action connects anew.
        close();
    }
}

odbc::Link& ServerConnection::link()
{
    if (!m_link)
        throw ConnectionLost();
    return *m_link;
}

odbc::Statement& ServerConnection::prepared(const QString& text)
{
    if (const auto known = m_prepared.find(text); known != m_prepared.end())
        return *known->second;
    if (m_prepared.size() >= mostPrepared)
        m_prepared.clear();

    auto statement = std::make_unique<odbc::Statement>(link());
    statement->prepare(text);
    return *m_prepared.emplace(text, std::move(statement)).first->second;
}

odbc::Statement& ServerConnection::send(const Sql& statement)
{
    refuseNul(statement);
    std::vector<QVariant> parameters;
    parameters.reserve(statement.parameters().size());
    for (const Value& parameter : statement.parameters())
        parameters.push_back(m_dialect->parameter(parameter));
    try {
        odbc::Statement& prepared = this->prepared(statement.text());
        prepared.execute(parameters);
        return prepared;
    } catch (const odbc::Error& error) {
        m_prepared.erase(statement.text());
        fail(error);
    }
}

void ServerConnection::fail(const odbc::Error& error)
{
    if (isAboutALock(error, *m_dialect))
        throw Locked();
    if (isAboutRights(error, *m_dialect))
        throw Forbidden(error.reason());
    if (isAboutTheConnection(error) || !isAlive())
        throw ConnectionLost();
    if (isTimeout(error))
        throw TimedOut();
    throw Failure(error.reason());
}

/// Sent as it is: a prepared statement or a cursor would be more than some servers accept here.
bool ServerConnection::isAlive()
{
    try {
        odbc::Statement(link()).executeDirect("SELECT 1");
        return true;
    } catch (const Failure&) {
        return false;
    }
}

void ServerConnection::close()
{
    m_prepared.clear();
    m_link.reset();
}

} // namespace warehouse
