// The part of DocumentWindow behind "保存" and "删除".
#include "documents/actions/actions.h"
#include "documents/actions/listed_note.h"
#include "documents/windows/document_window.h"
#include "platform/messages.h"

#include <QPushButton>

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
    // The row is then as stored, so that it still stands for the lines; what the user keyed and
    // the save does not store, such as an audit remark, stays keyed. Set through the grid, each
    // value widens its column as far as it needs.
    std::vector<std::pair<QString, Value>> unstored;
    for (const Column& column : dw_1->sheet().columns()) {
        const Value keyed = dw_1->sheet().value(row, column.name);
        const Value stored = saved.lines.value(0, column.field);
        if (keyed != dw_1->sheet().valueAsRead(row, column.name) && keyed != stored)
            unstored.emplace_back(column.name, keyed);
        dw_1->set(row, column.name, stored);
    }
    dw_1->change([&](Sheet& shown) { shown.markUnchanged(row); });
    for (const auto& [column, keyed] : unstored)
        dw_1->set(row, column, keyed);
    dw_1->highlight(row);
    dw_2->setSheet(std::move(saved.lines));
    old_lsh = saved.note;
    m_rowInHand = dw_1->sheet().keyOf(row);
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
        list.removeIf([&](const Row& row) { return standsForOneOf(row, dw_2->sheet()); });
    });
    dw_2->clear();
    setState({});
    inform(this, "存盘成功！");
}

} // namespace warehouse
