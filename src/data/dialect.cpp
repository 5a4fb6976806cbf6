/*
 * Spells out for SQLite how columns are declared and values bound, and supplies the quoting of
 * constants that dialects share unless they override it.
 */
#include "data/dialect.h"

namespace warehouse {
namespace {

class EmbeddedDialect final : public Dialect {
public:
    QString declaration(Type type) const override
    {
        switch (type.kind) {
        case Type::Kind::Text:
            return QString("VARCHAR(%1)").arg(type.width);
        case Type::Kind::Number:
            return type.scale == 0
                       ? "INTEGER"
                       : QString("NUMERIC(%1, %2)").arg(Type::precision).arg(type.scale);
        case Type::Kind::DateTime:
            return "DATETIME";
        case Type::Kind::Bytes:
            return "BLOB";
        }
        Q_UNREACHABLE();
    }

    // AUTOINCREMENT keeps SQLite from giving a deleted row's number to a new one.
    QString identity() const override { return "INTEGER PRIMARY KEY AUTOINCREMENT"; }

    QVariant parameter(const Value& value) const override
    {
        if (value.isNull())
            return {};
        if (value.is<Decimal>()) {
            // Dropping the zeros first lets 3.00 be bound as the integer 3, while 2.50 goes as the
            // float 2.5.
            const Decimal number = value.number().withoutTrailingZeros();
            return number.scale() == 0 ? QVariant(qlonglong(number.units())) : number.toDouble();
        }
        // Qt binds a QString or QByteArray that was never filled as NULL.
        if (value.is<QByteArray>())
            return value.bytes().isEmpty() ? QByteArray("") : value.bytes();
        return value.isBlank() ? QString("") : value.text();
    }

    // SQLite's 'now' is in UTC without the 'localtime' modifier.
    Sql clock() const override { return Sql("SELECT datetime('now', 'localtime')"); }
    Sql begin() const override { return Sql("BEGIN IMMEDIATE"); }
};

} // namespace

QString Dialect::literal(const Value& value) const
{
    // Quotes inside the text are doubled, or the first would end the constant: O'Neil becomes
    // 'O''Neil'. Numbers stand bare.
    return value.is<Decimal>() ? value.text() : '\'' + value.text().replace('\'', "''") + '\'';
}

const Dialect& embeddedDialect()
{
    static const EmbeddedDialect dialect;
    return dialect;
}

} // namespace warehouse
