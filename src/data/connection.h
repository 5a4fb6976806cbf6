// The driver underneath Database. Connections are the only code that touches Qt SQL.
#pragma once

#include "data/dialect.h"
#include "data/failure.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <unordered_map>

namespace warehouse {

/// Someone else has held a lock for longer than we wait.
struct Locked : Failure {
    Locked() : Failure("数据库正被其他用户锁定，请稍后再试。") {}
};

/// The connection is of no more use, and its transaction is gone.
struct ConnectionLost : Failure {
    ConnectionLost() : Failure("与数据库服务器的连接已中断，请稍后再试。") {}
};

/// Sends statements, and keeps the recent ones prepared.
class Connection {
public:
    virtual ~Connection() = default;
    Q_DISABLE_COPY_MOVE(Connection)

    virtual const Dialect& dialect() const = 0;

    std::vector<Values> select(const Sql& selection, const std::vector<Type>& types);
    int execute(const Sql& statement);

    /// Opens a transaction that holds the write lock, or throws and leaves none open.
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollBack() noexcept = 0;

protected:
    explicit Connection(const QString& driverName);

    QSqlDatabase& driver() { return m_driver; }
    /// Sends a setting unprepared: a prepared one may last only as long as its own statement.
    void configure(const Sql& setting);
    void close();

    /// Throws Locked or ConnectionLost if that is what `error` comes to.
    virtual void diagnose(const QSqlError& error) = 0;
    [[noreturn]] void fail(const QSqlError& error);
    static QString reasonOf(const QSqlError& error);

private:
    /// Qt keeps connections in a registry; this is our entry in it, which must go last.
    struct Registration {
        Registration();
        ~Registration();
        Q_DISABLE_COPY_MOVE(Registration)
        QString name;
    };

    QSqlQuery& prepared(const QString& text);
    QSqlQuery& send(const Sql& statement);

    Registration m_registration;
    QSqlDatabase m_driver;
    std::unordered_map<QString, QSqlQuery> m_prepared;
};

} // namespace warehouse
