// A connection through Qt SQL, the only code that touches it.
#pragma once

#include "data/connection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <chrono>
#include <unordered_map>

namespace warehouse {

class QtSqlConnection : public Connection {
public:
    std::vector<Values> select(const Sql& selection, const std::vector<Type>& types) override;
    int execute(const Sql& statement) override;

protected:
    explicit QtSqlConnection(const QString& driverName);

    QSqlDatabase& driver() { return m_driver; }
    /// Closes the connection and forgets the statements prepared on it. The driver may open again.
    void close();
    /// Sends a setting unprepared: a prepared one may last only as long as its own statement.
    void configure(const Sql& setting);

    /// Throws Locked or ConnectionLost if that is what `error` comes to.
    virtual void diagnose(const QSqlError& error) = 0;
    /// Whether a statement that failed with `error`, first sent at `sent`, may be sent again.
    virtual bool waitedForTurn(const QSqlError& /*error*/,
                               std::chrono::steady_clock::time_point /*sent*/)
    {
        return false;
    }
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
