#include "data/date_time.h"

#include <utility>

namespace warehouse {

std::optional<DateTime> DateTime::parse(QStringView text)
{
    constexpr int dateLength = 10;
    const QDate date = QDate::fromString(text.left(dateLength), Qt::ISODate);
    const QTime time = text.size() > dateLength
                           ? QTime::fromString(text.mid(dateLength + 1), Qt::ISODateWithMs)
                           : QTime(0, 0);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return DateTime{date, time};
}

QString DateTime::toString() const
{
    return date.toString(Qt::ISODate) + ' ' + time.toString(Qt::ISODate);
}

std::weak_ordering operator<=>(const DateTime& a, const DateTime& b)
{
    return std::pair(a.date.toJulianDay(), a.time.msecsSinceStartOfDay()) <=>
           std::pair(b.date.toJulianDay(), b.time.msecsSinceStartOfDay());
}

} // namespace warehouse
