/*
 * Builds a document window from its Kind and decides which of its controls can be used. The
 * constructor makes the filters, list and buttons, then the lines grid, and only then connects
 * signals and applies the view-only limits, which need both grids. From then on the grids' signals
 * drive the window: entering a list row leads to load(), a change of khcode to partnerChanged(), a
 * click on a line to lineClicked(). Buttons are switched through enableButton(), which keeps the
 * view-only rule for them in one place.
 */
#include "documents/windows/document_window.h"

#include "core/line_record.h"
#include "documents/actions/actions.h"
#include "platform/look.h"
#include "platform/messages.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>

#include <ranges>

namespace warehouse {

DocumentWindow::DocumentWindow(Host& host, Kind kind, QString parameter, QWidget* parent)
    : QWidget(parent), m_host(host), m_kind(std::move(kind)), is_type(std::move(parameter))
{
    setUpWindow(this, m_kind.name, m_kind.title, m_kind.designSize);
    m_normalSize = size();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeFrame());
    layout->addWidget(dw_2 = new Grid("dw_2", m_kind.sheets.lines, host.database(), this), 1);
    setTabOrder(dw_1, dw_2);

    connectGrids();
    if (isViewOnly())
        keepToViewing();
    tidyTable(host.database(), m_kind.rules);
    // The window opens even if this read fails; the filter then just gets no proposed date.
    attempt(this, readFailed,
            [&] { m_filters->setLastDate(proposedLastDate(host.database(), m_kind.rules)); });
}

QWidget* DocumentWindow::makeFrame()
{
    auto* gb_1 = new QGroupBox(m_kind.frame, this);
    gb_1->setObjectName("gb_1");

    const Rules& rules = m_kind.rules;
    m_filters = new QueryPanel(m_host, rules.table, rules.partner, m_kind.filters, gb_1);
    dw_1 = new Grid("dw_1", m_kind.sheets.list, m_host.database(), gb_1);
    dw_1->keepTabInRow();

    auto* layout = new QHBoxLayout(gb_1);
    layout->addWidget(m_filters);
    layout->addWidget(dw_1, 1);
    for (const auto& column : m_kind.buttons)
        layout->addLayout(makeButtonColumn(column, gb_1));
    return gb_1;
}

QLayout* DocumentWindow::makeButtonColumn(const std::vector<Button>& column, QWidget* frame)
{
    auto* layout = new QVBoxLayout;
    for (const Button& described : column) {
        // The slot holds a reference into m_kind.buttons, which stays valid because m_kind is a
        // const member of the window.
        QPushButton* made = makeButton(described.name, described.caption, frame,
                                       [this, &described] { described.action(*this); });
        layout->addWidget(made);
        if (described.isHidden)
            made->hide();
        // Looks the button up by name among the window's children, so it can run only once the
        // button is made under the frame.
        enableButton(described.name, described.startsEnabled);
    }
    layout->addStretch();
    return layout;
}

void DocumentWindow::connectGrids()
{
    const auto isPartner = [](const Cell& cell) { return cell.column == u"khcode"; };
    connect(m_filters, &QueryPanel::queryRequested, this, &DocumentWindow::query);

    connect(dw_1, &Grid::cellClicked, this, &DocumentWindow::listClicked);
    connect(dw_1, &Grid::rowEntered, this, &DocumentWindow::load);
    connect(dw_1, &Grid::itemFocusChanged, this, [=, this](const Cell& cell) {
        // Without narrowsOnEntry an empty text is passed, so that the code already in the cell
        // does not narrow the offer.
        if (isPartner(cell))
            offerPartners(m_kind.partnerChoice.narrowsOnEntry ? partnerInHeader() : QString());
    });
    connect(dw_1, &Grid::editChanged, this, [=, this](const Cell& cell, const QString& typed) {
        if (isPartner(cell))
            offerPartners(typed);
    });
    connect(dw_1, &Grid::itemChanged, this, [=, this](const Cell& cell) {
        if (isPartner(cell))
            partnerChanged(cell.row);
    });
    connect(dw_1, &Grid::insertPressed, this, &DocumentWindow::pickIfAllowed);

    connect(dw_2, &Grid::cellClicked, this, &DocumentWindow::lineClicked);
    connect(dw_2, &Grid::deletePressed, this, [this](int row) { lineClicked({row, deleteCell}); });
    connect(dw_2, &Grid::insertPressed, this, &DocumentWindow::pickIfAllowed);
    connect(dw_2, &Grid::cellDoubleClicked, this, [this](const Cell& cell) {
        // A click on deleteCell already asks about removal, so a double-click there must not open
        // the picker as well.
        if (cell.column != deleteCell)
            pickIfAllowed();
    });
}

bool DocumentWindow::event(QEvent* event)
{
    const bool isActivated =
        event->type() == QEvent::WindowActivate || event->type() == QEvent::Show;
    // Only a visible window makes its list the host's dw_test; with several open, the last one
    // activated or shown holds it.
    if (isActivated && isVisible())
        m_host.dw_test = dw_1;
    return QWidget::event(event);
}

// The kind must have a button of this role; of several, the first in column order is taken.
const Button& DocumentWindow::button(Button::Role role) const
{
    auto all = m_kind.buttons | std::views::join;
    return *std::ranges::find(all, role, &Button::role);
}

void DocumentWindow::enableButton(const QString& name, bool enabled)
{
    auto all = m_kind.buttons | std::views::join;
    // In a view-only window, enabling a button whose worksWhenViewing is false leaves it disabled,
    // so callers need not test for viewing.
    const bool isAllowed =
        !isViewOnly() || std::ranges::find(all, name, &Button::name)->worksWhenViewing;
    findChild<QPushButton*>(name)->setEnabled(enabled && isAllowed);
}

/// Nothing is saved here: only a cell that a button which works here stores, as an audit does its
/// remark, can be entered.
void DocumentWindow::keepToViewing()
{
    auto all = m_kind.buttons | std::views::join;
    for (const Column& column : dw_1->sheet().columns()) {
        const auto storesIt = [&](const Button& button) {
            return button.worksWhenViewing && button.stores == column.name;
        };
        if (std::ranges::none_of(all, storesIt))
            dw_1->setColumnTabOrder(column.name, 0);
    }
    dw_2->setReadOnly(true);
}

void DocumentWindow::allowChanges(bool allowed)
{
    // With allowed true in a view-only window this gives !true || true, so the lines stay
    // read-only.
    dw_2->setReadOnly(!allowed || isViewOnly());
    enableButton(button(Button::Role::Delete).name, allowed);
}

bool DocumentWindow::acceptEdits()
{
    return dw_1->acceptText() && dw_2->acceptText();
}

std::optional<Row> DocumentWindow::selectedNote() const
{
    const auto row = dw_1->highlightedRow();
    if (!row || dw_1->sheet().value(*row, "lsh").isBlank())
        return std::nullopt;
    return dw_1->sheet().row(*row);
}

std::optional<Report> DocumentWindow::reportOfShownNote()
{
    if (!old_lsh || !acceptEdits())
        return std::nullopt;
    // The report is retrieved from the database, so pending changes have to be saved first.
    if (dw_2->sheet().hasPendingChanges()) {
        warn(this, "打印前请保存数据");
        return std::nullopt;
    }
    Report dw_3(m_kind.sheets.print);
    attempt(this, readFailed,
            [&] { dw_3.retrieve(m_host.database(), old_lsh->lines(), &dw_2->sheet()); });
    // An empty sheet, as after a read that found no lines, gives no report.
    return dw_3.sheet().isEmpty() ? std::nullopt : std::optional(std::move(dw_3));
}

} // namespace warehouse
