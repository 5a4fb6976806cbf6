/*
 * Puts the sample's rows into the database and dates them by counting back from one fixed moment.
 */
#include "host/sample/sample_books.h"

#include "data/schema.h"

namespace warehouse::sample {

Record operator|(Record first, const Record& second)
{
    first.insert(second);
    return first;
}

Value Books::insert(const QString& table, const Record& record)
{
    // Names and values both come in the map's key order, so they match by position.
    insertAll(table, record.keys(), {Values(record.begin(), record.end())});
    if (schema::table(table).fields.front().name != u"id")
        return {};
    // Finds the new row only while ids rise with each insertion.
    return m_transaction.database().value(Sql("SELECT MAX(id) FROM {}", Sql::name(table)),
                                          Type::number());
}

void Books::insertAll(const QString& table, const QStringList& fields,
                      const std::vector<Values>& rows)
{
    for (const Values& row : rows) {
        m_transaction.execute(Sql("INSERT INTO {} ({}) VALUES ({})", Sql::name(table),
                                  Sql::name(fields.join(", ")), Sql::list(row)));
    }
}

DateTime Books::orderTime(int daysAgo) const
{
    return timeSince({m_now.date.year(), 1, 1}, daysAgo);
}

DateTime Books::noteTime(int daysAgo) const
{
    return timeSince({m_now.date.year(), m_now.date.month(), 1}, daysAgo);
}

/// The further back, the earlier in the working day: what is crowded onto one date keeps its order.
DateTime Books::timeSince(QDate earliest, int daysAgo) const
{
    // On the 12th, notes of 18 and 15 days ago both fall on the 1st, at 14:24 and 14:45. The limit
    // to `m_now` keeps today's rows out of the future.
    const QDate day = std::max(m_now.date.addDays(-daysAgo), earliest);
    return std::min(DateTime{day, QTime(16, 30).addSecs(-daysAgo * 7 * 60)}, m_now);
}

} // namespace warehouse::sample
