// The half of Sheet that speaks to the database.
#include "data/sheet.h"

#include <map>
#include <set>

namespace warehouse {
namespace {

// The key `id` is left out because it picks the rows in WHERE clauses and is neither assigned nor
// inserted. A column without a field has nowhere to be written.
bool isWritable(const Column& column)
{
    return !column.field.isEmpty() && column.field != u"id";
}

// Transact-SQL takes at most 1,000 rows in a VALUES list.
constexpr std::size_t mostRows = 1000;

[[noreturn]] void conflict(const QString& what)
{
    // Never returns, so the callers' next lines can rely on the check having passed.
    throw Failure(what + "，请重新检索后再操作。");
}

std::vector<const Column*> pointersTo(const Columns& columns)
{
    // The pointers keep the order of `columns` and are valid only as long as it lives.
    std::vector<const Column*> pointers;
    for (const Column& column : columns)
        pointers.push_back(&column);
    return pointers;
}

} // namespace

/// So that an administrator can find and mend the value.
QString Sheet::whereIs(const Unreadable& unreadable, const Column& column) const
{
    // The three texts are filled in by one call, so a "%1" inside the stored text is not taken for
    // a placeholder.
    QString reason = QString("数据库中%1的“%2”不是%3")
                         .arg(column.source.text(), unreadable.text, unreadable.expected);
    // This sheet's own index fits the row read, because every selection begins with its own
    // columns in their order.
    if (hasColumn("lsh"))
        reason += QString("（单号 %1）").arg(unreadable.row.value(indexOf("lsh")));
    return reason;
}

void Sheet::retrieve(Database& database, const Sql& condition)
{
    // The reading is finished before `take` starts, so a failed query leaves the present rows
    // alone.
    take(database, condition, read(database, condition));
}

void Sheet::retrieve(Database& database, const Sql& condition, const Sheet& shown)
{
    // One statement can serve both sheets only if it would find the same rows for each. Under
    // DISTINCT the other sheet's extra columns would take part in telling rows apart and change
    // the result, so that case is read separately too.
    if (shown.m_condition.isEmpty() || shown.m_condition != condition || definition().distinct ||
        shown.definition().distinct) {
        shown.refuseConflicts(database);
        retrieve(database, condition);
        return;
    }
    // A source that both select is read once.
    std::vector<const Column*> selected = pointersTo(columns());
    std::vector<std::optional<std::size_t>> placeOf; // of each of shown's columns in a row read
    for (const Column& column : shown.columns()) {
        // The type must match as well, since it goes into both the selected expression and the
        // reading of the value.
        const auto same = std::ranges::find_if(selected, [&](const Column* mine) {
            return mine->source == column.source && mine->type == column.type;
        });
        if (column.source.isEmpty()) {
            placeOf.emplace_back();
        } else {
            // The place is worked out before `push_back`, which may invalidate `same`. If nothing
            // matched, it equals the present size, which is where the column is about to go: after
            // five own columns, the first extra one gets place 5.
            placeOf.emplace_back(same - selected.begin());
            if (same == selected.end())
                selected.push_back(&column);
        }
    }
    std::vector<Values> rows = read(database, condition, selected);
    std::vector<Values> stored;
    // Requires that the `id` column of `shown` has a source, as otherwise it has no place in the
    // row.
    const std::size_t id = *placeOf[shown.indexOf("id")];
    std::set<Value> ids; // a join may repeat a row
    for (Values& row : rows) {
        if (ids.insert(row[id]).second) {
            Values& values = stored.emplace_back();
            for (int index = 0; const Column& column : shown.columns()) {
                values.push_back(placeOf[index] ? row[*placeOf[index]] : column.initial);
                ++index;
            }
        }
        // The extra columns stand at the end, so cutting the row to length leaves this sheet's
        // own. This has to wait until the values for `shown` are copied.
        row.resize(columns().size());
    }
    // A conflict throws here, before `take` has replaced anything.
    shown.refuseUnlessStored(stored);
    take(database, condition, std::move(rows));
}

void Sheet::take(Database& database, const Sql& condition, std::vector<Values> rows)
{
    // Comes before `clear`, so that a failing query for the names does not cost the sheet its
    // rows.
    readNames(database);

    clear();
    m_condition = condition;
    m_rows.reserve(rows.size());
    for (Values& values : rows)
        m_rows.push_back({.key = ++m_lastKey, .values = std::move(values)});
    // The query has no ORDER BY; sorting here also serves columns that have no source in the
    // database.
    sort(definition().sortedBy);
}

std::vector<Values> Sheet::read(Database& database, const Sql& condition) const
{
    return read(database, condition, pointersTo(columns()));
}

std::vector<Values> Sheet::read(Database& database, const Sql& condition,
                                const std::vector<const Column*>& selected) const
{
    // A column without a source is selected as NULL, so that each row arrives in its final shape.
    std::vector<Sql> sources;
    std::vector<Type> types;
    for (const Column* column : selected) {
        sources.push_back(column->source.isEmpty()
                              ? Sql("NULL")
                              : database.dialect().selected(column->source, column->type));
        types.push_back(column->type);
    }
    std::vector<Values> rows;
    try {
        rows = database.rows(Sql("SELECT {}{} FROM {} WHERE {}",
                                 definition().distinct ? Sql("DISTINCT ") : Sql(),
                                 Sql::join(sources, ", "), definition().from, condition),
                             types);
    } catch (const Unreadable& unreadable) {
        // The column number counts within `selected`, which may reach beyond this sheet's own
        // columns.
        throw Failure(whereIs(unreadable, *selected.at(unreadable.column)));
    }
    // Puts the initial value where NULL was selected as a placeholder.
    for (int index = 0; const Column* column : selected) {
        if (column->source.isEmpty()) {
            for (Values& row : rows)
                row[index] = column->initial;
        }
        ++index;
    }
    return rows;
}

void Sheet::readNames(Database& database)
{
    for (int index = 0; const Column& column : columns()) {
        if (column.isShown && column.dropDown && column.dropDown->translates()) {
            QHash<QString, QString> names;
            for (const Choice& choice : column.dropDown->read(database))
                names[choice.stored.text()] = choice.shown;
            // Replaces the whole table of names, so that codes no longer listed are dropped.
            m_names[index] = names;
        }
        ++index;
    }
}

void Sheet::update(Transaction& transaction) const
{
    // Must precede the writes: afterwards, this transaction's own deletions and changes would look
    // like another user's.
    refuseConflicts(transaction.database());
    // Without deletions there is no list and so no statement; 1,200 ids make lists of 500, 500 and
    // 200. Deleting first lets a new row take a unique value that a removed row held.
    for (const Sql& ids : listsOf(m_deletedIds)) {
        transaction.execute(
            Sql("DELETE FROM {} WHERE id IN ({})", Sql::name(definition().updates), ids));
    }
    std::vector<const Record*> added;
    std::vector<const Record*> kept;
    for (const Record& record : m_rows)
        (record.isNew ? added : kept).push_back(&record);
    change(transaction, kept);
    insert(transaction, added);
}

std::vector<int> Sheet::changedColumns(const Record& record) const
{
    std::vector<int> changed;
    // A row that was never edited has an empty `asRead`, so the loop does not run and nothing is
    // reported.
    for (int index = 0; index < std::ssize(record.asRead); ++index) {
        if (record.values[index] != record.asRead[index] && isWritable(columns()[index]))
            changed.push_back(index);
    }
    return changed;
}

/// Compares here and not in a WHERE clause: SQL would trip over nulls, floats and letter case.
void Sheet::refuseConflicts(Database& database) const
{
    if (!m_condition.isEmpty())
        refuseUnlessStored(read(database, m_condition));
}

void Sheet::refuseUnlessStored(const std::vector<Values>& storedRows) const
{
    const int id = indexOf("id");
    // What the sheet believes is stored, by id: the rows still present and, below, the removed
    // ones. New rows are left out, as the database does not hold them yet.
    std::map<Value, const Values*> asRead;
    for (const Record& record : m_rows) {
        if (!record.isNew)
            asRead[record.values[id]] = record.asRead.empty() ? &record.values : &record.asRead;
    }
    for (const Values& row : m_deletedRows)
        asRead[row[id]] = &row;

    if (storedRows.size() != asRead.size())
        conflict("明细行已被其他用户增删");
    std::vector<std::pair<int, bool>> compared; // a column, and whether a clean-up fills it
    for (int index = 0; const Column& column : columns()) {
        // Columns that are never written, such as those joined in from other tables without a
        // field, may differ without a conflict.
        if (isWritable(column) && !column.source.isEmpty())
            compared.emplace_back(index, definition().filledWhenBlank.contains(column.field));
        ++index;
    }
    for (const Values& row : storedRows) {
        const auto read = asRead.find(row[id]);
        if (read == asRead.end())
            conflict("明细行已被其他用户增删");
        for (const auto& [index, isFilled] : compared) {
            const Value& was = (*read->second)[index];
            // The leniency goes one way. Null as read and an empty text now agree; a blank as read
            // and "A1" now agree only in a column that is filled; "A1" as read and a blank now are
            // a conflict.
            const bool agree =
                row[index] == was || (was.isBlank() && (isFilled || row[index].isBlank()));
            if (!agree)
                conflict("明细行已被其他用户修改");
        }
    }
}

/// Nulls are left out, so that the table's defaults apply.
std::vector<int> Sheet::insertedColumns(const Record& record) const
{
    std::vector<int> inserted;
    for (int index = 0; index < std::ssize(record.values); ++index) {
        if (isWritable(columns()[index]) && !record.values[index].isNull())
            inserted.push_back(index);
    }
    return inserted;
}

/// A statement for each run of new rows that fill the same columns, as many as the database takes
/// well.
void Sheet::insert(Transaction& transaction, std::span<const Record* const> records) const
{
    const std::size_t mostParameters = transaction.database().dialect().mostParameters();
    for (std::size_t at = 0; at < records.size();) {
        const std::vector<int> inserted = insertedColumns(*records[at]);
        QStringList fields;
        for (const int column : inserted)
            fields << columns()[column].field;
        std::vector<Sql> rows;
        // A statement ends at the row limit, at the parameter limit or at the first row that fills
        // other columns. With 2,100 parameters allowed, rows of 20 columns go 105 to a statement,
        // while rows of 2 stop at 1,000. Only neighbours are grouped, so rows are inserted in the
        // sheet's order.
        while (at < records.size() && rows.size() < mostRows &&
               (rows.size() + 1) * inserted.size() <= mostParameters &&
               insertedColumns(*records[at]) == inserted) {
            Values values;
            for (const int column : inserted)
                values.push_back(records[at]->values[column]);
            rows.push_back(Sql("({})", Sql::list(values)));
            ++at;
        }
        transaction.execute(Sql("INSERT INTO {} ({}) VALUES {}", Sql::name(definition().updates),
                                Sql::name(fields.join(", ")), Sql::join(rows, ", ")));
    }
}

/// A statement for each set of rows that are changed alike, as when a column is filled down.
void Sheet::change(Transaction& transaction, std::span<const Record* const> records) const
{
    // The key holds the parameters as well as the text, since "qty = ?" reads alike for every
    // quantity. If rows 1, 2 and 3 get 5 and row 4 gets 6, there are two entries, with ids 1, 2, 3
    // and 4. The Sql is kept beside the ids because the key's parts cannot be turned back into
    // one.
    std::map<std::pair<QString, Values>, std::pair<Sql, Values>> idsByChange;
    for (const Record* record : records) {
        std::vector<Sql> assignments;
        for (const int column : changedColumns(*record))
            assignments.push_back(
                Sql("{} = {}", Sql::name(columns()[column].field), record->values[column]));
        // An unchanged row would otherwise produce an UPDATE with nothing to set.
        if (assignments.empty())
            continue;
        const Sql joined = Sql::join(assignments, ", ");
        auto& [assignment, ids] = idsByChange[{joined.text(), joined.parameters()}];
        assignment = joined;
        ids.push_back(record->values[indexOf("id")]);
    }
    for (const auto& [key, group] : idsByChange) {
        // A large group is split by its ids, and each part repeats the same assignments.
        for (const Sql& ids : listsOf(group.second)) {
            transaction.execute(Sql("UPDATE {} SET {} WHERE id IN ({})",
                                    Sql::name(definition().updates), group.first, ids));
        }
    }
}

} // namespace warehouse
