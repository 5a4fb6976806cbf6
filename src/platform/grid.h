// The data-entry grid.
#pragma once

#include "data/sheet.h"

#include <QTableView>

namespace warehouse {

class CellEditor;
class GridModel;

/// Where something happened in a grid. The empty area and the totals row are no row.
struct Cell {
    int row = -1;
    QString column;

    bool isInRow() const { return row >= 0; }
};

/// `ue_sortdw`: shows a sheet and lets the user key its enterable cells.
///
/// The current row is the highlighted one. An enterable cell is open for typing from the moment it
/// is current, and stays open through a sort, a removed line or a visit to another tab; Tab and
/// Enter go on to the next but never out of the grid, the arrow keys to the neighbour, Esc takes
/// back what was typed, F4 opens a drop-down, Space is a click, Ctrl+C copies any cell, and F6
/// leaves the grid. A click on a heading sorts; a width that the user drags stays as long as the
/// grid.
class Grid final : public QTableView {
    Q_OBJECT

public:
    /// The database is read only to fill a drop-down that is being entered.
    Grid(const QString& name, SheetDefinition definition, Database& database, QWidget* parent);
    ~Grid() override;

    const Sheet& sheet() const;
    /// Shows other rows, none of them highlighted. What was being typed is dropped.
    void setSheet(Sheet sheet);
    /// Shows the same rows as they were stored. The current cell stays on the row with the same key
    /// `id`, or, on a row that had none, at the same place.
    void showAsStored(Sheet stored);
    /// Lets `edit` add, change, remove or sort rows. The highlight stays on its row.
    void change(const std::function<void(Sheet&)>& edit);
    void set(int row, const QString& column, const Value& value);
    void clear();
    /// Fills the grid with the rows that meet `condition`, or reports the failure and gives false.
    bool retrieve(const Sql& condition);

    std::optional<int> highlightedRow() const;
    void highlight(int row);
    /// Leaves no row highlighted.
    void unhighlight();
    /// Puts the keyboard into a cell.
    void enter(const Cell& cell);
    /// Stores what is being typed. If the column refuses it, says why and gives false; the old
    /// value then stays.
    bool acceptText();
    /// Drops what is being typed and closes the cell.
    void stopEditing();
    /// Opens the list of the freely typed cell that is being keyed.
    void offer(Choices choices);

    bool isReadOnly() const { return m_isReadOnly; }
    void setReadOnly(bool readOnly);
    /// Overrides a column's tab order; with 0 it cannot be entered.
    void setColumnTabOrder(const QString& column, int order);
    /// Keeps Tab and Enter from going on to another row.
    void keepTabInRow() { m_tabStaysInRow = true; }
    /// Stands in the grid while it has no rows.
    void setHint(const QString& hint);

    bool canEnter(const Cell& cell) const;
    /// Invalid for a column that is not shown.
    QModelIndex indexOf(const Cell& cell) const;

signals:
    void cellClicked(const warehouse::Cell& cell);
    void cellDoubleClicked(const warehouse::Cell& cell);
    /// The keyboard has moved the highlight to another row.
    void rowEntered(int row);
    /// A cell has been opened for typing.
    void itemFocusChanged(const warehouse::Cell& cell);
    /// The text being typed has changed.
    void editChanged(const warehouse::Cell& cell, const QString& text);
    /// The user has given a cell another value.
    void itemChanged(const warehouse::Cell& cell);
    /// The Insert key.
    void insertPressed();
    /// Ctrl+Delete on a row.
    void deletePressed(int row);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* /*event*/) override {} // dragging selects nothing
    void mouseReleaseEvent(QMouseEvent* /*event*/) override {}
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    Cell cellAt(const QModelIndex& index) const;
    Cell currentCell() const { return cellAt(currentIndex()); }
    int tabOrderOf(const Column& column) const;
    void makeCurrent(int row, int section);
    void fitColumns();
    void fitColumn(int section, int width);
    int widthFor(const QString& text) const;
    void widenFor(const QModelIndex& index);
    void widenForRows(int first, int count);
    void sortBy(int section);

    // grid_editing.cpp
    bool isEditing() const;
    void reopenIfKeyed();
    void moveTo(const QModelIndex& index);
    void openEditor();
    void showContentInEditor();
    void placeEditor();
    void toggle(const Cell& cell);
    void click(const QModelIndex& index);
    void editorLostFocus();
    void focusMoved(QWidget* from, QWidget* to);

    // grid_keys.cpp
    bool handleKey(const QKeyEvent& key);
    bool handleArrowKey(const QKeyEvent& key);
    bool typeIntoClosedCell(QEvent* typing);
    void goTo(int row, int section);
    void goToNextEnterable(bool forward);
    std::vector<int> enterableSections(int row, bool forward) const;
    void leave(bool forward);

    Database& m_database;
    GridModel* m_model;
    CellEditor* m_editor;
    QHash<QString, int> m_tabOrders;
    QString m_hint;
    bool m_isReadOnly = false;
    bool m_tabStaysInRow = false;
    QSet<QString> m_draggedColumns;
    bool m_isFitting = false;
    bool m_isAway = false; ///< the keyboard has gone to another window or tab from an open cell
    QMetaObject::Connection m_followingFocus;
};

} // namespace warehouse
