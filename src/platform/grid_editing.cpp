// The part of Grid that opens, accepts and closes a cell, and what the mouse does.
#include "data/format.h"
#include "platform/cell_editor.h"
#include "platform/grid.h"
#include "platform/grid_model.h"
#include "platform/messages.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

namespace warehouse {
namespace {

/// Where the keyboard comes back to: a window, or one tab of a workspace.
QWidget* frameOf(QWidget* widget)
{
    while (!widget->isWindow() && widget->windowType() != Qt::SubWindow)
        widget = widget->parentWidget();
    return widget;
}

} // namespace

bool Grid::isEditing() const
{
    return !m_editor->isHidden();
}

/// After rows changed under the keyboard, typing goes on into the cell that is now current.
void Grid::reopenIfKeyed()
{
    if (hasFocus() && !isEditing())
        openEditor();
}

void Grid::enter(const Cell& cell)
{
    setFocus();
    moveTo(indexOf(cell));
}

void Grid::moveTo(const QModelIndex& index)
{
    stopEditing();
    setCurrentIndex(index);
    viewport()->update();
    openEditor();
}

void Grid::openEditor()
{
    const Cell cell = currentCell();
    if (!canEnter(cell))
        return;
    const Column& column = m_model->column(currentIndex().column());
    if (column.isCheckBox)
        return;

    Choices choices = column.codeTable;
    const auto readChoices = [&] { choices = column.dropDown->read(m_database); };
    if (column.dropDown && !column.isTypedFreely && !attempt(this, readFailed, readChoices))
        return;

    m_editor->begin(column, std::move(choices));
    showContentInEditor();
    m_editor->setGeometry(visualRect(currentIndex()));
    m_editor->show();
    m_editor->setFocus();
    emit itemFocusChanged(cell);
}

void Grid::showContentInEditor()
{
    const Column& column = m_model->column(currentIndex().column());
    const Value content = sheet().value(currentIndex().row(), column.name);
    const QString text =
        m_editor->hasList() ? currentIndex().data().toString() : formatted(content, format::date);
    m_editor->showContent({.shown = text, .stored = content});
}

void Grid::placeEditor()
{
    if (isEditing())
        m_editor->setGeometry(visualRect(currentIndex()));
}

void Grid::offer(Choices choices)
{
    if (isEditing())
        m_editor->offer(std::move(choices));
}

bool Grid::acceptText()
{
    if (!isEditing())
        return true;
    m_editor->finishComposing();
    const bool isChosen = m_editor->isChosen();
    if (!m_editor->isChanged() && !isChosen)
        return true;

    const Cell cell = currentCell();
    Value value;
    const auto read = [&] {
        const auto revert = qScopeGuard([this] { m_editor->revert(); });
        value = m_editor->value();
    };
    const QString heading = m_model->column(currentIndex().column()).heading;
    if (!attempt(this, {"“" + heading + "”输入有误！"}, read)) {
        if (window()->focusWidget() != m_editor) // a click elsewhere had taken the keyboard
            enter(cell);
        return false;
    }

    // A choice from the list is reported even where the cell held it already.
    if (value != sheet().value(cell.row, cell.column) || isChosen) {
        set(cell.row, cell.column, value);
        emit itemChanged(cell);
        widenForRows(cell.row, 1);
    }
    return true;
}

void Grid::stopEditing()
{
    if (!isEditing())
        return;
    if (window()->focusWidget() == m_editor)
        setFocus();
    m_editor->hide();
}

void Grid::editorLostFocus()
{
    // Not at once: accepting may open a message box, which Qt cannot bear while the focus moves.
    QTimer::singleShot(0, this, [this] {
        if (m_editor->isVisible() && !m_isAway && window()->focusWidget() != m_editor &&
            acceptText())
            stopEditing();
    });
}

/// Going to another window or tab, which hides this one, leaves the cell open. Coming back, the
/// keyboard goes on in it, unless a click into this window takes it elsewhere.
void Grid::focusMoved(QWidget* from, QWidget* to)
{
    const bool isAway = !to || frameOf(to) != frameOf(this);
    if (from == m_editor && isEditing() && (isAway || !m_editor->isVisible())) {
        m_isAway = true;
    } else if (m_isAway && !isAway) {
        m_isAway = false;
        if (to == m_editor)
            return;
        if (QGuiApplication::mouseButtons() != Qt::NoButton && to->underMouse())
            editorLostFocus();
        else
            m_editor->setFocus();
    }
}

void Grid::toggle(const Cell& cell)
{
    if (!canEnter(cell) || !sheet().columns()[sheet().indexOf(cell.column)].isCheckBox)
        return;
    set(cell.row, cell.column, sheet().value(cell.row, cell.column) == 1 ? 0 : 1);
    emit itemChanged(cell);
}

void Grid::click(const QModelIndex& index)
{
    if (!acceptText())
        return;
    const Cell cell = cellAt(index); // only now, as a change may have cost the row
    if (cell.isInRow()) {
        moveTo(indexOf(cell));
        toggle(cell);
    } else {
        stopEditing();
    }
    // Not if the click's handler has taken the row away.
    const Sheet::RowKey key = cell.isInRow() ? sheet().keyOf(cell.row) : Sheet::RowKey{};
    emit cellClicked(cell);
    if (isEditing() && cell.isInRow() && key == sheet().keyOf(currentIndex().row()))
        m_editor->openList();
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        click(indexAt(event->position().toPoint()));
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !acceptText())
        return;
    const Cell cell = cellAt(indexAt(event->position().toPoint()));
    toggle(cell); // the second of two quick clicks on a check box
    emit cellDoubleClicked(cell);
}

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_editor)
        return QTableView::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress: {
        scrollTo(currentIndex()); // it may have been scrolled out of sight
        const auto& key = static_cast<const QKeyEvent&>(*event);
        return m_editor->steerList(key) || handleKey(key);
    }
    case QEvent::InputMethod:
        scrollTo(currentIndex());
        return false;
    case QEvent::MouseButtonPress:
        if (!m_editor->hasList() || m_editor->isChanged())
            return false;
        click(currentIndex());
        return true;
    case QEvent::MouseButtonDblClick: // its first click may have put the editor under the mouse
        m_editor->selectAll();
        if (acceptText())
            emit cellDoubleClicked(currentCell());
        return true;
    case QEvent::FocusOut:
        editorLostFocus();
        return false;
    default:
        return false;
    }
}

void Grid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    placeEditor();
}

void Grid::updateGeometries()
{
    QTableView::updateGeometries();
    placeEditor();
}

} // namespace warehouse
