// The connection to the database, and its transactions.
#pragma once

#include "data/dialect.h"
#include "data/failure.h"
#include "data/sql.h"

#include <functional>
#include <memory>

namespace warehouse {

class Connection;

/// Reads at any time; writing takes a Transaction. Everything throws Failure when the database
/// refuses. A lost connection fails the transaction that was open on it, and is then made anew.
class Database {
public:
    enum class IfMissing { Fail, Create };

    /// Whether `location` is "odbc:" and a data source, and not the path of a file.
    static bool isOnServer(const QString& location);
    /// Whether `path` names the file of an embedded database that this process has open, or its
    /// journal, log or index beside it.
    static bool isInUse(const QString& path);

    /// Connects to a server, or opens the embedded database in a file; only a file can be created.
    /// A server may be told the login name, which WAREHOUSE_DATABASE_USER overrides.
    explicit Database(const QString& location, IfMissing ifMissing = IfMissing::Fail,
                      QString user = {});
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    const QString& location() const { return m_location; }
    const Dialect& dialect() const;

    /// All rows of a selection, whose columns have these types.
    std::vector<Values> rows(const Sql& selection, const std::vector<Type>& types);
    /// The first column of all rows.
    Values column(const Sql& selection, Type type);
    /// The first column of the first row; null when there is none.
    Value value(const Sql& selection, Type type);
    /// The same for a text.
    Value text(const Sql& selection) { return value(selection, Type::text(0)); }
    /// The result of a SELECT COUNT(*).
    std::int64_t count(const Sql& selection);
    /// Whether the selection has any row.
    bool exists(const Sql& selection);

    /// The database's clock, in whole seconds.
    DateTime now();

    /// Shows `observer` each statement just before it is sent, the start of a transaction and its
    /// commit included. What it throws counts as that statement's failure.
    void observe(std::function<void(const Sql&)> observer);

private:
    friend class Transaction;

    void announce(const Sql& statement) const;
    auto reconnecting(const auto& work);

    QString m_location;
    QString m_user;
    std::unique_ptr<Connection> m_connection;
    std::function<void(const Sql&)> m_observer;
    bool m_isInTransaction = false;
};

/// Holds the program's one write lock for as long as it lives, and rolls back unless committed.
/// Never show a message while one is open: every other workstation would wait for the answer.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    /// For reading; it sees what this transaction has written.
    Database& database() const { return m_database; }

    /// Gives the number of rows changed.
    int execute(const Sql& statement);
    void commit();

private:
    Database& m_database;
    bool m_committed = false;
};

/// Runs and commits work that nothing depends on. Its failure is only noted on the console.
void tryQuietly(Database& database, const std::function<void(Transaction&)>& work);

} // namespace warehouse
