#include "data/date_time.h"

#include <algorithm>
#include <utility>

namespace warehouse {

std::optional<DateTime> DateTime::parse(QStringView text)
{
    constexpr int dateLength = 10;
    const QDate date = QDate::fromString(text.left(dateLength), Qt::ISODate);
    if (text.size() == dateLength)
        return date.isValid() ? std::optional(DateTime{date}) : std::nullopt;

    const QStringView clock = text.mid(dateLength + 1);
    const auto point = clock.indexOf('.');
    const QStringView fraction = point < 0 ? QStringView() : clock.mid(point + 1);
    const bool isFraction =
        point < 0 || (!fraction.isEmpty() &&
                      std::ranges::all_of(fraction, [](QChar c) { return c >= '0' && c <= '9'; }));
    const QTime seconds = QTime::fromString(clock.left(point), Qt::ISODate);
    if (!date.isValid() || !seconds.isValid() || !isFraction)
        return std::nullopt;
    const int milliseconds = fraction.left(3).toString().leftJustified(3, '0').toInt();
    return DateTime{date, seconds.addMSecs(milliseconds), static_cast<int>(fraction.size())};
}

QString DateTime::toString() const
{
    QString text = date.toString(Qt::ISODate) + ' ' + time.toString(u"HH:mm:ss");
    QString fraction = QString::number(time.msec()).rightJustified(3, '0');
    while (fraction.endsWith('0'))
        fraction.chop(1);
    // Three places, as SQLite writes them, unless others were read.
    const qsizetype digits =
        places > 0 ? std::max(qsizetype{places}, fraction.size()) : (fraction.isEmpty() ? 0 : 3);
    if (digits > 0)
        text += '.' + fraction.leftJustified(digits, '0');
    return text;
}

std::weak_ordering operator<=>(const DateTime& a, const DateTime& b)
{
    return std::pair(a.date.toJulianDay(), a.time.msecsSinceStartOfDay()) <=>
           std::pair(b.date.toJulianDay(), b.time.msecsSinceStartOfDay());
}

} // namespace warehouse
