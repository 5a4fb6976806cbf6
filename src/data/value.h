// What one cell, parameter or database field holds, and the types of columns.
#pragma once

#include "data/date_time.h"
#include "data/decimal.h"

#include <QByteArray>
#include <QString>

#include <concepts>
#include <variant>
#include <vector>

namespace warehouse {

/// Null, a text, a number, a date-time or bytes. Null, zero and the empty text all differ; only
/// `Value()` is null, whatever a QString says of itself.
class Value {
public:
    Value() = default;
    Value(QString text) : m_content(std::move(text)) {}
    Value(const char* text) : m_content(QString::fromUtf8(text)) {}
    Value(Decimal number) : m_content(number) {}
    Value(std::signed_integral auto number) : m_content(Decimal(number)) {}
    Value(DateTime moment) : m_content(moment) {}
    explicit Value(QByteArray bytes) : m_content(std::move(bytes)) {}

    bool isNull() const { return is<std::monostate>(); }
    /// Null or the empty text.
    bool isBlank() const;
    template<class Content>
    bool is() const
    {
        return std::holds_alternative<Content>(m_content);
    }

    /// Any value as plain text; empty for null and for bytes.
    QString text() const;
    /// Zero for null.
    Decimal number() const { return contentOr(Decimal()); }
    /// Invalid for null.
    DateTime dateTime() const { return contentOr(DateTime()); }
    QByteArray bytes() const { return contentOr(QByteArray()); }

    Value orElse(const Value& substitute) const { return isNull() ? substitute : *this; }

    /// Null comes first and, unlike in SQL, equals null.
    friend std::weak_ordering operator<=>(const Value& a, const Value& b);
    friend bool operator==(const Value& a, const Value& b) { return a.m_content == b.m_content; }

private:
    template<class Content>
    Content contentOr(const Content& substitute) const
    {
        return is<Content>() ? std::get<Content>(m_content) : substitute;
    }

    std::variant<std::monostate, QString, Decimal, DateTime, QByteArray> m_content;
};

/// As in SQL, the result is null when either number is.
Value operator+(const Value& a, const Value& b);
Value operator-(const Value& a, const Value& b);
Value operator*(const Value& a, const Value& b);

using Values = std::vector<Value>;

/// What a column can hold.
struct Type {
    enum class Kind { Text, Number, DateTime, Bytes };

    /// Digits of a number column in all: as many as the embedded database's floats keep exactly.
    static constexpr int precision = 15;

    static constexpr Type text(int width) { return {.kind = Kind::Text, .width = width}; }
    static constexpr Type number(int scale = 0) { return {.kind = Kind::Number, .scale = scale}; }
    static constexpr Type dateTime() { return {.kind = Kind::DateTime}; }
    static constexpr Type bytes() { return {.kind = Kind::Bytes}; }

    Kind kind = Kind::Text;
    int width = 0; ///< of a text, in characters
    int scale = 0; ///< places of a number

    friend bool operator==(const Type&, const Type&) = default;
};

} // namespace warehouse
