#include "documents/actions/listed_note.h"

#include <algorithm>

namespace warehouse {

Sheet linksAndHeader(const QString& table, const Row& header)
{
    Columns columns = header.sheet().columns();
    for (const QString field : {"id", "sbillno", "sbillno_id"})
        columns.push_back(stored(field, table + '.' + field));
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
        for (const Column& listed : header.sheet().columns()) {
            if (!listed.source.isEmpty() && lines.hasColumn(listed.field))
                m_compared.emplace_back(lines.indexOf(listed.field), header.asRead(listed.name));
        }
    }

    bool operator()(const Values* line) const
    {
        return std::ranges::all_of(m_compared, [&](const auto& column) {
            const Value& read = (*line)[column.first];
            return read == column.second || (read.isBlank() && column.second.isBlank());
        });
    }

private:
    std::vector<std::pair<int, Value>> m_compared; // a line's column, and the row's value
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
    if (!standsForOneOf(header, lines))
        throw Failure(QString("单据 %1 已被其他用户修改或删除，请重新检索。")
                          .arg(header.asRead("lsh").text()));
    lines.refuseConflicts(database);
}

Sheet readStoredNote(Database& database, const Note& note, const Row& header)
{
    Sheet lines = linksAndHeader(note.table, header);
    lines.retrieve(database, note.lines());
    return lines;
}

} // namespace warehouse
