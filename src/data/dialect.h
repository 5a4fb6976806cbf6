// The little that differs from one database to another.
#pragma once

#include "data/sql.h"

#include <QVariant>

#include <chrono>

namespace warehouse {

/// How long a lock that someone else holds is waited for.
inline constexpr std::chrono::milliseconds lockPatience{3000};

/// Statements are written once, in SQL that every database accepts; what cannot be is here.
class Dialect {
public:
    virtual ~Dialect() = default;

    /// How a column of this type is declared.
    virtual QString declaration(Type type) const = 0;
    /// How the key is declared: numbered by the database, and no number given twice.
    virtual QString identity() const = 0;
    /// A constant in a view or a default, where nothing can be bound.
    virtual QString literal(const Value& value) const;
    /// A value as the driver wants it bound.
    virtual QVariant parameter(const Value& value) const;
    /// The most parameters that a statement is given. Transact-SQL takes no more than 2,100.
    virtual std::size_t mostParameters() const { return 2100; }

    /// Selects `source`, of this type, so that the value read finds the rows that it was read from
    /// again when it is bound.
    virtual Sql selected(const Sql& source, Type /*type*/) const { return source; }

    /// Selects the database's local date and time.
    virtual Sql clock() const = 0;
    /// Makes a connection give up on any lock after `patience`.
    virtual Sql limitWaiting(std::chrono::milliseconds patience) const = 0;
    /// A transaction's first statement, which takes the program's one write lock. On a server it
    /// selects 1 when it has the lock.
    virtual Sql lock() const = 0;
    /// Selects the name of each table and view that the program can see, with the name of each of
    /// its columns and 1 if that can hold Chinese text, else 0: one look into the catalog, where
    /// selecting from a view would make the server plan all of it. A server leaves out what the
    /// login may not use.
    virtual Sql catalog() const = 0;
};

/// SQLite, the database in a file.
const Dialect& embeddedDialect();
const Dialect& postgreSqlDialect();
const Dialect& transactSqlDialect();

/// "sqlite", "postgresql" or "tsql"; null for any other name.
const Dialect* dialectNamed(const QString& name);

} // namespace warehouse
