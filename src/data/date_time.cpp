/*
 * Converts between texts and DateTime, keeping the text that was read beside the moment it stands
 * for. Writing prefers that text, while comparing looks only at date and time.
 */
#include "data/date_time.h"

#include <algorithm>
#include <utility>

namespace warehouse {

std::optional<DateTime> DateTime::parse(QStringView text)
{
    constexpr int dateLength = 10;
    const QDate date = QDate::fromString(text.left(dateLength), Qt::ISODate);
    if (text.size() == dateLength)
        return date.isValid() ? std::optional(DateTime{date, QTime(0, 0), text.toString()})
                              : std::nullopt;

    // One character after the date is skipped whatever it is, so both a space and a `T` are
    // accepted.
    const QStringView clock = text.mid(dateLength + 1);
    const auto point = clock.indexOf('.');
    const QStringView fraction = point < 0 ? QStringView() : clock.mid(point + 1);
    // A point with nothing after it, or with anything but the digits 0 to 9, makes the whole text
    // invalid.
    const bool isFraction =
        point < 0 || (!fraction.isEmpty() &&
                      std::ranges::all_of(fraction, [](QChar c) { return c >= '0' && c <= '9'; }));
    const QTime seconds = QTime::fromString(clock.left(point), Qt::ISODate);
    if (!date.isValid() || !seconds.isValid() || !isFraction)
        return std::nullopt;
    // Padding on the right gives digits their place value: ".5" becomes "500", not 5 ms, and
    // ".123456" is cut to 123. Without a fraction the result is 0.
    const int milliseconds = fraction.left(3).toString().leftJustified(3, '0').toInt();
    return DateTime{date, seconds.addMSecs(milliseconds), text.toString()};
}

QString DateTime::toString() const
{
    // Changing date or time on a parsed value must also clear `stored`, or the old text is
    // returned.
    if (!stored.isEmpty())
        return stored;
    // Three places, as SQLite writes them.
    return date.toString(Qt::ISODate) + ' ' +
           time.toString(time.msec() == 0 ? u"HH:mm:ss" : u"HH:mm:ss.zzz");
}

std::weak_ordering operator<=>(const DateTime& a, const DateTime& b)
{
    // "2025-05-19T08:30:00" and "2025-05-19 08:30:00" therefore compare as equal.
    return std::pair(a.date.toJulianDay(), a.time.msecsSinceStartOfDay()) <=>
           std::pair(b.date.toJulianDay(), b.time.msecsSinceStartOfDay());
}

} // namespace warehouse
