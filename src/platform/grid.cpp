/*
 * Shows a sheet as a table, with one text box laid over the cell being keyed. Whole sheets come in
 * through setSheet, edits of the rows through change and single values through set. The first two
 * stop editing and reset the model, which loses the current cell; change finds it again by the
 * row's key, showAsStored by its id. Cells are addressed by row and column name, and indexOf turns
 * the name into the view's section. Columns are fitted to a sample of rows and then only widen
 * until the next sheet, unless the user has dragged them.
 */
#include "platform/grid.h"

#include "platform/cell_editor.h"
#include "platform/cell_painter.h"
#include "platform/grid_model.h"
#include "platform/messages.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace warehouse {
namespace {

/// Measuring every row would take longer than reading it.
constexpr int rowsMeasured = 30;

} // namespace

Grid::Grid(const QString& name, SheetDefinition definition, Database& database, QWidget* parent)
    : QTableView(parent), m_database(database),
      m_model(new GridModel(Sheet(std::move(definition)), this)),
      m_editor(new CellEditor(viewport()))
{
    setObjectName(name);
    setModel(m_model);
    setItemDelegate(new CellPainter(this));
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(ScrollPerPixel);

    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
    QHeaderView* headings = horizontalHeader();
    headings->setStyleSheet("QHeaderView, QHeaderView::section { background: rgb(166, 202, 240) }"
                            "QHeaderView::section { padding: 4px 0; border: solid gray;"
                            " border-width: 0 1px 1px 0 }");
    headings->setHighlightSections(false);
    // QTableView would move the current cell to the column whose heading is pressed.
    disconnect(headings, SIGNAL(sectionPressed(int)), this, nullptr);
    disconnect(headings, SIGNAL(sectionEntered(int)), this, nullptr);
    connect(headings, &QHeaderView::sectionClicked, this, &Grid::sortBy);
    connect(headings, &QHeaderView::sectionResized, this, [this](int section) {
        // Fitting a column sends this signal too. Only a resize from outside fitColumn counts as
        // the user's and fixes the width.
        if (!m_isFitting)
            m_draggedColumns.insert(m_model->column(section).name);
    });

    m_editor->installEventFilter(this);
    m_followingFocus = connect(qApp, &QApplication::focusChanged, this, &Grid::focusMoved);
    connect(m_editor, &CellEditor::chosen, this, &Grid::acceptText);
    connect(m_editor, &CellEditor::textEdited, this,
            [this](const QString& text) { emit editChanged(currentCell(), text); });
    // Sends the empty sheet through setSheet, so the columns have their widths before anything is
    // read.
    clear();
}

Grid::~Grid()
{
    disconnect(m_followingFocus); // the focus moves while the widgets go
}

const Sheet& Grid::sheet() const
{
    return m_model->sheet();
}

void Grid::setSheet(Sheet sheet)
{
    // The box lies on a cell of the old sheet and must be let go before the reset takes that cell
    // away.
    stopEditing();
    m_model->reset([&](Sheet& shown) { shown = std::move(sheet); });
    horizontalHeader()->setSortIndicatorShown(false);
    // With no section named, the next click on a heading starts a new sort instead of reversing
    // the last one.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    fitColumns();
    scrollToTop();
}

void Grid::showAsStored(Sheet stored)
{
    // Place and id are read first, because setSheet loses the current cell.
    const Cell place = currentCell();
    const Value key =
        place.isInRow() && sheet().hasColumn("id") ? sheet().value(place.row, "id") : Value();
    setSheet(std::move(stored));
    if (!place.isInRow() || sheet().isEmpty())
        return;
    // The row number is the fallback when there is no id or it is not found again: row 7 in a
    // sheet that comes back with 5 rows becomes row 4.
    int row = std::min(place.row, sheet().rowCount() - 1);
    for (int other = 0; !key.isNull() && other < sheet().rowCount(); ++other) {
        if (sheet().value(other, "id") == key)
            row = other;
    }
    makeCurrent(row, indexOf({row, place.column}).column());
    reopenIfKeyed();
}

