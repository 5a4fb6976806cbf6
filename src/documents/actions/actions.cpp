/*
 * Saves, deletes and otherwise acts on a note, which is a set of lines sharing a number and, for
 * some kinds, a partner or a part. Each action on an existing note first checks inside its
 * transaction that the note still stands as it was read, then changes lines, lets the kind's rules
 * follow up, and commits. The log is written after the commit. A save also reads back the lines
 * and list rows to show.
 */
#include "documents/actions/actions.h"

#include "core/line_record.h"
#include "documents/actions/listed_note.h"

namespace warehouse {
namespace {

/// A new note is one of those that are not held elsewhere.
Note noteNumbered(const Rules& rules, const QString& number, const Value& partner, bool isHeld)
{
    // Without a partner the note covers every line of the number. For a kind that splits, a null
    // partner becomes the empty text, which still counts as a partner.
    Note note{rules.table, number,
              rules.splitsByPartner ? std::optional(partner.text()) : std::nullopt};
    if (rules.heldElsewhere)
        note.part = isHeld ? rules.heldElsewhere() : Sql("NOT {}", rules.heldElsewhere());
    return note;
}

/// Added lines take the listed values that they lack, such as the audit's, from the list row that
/// they were added under. Otherwise the note would be listed twice.
void completeAddedLines(Sheet& lines, const Row& header)
{
    // Uses the values as read, not as edited. The header's edits arrive afterwards through
    // stampHeader.
    for (const Column& listed : header.sheet().columns()) {
        if (listed.field.isEmpty())
            continue;
        const int column = lines.indexOf(listed.field);
        for (int row = 0; row < lines.rowCount(); ++row) {
            if (lines.value(row, column).isNull() && lines.status(row) == Sheet::RowStatus::New)
                lines.set(row, column, header.asRead(listed.name));
        }
    }
}

void stampHeader(Sheet& lines, const Note& note, const Row& header, const Value& state,
                 const User& user)
{
    lines.setAll("lsh", note.lsh);
    lines.setAll("zt", state);
    lines.setAll("djr", user.gs_userid);
    for (const QString field : {"rkrq", "khcode", "khmc"})
        lines.setAll(field, header[field]);
    for (const QString field : {"gg", "goodscode", "shgc"}) {
        const int column = lines.indexOf(field);
        for (int row = 0; row < lines.rowCount(); ++row)
            lines.set(row, column, lines.value(row, column).orElse(""));
    }
}

bool isHeld(const Rules& rules, const Row& header)
{
    // The flag as read is what counts, because it tells which part the stored lines belong to.
    return rules.heldElsewhere && header.asRead(heldColumn) == 1;
}

/// The part of the number that the list row `header` does not stand for, where a kind has two.
std::optional<Note> otherPartOf(const Rules& rules, const Row& header)
{
    // A new note has no number yet, so there is no other part to look for.
    if (!rules.heldElsewhere || header["lsh"].isNull())
        return std::nullopt;
    return noteNumbered(rules, header["lsh"].text(), header.asRead("khcode"),
                        !isHeld(rules, header));
}

Values idsOf(Database& database, const std::optional<Note>& note)
{
    // The order matters: saveNote compares two of these lists as a whole, and the same ids in
    // another order would pass for a change.
    return note ? database.column(Sql("SELECT id FROM {} WHERE {} ORDER BY id",
                                      Sql::name(note->table), note->lines()),
                                  Type::number())
                : Values();
}

/// The first of the stored lines that the list row `header` stood for in the lines as `read`, or
/// else the first that was not read, which was added under it.
Value lineShownBy(const Row& header, const Sheet& read, const Sheet& stored)
{
    const Values stoodFor = linesStoodFor(header, read);
    Values readIds;
    for (const Values* line : read.rowsAsRead())
        readIds.push_back((*line)[read.indexOf("id")]);
    const auto firstLine = [&](const std::function<bool(const Value& id)>& isOne) {
        for (int line = 0; line < stored.rowCount(); ++line) {
            if (const Value id = stored.value(line, "id"); isOne(id))
                return id;
        }
        return Value();
    };
    const auto isAmong = [](const Values& ids, const Value& id) {
        return std::ranges::find(ids, id) != ids.end();
    };
    const Value stood = firstLine([&](const Value& id) { return isAmong(stoodFor, id); });
    const Value added = firstLine([&](const Value& id) { return !isAmong(readIds, id); });
    return !stood.isNull()   ? stood
           : !added.isNull() ? added
                             : firstLine([](const Value&) { return true; });
}

} // namespace

void tidyTable(Database& database, const Rules& rules)
{
    tryQuietly(database, [&](Transaction& transaction) {
        clearLegacyNulls(transaction, rules.table);
        if (rules.atOpening)
            rules.atOpening(transaction, rules.table);
    });
}

Value proposedLastDate(Database& database, const Rules& rules)
{
    const QString quyu = "1"; // the user whose latest line sets the date, whoever is signed in
    const Sql latest = database.dialect().selected(Sql("MAX(rkrq)"), Type::dateTime());
    return database.value(
        Sql("SELECT {} FROM {} WHERE quyu = {}", latest, Sql::name(rules.table), quyu),
        Type::dateTime());
}

Note noteOf(const Rules& rules, const Row& header)
{
    // The partner is taken as read, because the stored lines still carry it. After the user
    // changes the partner, the edited value would not find them.
    return noteNumbered(rules, header["lsh"].text(), header.asRead("khcode"),
                        isHeld(rules, header));
}

bool isDroppedBySave(const Rules& rules, const Row& line)
{
    // A null quantity does not equal zero, so such a line is kept.
    return !rules.keepsZeroLines && line["qty"] == 0;
}

SavedNote saveNote(Host& host, const Rules& rules, const Row& header, Sheet lines,
                   const Sql& listFilter)
{
    const bool isNew = header["lsh"].isNull();
    // Copied before lines is trimmed, stamped and moved away, since lineShownBy needs to know
    // afterwards what had been read.
    const Sheet read = lines;
    lines.removeIf([&](const Row& line) { return isDroppedBySave(rules, line); });

    Transaction transaction(host.database());
    if (!isNew)
        refuseUnlessAsRead(host.database(), header, lines);
    const QDate day = header["rkrq"].dateTime().date;
    // A new note is numbered for its document date and goes to the keyed part.
    const Note note =
        isNew ? noteNumbered(rules, drawNumber(transaction, rules.table, day, rules.filedUnder),
                             header["khcode"], false)
              : noteOf(rules, header);
    // Has to be read before the update: afterSave learns from it which orders the note referred
    // to, including those that its lines no longer mention.
    const Sheet before =
        isNew ? linksAndHeader(rules.table, header) : readStoredNote(host.database(), note, header);
    const std::optional<Note> other = otherPartOf(rules, header);
    const Values otherBefore = idsOf(host.database(), other);

    // Must precede stampHeader, whose values then replace the older ones filled in here.
    if (!isNew)
        completeAddedLines(lines, header);
    stampHeader(lines, note, header, isNew ? state::open : header["zt"], host.user());
    // Comes after the common stamping, so a kind's own rule has the last word on what is written.
    if (rules.stamp)
        rules.stamp(lines, header, host.user());
    lines.update(transaction);
    // An added line that is not of the note's part makes, or adds to, the note of the other part.
    const bool isJoined = other && idsOf(host.database(), other) != otherBefore;
    // The follow-up runs for the other part as well when its ids changed, so that the orders
    // behind a line that landed there are handled too.
    if (rules.afterSave) {
        rules.afterSave(transaction, note, before);
        if (isJoined)
            rules.afterSave(transaction, *other, linksAndHeader(rules.table, header));
    }
    // read now, so that nothing can fail after the commit
    SavedNote saved{note, std::move(lines), isHeld(rules, header), Value(),
                    Sheet(header.sheet().definition())};
    saved.lines.retrieve(host.database(), note.lines());
    // If no line is left in the note's own part, the result switches to the other part and its
    // flag is flipped, so the caller is not given an empty note.
    if (isJoined && saved.lines.isEmpty()) {
        saved.note = *other;
        saved.isHeld = !saved.isHeld;
        saved.lines.retrieve(host.database(), other->lines());
    }
    saved.shownLine = lineShownBy(header, read, saved.lines);
    // Carries no part, so the list rows of both parts are read back.
    const Note wholeNumber{note.table, note.lsh, note.khcode};
    const Sql shown = saved.shownLine.isNull()
                          ? Sql()
                          : Sql("{}.id = {}", Sql::name(note.table), saved.shownLine);
    // The line to show is let through even where the list's filter would hide it, for example
    // after its date was changed. What the user may see still limits it.
    saved.listed.retrieve(host.database(),
                          allOf({wholeNumber.lines(), rules.visibleTo(host.user()),
                                 listFilter.isEmpty() ? Sql() : anyOf({listFilter, shown})}));
    transaction.commit();

    // A new note is logged under both actions, a changed one under the second alone.
    if (rules.saveLog)
        writeLog(host, *rules.saveLog, note.lsh,
                 isNew ? QStringList{"新增", "修改"} : QStringList{"修改"});
    return saved;
}

void stampCourier(Sheet& lines, const Row& header)
{
    // Overwrites these fields on every line, with null written as the empty text.
    for (const QString field : {"kd", "dh", "jdr", "shgc"})
        lines.setAll(field, header[field].orElse(""));
}

bool deleteNote(Host& host, const Rules& rules, const Row& header, const Sheet& lines)
{
    const Note note = noteOf(rules, header);
    // Gathered before the deletion and handed on to afterDelete, which thus can tell earlier
    // leftovers from those that this deletion makes.
    const Strays strays = rules.findStrays ? rules.findStrays(host.database()) : Strays{};

    Transaction transaction(host.database());
    refuseUnlessAsRead(host.database(), header, lines);
    // Once the lines are deleted, their ids and order links can be had only from this copy.
    const Sheet before = readStoredNote(host.database(), note, header);
    // False means that other records depend on the note. Nothing has been deleted by then, and no
    // log is written.
    if (rules.deleteGuard && host.database().exists(rules.deleteGuard->dependants(note)))
        return false;
    transaction.execute(Sql("DELETE FROM {} WHERE {}", Sql::name(note.table), note.lines()));
    if (rules.afterDelete)
        rules.afterDelete(transaction, note, before, strays);
    transaction.commit();

    if (rules.deleteLog)
        writeLog(host, *rules.deleteLog, note.lsh, {"删除"});
    return true;
}

void actOnNote(Host& host, const Row& header, const Sheet& lines, const LogWording& wording,
               const QString& action, const std::function<void(Transaction&)>& work)
{
    Transaction transaction(host.database());
    refuseUnlessAsRead(host.database(), header, lines);
    // The work must go through this transaction and leave the commit to the next line, so that its
    // changes stand or fall together.
    work(transaction);
    transaction.commit();

    writeLog(host, wording, header["lsh"].text(), {action});
}

} // namespace warehouse
