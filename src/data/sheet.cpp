/*
 * Keeps a sheet's rows in memory and tracks how they differ from what was read, without touching
 * the database. Edits go through `set`, which copies a row's values to `asRead` before the first
 * change; `removeIf` moves stored rows to `m_deletedIds` and `m_deletedRows`; `insert` marks its
 * row as new. `status` and `hasPendingChanges` are worked out from these records and not from a
 * flag. Text, totals and sorting read cells through `value`, so computed columns take part in
 * them.
 */
#include "data/sheet.h"

#include "data/format.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace warehouse {

Value Row::operator[](const QString& column) const
{
    return m_sheet->value(m_index, column);
}

Value Row::asRead(const QString& column) const
{
    return m_sheet->valueAsRead(m_index, column);
}

Sheet::Sheet(SheetDefinition definition)
{
    QHash<QString, int> indexes;
    for (int index = 0; const Column& column : definition.columns) {
        indexes[column.name] = index;
        // A field name is entered only where nothing stands yet, while a column's own name
        // replaces what stood there. With `cp_rk_qty` and `cp_ck_qty` both on the field "qty", the
        // first answers to "qty", unless a column is itself named "qty".
        if (!column.field.isEmpty() && !indexes.contains(column.field))
            indexes[column.field] = index;
        ++index;
    }
    m_layout = std::make_shared<Layout>(Layout{std::move(definition), std::move(indexes)});
}

int Sheet::indexOf(const QString& name) const
{
    const int index = m_layout->indexes.value(name, -1);
    if (index < 0)
        throw std::out_of_range((definition().name + " has no column " + name).toStdString());
    return index;
}

int Sheet::retrievedCount() const
{
    // Removed rows are no longer in `m_rows`, so their ids are counted in their place.
    return static_cast<int>(std::ranges::count(m_rows, false, &Record::isNew) +
                            std::ssize(m_deletedIds));
}

std::vector<const Values*> Sheet::rowsAsRead() const
{
    std::vector<const Values*> rows;
    rows.reserve(m_rows.size() + m_deletedRows.size());
    for (const Values& row : m_deletedRows)
        rows.push_back(&row);
    for (const Record& record : m_rows) {
        // An empty `asRead` means that no snapshot was needed, so the current values are those
        // read.
        if (!record.isNew)
            rows.push_back(record.asRead.empty() ? &record.values : &record.asRead);
    }
    return rows;
}

std::optional<int> Sheet::find(RowKey key) const
{
    const auto found = std::ranges::find(m_rows, key, &Record::key);
    if (found == m_rows.end())
        return std::nullopt;
    return static_cast<int>(found - m_rows.begin());
}

Value Sheet::value(int row, int column) const
{
    if (const auto& compute = columns()[column].compute)
        return compute(Row(*this, row));
    return m_rows.at(row).values[column];
}

Value Sheet::valueAsRead(int row, const QString& column) const
{
    const Record& record = m_rows.at(row);
    const int index = indexOf(column);
    if (record.isNew)
        return record.isSet.contains(index) ? Value() : columns()[index].initial;
    return record.asRead.empty() ? record.values[index] : record.asRead[index];
}

QString Sheet::text(int row, int column) const
{
    const Value content = value(row, column);
    for (const Choice& choice : columns()[column].codeTable) {
        if (choice.stored == content)
            return choice.shown;
    }
    const QString plain = formatted(content, columns()[column].format);
    // A code without a name falls back to its own formatted text.
    return m_names.value(column).value(plain, plain);
}

Values Sheet::distinct(const QString& column) const
{
    const int index = indexOf(column);
    std::set<Value> values;
    for (int row = 0; row < rowCount(); ++row)
        values.insert(value(row, index));
    values.erase(Value());
    return {values.begin(), values.end()};
}

Decimal Sheet::total(int column) const
{
    Decimal sum;
    for (int row = 0; row < rowCount(); ++row)
        sum = sum + value(row, column).number();
    return sum;
}

