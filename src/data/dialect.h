// The little that differs from one database to another.
#pragma once

#include "data/sql.h"

#include <QVariant>

namespace warehouse {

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
    virtual QVariant parameter(const Value& value) const = 0;

    /// Selects the database's local date and time.
    virtual Sql clock() const = 0;
    /// Opens a transaction and takes the program's one write lock.
    virtual Sql begin() const = 0;
};

/// SQLite, the database in a file.
const Dialect& embeddedDialect();

} // namespace warehouse
