/*
 * Presents a sheet to Qt's views as a flat table of its shown columns, with a computed totals row
 * below the data. m_shown translates a view's section into the sheet's column index, and lookups
 * by section go through it. Changes enter through set, which reports the affected cells, or reset,
 * which rebuilds the translation and makes the views start afresh. When a view asks for a cell,
 * isData decides whether the answer comes from the sheet or from the totals.
 */
#include "platform/grid_model.h"

#include "data/format.h"

#include <QColor>
#include <QScopeGuard>

namespace warehouse {
namespace {

// Without a colour the variant is invalid, and the view falls back on its palette.
QVariant colour(std::optional<Rgb> rgb)
{
    return rgb ? QVariant(QColor(rgb->red, rgb->green, rgb->blue)) : QVariant();
}

Qt::Alignment alignmentOf(const Column& column)
{
    if (column.heading.isEmpty() || column.isCheckBox)
        return Qt::AlignCenter;
    // A number with a code table is not aligned as a figure.
    const bool isFigure = column.type.kind == Type::Kind::Number && column.codeTable.empty();
    return Qt::AlignVCenter | (isFigure ? Qt::AlignRight : Qt::AlignLeft);
}

} // namespace

GridModel::GridModel(Sheet sheet, QObject* parent)
    : QAbstractTableModel(parent), m_sheet(std::move(sheet))
{
    findShownColumns();
}

// With the middle one of three columns hidden, m_shown is 0, 2. A totalled column that is hidden
// brings no totals row.
void GridModel::findShownColumns()
{
    m_shown.clear();
    m_hasTotals = false;
    for (int index = 0; const Column& candidate : m_sheet.columns()) {
        if (candidate.isShown) {
            m_shown.push_back(index);
            m_hasTotals |= candidate.isTotalled;
        }
        ++index;
    }
}

void GridModel::reset(const std::function<void(Sheet&)>& change)
{
    beginResetModel();
    // Runs even if `change` throws, so the views never stay in mid-reset. The columns must be
    // found first, because endResetModel makes the views ask again.
    const auto finish = qScopeGuard([this] {
        findShownColumns();
        endResetModel();
    });
    change(m_sheet);
}

void GridModel::set(int row, const QString& column, const Value& value)
{
    // In a sheet of five rows with totals, a change in row 2 reports rows 2 to 5, the last being
    // the totals.
    m_sheet.set(row, column, value);
    // Colours, computed cells and totals may all hang on it.
    emit dataChanged(index(row, 0), index(rowCount() - 1, columnCount() - 1));
}

int GridModel::sectionOf(const QString& column) const
{
    const auto found = std::ranges::find(m_shown, m_sheet.indexOf(column));
    return found == m_shown.end() ? -1 : static_cast<int>(found - m_shown.begin());
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, hence 0 for a valid parent. An empty sheet has no totals
    // row either.
    return parent.isValid() ? 0 : m_sheet.rowCount() + (m_hasTotals && !m_sheet.isEmpty() ? 1 : 0);
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

// Needs a valid index, as column() looks up the section unchecked.
QVariant GridModel::data(const QModelIndex& cell, int role) const
{
    const Column& shown = column(cell.column());
    // In the totals row a check box column is treated as text, so no box is drawn there.
    const bool isCheckBox = shown.isCheckBox && isData(cell);
    switch (role) {
    case Qt::DisplayRole:
        return isCheckBox ? QVariant() : text(cell);
    case Qt::CheckStateRole:
        if (!isCheckBox)
            return {};
        return m_sheet.value(cell.row(), shown.name) == 1 ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return alignmentOf(shown).toInt();
    case Qt::ForegroundRole:
        return colour(shown.ink);
    case Qt::BackgroundRole:
        return background(cell);
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columnCount())
        return column(section).heading;
    return {};
}

QString GridModel::text(const QModelIndex& cell) const
{
    try {
        return isData(cell) ? m_sheet.text(cell.row(), m_shown[cell.column()])
                            : totalsText(cell.column());
    } catch (const Failure& tooLarge) { // a computed cell; painting cannot stop for a message
        return tooLarge.reason();
    }
}

QString GridModel::totalsText(int section) const
{
    if (column(section).isTotalled)
        return formatted(m_sheet.total(m_shown[section]), column(section).format);
    // The label stands directly left of a total. If sections 1 and 3 of four are totalled, it
    // appears in 0 and 2.
    const bool precedesTotal = section + 1 < columnCount() && column(section + 1).isTotalled;
    return precedesTotal ? m_sheet.definition().totalsLabel : QString();
}

QVariant GridModel::background(const QModelIndex& cell) const
{
    // A colouring rule takes a sheet row, which the totals row does not have.
    if (!isData(cell))
        return QColor(236, 236, 232);
    const Column::Colouring& rule = column(cell.column()).background;
    return rule ? colour(rule(m_sheet.row(cell.row()))) : QVariant();
}

} // namespace warehouse