void Grid::change(const std::function<void(Sheet&)>& edit)
{
    stopEditing();
    // After the reset this index no longer leads to any data, but its row and column numbers can
    // still be read, and only those are used below.
    const QModelIndex current = currentIndex();
    const std::optional key =
        current.isValid() ? std::optional(sheet().keyOf(current.row())) : std::nullopt;
    const int rowsBefore = sheet().rowCount();

    m_model->reset(edit);

    // Rows from the old count onwards are taken as the new ones: 5 rows added to 50 means
    // measuring rows 50 to 54.
    if (sheet().rowCount() > rowsBefore)
        widenForRows(rowsBefore, rowsMeasured);
    if (const auto row = key ? sheet().find(*key) : std::nullopt)
        makeCurrent(*row, current.column());
    else if (key && !sheet().isEmpty()) // its row is gone: the neighbour takes its place
        makeCurrent(std::min(current.row(), sheet().rowCount() - 1), current.column());
    reopenIfKeyed();
}

void Grid::set(int row, const QString& column, const Value& value)
{
    // This changes the value without change() and its reset, so a box that is open on another cell
    // keeps what is being typed.
    m_model->set(row, column, value);
    widenFor(indexOf({row, column}));
    // The box covers the cell and would go on showing the old value.
    if (isEditing() && currentIndex() == indexOf({row, column}))
        showContentInEditor();
}

void Grid::clear()
{
    setSheet(Sheet(sheet().definition()));
}

bool Grid::retrieve(const Sql& condition)
{
    return attempt(this, readFailed, [&] {
        // Reads into a sheet of its own. If reading throws, setSheet is not reached and the rows
        // shown so far stay.
        Sheet found(sheet().definition());
        found.retrieve(m_database, condition);
        setSheet(std::move(found));
    });
}

std::optional<int> Grid::highlightedRow() const
{
    return currentIndex().isValid() ? std::optional(currentIndex().row()) : std::nullopt;
}

void Grid::highlight(int row)
{
    stopEditing();
    // Without a current cell the column is -1, and the first one is used.
    makeCurrent(row, std::max(0, currentIndex().column()));
    reopenIfKeyed();
}

void Grid::unhighlight()
{
    stopEditing();
    setCurrentIndex({});
    viewport()->update();
}

/// Scrolls to the row but not sideways, away from the columns that the user is looking at.
void Grid::makeCurrent(int row, int section)
{
    const int sideways = horizontalScrollBar()->value();
    setCurrentIndex(m_model->index(row, section));
    horizontalScrollBar()->setValue(sideways);
    // The whole current row is tinted, but a move of the current cell need not repaint the rest of
    // the old and new rows.
    viewport()->update();
}

void Grid::setReadOnly(bool readOnly)
{
    m_isReadOnly = readOnly;
    if (readOnly)
        stopEditing();
}

void Grid::setColumnTabOrder(const QString& column, int order)
{
    m_tabOrders[column] = order;
    // The column being keyed may just have been closed.
    if (!canEnter(currentCell()))
        stopEditing();
}

void Grid::setHint(const QString& hint)
{
    m_hint = hint;
    viewport()->update();
}

int Grid::tabOrderOf(const Column& column) const
{
    return m_tabOrders.value(column.name, column.tabOrder);
}

bool Grid::canEnter(const Cell& cell) const
{
    if (m_isReadOnly || !cell.isInRow() || cell.row >= sheet().rowCount())
        return false;
    // The row has been checked by now, so isOpen below can be given the row itself. A column
    // without isOpen is open in every row, provided it is shown and its tab order is above 0.
    const Column& column = sheet().columns()[sheet().indexOf(cell.column)];
    return column.isShown && tabOrderOf(column) > 0 &&
           (!column.isOpen || column.isOpen(sheet().row(cell.row)));
}

