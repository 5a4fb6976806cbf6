/*
 * Gives a value its plain text, its order and its arithmetic, each chosen by the kind of content
 * that the variant holds.
 */
#include "data/value.h"

namespace warehouse {

bool Value::isBlank() const
{
    return isNull() || (is<QString>() && std::get<QString>(m_content).isEmpty());
}

QString Value::text() const
{
    if (is<Decimal>())
        return number().withoutTrailingZeros().toString();
    if (is<DateTime>())
        return dateTime().toString();
    return contentOr(QString());
}

std::weak_ordering operator<=>(const Value& a, const Value& b)
{
    // Kinds sort by their place in the variant, so the text "10" comes before the number 9.
    if (a.m_content.index() != b.m_content.index())
        return a.m_content.index() <=> b.m_content.index();
    if (a.is<QString>())
        return std::get<QString>(a.m_content).compare(std::get<QString>(b.m_content)) <=> 0;
    if (a.is<Decimal>())
        return a.number() <=> b.number();
    if (a.is<DateTime>())
        return a.dateTime() <=> b.dateTime();
    // Two nulls get here too, and compare equal as two empty byte arrays.
    return a.bytes().compare(b.bytes()) <=> 0;
}

Value operator+(const Value& a, const Value& b)
{
    // number() reads null as zero, so without this test null + 5 would be 5.
    return a.isNull() || b.isNull() ? Value() : Value(a.number() + b.number());
}

Value operator-(const Value& a, const Value& b)
{
    return a.isNull() || b.isNull() ? Value() : Value(a.number() - b.number());
}

Value operator*(const Value& a, const Value& b)
{
    return a.isNull() || b.isNull() ? Value() : Value(a.number() * b.number());
}

} // namespace warehouse
