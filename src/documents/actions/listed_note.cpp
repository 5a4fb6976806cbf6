/*
 * Ties a row of the list to the stored lines behind it. A sheet is built with the list's own
 * columns plus the line's links, and StandsFor compares row and line column by column in the
 * values that were read, not in those edited since. The guard for actions rests on that comparison
 * first and on the database second.
 */
#include "documents/actions/listed_note.h"

#include <algorithm>

namespace warehouse {

Sheet linksAndHeader(const QString& table, const Row& header)
{
    Columns columns = header.sheet().columns();
    for (const QString field : {"id", "sbillno", "sbillno_id"})
        columns.push_back(stored(field, table + '.' + field));
    // `columns` is a copy, so the list keeps its own drop-downs.
    for (Column& column : columns)
        column.dropDown.reset();
    return Sheet({.from = Sql::name(table), .columns = columns, .sortedBy = {"id"}});
}

namespace {

/// Whether the list row `header` stands for `line` of `lines`, both as they were read.
class StandsFor {
public:
    StandsFor(const Row& header, const Sheet& lines)
    {
        // Columns are paired by field, and the row's value is taken by its column name. A list
        // column without a source, or whose field the lines lack, takes no part in the comparison.
        for (const Column& listed : header.sheet().columns()) {
            if (!listed.source.isEmpty() && lines.hasColumn(listed.field))
                m_compared.push_back({lines.indexOf(listed.field), header.asRead(listed.name),
                                      lines.definition().filledWhenBlank.contains(listed.field)});
        }
    }

    bool operator()(const Values* line) const
    {
        // Blanks are forgiven in one direction only. A blank in the list matches a line's 0 if a
        // clean-up fills that column, but a listed 5 never matches a blank line. Two blanks match
        // even where they do not compare equal.
        return std::ranges::all_of(m_compared, [&](const Compared& column) {
            const Value& read = (*line)[column.line];
            return read == column.listed || (column.listed.isBlank() && column.isFilled) ||
                   (read.isBlank() && column.listed.isBlank());
        });
    }

private:
    struct Compared {
        int line;      ///< the line's column
        Value listed;  ///< the row's value
        bool isFilled; ///< whether a clean-up fills the column in where it is blank
    };
    std::vector<Compared> m_compared;
};

} // namespace

Values linesStoodFor(const Row& header, const Sheet& lines)
{
    const StandsFor standsFor(header, lines);
    const int id = lines.indexOf("id");
    Values ids;
    for (const Values* line : lines.rowsAsRead()) {
        if (standsFor(line))
            ids.push_back((*line)[id]);
    }
    return ids;
}

bool standsForOneOf(const Row& header, const Sheet& lines)
{
    return std::ranges::any_of(lines.rowsAsRead(), StandsFor(header, lines));
}

void refuseUnlessAsRead(Database& database, const Row& header, const Sheet& lines)
{
    // Compares only what the window already holds, so it needs no query. With no lines at all
    // nothing can match, and the action is refused here.
    if (!standsForOneOf(header, lines))
        throw Failure(QString("单据 %1 已被其他用户修改或删除，请重新检索。")
                          .arg(header.asRead("lsh").text()));
    lines.refuseConflicts(database);
}

// `header` gives only the columns; which rows are read depends on `note` alone.
Sheet readStoredNote(Database& database, const Note& note, const Row& header)
{
    Sheet lines = linksAndHeader(note.table, header);
    lines.retrieve(database, note.lines());
    return lines;
}

} // namespace warehouse
