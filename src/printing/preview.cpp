/*
 * Shows the pages of a report in one scrolling column, with a ruler along the top and the left
 * edge. The paper's width and the viewport's decide the zoom, from which follow the page size, the
 * scroll ranges and the place of each page. Painting, the current page and the rulers all go
 * through pageRect, so they agree on where a page lies. Whatever changes the paper or the
 * viewport's size must therefore run fitPages.
 */
#include "printing/preview.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace warehouse {
namespace {

constexpr int rulerWidth = 20;
constexpr int spacing = 10; ///< around each page
constexpr int lineStep = 24;
constexpr qreal pointsPerMillimetre = 72 / 25.4;

} // namespace

Preview::Preview(const Report& report, const QPageLayout& paper, QWidget* parent)
    : QAbstractScrollArea(parent), m_report(report), m_pages(report, paper)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // its coming and going would change the zoom
    horizontalScrollBar()->setSingleStep(lineStep);
    verticalScrollBar()->setSingleStep(lineStep);
}

void Preview::setPaper(const QPageLayout& paper)
{
    m_pages = ReportPages(m_report, paper);
    // Must follow the new pages, since it reads their paper size and number.
    fitPages();
    viewport()->update();
}

int Preview::currentPage() const
{
    // A tall view may show the first or the last page whole without its reaching the middle.
    const QScrollBar& bar = *verticalScrollBar();
    // When everything fits, minimum and maximum are equal, and this test, coming first, gives page
    // 1.
    if (bar.value() == bar.minimum())
        return 1;
    return bar.value() == bar.maximum() ? pageCount() : pageAt(viewport()->height() / 2);
}

void Preview::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::darkGray);
    // pageAt knows no last page, so its answer is capped here.
    const int last = std::min(pageAt(viewport()->height()), pageCount());
    for (int page = pageAt(0); page <= last; ++page)
        drawPage(painter, page);
    // The rulers come after the pages, which scroll beneath them, and the corner last, where the
    // two rulers overlap.
    drawRuler(painter, Qt::Horizontal);
    drawRuler(painter, Qt::Vertical);
    painter.fillRect(0, 0, rulerWidth, rulerWidth, palette().button());
}

void Preview::resizeEvent(QResizeEvent* /*event*/)
{
    fitPages();
}

void Preview::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    // The rulers keep their place at the edges while the pages move, so everything is painted
    // again instead of being shifted.
    viewport()->update();
    emit scrolled();
}

void Preview::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Home)
        verticalScrollBar()->triggerAction(QScrollBar::SliderToMinimum);
    else if (event->key() == Qt::Key_End)
        verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void Preview::fitPages()
{
    constexpr qreal smallestLegible = 1.1;
    constexpr qreal largest = 2;
    const QSize room = viewport()->size() - QSize(rulerWidth + 2 * spacing, rulerWidth + spacing);
    // Fits the page's width within limits. For paper 600 points wide, a room of 960 pixels gives
    // 1.6; a room of 540 would give 0.9, is raised to 1.1, and leaves a 660 pixel page with a
    // horizontal range of 120.
    m_zoom = std::clamp(room.width() / m_pages.paperSize().width(), smallestLegible, largest);

    const int pitch = pageSize().height() + spacing;
    horizontalScrollBar()->setRange(0, std::max(0, pageSize().width() - room.width()));
    horizontalScrollBar()->setPageStep(room.width());
    // At the maximum the last page ends 10 pixels above the viewport's foot.
    verticalScrollBar()->setRange(0, std::max(0, pageCount() * pitch - room.height()));
    // One step is a page with its gap, or less where the view is lower than that, so that no part
    // is skipped.
    verticalScrollBar()->setPageStep(std::min(pitch, room.height()));
}

QSize Preview::pageSize() const
{
    return (m_pages.paperSize() * m_zoom).toSize();
}

QRect Preview::pageRect(int page) const
{
    const QSize size = pageSize();
    // Centres a page narrower than the view; a wider one starts after the usual gap and is
    // scrolled.
    const int indent = std::max(spacing, (viewport()->width() - rulerWidth - size.width()) / 2);
    const int top = spacing + (page - 1) * (size.height() + spacing);
    return {QPoint(rulerWidth + indent - horizontalScrollBar()->value(),
                   rulerWidth + top - verticalScrollBar()->value()),
            size};
}

// The gap below a page counts as part of it, and anything above page 1 as page 1. With pages 800
// pixels high, 809 pixels below the first top is still page 1, and 810 is page 2.
int Preview::pageAt(int y) const
{
    return 1 + std::max(0, y - pageRect(1).top()) / (pageSize().height() + spacing);
}

void Preview::drawPage(QPainter& painter, int page) const
{
    const QRect paper = pageRect(page);
    painter.fillRect(paper.translated(3, 3), QColor(80, 80, 80));
    painter.fillRect(paper, Qt::white);
    painter.save();
    painter.translate(paper.topLeft());
    // From here a unit is a point measured from the paper's corner, as ReportPages::draw requires.
    painter.scale(m_zoom, m_zoom);
    m_pages.draw(painter, page);
    painter.restore();
}

/// In centimetres from the corner of the current page.
void Preview::drawRuler(QPainter& painter, Qt::Orientation orientation) const
{
    const bool isAcross = orientation == Qt::Horizontal;
    // Swaps the coordinates for the vertical ruler, so that the same code draws both.
    const auto at = [&](int along, int across) {
        return isAcross ? QPoint(along, across) : QPoint(across, along);
    };
    const QRect paper = pageRect(currentPage());
    const int start = isAcross ? paper.left() : paper.top();
    const int end = isAcross ? paper.right() : paper.bottom();
    const int edge = rulerWidth - 1;

    painter.fillRect(QRect(at(0, 0), at(std::max(width(), height()), edge)), palette().button());
    painter.fillRect(QRect(at(start, 2), at(end, edge)), palette().base());
    painter.setPen(palette().color(QPalette::Text));
    for (int millimetre = 0;; millimetre += 5) {
        // Measured from the start each time, so rounding does not add up: at zoom 1.6, 10 mm falls
        // at 45 and 20 mm at 91, not 90.
        const int along = start + qRound(millimetre * pointsPerMillimetre * m_zoom);
        if (along > end)
            break;
        const bool isCentimetre = millimetre % 10 == 0;
        painter.drawLine(at(along, edge - (isCentimetre ? 4 : 2)), at(along, edge));
        if (isCentimetre) {
            // With no size and no clipping, the rectangle is just a point on which the number is
            // centred.
            painter.drawText(QRect(at(along, edge / 2 - 1), QSize()),
                             Qt::AlignCenter | Qt::TextDontClip, QString::number(millimetre / 10));
        }
    }
}

} // namespace warehouse
