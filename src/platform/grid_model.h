// A sheet's shown columns and its totals row, as Qt's views want them.
#pragma once

#include "data/sheet.h"

#include <QAbstractTableModel>

namespace warehouse {

/// Its sections are the shown columns only. The totals row, if there is one, follows the last row.
class GridModel final : public QAbstractTableModel {
public:
    GridModel(Sheet sheet, QObject* parent);

    const Sheet& sheet() const { return m_sheet; }
    /// Lets `change` do anything to the sheet, even put another in its place.
    void reset(const std::function<void(Sheet&)>& change);
    void set(int row, const QString& column, const Value& value);

    const Column& column(int section) const { return m_sheet.columns()[m_shown[section]]; }
    /// -1 for a column that is not shown.
    int sectionOf(const QString& column) const;
    /// False for the totals row and for no cell at all.
    bool isData(const QModelIndex& cell) const
    {
        return cell.isValid() && cell.row() < m_sheet.rowCount();
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& cell, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void findShownColumns();
    QString text(const QModelIndex& cell) const;
    QString totalsText(int section) const;
    QVariant background(const QModelIndex& cell) const;

    Sheet m_sheet;
    std::vector<int> m_shown;
    bool m_hasTotals = false;
};

} // namespace warehouse
