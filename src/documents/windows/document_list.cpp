// The part of DocumentWindow that lists and loads notes, and takes the header of a new one.
#include "documents/actions/actions.h"
#include "documents/windows/document_window.h"
#include "platform/messages.h"

#include <QPushButton>

namespace warehouse {

void DocumentWindow::query()
{
    // Tidied first, so that no later tidying changes what this window read.
    tidyTable(m_host.database(), m_kind.rules);
    if (!dw_1->retrieve(allOf({m_filters->condition(), m_kind.rules.visibleTo(m_host.user())})))
        return;
    dw_2->clear();
    zt = Mode::Edit;
    setState({});
    khcode.clear();
    old_lsh.reset();
    m_rowInHand.reset();
}

void DocumentWindow::startOrCancelNote()
{
    if (zt != Mode::New) {
        startNote();
        return;
    }
    dw_1->clear();
    dw_2->clear();
    setMode(Mode::Edit);
    setState({});
    khcode.clear();
}

void DocumentWindow::startNote()
{
    Sheet header(m_kind.sheets.list);
    Sheet noLines(m_kind.sheets.lines);
    const auto prepare = [&] {
        header.set(header.append(), "rkrq", m_host.gf_gettime());
        header.readNames(m_host.database());
        noLines.readNames(m_host.database());
    };
    if (!attempt(this, readFailed, prepare))
        return;

    dw_1->setSheet(std::move(header));
    dw_2->setSheet(std::move(noLines));
    dw_2->setReadOnly(false);
    setMode(Mode::New);
    setState(state::open);
    khcode.clear();
    m_rowInHand.reset();
    dw_1->enter({0, "khcode"});
}

/// Enters or leaves the keying of a new note.
void DocumentWindow::setMode(Mode mode)
{
    zt = mode;
    const bool isNew = mode == Mode::New;
    dw_1->setColumnTabOrder("zt", isNew ? 0 : 1);
    dw_1->setColumnTabOrder("khcode", isNew ? 1 : 0);
    m_filters->allowQuery(!isNew);
    enableButton(button(Button::Role::Delete).name, !isNew);
    findChild<QPushButton*>(button(Button::Role::NewOrCancel).name)
        ->setText(isNew ? "取消" : "新增");
}

void DocumentWindow::setState(const Value& state)
{
    rkzt = state;
    dw_2->setHint(canPick() ? "双击此处或按 Insert 键选择订单产品" : "");
}

void DocumentWindow::listClicked(const Cell& cell)
{
    if (!cell.isInRow())
        return;
    if (zt != Mode::New) {
        // Keying into the header of the note in hand must not drop its unsaved lines.
        if (m_rowInHand != dw_1->sheet().keyOf(cell.row) || !dw_1->canEnter(cell))
            load(cell.row);
    } else if (cell.column == u"khcode" && !khcode.isEmpty()) {
        if (agreesToChangePartner())
            dw_1->set(cell.row, "khmc", "");
        else
            dw_1->stopEditing();
    }
}

void DocumentWindow::load(int row)
{
    if (zt == Mode::New)
        return;
    const Row header = dw_1->sheet().row(row);
    old_lsh = noteOf(m_kind.rules, header);
    m_rowInHand = dw_1->sheet().keyOf(row);
    m_host.ckdh = old_lsh->lsh;
    khcode = header["khcode"].text();

    // Whatever becomes of the reading, no other note's lines may stay under this row.
    dw_2->clear();
    setState(dw_2->retrieve(old_lsh->lines()) ? header["zt"] : Value());
    if (m_kind.locks.afterLoading)
        m_kind.locks.afterLoading(*this, header);
}

/// Empty while a refused code is cleared from the cell, though the lines still belong to `khcode`.
QString DocumentWindow::partnerInHeader() const
{
    const auto row = dw_1->highlightedRow();
    return row ? dw_1->sheet().value(*row, "khcode").text() : QString();
}

void DocumentWindow::offerPartners(const QString& typed)
{
    const Partner& partner = m_kind.rules.partner;
    const auto offeredTo = m_kind.partnerChoice.offeredTo;
    const Sql condition =
        allOf({partner.matching(typed), offeredTo ? offeredTo(m_host.user()) : Sql()});
    attempt(this, readFailed,
            [&] { dw_1->offer(m_host.uf_sql_free(partner.dropDown(), condition)); });
}

void DocumentWindow::partnerChanged(int row)
{
    const QString chosen = dw_1->sheet().value(row, "khcode").text();
    if (chosen != khcode && !dw_2->sheet().isEmpty() && !agreesToChangePartner()) {
        dw_1->set(row, "khcode", khcode);
        return;
    }
    khcode = chosen;
    dw_1->set(row, "khmc", "");
    attempt(this, readFailed, [&] { showPartnerName(row); });
}

/// The lines were picked from the old partner's orders, so they go with it.
bool DocumentWindow::agreesToChangePartner()
{
    if (!ask(this,
             {.text = "更换供应商将导致明细表记录清空,是否确定更换?", .buttons = m_kind.answers}))
        return false;
    dw_2->change(&Sheet::clear);
    return true;
}

void DocumentWindow::showPartnerName(int row)
{
    dw_1->set(row, "khmc", m_kind.rules.partner.nameOf(m_host.database(), khcode));
}

} // namespace warehouse
