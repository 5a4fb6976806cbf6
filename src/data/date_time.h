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
    /// Of the fraction as it was read, so that a copy of the text compares equal to it. The
    /// milliseconds may need more.
    int places = 0;

    static DateTime endOf(QDate day) { return {day, QTime(23, 59, 59)}; }
    /// Reads "2025-05-19", or that followed by "08:30:00" with or without a fraction; digits past
    /// the millisecond are dropped.
    static std::optional<DateTime> parse(QStringView text);

    /// "2025-05-19 08:30:00", with a fraction only where there is one or one was read.
    QString toString() const;

    /// Of the moments: the places do not count.
    friend std::weak_ordering operator<=>(const DateTime& a, const DateTime& b);
    friend bool operator==(const DateTime& a, const DateTime& b) { return (a <=> b) == 0; }
};

} // namespace warehouse
