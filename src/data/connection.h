// The driver underneath Database: the only code that touches Qt SQL.
#pragma once

#include "data/database.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <unordered_map>

namespace warehouse {

/// Sends statements, and keeps the recent ones prepared.
class Connection {
public:
    Connection(const QString& location, Database::IfMissing ifMissing);
    ~Connection();
    Q_DISABLE_COPY_MOVE(Connection)

    const Dialect& dialect() const { return *m_dialect; }

    std::vector<Values> select(const Sql& selection, const std::vector<Type>& types);
    int execute(const Sql& statement);

    void begin();
    void commit();
    void rollBack() noexcept;

    std::function<void(const Sql&)> observer;

private:
    /// Qt keeps connections in a registry; this is our entry in it, which must go last.
    struct Registration {
        Registration();
        ~Registration();
        Q_DISABLE_COPY_MOVE(Registration)
        QString name;
    };

    void openFile(const QString& path, Database::IfMissing ifMissing);
    QSqlQuery& prepared(const QString& text);
    QSqlQuery& send(const Sql& statement);

    Registration m_registration;
    QSqlDatabase m_driver;
    const Dialect* m_dialect = &embeddedDialect();
    std::unordered_map<QString, QSqlQuery> m_prepared;
};

} // namespace warehouse
