// Lets GoogleTest show our values when a check fails.
#pragma once

#include "data/value.h"

#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace warehouse {

inline void PrintTo(const Decimal& number, std::ostream* out)
{
    *out << number.toString().toStdString();
}

inline void PrintTo(const Value& value, std::ostream* out)
{
    const QString text = value.is<QString>() ? '"' + value.text() + '"' : value.text();
    *out << (value.isNull() ? "null" : text.toStdString());
}

} // namespace warehouse