void Sheet::set(int row, int column, const Value& value)
{
    Record& record = m_rows.at(row);
    Value fitted =
        value.is<Decimal>() ? value.number().rounded(columns()[column].type.scale) : value;
    // Noted before the comparison below, so that setting a new cell to its initial value still
    // counts as setting it.
    if (record.isNew)
        record.isSet.insert(column);
    // The comparison uses the rounded number: at two places, 1.004 set over 1.00 is no change and
    // takes no snapshot.
    if (fitted == record.values[column])
        return;
    // The snapshot must precede the assignment, and is taken once, so that a second edit cannot
    // replace the values read by those of the first.
    if (!record.isNew && record.asRead.empty() && !columns()[column].source.isEmpty())
        record.asRead = record.values;
    record.values[column] = std::move(fitted);
}

void Sheet::set(int row, const QString& column, const Value& value)
{
    set(row, indexOf(column), value);
}

void Sheet::setAll(const QString& column, const Value& value)
{
    const int index = indexOf(column);
    for (int row = 0; row < rowCount(); ++row)
        set(row, index, value);
}

int Sheet::append()
{
    return insert(rowCount());
}

int Sheet::insert(int at)
{
    // Keys only count up and `clear` does not reset them, so a key kept from before a retrieve
    // finds no row rather than a wrong one.
    Record record{.key = ++m_lastKey, .isNew = true};
    record.values.reserve(columns().size());
    for (const Column& column : columns())
        record.values.push_back(column.initial);
    m_rows.insert(m_rows.begin() + at, std::move(record));
    return at;
}

void Sheet::remove(int row)
{
    removeIf([row](const Row& candidate) { return candidate.index() == row; });
}

void Sheet::removeIf(const std::function<bool(const Row&)>& isUnwanted)
{
    // All verdicts are reached before any row is moved, as the predicate can read the other rows
    // through `Row::sheet`.
    std::vector<bool> unwanted(m_rows.size());
    for (int index = 0; index < rowCount(); ++index)
        unwanted[index] = isUnwanted(row(index));

    std::vector<Record> kept;
    for (int index = 0; index < rowCount(); ++index) {
        if (!unwanted[index])
            kept.push_back(std::move(m_rows[index]));
        else if (!m_rows[index].isNew && !definition().updates.isEmpty()) {
            // The id has to be read before the values are moved away below. A new row leaves no
            // trace, since there is nothing stored to delete.
            m_deletedIds.push_back(value(index, "id"));
            Record& gone = m_rows[index];
            m_deletedRows.push_back(gone.asRead.empty() ? std::move(gone.values)
                                                        : std::move(gone.asRead));
        }
    }
    m_rows = std::move(kept);
}

void Sheet::clear()
{
    m_rows.clear();
    m_deletedIds.clear();
    m_deletedRows.clear();
}

void Sheet::sort(const QStringList& keys, Qt::SortOrder order)
{
    // Values are gathered while every row is still in its place, then positions are sorted instead
    // of records. Each row's values follow the order of `keys`, so a second key decides only where
    // the first is equal.
    std::vector<Values> sortValues(m_rows.size());
    for (const QString& key : keys) {
        const int column = indexOf(key);
        for (int row = 0; row < rowCount(); ++row)
            sortValues[row].push_back(value(row, column));
    }
    std::vector<int> places(m_rows.size());
    std::iota(places.begin(), places.end(), 0);
    std::ranges::stable_sort(places, [&](int a, int b) {
        // Descending order swaps the operands instead of reversing the result, which would also
        // reverse equal rows.
        return order == Qt::AscendingOrder ? sortValues[a] < sortValues[b]
                                           : sortValues[b] < sortValues[a];
    });

    std::vector<Record> sorted;
    sorted.reserve(m_rows.size());
    for (const int place : places)
        sorted.push_back(std::move(m_rows[place]));
    m_rows = std::move(sorted);
}

Sheet::RowStatus Sheet::status(int row) const
{
    const Record& record = m_rows.at(row);
    if (record.isNew)
        return RowStatus::New;
    // Compares values, not edits: a cell changed from 5 to 6 and back to 5 leaves its row
    // unchanged.
    return changedColumns(record).empty() ? RowStatus::Unchanged : RowStatus::Changed;
}

bool Sheet::hasPendingChanges() const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (status(row) != RowStatus::Unchanged)
            return true;
    }
    // Removed rows are not met by the loop above, so they are asked for separately.
    return !m_deletedIds.empty();
}

void Sheet::markUnchanged(int row)
{
    m_rows.at(row).isNew = false;
    // Without a snapshot the current values become the baseline, and the next edit takes a new
    // one.
    m_rows.at(row).asRead.clear();
}

} // namespace warehouse
