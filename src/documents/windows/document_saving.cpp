// The part of DocumentWindow behind "保存" and "删除".
#include "documents/actions/actions.h"
#include "documents/actions/listed_note.h"
#include "documents/windows/document_window.h"
#include "platform/messages.h"

#include <QPushButton>

#include <set>

namespace warehouse {

void DocumentWindow::save()
{
    if (!acceptEdits())
        return;
    const std::optional<int> row = zt == Mode::New ? 0 : dw_1->highlightedRow();
    if (!row || !checkHeader(*row) || !hasLinesToSave())
        return;

    std::optional<SavedNote> saved;
    if (!attempt(this, saveFailed, [&] {
            saved = saveNote(m_host, m_kind.rules, dw_1->sheet().row(*row), dw_2->sheet());
        }))
        return;
    showSaved(*row, std::move(*saved));
    inform(this, "存盘成功！");
}

bool DocumentWindow::checkHeader(int row)
{
    const Partner& partner = m_kind.rules.partner;
    const Row header = dw_1->sheet().row(row);
    if (header["khcode"].isBlank()) {
        warn(this, partner.word + "不能为空!");
        return false;
    }

    bool exists = false;
    const auto lookUp = [&] {
        exists = partner.existsOnce(m_host.database(), header["khcode"].text());
        // Agreeing to change the partner clears the name, even if the same one is then kept.
        if (exists && zt == Mode::New && header["khmc"].isBlank())
            showPartnerName(row);
    };
    if (!attempt(this, saveFailed, lookUp))
        return false;
    if (!exists) {
        warnOfWrongPartner();
        dw_1->set(row, "khcode", "");
        return false;
    }

    if (header["rkrq"].isNull()) {
        warn(this, "入库时间不能为空");
        return false;
    }
    return true;
}

/// If the save would drop every line, they leave the grid and nothing is stored.
bool DocumentWindow::hasLinesToSave()
{
    const auto isDropped = [this](const Row& line) { return isDroppedBySave(m_kind.rules, line); };
    for (int row = 0; row < dw_2->sheet().rowCount(); ++row) {
        if (!isDropped(dw_2->sheet().row(row)))
            return true;
    }
    dw_2->change([&](Sheet& sheet) { sheet.removeIf(isDropped); });
    return false;
}

void DocumentWindow::showSaved(int row, SavedNote saved)
{
    const Sheet::RowKey saverKey = dw_1->sheet().keyOf(row);
    if (m_kind.rules.heldElsewhere)
        dw_1->set(row, heldColumn, int(saved.isHeld));
    relistNote(row, dw_2->sheet(), saved.lines);
    row = *dw_1->sheet().find(saverKey);
    if (saved.alongside)
        listAlongside(row, *saved.alongside, !saved.isHeld);
    dw_1->highlight(row);
    dw_2->setSheet(std::move(saved.lines));
    old_lsh = saved.note;
    m_rowInHand = saverKey;
    m_host.ckdh = saved.note.lsh;

    const Row header = dw_1->sheet().row(row);
    setMode(Mode::Edit);
    setState(header["zt"]);
    if (m_kind.locks.afterSaving)
        m_kind.locks.afterSaving(*this, header);
    if (auto* next = findChild<QPushButton*>(button(Button::Role::NewOrCancel).name);
        next->isVisible())
        next->setFocus();
}

/// After a save, each list row of the note shows the first stored line that it stood for as the
/// save found them, the saved row also one added under it, so that every row stands for what is
/// stored. A row that stands for no line any more, or for the same as another, goes.
void DocumentWindow::relistNote(int saver, const Sheet& read, const Sheet& stored)
{
    std::set<Value> readIds;
    for (const Values* line : read.rowsAsRead())
        readIds.insert((*line)[read.indexOf("id")]);
    const auto firstStored = [&](const std::function<bool(const Value& id)>& isOne) {
        for (int line = 0; line < stored.rowCount(); ++line) {
            if (isOne(stored.value(line, "id")))
                return std::optional(line);
        }
        return std::optional<int>();
    };

    std::vector<int> rows{saver}; // first, so that a row like it goes rather than it
    for (int row = 0; row < dw_1->sheet().rowCount(); ++row) {
        if (row != saver && isOfOneNote(row, saver))
            rows.push_back(row);
    }
    std::vector<int> shown;
    std::set<Sheet::RowKey> gone;
    for (const int row : rows) {
        const Values ids = linesStoodFor(dw_1->sheet().row(row), read);
        if (ids.empty() && row != saver)
            continue; // another note's
        std::optional<int> line = firstStored([&](const Value& id) {
            return std::ranges::find(ids, id) != ids.end() ||
                   (row == saver && !readIds.contains(id));
        });
        if (!line && row == saver && !stored.isEmpty())
            line = 0; // its own lines are gone, and it takes the place of those that are left
        if (!line) {
            gone.insert(dw_1->sheet().keyOf(row));
            continue;
        }
        showStoredLine(row, stored.row(*line), row == saver);
        const auto isAlike = [&](int other) {
            return std::ranges::all_of(dw_1->sheet().columns(), [&](const Column& column) {
                return dw_1->sheet().valueAsRead(other, column.name) ==
                       dw_1->sheet().valueAsRead(row, column.name);
            });
        };
        if (std::ranges::any_of(shown, isAlike))
            gone.insert(dw_1->sheet().keyOf(row));
        else
            shown.push_back(row);
    }
    dw_1->change([&](Sheet& list) {
        list.removeIf([&](const Row& row) { return gone.contains(list.keyOf(row.index())); });
    });
}

/// Whether two list rows, as read, have the number and the part of a number of one note. Lines that
/// they stand for are of that note then, as the rows of other notes may look alike.
bool DocumentWindow::isOfOneNote(int row, int other) const
{
    const Sheet& list = dw_1->sheet();
    const auto isSame = [&](const QString& column) {
        return !list.hasColumn(column) ||
               list.valueAsRead(row, column) == list.valueAsRead(other, column);
    };
    return !list.valueAsRead(row, "lsh").isNull() && isSame("lsh") && isSame(heldColumn);
}

/// Lines that the save added to the other part of the number are listed as a note of their own,
/// under the values of the last of them, unless a row of that part shows those values already.
void DocumentWindow::listAlongside(int saver, const Sheet& lines, bool isHeld)
{
    int last = 0;
    for (int line = 1; line < lines.rowCount(); ++line) {
        if (lines.value(line, "id") > lines.value(last, "id"))
            last = line;
    }
    int row = 0;
    dw_1->change([&](Sheet& list) {
        row = list.append();
        for (int column = 0; column < std::ssize(list.columns()); ++column)
            list.set(row, column, list.value(saver, column));
        list.set(row, heldColumn, int(isHeld));
    });
    showStoredLine(row, lines.row(last), false);
    const auto isAlike = [&](const Row& other) {
        return other.index() != row &&
               std::ranges::all_of(dw_1->sheet().columns(), [&](const Column& column) {
                   return other[column.name] == dw_1->sheet().value(row, column.name);
               });
    };
    for (int other = 0; other < dw_1->sheet().rowCount(); ++other) {
        if (isAlike(dw_1->sheet().row(other)))
            return dw_1->change([&](Sheet& list) { list.remove(row); });
    }
}

/// What the user keyed in the saved row and the save does not store, such as an audit remark, stays
/// keyed. Set through the grid, each value widens its column as far as it needs.
void DocumentWindow::showStoredLine(int row, const Row& line, bool isSaved)
{
    std::vector<std::pair<QString, Value>> unstored;
    for (const Column& column : dw_1->sheet().columns()) {
        if (column.field.isEmpty())
            continue; // worked out by the list, as the lines do not say
        const Value keyed = dw_1->sheet().value(row, column.name);
        const Value stored = line[column.field];
        if (isSaved && keyed != dw_1->sheet().valueAsRead(row, column.name) && keyed != stored)
            unstored.emplace_back(column.name, keyed);
        dw_1->set(row, column.name, stored);
    }
    dw_1->change([&](Sheet& shown) { shown.markUnchanged(row); });
    for (const auto& [column, keyed] : unstored)
        dw_1->set(row, column, keyed);
}

void DocumentWindow::deleteSelected()
{
    const auto header = selectedNote();
    if (!header || !ask(this, {.text = "是否确认删除此条记录", .buttons = m_kind.answers}))
        return;

    bool isDeleted = false;
    if (!attempt(this, saveFailed,
                 [&] { isDeleted = deleteNote(m_host, m_kind.rules, *header, dw_2->sheet()); }))
        return;
    if (!isDeleted)
        return warn(this, m_kind.rules.deleteGuard->refusal);

    // A note whose lines differ in a listed column has a row for each. None is chosen then, so
    // that nothing acts on a note that the user did not choose.
    dw_1->change([&](Sheet& list) {
        const int deleted = header->index();
        list.removeIf([&](const Row& row) {
            return isOfOneNote(row.index(), deleted) && standsForOneOf(row, dw_2->sheet());
        });
    });
    dw_1->unhighlight();
    dw_2->clear();
    setState({});
    old_lsh.reset();
    m_rowInHand.reset();
    inform(this, "存盘成功！");
}

} // namespace warehouse
