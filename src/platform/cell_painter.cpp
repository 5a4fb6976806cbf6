/*
 * Paints a grid cell in layers: background, then a check box or text, then the focus frame. The
 * colours come from the model's roles where it gives them, otherwise from the current row and the
 * brightness of the background. Painting and tool tip share the same text area, so the tip appears
 * when the text is wider than the space it is drawn in.
 */
#include "platform/cell_painter.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace warehouse {
namespace {

constexpr QColor currentRowTint(255, 240, 180);

QRect textArea(const QRect& cell)
{
    return cell.adjusted(CellPainter::padding, 0, -CellPainter::padding, 0);
}

QColor inkOn(const QColor& background)
{
    // The current row's tint has a grey value of 235, so its text is black; below 128 it turns
    // white.
    return qGray(background.rgb()) < 128 ? Qt::white : Qt::black;
}

/// A sign that stands alone, such as the "×" that removes a line, would be a mere speck.
QFont fontFor(const QString& text, QFont font)
{
    // The font must be sized in points, as pointSizeF gives -1 for one sized in pixels. A 10 point
    // sign becomes 15 points.
    if (text.size() == 1 && text.front().isSymbol()) {
        font.setPointSizeF(font.pointSizeF() * 1.5);
        font.setBold(true);
    }
    return font;
}

} // namespace

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& cell) const
{
    // Without a current cell the index has row -1, which no cell matches, so no row is tinted.
    const bool isCurrentRow = cell.row() == m_view->currentIndex().row();
    auto background = cell.data(Qt::BackgroundRole).value<QColor>();
    if (!background.isValid())
        background = isCurrentRow ? currentRowTint : Qt::white;
    else if (isCurrentRow)
        background = background.darker(125);
    const auto ink = cell.data(Qt::ForegroundRole).value<QColor>();

    // The painter is shared by the cells, so font and pen must not carry over to the next one.
    painter->save();
    painter->fillRect(option.rect, background);
    if (const QVariant tick = cell.data(Qt::CheckStateRole); tick.isValid()) {
        paintCheckBox(painter, option.rect, tick.toInt() == Qt::Checked);
    } else {
        const QRect area = textArea(option.rect);
        const QString text = cell.data().toString();
        painter->setFont(fontFor(text, option.font));
        painter->setPen(ink.isValid() ? ink : inkOn(background));
        painter->drawText(area, cell.data(Qt::TextAlignmentRole).toInt() | Qt::TextSingleLine,
                          option.fontMetrics.elidedText(text, Qt::ElideRight, area.width()));
    }
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        painter->setPen(option.palette.highlight().color());
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height; without
        // the cut it would run into the next cells.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

void CellPainter::paintCheckBox(QPainter* painter, const QRect& area, bool isTicked) const
{
    const int side = m_view->style()->pixelMetric(QStyle::PM_IndicatorWidth);
    QStyleOptionButton box;
    box.palette = m_view->palette();
    box.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {side, side}, area);
    box.state = QStyle::State_Enabled | (isTicked ? QStyle::State_On : QStyle::State_Off);
    m_view->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
}

bool CellPainter::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                            const QStyleOptionViewItem& option, const QModelIndex& cell)
{
    const QString text = cell.data().toString();
    const bool isElided =
        option.fontMetrics.horizontalAdvance(text) > textArea(option.rect).width();
    // An empty text hides a tip left from another cell. The paragraph tag makes the tip rich text,
    // which wraps when long, and escaping keeps a "<" in the cell literal.
    QToolTip::showText(event->globalPos(),
                       isElided ? "<p>" + text.toHtmlEscaped() + "</p>" : QString(), view);
    return isElided;
}

} // namespace warehouse
