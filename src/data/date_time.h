// A date and time as the wall clock shows it.
#pragma once

#include <QDate>
#include <QTime>

#include <compare>
#include <optional>

namespace warehouse {

/// Has no time zone, so it reads back as it was written on every workstation and in every season.
struct DateTime {
    QDate date;
    QTime time = QTime(0, 0);

    static DateTime endOf(QDate day) { return {day, QTime(23, 59, 59)}; }
    /// Reads "2025-05-19", or that followed by "08:30:00" with or without a fraction.
    static std::optional<DateTime> parse(QStringView text);

    /// "2025-05-19 08:30:00"
    QString toString() const;

    friend std::weak_ordering operator<=>(const DateTime& a, const DateTime& b);
    friend bool operator==(const DateTime& a, const DateTime& b) = default;
};

} // namespace warehouse
