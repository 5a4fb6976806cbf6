// The part of Grid that the keyboard drives.
#include "platform/cell_editor.h"
#include "platform/grid.h"
#include "platform/grid_model.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>

namespace warehouse {

// Serves the keys that arrive while no cell is open. With one open the editor has the keyboard,
// and eventFilter hands its keys to the same handleKey. What handleKey declines goes on to
// keyPressEvent.
bool Grid::event(QEvent* event)
{
    // Ahead of QWidget, which would take Tab to the next control.
    if (event->type() == QEvent::KeyPress && !isEditing() &&
        handleKey(static_cast<QKeyEvent&>(*event)))
        return true;
    return QTableView::event(event);
}

// True means the key is used up, even where a refused text kept the keyboard in its cell; false
// lets the editor or the base class have it.
bool Grid::handleKey(const QKeyEvent& key)
{
    const bool shift = key.modifiers().testFlag(Qt::ShiftModifier);
    const bool control = key.modifiers().testFlag(Qt::ControlModifier);
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!control)
            goToNextEnterable(key.key() == Qt::Key_Tab && !shift);
        return !control;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        goToNextEnterable(!shift);
        return true;
    case Qt::Key_F6:
        if (acceptText())
            leave(!shift);
        return true;
    case Qt::Key_Escape:
        // Reverting leaves the cell open, so the key counts as used. With no cell open, Esc passes
        // on to whatever is around the grid, such as a dialog.
        if (isEditing())
            m_editor->revert();
        return isEditing();
    case Qt::Key_Insert:
        // With a modifier the key is left alone, since Shift+Insert is a paste.
        if (key.modifiers() == Qt::NoModifier && acceptText())
            emit insertPressed();
        return key.modifiers() == Qt::NoModifier;
    case Qt::Key_Delete:
        // The row is looked up after acceptText, whose itemChanged handlers may have moved or
        // removed rows. Without Ctrl the key stays an ordinary erasing key.
        if (control && acceptText() && highlightedRow())
            emit deletePressed(*highlightedRow());
        return control;
    case Qt::Key_Space:
        // In an open cell a space is text.
        if (isEditing() || !highlightedRow())
            return false;
        click(currentIndex());
        return true;
    default:
        return handleArrowKey(key);
    }
}

bool Grid::handleArrowKey(const QKeyEvent& key)
{
    // Both are -1 when there is no current cell. Down then asks for row 0 and section -1, which
    // goTo clamps to the first cell.
    const int row = currentIndex().row();
    const int section = currentIndex().column();
    // At least one row, even if the viewport is lower than a row. A height of 410 with rows of 20
    // gives 20.
    const int page = std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize());
    // In a text, the sideways keys leave the cell only from its edge.
    const auto leavesTextAt = [&](qsizetype edge) {
        // In "abc" Left leaves at position 0 and Right at 3. With a selection or a modifier the
        // key stays with the text.
        return !isEditing() || (key.modifiers() == Qt::NoModifier && !m_editor->hasSelectedText() &&
                                m_editor->cursorPosition() == edge);
    };
    // Gives back the condition, not whether the cell was left: a text that is refused still uses
    // up the key, so the editor does not act on it as well.
    const auto goIf = [&](bool condition, int toRow, int toSection) {
        if (condition && acceptText())
            goTo(toRow, toSection);
        return condition;
    };

    switch (key.key()) {
    case Qt::Key_Up:
        return goIf(true, row - 1, section);
    case Qt::Key_Down:
        return goIf(true, row + 1, section);
    case Qt::Key_PageUp:
        return goIf(true, row - page, section);
    case Qt::Key_PageDown:
        return goIf(true, row + page, section);
    case Qt::Key_Left:
        return goIf(leavesTextAt(0), row, section - 1);
    case Qt::Key_Right:
        return goIf(leavesTextAt(m_editor->text().size()), row, section + 1);
    case Qt::Key_Home:
        // In an open cell Home and End move within the text.
        return goIf(!isEditing(), row, 0);
    case Qt::Key_End:
        return goIf(!isEditing(), row, m_model->columnCount() - 1);
    default:
        return false;
    }
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) { // also from a cell that cannot be entered
        // Copies the text as displayed, not the stored value.
        if (currentIndex().isValid())
            QGuiApplication::clipboard()->setText(currentIndex().data().toString());
        return;
    }
    // Ctrl with a letter yields a control character or no text, so shortcuts do not count as
    // typing.
    const bool types = !event->text().isEmpty() && event->text().front().isPrint();
    const bool edits = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
                       event->key() == Qt::Key_F4 || event->matches(QKeySequence::Paste);
    // A key that opened no cell stays unaccepted and travels on to the parent widget.
    event->setAccepted((types || edits) && typeIntoClosedCell(event));
}

