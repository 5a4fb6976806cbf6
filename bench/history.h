// The database of a business that has been keeping its books for weeks, or for years.
#pragma once

#include "data/database.h"

#include <QDir>

namespace warehouse::bench {

inline constexpr int noteLines = 20;
inline constexpr int linesADay = 14 * noteLines; ///< a million lines in ten years
inline constexpr int bulkDays = 50;

/// Lines that wait to be picked: every picker offers them for this partner and these days.
struct Backlog {
    QString partner;
    DateRange days;
    int lines;
};

/// Up to yesterday, each line table holds `lines` finished lines, each on an order line of its own,
/// with a new product model for every twenty. The 49 suppliers and 49 customers take turns.
class History {
public:
    /// Generates the file in `folder`, unless that of today and of this schema is still there.
    /// With `bulkADay`, a further partner has a backlog of that many lines on each of `bulkDays`.
    /// With the folder of a `server` that bench/server has started, the history is copied there
    /// once, and the program works on that copy.
    History(const QDir& folder, int lines, int bulkADay = 0, const QString& server = {});

    const QString& location() const { return m_location; }
    int lines() const { return m_lines; }

    DateRange lastTwoWeeks() const { return {m_today.addDays(-13), m_today}; }
    /// One note's worth, dated today, of a partner who has been there from the start.
    Backlog todaysBacklog() const;
    Backlog bulkBacklog(int days) const;

    /// Undoes whatever has been made of the backlogs, so that the same work gets the same ids.
    void restore() const;

private:
    struct Batch;

    std::vector<Batch> batches() const;
    QDate lastBulkDay() const;
    std::vector<Sql> recipe() const;
    QString copyToServer(const QString& server, const QString& name) const;

    int m_lines;
    int m_bulkADay;
    QDate m_today = QDate::currentDate();
    QString m_location;
};

} // namespace warehouse::bench
