// A database server, reached through ODBC.
#pragma once

#include "data/connection.h"

namespace warehouse {

class ServerConnection final : public Connection {
public:
    /// The password is that in WAREHOUSE_DATABASE_PASSWORD, or else the data source's own.
    explicit ServerConnection(const QString& dataSource);

    const Dialect& dialect() const override { return *m_dialect; }

    void begin() override;
    void commit() override;
    void rollBack() noexcept override;

private:
    void diagnose(const QSqlError& error) override;
    bool isAlive();

    const Dialect* m_dialect = nullptr;
};

} // namespace warehouse
