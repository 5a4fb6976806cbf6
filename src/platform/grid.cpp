#include "platform/grid.h"

#include "platform/cell_editor.h"
#include "platform/cell_painter.h"
#include "platform/grid_model.h"
#include "platform/messages.h"

#include <QHeaderView>
#include <QPainter>

namespace warehouse {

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
    QPalette blue = headings->palette();
    blue.setColor(QPalette::Window, QColor(166, 202, 240));
    blue.setColor(QPalette::Button, QColor(166, 202, 240));
    headings->setPalette(blue);
    headings->setHighlightSections(false);
    // QTableView would move the current cell to the column whose heading is pressed.
    disconnect(headings, SIGNAL(sectionPressed(int)), this, nullptr);
    disconnect(headings, SIGNAL(sectionEntered(int)), this, nullptr);
    connect(headings, &QHeaderView::sectionClicked, this, &Grid::sortBy);

    m_editor->installEventFilter(this);
    connect(m_editor, &CellEditor::chosen, this, &Grid::acceptText);
    connect(m_editor, &CellEditor::textEdited, this,
            [this](const QString& text) { emit editChanged(currentCell(), text); });
    clear();
}

const Sheet& Grid::sheet() const
{
    return m_model->sheet();
}

void Grid::setSheet(Sheet sheet)
{
    stopEditing();
    m_model->reset([&](Sheet& shown) { shown = std::move(sheet); });
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    fitColumns();
}

void Grid::change(const std::function<void(Sheet&)>& edit)
{
    stopEditing();
    const QModelIndex current = currentIndex();
    const std::optional key =
        current.isValid() ? std::optional(sheet().keyOf(current.row())) : std::nullopt;
    const int rowsBefore = sheet().rowCount();

    m_model->reset(edit);

    if (sheet().rowCount() > rowsBefore)
        fitColumns();
    if (const auto row = key ? sheet().find(*key) : std::nullopt)
        setCurrentIndex(m_model->index(*row, current.column()));
}

void Grid::set(int row, const QString& column, const Value& value)
{
    m_model->set(row, column, value);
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
    setCurrentIndex(m_model->index(row, std::max(0, currentIndex().column())));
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
    if (m_isReadOnly || !cell.isInRow())
        return false;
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

/// By the headings and the first rows: measuring every row would take longer than reading it.
void Grid::fitColumns()
{
    constexpr int rowsMeasured = 30;
    const int character = fontMetrics().horizontalAdvance(QChar(u'字'));
    const int margins = 2 * CellPainter::padding + 4;

    for (int section = 0; section < m_model->columnCount(); ++section) {
        const Column& column = m_model->column(section);
        int width = fontMetrics().horizontalAdvance(column.heading) +
                    (column.heading.isEmpty() ? 0 : character);
        for (int row = 0; row < std::min(m_model->rowCount(), rowsMeasured); ++row) {
            const QString text = m_model->index(row, section).data().toString();
            width = std::max(width, fontMetrics().horizontalAdvance(text));
        }
        const bool isTypedIn = column.tabOrder > 0 && !column.isCheckBox;
        const bool holdsFigures = column.isTotalled && !column.isCheckBox;
        const int least = isTypedIn || holdsFigures ? 6 * character : character;
        setColumnWidth(section, std::clamp(width, least, 22 * character) + margins);
    }
}

void Grid::sortBy(int section)
{
    // The header has already turned its indicator round.
    horizontalHeader()->setSortIndicatorShown(true);
    const Qt::SortOrder order = horizontalHeader()->sortIndicatorOrder();
    if (!acceptText())
        return;
    attempt(this, {"无法排序！"}, [&] {
        change([&](Sheet& rows) { rows.sort({m_model->column(section).name}, order); });
    });
}

void Grid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (sheet().isEmpty()) {
        QPainter painter(viewport());
        painter.setPen(palette().placeholderText().color());
        painter.drawText(viewport()->rect(), Qt::AlignCenter, m_hint);
    }
}

} // namespace warehouse
