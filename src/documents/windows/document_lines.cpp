// The part of DocumentWindow that removes lines and has the picker add them.
#include "core/line_record.h"
#include "documents/windows/document_window.h"
#include "documents/windows/picker.h"
#include "platform/messages.h"

namespace warehouse {

// The Delete key arrives here too, as a click on deleteCell, so the one lock check covers mouse
// and keyboard.
void DocumentWindow::lineClicked(const Cell& cell)
{
    if (!cell.isInRow() || m_kind.locks.isLineLocked(*this, dw_2->sheet().row(cell.row)))
        return;

    if (cell.column == deleteCell) {
        // A view-only window could not save the removal.
        if (!isViewOnly() && ask(this, {.text = "是否确认删除此条记录",
                                        .buttons = m_kind.answers,
                                        .suggestsConsent = true}))
            dw_2->change([&](Sheet& sheet) { sheet.remove(cell.row); });
    } else if (m_kind.lineClicked) {
        m_kind.lineClicked(*this, cell);
    }

    if (dw_1->highlightedRow() && partnerInHeader().isEmpty())
        warn(this, "请先选择" + m_kind.rules.partner.word + "信息！");
}

bool DocumentWindow::canPick() const
{
    // rkzt is null while no note is in hand, so the comparison also rules out an empty window.
    return m_kind.offersPicker && !isViewOnly() && rkzt == state::open;
}

void DocumentWindow::pickIfAllowed()
{
    if (canPick())
        openPicker();
}

void DocumentWindow::openPicker()
{
    // Stores a partner code still being typed, so that the checks below see it.
    if (!acceptEdits())
        return;
    const Partner& partner = m_kind.rules.partner;
    if (partnerInHeader().isEmpty())
        return warn(this, "请先选择" + partner.word);

    bool exists = false;
    // A failed read ends here, so that it is not mistaken for an unknown partner, as exists would
    // still be false.
    if (!attempt(this, readFailed, [&] { exists = partner.existsOnce(m_host.database(), khcode); }))
        return;
    if (!exists)
        return warnOfWrongPartner();

    dw_1->stopEditing();
    dw_2->setFocus(); // where the clerk goes on when the picker has closed
    PickerDefinition offered = m_kind.sheets.picker;
    // startNote() leaves old_lsh at the previous note, so the mode is tested as well; otherwise a
    // new note would be offered candidates under the old number.
    if (PickerView& view = offered.view; view.offeredUnder && zt != Mode::New && old_lsh)
        view.candidates = allOf({view.candidates, view.offeredUnder(old_lsh->lsh)});
    auto* picker = new Picker(m_host, std::move(offered), khcode + "A", dw_2, this);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->open();
}

void DocumentWindow::warnOfWrongPartner()
{
    warn(this, m_kind.rules.partner.word + "入错，请重新选择!");
}

} // namespace warehouse
