// A date and time as the wall clock shows it.
#pragma once

#include <QDate>
#include <QTime>

#include <compare>
#include <optional>

namespace warehouse {

/// Has no time zone, so it reads back as it was written on every workstation and in every season.
/// Other programs store fractions of a second: they are kept to the millisecond, which every
/// database that we meet can hold.
struct DateTime {
    QDate date;
    QTime time = QTime(0, 0);
    /// As another program stored it, with a `T` or six places perhaps: it is written back so, for
    /// SQLite compares times as texts. Empty for a time that was not read as a text.
    QString stored;

    static DateTime endOf(QDate day) { return {day, QTime(23, 59, 59)}; }
    /// Reads "2025-05-19", or that followed by "08:30:00" with or without a fraction; digits past
    /// the millisecond are dropped.
    static std::optional<DateTime> parse(QStringView text);

    /// As stored, or "2025-05-19 08:30:00" with a fraction only where there is one.
    QString toString() const;

    /// Of the moments: how they were stored does not count.
    friend std::weak_ordering operator<=>(const DateTime& a, const DateTime& b);
    friend bool operator==(const DateTime& a, const DateTime& b) { return (a <=> b) == 0; }
};

} // namespace warehouse
