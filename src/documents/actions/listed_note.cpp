#include "documents/actions/listed_note.h"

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

/// Null and the empty text count as the same here: a save turns one into the other.
bool isRewritten(const Sheet& lines, const QString& field)
{
    return anyRow(lines, [&](const Row& line) {
        return lines.status(line.index()) == Sheet::RowStatus::Changed &&
               line[field].text() != line.asRead(field).text();
    });
}

} // namespace

void failAsGone(const Note& note)
{
    throw Failure(QString("单据 %1 已不存在，请重新检索。").arg(note.lsh));
}

Sheet linksAndHeader(const QString& table, const Row& header)
{
    Columns columns = header.sheet().columns();
    for (const QString field : {"id", "sbillno", "sbillno_id"})
        columns.push_back(stored(field, table + '.' + field));
    for (Column& column : columns)
        column.dropDown.reset();
    return Sheet({.from = Sql::name(table), .columns = columns, .sortedBy = {"id"}});
}

Sheet readListedNote(Database& database, const Note& note, const Row& header)
{
    Sheet lines = linksAndHeader(note.table, header);
    lines.retrieve(database, note.lines());
    if (lines.isEmpty())
        failAsGone(note);

    const auto agrees = [&](const Row& line, const QString& field) {
        return !lines.hasColumn(field) || line[field] == header.asRead(field);
    };
    if (!anyRow(lines, [&](const Row& line) { return agrees(line, "zt") && agrees(line, "shzt"); }))
        throw Failure(QString("单据 %1 的状态已被其他用户改变，请重新检索。").arg(note.lsh));
    return lines;
}

void refuseStaleHeader(const Sheet& lines, const Row& header, const Sheet& stored)
{
    for (const Column& listed : header.sheet().columns()) {
        // The registrar is simply whoever saves last.
        if (listed.field == u"djr" || !isRewritten(lines, listed.field))
            continue;
        const QString asListed = header.asRead(listed.field).text();
        if (!anyRow(stored, [&](const Row& line) { return line[listed.field].text() == asListed; }))
            throw Failure(QString("“%1”已被其他用户修改，请重新检索。").arg(listed.heading));
        if (stored.rowCount() > lines.retrievedCount())
            throw Failure("其他用户已为这张单据添加了明细行，请重新检索。");
    }
}

} // namespace warehouse
