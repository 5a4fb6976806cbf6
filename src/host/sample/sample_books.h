// What the files that write the sample share. Every name and figure in them is invented.
#pragma once

#include "data/database.h"

#include <QList>
#include <QMap>

namespace warehouse::sample {

/// The fields of a row, by name.
using Record = QMap<QString, Value>;
/// Both; where they name the same field, the second holds.
Record operator|(Record first, const Record& second);

/// The database that is being filled, and its calendar.
class Books {
public:
    Books(Transaction& transaction, const DateTime& now) : m_transaction(transaction), m_now(now) {}

    Transaction& transaction() const { return m_transaction; }

    /// Gives the row's `id`, if its table has one.
    Value insert(const QString& table, const Record& record);
    void insertAll(const QString& table, const QStringList& fields,
                   const std::vector<Values>& rows);

    /// Never before 1 January, where the pickers start looking.
    DateTime orderTime(int daysAgo) const;
    /// Never before the first of the month, where the lists start looking.
    DateTime noteTime(int daysAgo) const;

private:
    DateTime timeSince(QDate earliest, int daysAgo) const;

    Transaction& m_transaction;
    DateTime m_now;
};

/// Who looks after the orders of one region.
struct Team {
    QString salesperson;
    QString buyer;
    QString storekeeper;
};
inline const Team east{"0002", "0003", "0004"};
inline const Team south{"0005", "0006", "0007"};
inline const QString administrator = "0001";
inline const QString company = "青禾服饰有限公司";

/// The goods of one order line, on their way from note to note.
struct Goods {
    Record particulars; ///< what every note's line says of them
    Record bought;      ///< the supplier, and the purchase order's number, line and price
    Record sold;        ///< the customer, and the same of the sales order
    Team team;
    Value qty; ///< on the last line written for them, at first the order's
    Value id;  ///< of that line
};
using Lot = QList<Goods>;

void addMasters(Books& books);
/// Gives the goods of each order, by the customer's order number.
QMap<QString, Lot> addOrders(Books& books);
void addNotes(Books& books, const QMap<QString, Lot>& orders);
/// Pictures of all five sorts for the inspection note `lsh`.
void addPictures(Books& books, const QString& lsh, const DateTime& taken, const QString& product);

} // namespace warehouse::sample