void Grid::inputMethodEvent(QInputMethodEvent* event)
{
    // Composition counts from its first preedit text, so the cell opens before anything is
    // committed. An empty event opens nothing.
    const bool types = !event->commitString().isEmpty() || !event->preeditString().isEmpty();
    event->setAccepted(types && typeIntoClosedCell(event));
}

QVariant Grid::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Keeps the input method active over a closed cell, so that composing can start there. Check
    // boxes are left out because openEditor never opens one.
    if (query == Qt::ImEnabled)
        return canEnter(currentCell()) && !m_model->column(currentIndex().column()).isCheckBox;
    return QTableView::inputMethodQuery(query);
}

/// Sorting, for one, leaves the current cell closed; the first keystroke opens it again.
bool Grid::typeIntoClosedCell(QEvent* typing)
{
    // A key that an open editor ignored may come up to the grid; sending it back would go round in
    // a circle.
    if (isEditing())
        return false;
    // Opening can fail, as when the drop-down cannot be read, hence the second look at isEditing.
    openEditor();
    return isEditing() && QCoreApplication::sendEvent(m_editor, typing);
}

void Grid::goTo(int row, int section)
{
    // Without rows the upper bound below would be -1, which std::clamp does not allow.
    if (sheet().isEmpty())
        return;
    const QModelIndex target = m_model->index(std::clamp(row, 0, sheet().rowCount() - 1),
                                              std::clamp(section, 0, m_model->columnCount() - 1));
    // Must be compared before moveTo changes the current index. The cell is open by the time
    // rowEntered goes out.
    const bool isOtherRow = target.row() != currentIndex().row();
    moveTo(target);
    if (isOtherRow)
        emit rowEntered(target.row());
}

std::vector<int> Grid::enterableSections(int row, bool forward) const
{
    std::vector<int> sections;
    for (int section = 0; section < m_model->columnCount(); ++section) {
        if (canEnter({row, m_model->column(section).name}))
            sections.push_back(section);
    }
    // Equal tab orders keep their left-to-right place: orders 20, 10, 10 give sections 1, 2, 0,
    // and backward 0, 2, 1.
    std::ranges::stable_sort(sections, {},
                             [&](int section) { return tabOrderOf(m_model->column(section)); });
    if (!forward)
        std::ranges::reverse(sections);
    return sections;
}

/// Past the last enterable cell the keyboard stays where it is: a Space on the control after the
/// grid could throw the note away. F6 leaves.
void Grid::goToNextEnterable(bool forward)
{
    if (!acceptText())
        return;

    const int first = highlightedRow().value_or(0);
    for (int row = first; row >= 0 && row < sheet().rowCount(); row += forward ? 1 : -1) {
        const std::vector<int> sections = enterableSections(row, forward);
        auto next = sections.begin();
        // Only the starting row continues from the current section. With sections 1, 2, 0, Tab
        // goes from 2 to 0, then to section 1 of the next row. From a cell that cannot be entered
        // it takes the row's first.
        if (const auto current = std::ranges::find(sections, currentIndex().column());
            row == first && current != sections.end())
            next = current + 1;
        if (next != sections.end()) {
            goTo(row, *next);
            return;
        }
        if (m_tabStaysInRow || m_isReadOnly)
            break;
    }
}

void Grid::leave(bool forward)
{
    // Hands the keyboard from the editor back to the grid and drops unaccepted text, so callers
    // accept it first.
    stopEditing();
    focusNextPrevChild(forward);
}

void Grid::focusInEvent(QFocusEvent* event)
{
    // Not QTableView's, which would make the first row current behind the window's back.
    QAbstractScrollArea::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
    viewport()->update();

    const bool forward = event->reason() == Qt::TabFocusReason;
    // Tab enters at the row's first enterable cell, Shift+Tab at its last.
    if ((forward || event->reason() == Qt::BacktabFocusReason) && highlightedRow()) {
        const std::vector<int> sections = enterableSections(*highlightedRow(), forward);
        if (!sections.empty())
            goTo(*highlightedRow(), sections.front());
    } else if (event->reason() != Qt::MouseFocusReason) { // the click opens its own cell
        // When stopEditing sends the focus here the editor is not hidden yet, so the cell being
        // closed is not opened again.
        reopenIfKeyed();
    }
}

} // namespace warehouse
