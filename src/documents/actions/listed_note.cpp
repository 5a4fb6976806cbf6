#include "documents/actions/listed_note.h"

#include <algorithm>

namespace warehouse {
namespace {

bool anyRow(const Sheet& sheet, const std::function<bool(const Row&)>& holds)
{
    for (int row = 0; row < sheet.rowCount(); ++row) {
        if (holds(sheet.row(row)))
            return true;
    }
    return false;
}

} // namespace

Sheet linksAndHeader(const QString& table, const Row& header)
{
    Columns columns = header.sheet().columns();
    for (const QString field : {"id", "sbillno", "sbillno_id"})
        columns.push_back(stored(field, table + '.' + field));
    for (Column& column : columns)
        column.dropDown.reset();
    return Sheet({.from = Sql::name(table), .columns = columns, .sortedBy = {"id"}});
}

bool standsForOneOf(const Row& header, const Sheet& lines)
{
    return anyRow(lines, [&](const Row& line) {
        return std::ranges::all_of(header.sheet().columns(), [&](const Column& listed) {
            if (listed.source.isEmpty() || !lines.hasColumn(listed.field))
                return true;
            const Value read = line.asRead(listed.field);
            const Value shown = header.asRead(listed.name);
            return read == shown || (read.isBlank() && shown.isBlank());
        });
    });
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