QModelIndex Grid::indexOf(const Cell& cell) const
{
    return m_model->index(cell.row, m_model->sectionOf(cell.column));
}

Cell Grid::cellAt(const QModelIndex& index) const
{
    return m_model->isData(index) ? Cell{index.row(), m_model->column(index.column()).name}
                                  : Cell{};
}

/// To the headings, the first rows and the totals.
void Grid::fitColumns()
{
    const QString roomToType(6, u'字');
    for (int section = 0; section < m_model->columnCount(); ++section) {
        const Column& column = m_model->column(section);
        const QString besideSortArrow = column.heading + u'字';
        // Goes by the definition's tab order, so setColumnTabOrder does not affect the width.
        const bool isTypedIn = column.tabOrder > 0 && !column.isCheckBox;
        fitColumn(section,
                  std::max(widthFor(besideSortArrow), isTypedIn ? widthFor(roomToType) : 0));
    }
    // Must follow the loop: the loop may make a column narrower than the last sheet left it,
    // whereas this step only widens.
    widenForRows(0, rowsMeasured);
}

/// Unless the user has dragged the column's edge: that width stays as long as the window.
void Grid::fitColumn(int section, int width)
{
    if (m_draggedColumns.contains(m_model->column(section).name))
        return;
    // setColumnWidth sends sectionResized, and without the flag the column would be entered as
    // dragged and never fitted again.
    const QScopedValueRollback fitting(m_isFitting, true);
    setColumnWidth(section, width);
}

int Grid::widthFor(const QString& text) const
{
    const int widest = 22 * fontMetrics().horizontalAdvance(QChar(u'字'));
    // Long texts are capped at 22 full-width characters. If one is 12 pixels wide, the widest
    // column is 264 + 10 + 4 = 278.
    return std::min(fontMetrics().horizontalAdvance(text), widest) + 2 * CellPainter::padding + 4;
}

void Grid::widenFor(const QModelIndex& index)
{
    // The model gives an invalid index for a row or column that it does not have.
    if (!index.isValid())
        return;
    if (const int width = widthFor(index.data().toString()); width > columnWidth(index.column()))
        fitColumn(index.column(), width);
}

/// And for the totals, which have grown with them.
void Grid::widenForRows(int first, int count)
{
    for (int section = 0; section < m_model->columnCount(); ++section) {
        for (int row = first; row < std::min(first + count, sheet().rowCount()); ++row)
            widenFor(m_model->index(row, section));
        // The totals stand one row below the last line, at the index equal to the row count.
        widenFor(m_model->index(sheet().rowCount(), section));
    }
}

void Grid::sortBy(int section)
{
    // The header has already turned its indicator round.
    const Qt::SortOrder order = horizontalHeader()->sortIndicatorOrder();
    // Text still being keyed is stored first, so that it is sorted with the rest; if it is
    // refused, nothing is sorted. Going through change keeps the same row current wherever it ends
    // up.
    const bool isSorted =
        acceptText() && attempt(this, {"无法排序！"}, [&] {
            change([&](Sheet& rows) { rows.sort({m_model->column(section).name}, order); });
        });
    // The arrow has turned even if the sort did not take place, so it is hidden then.
    horizontalHeader()->setSortIndicatorShown(isSorted);
}

void Grid::paintEvent(QPaintEvent* event)
{
    // The table is painted first, so that the hint and the frame lie on top of it.
    QTableView::paintEvent(event);
    QPainter painter(viewport());
    if (sheet().isEmpty()) {
        painter.setPen(palette().placeholderText().color());
        painter.drawText(viewport()->rect(), Qt::AlignCenter, m_hint);
    }
    if (hasFocus() && !currentIndex().isValid()) { // the current cell shows it otherwise
        painter.setPen(QPen(palette().highlight().color(), 2));
        // A pen two pixels wide spreads one to each side of its line, so the inset keeps the frame
        // inside the viewport.
        painter.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
    }
}

} // namespace warehouse
