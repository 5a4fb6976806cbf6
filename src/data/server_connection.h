// A database server, reached through ODBC.
#pragma once

#include "data/connection.h"
#include "data/odbc.h"

#include <unordered_map>

namespace warehouse {

class ServerConnection final : public Connection {
public:
    /// The login name is that in WAREHOUSE_DATABASE_USER, or else `user`, or else the data
    /// source's own. The password is that in WAREHOUSE_DATABASE_PASSWORD, or else the data
    /// source's own.
    ServerConnection(const QString& dataSource, const QString& user);

    const Dialect& dialect() const override { return *m_dialect; }

    std::vector<Values> select(const Sql& selection, const std::vector<Type>& types) override;
    int execute(const Sql& statement) override;

    void begin() override;
    void commit() override;
    void rollBack() noexcept override;

private:
    odbc::Link& link();
    odbc::Statement& prepared(const QString& text);
    odbc::Statement& send(const Sql& statement);
    /// Throws Locked, Forbidden, ConnectionLost or TimedOut if that is what `error` comes to, or
    /// else `error`.
    [[noreturn]] void fail(const odbc::Error& error);
    bool isAlive();
    void close();

    odbc::Environment m_environment;
    std::unique_ptr<odbc::Link> m_link;
    std::unordered_map<QString, std::unique_ptr<odbc::Statement>> m_prepared;
    const Dialect* m_dialect = nullptr;
};

} // namespace warehouse
