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
            saved = saveNote(m_host, m_kind.rules, dw_1->sheet().row(*row), dw_2->sheet(),
                             m_filters->condition());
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
    const std::optional<int> shown = relistNumber(row, saved);
    if (!shown)
        return forgetNote(); // listed no more, as the user may not see it
    row = *shown;
    dw_1->highlight(row);
    dw_2->showAsStored(std::move(saved.lines));
    old_lsh = saved.note;
    m_rowInHand = dw_1->sheet().keyOf(row);
    m_host.ckdh = saved.note.lsh;

    const Row header = dw_1->sheet().row(row);
    setMode(Mode::Edit);
    setState(header["zt"]);
    if (m_kind.locks.afterSaving)
        m_kind.locks.afterSaving(*this, header);
    // ready for the next note
    if (auto* next = findChild<QPushButton*>(button(Button::Role::NewOrCancel).name);
        next->isVisible())
        next->setFocus();
}

/// After a save the rows of its number (and partner) are listed afresh, where the first of them
/// stood, so that each stands for what is stored, as after a query. The saved row is then the one
/// of the saved part that shows the line chosen by the save. What the user keyed in it and the save
/// does not store, such as an audit remark, stays keyed.
std::optional<int> DocumentWindow::relistNumber(int saver, const SavedNote& saved)
{
    const Sheet& list = dw_1->sheet();
    std::vector<std::pair<QString, Value>> keyed;
    for (const Column& column : list.columns()) {
        if (!column.field.isEmpty() &&
            list.value(saver, column.name) != list.valueAsRead(saver, column.name))
            keyed.emplace_back(column.name, list.value(saver, column.name));
    }

    const auto isOfNumber = [&, number = list.valueAsRead(saver, "lsh"),
                             partner = list.valueAsRead(saver, "khcode")](const Row& row) {
        return row.asRead("lsh") == number &&
               (!m_kind.rules.splitsByPartner || row.asRead("khcode") == partner);
    };
    int first = 0; // the saved row is one of them
    while (!isOfNumber(list.row(first)))
        ++first;
    // Set through the grid, each value widens its column as far as it needs.
    dw_1->change([&](Sheet& rows) {
        rows.removeIf(isOfNumber);
        for (int fresh = 0; fresh < saved.listed.rowCount(); ++fresh)
            rows.insert(first + fresh);
    });
    std::optional<int> shown;
    for (int fresh = 0; fresh < saved.listed.rowCount(); ++fresh) {
        const Row listed = saved.listed.row(fresh);
        const int row = first + fresh;
        for (const Column& column : listed.sheet().columns())
            dw_1->set(row, column.name, listed[column.name]);
        dw_1->change([&](Sheet& rows) { rows.markUnchanged(row); });
        const bool isOfPart =
            !listed.sheet().hasColumn(heldColumn) || listed[heldColumn] == int(saved.isHeld);
        const Values stands = linesStoodFor(listed, saved.lines);
        if (!shown && isOfPart && std::ranges::find(stands, saved.shownLine) != stands.end())
            shown = row;
    }
    for (const auto& [column, value] : keyed) {
        if (shown && dw_1->sheet().value(*shown, column) != value)
            dw_1->set(*shown, column, value);
    }
    return shown;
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

/// Nothing is in hand, and nothing is chosen, so that nothing acts on a note that the user did not
/// choose.
void DocumentWindow::forgetNote()
{
    dw_1->unhighlight();
    dw_2->clear();
    setState({});
    old_lsh.reset();
    m_rowInHand.reset();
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

    // A note whose lines differ in a listed column has a row for each.
    dw_1->change([&](Sheet& list) {
        const int deleted = header->index();
        list.removeIf([&](const Row& row) {
            return isOfOneNote(row.index(), deleted) && standsForOneOf(row, dw_2->sheet());
        });
    });
    forgetNote();
    inform(this, "存盘成功！");
}

} // namespace warehouse
