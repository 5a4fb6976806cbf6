// Draws the cells of a grid.
#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

namespace warehouse {

/// Tints the view's current row without hiding the colours that mean something, frames its current
/// cell, centres check boxes, and shows in a tool tip what a cell has no room for.
class CellPainter final : public QStyledItemDelegate {
public:
    explicit CellPainter(QTableView* view) : QStyledItemDelegate(view), m_view(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& cell) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& cell) override;

    /// The space kept clear on either side of a text.
    static constexpr int padding = 5;

private:
    void paintCheckBox(QPainter* painter, const QRect& area, bool isTicked) const;

    QTableView* m_view;
};

} // namespace warehouse
