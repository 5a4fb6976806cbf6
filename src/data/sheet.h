// Rows read from the database, with the changes that are still to be written.
#pragma once

#include "data/column.h"
#include "data/database.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace warehouse {

/// What a sheet selects and how it is shown.
struct SheetDefinition {
    QString name;
    Sql from;              ///< the table, or the tables with their joins
    bool distinct = false; ///< equal rows are listed once
    Columns columns;       ///< in the order of the screen
    QStringList sortedBy;
    QString updates;     ///< the table that changes are written to, by its key `id`; none if empty
    QString totalsLabel; ///< stands before the first total
    /// Columns that the clean-ups fill where they are blank: a blank as read agrees with whatever
    /// is stored there now.
    QStringList filledWhenBlank;
};

class Sheet;

/// A row of a sheet, read by column name. Valid until rows are added, removed or sorted.
class Row {
public:
    Row(const Sheet& sheet, int index) : m_sheet(&sheet), m_index(index) {}

    Value operator[](const QString& column) const;
    Value asRead(const QString& column) const;
    const Sheet& sheet() const { return *m_sheet; }
    int index() const { return m_index; }

private:
    const Sheet* m_sheet;
    int m_index;
};

/// A value: an action works on a copy, so that a failure leaves the user's sheet as it was.
///
/// Rows count from 0. A column is found by its own name or, failing that, by its table's name for
/// it, so that "qty" serves for `cp_rk_qty` and `cp_ck_qty` alike. An unknown name is a mistake in
/// the program and throws std::out_of_range.
class Sheet {
public:
    enum class RowStatus { Unchanged, Changed, New };
    /// Stays with a row while others come, go and are sorted.
    using RowKey = std::int64_t;

    explicit Sheet(SheetDefinition definition);

    const SheetDefinition& definition() const { return m_layout->definition; }
    const Columns& columns() const { return definition().columns; }
    bool hasColumn(const QString& name) const { return m_layout->indexes.contains(name); }
    int indexOf(const QString& name) const;

    /// Replaces everything, pending changes too, by the rows that meet `condition`.
    void retrieve(Database& database, const Sql& condition);
    /// The same, once `shown` has passed refuseConflicts. Where `shown` last retrieved under the
    /// same condition, one statement reads the rows of both, so that a note's printout and the
    /// check that the window shows it read its lines once. Its table must then be among this
    /// sheet's, joined to the others by LEFT JOIN.
    void retrieve(Database& database, const Sql& condition, const Sheet& shown);
    /// Reads what the drop-down columns show for their codes. Retrieving does so by itself.
    void readNames(Database& database);
    /// Writes the pending deletions, the changed columns of changed rows, and the new rows, once
    /// refuseConflicts has passed. The changes stay pending, as the transaction may yet fail:
    /// retrieve to forget them.
    void update(Transaction& transaction) const;
    /// Throws Failure unless the rows stored under the condition of the last retrieve are still the
    /// rows that it read, with the values that it read. Null and the empty text count as the same,
    /// as the clean-ups turn one into the other, and so do blank and the value of a column that
    /// they fill. A sheet never retrieved passes.
    void refuseConflicts(Database& database) const;

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    /// How many rows the last retrieve found, whatever has been added or removed since.
    int retrievedCount() const;
    /// The rows that the last retrieve found, with the values that it read: those removed since
    /// too, and none added since. By column index.
    /// Valid until the sheet changes.
    std::vector<const Values*> rowsAsRead() const;
    bool isEmpty() const { return m_rows.empty(); }
    Row row(int index) const { return {*this, index}; }
    RowKey keyOf(int row) const { return m_rows.at(row).key; }
    std::optional<int> find(RowKey key) const;

    Value value(int row, int column) const;
    Value value(int row, const QString& column) const { return value(row, indexOf(column)); }
    /// What the cell held before its pending change; in a new row, its initial value until it is
    /// set, even to that value, and then null.
    Value valueAsRead(int row, const QString& column) const;
    /// As the user reads it: formatted, or translated by its code table or drop-down.
    QString text(int row, int column) const;
    /// The different values of a column, null left out.
    Values distinct(const QString& column) const;
    /// The sum over all rows; nulls add nothing.
    Decimal total(int column) const;

    /// A number is rounded to the column's places.
    void set(int row, int column, const Value& value);
    void set(int row, const QString& column, const Value& value);
    void setAll(const QString& column, const Value& value);
    /// Adds a row with the columns' initial values and gives its index.
    int append();
    /// The same, as the row of index `at`.
    int insert(int at);
    /// A stored row becomes a pending deletion.
    void remove(int row);
    void removeIf(const std::function<bool(const Row&)>& isUnwanted);
    /// Forgets all rows and pending changes.
    void clear();
    /// Keeps the order of rows that are equal in all of `keys`.
    void sort(const QStringList& keys, Qt::SortOrder order = Qt::AscendingOrder);

    RowStatus status(int row) const;
    bool hasPendingChanges() const;
    /// Takes the row as it stands for what the database holds.
    void markUnchanged(int row);

private:
    struct Layout {
        SheetDefinition definition;
        QHash<QString, int> indexes;
    };
    struct Record {
        RowKey key = 0;
        Values values;
        Values asRead; ///< kept from the first change on
        bool isNew = false;
        QSet<int> isSet; ///< of a new row: the columns that were set
    };

    std::vector<Values> read(Database& database, const Sql& condition) const;
    /// Rows of the `selected` columns, which may be another sheet's too.
    std::vector<Values> read(Database& database, const Sql& condition,
                             const std::vector<const Column*>& selected) const;
    /// Replaces everything by `rows`, read under `condition`.
    void take(Database& database, const Sql& condition, std::vector<Values> rows);
    void refuseUnlessStored(const std::vector<Values>& storedRows) const;
    QString whereIs(const Unreadable& unreadable, const Column& column) const;
    std::vector<int> changedColumns(const Record& record) const;
    std::vector<int> insertedColumns(const Record& record) const;
    void insert(Transaction& transaction, std::span<const Record* const> records) const;
    void change(Transaction& transaction, std::span<const Record* const> records) const;

    std::shared_ptr<const Layout> m_layout;
    std::vector<Record> m_rows;
    Values m_deletedIds;
    std::vector<Values> m_deletedRows;           ///< as read
    Sql m_condition;                             ///< of the last retrieve
    QHash<int, QHash<QString, QString>> m_names; ///< by column: what each code is shown as
    RowKey m_lastKey = 0;
};

} // namespace warehouse
