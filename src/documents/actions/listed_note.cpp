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

Values linesStoodFor(const Row& header, const Sheet& lines)
{
    std::vector<std::pair<int, QString>> compared; // a line's index, the row's column
    for (const Column& listed : header.sheet().columns()) {
        if (!listed.source.isEmpty() && lines.hasColumn(listed.field))
            compared.emplace_back(lines.indexOf(listed.field), listed.name);
    }
    Values ids;
    for (const Values& line : lines.rowsAsRead()) {
        const bool standsFor = std::ranges::all_of(compared, [&](const auto& column) {
            const Value& read = line[column.first];
            const Value shown = header.asRead(column.second);
            return read == shown || (read.isBlank() && shown.isBlank());
        });
        if (standsFor)
            ids.push_back(line[lines.indexOf("id")]);
    }
    return ids;
}

bool standsForOneOf(const Row& header, const Sheet& lines)
{
    return !linesStoodFor(header, lines).empty();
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
