#include "platform/report_pages.h"

#include "platform/look.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

namespace warehouse {
namespace {

/// Bands are drawn in dots. Fonts sized in so fine a measure break their lines alike on every
/// device. In a coarser one, the bold that Qt makes up for a typeface blots the preview.
constexpr int dotsPerPoint = 24;
constexpr qreal pointsPerPixel = 72.0 / 96;
constexpr QSizeF pointsPerUnit(pointsPerPixel / unitsPerPixel.width(),
                               pointsPerPixel / unitsPerPixel.height());
constexpr QSizeF dotsPerUnit = pointsPerUnit * dotsPerPoint;

QRectF inDots(const QRect& place)
{
    return QTransform::fromScale(dotsPerUnit.width(), dotsPerUnit.height()).mapRect(QRectF(place));
}

QMarginsF inPoints(const QMargins& margins)
{
    return {margins.left() * pointsPerUnit.width(), margins.top() * pointsPerUnit.height(),
            margins.right() * pointsPerUnit.width(), margins.bottom() * pointsPerUnit.height()};
}

QImage loadPicture(const QString& file)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return QImage(QFile::exists(file) ? file : programFolder.filePath(file));
}

struct Lettering {
    QFont font;
    int wrapping = Qt::TextSingleLine;
};

/// The least harmful way to get all of `text` into `room`: a little smaller, then wrapped between
/// words, and at last wrapped anywhere.
Lettering fitted(const ReportObject& object, const QString& text, QSizeF room)
{
    const int fullSize = object.points * dotsPerPoint;
    const std::pair<int, int> smallestSizes[] = {{Qt::TextSingleLine, fullSize * 3 / 4},
                                                 {Qt::TextWordWrap, 6 * dotsPerPoint},
                                                 {Qt::TextWrapAnywhere, 3 * dotsPerPoint}};
    Lettering lettering{QFont(typeface)};
    lettering.font.setBold(object.isBold);
    lettering.font.setHintingPreference(QFont::PreferNoHinting);
    for (const auto& [wrapping, smallest] : smallestSizes) {
        lettering.wrapping = wrapping;
        for (int size = fullSize; size >= smallest; size -= dotsPerPoint / 2) {
            lettering.font.setPixelSize(size);
            const QRectF needed =
                QFontMetricsF(lettering.font).boundingRect({{}, room}, wrapping, text);
            if (needed.width() <= room.width() && needed.height() <= room.height())
                return lettering;
        }
    }
    return lettering;
}

void drawText(QPainter& painter, const ReportObject& object, const QString& text)
{
    constexpr qreal padding = dotsPerPoint;
    const QRectF room = inDots(object.place).adjusted(padding, 0, -padding, 0);
    if (text.isEmpty() || room.isEmpty())
        return;
    const auto [font, wrapping] = fitted(object, text, room.size());
    painter.setFont(font);
    // Free-standing labels and fields of different heights line up by their tops.
    const Qt::Alignment level = object.isBoxed ? Qt::AlignVCenter : Qt::AlignTop;
    painter.drawText(room, (object.alignment | level).toInt() | wrapping, text);
}

/// The line runs through the gap between neighbours, so that they share it.
void drawBox(QPainter& painter, const QRect& place)
{
    constexpr qreal halfGap = 2 * dotsPerUnit.height();
    painter.drawRect(inDots(place).adjusted(-halfGap, -halfGap, halfGap, halfGap));
}

void drawPicture(QPainter& painter, const QRect& place, const QImage& picture)
{
    if (picture.isNull())
        return;
    QRectF room = inDots(place);
    room.setSize(QSizeF(picture.size()).scaled(room.size(), Qt::KeepAspectRatio));
    painter.drawImage(room, picture);
}

} // namespace

ReportPages::ReportPages(const Report& report, const QPageLayout& paper) : m_report(&report)
{
    const ReportLayout& layout = report.layout();
    const QRectF whole = paper.fullRect(QPageLayout::Point);
    const QRectF body = whole - (inPoints(layout.margins) | paper.margins(QPageLayout::Point));
    m_paperSize = whole.size();
    m_origin = body.topLeft();
    m_scale = std::min(1.0, body.width() / (layout.width * pointsPerUnit.width()));

    const int height = static_cast<int>(body.height() / m_scale / pointsPerUnit.height());
    m_rowsPerPage = std::max(1, (height - layout.header.height) / layout.detail.height);

    for (const ReportObject& object : layout.header.objects) {
        if (object.kind == ReportObject::Kind::Picture)
            m_pictures[object.content] = loadPicture(object.content);
    }
}

int ReportPages::count() const
{
    return (m_report->sheet().rowCount() + m_rowsPerPage - 1) / m_rowsPerPage;
}

void ReportPages::draw(QPainter& painter, int page) const
{
    const ReportLayout& layout = m_report->layout();
    const int first = (page - 1) * m_rowsPerPage;
    const int end = std::min(first + m_rowsPerPage, m_report->sheet().rowCount());

    painter.save();
    painter.setClipRect(QRectF({}, m_paperSize), Qt::IntersectClip);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(QPen(Qt::black, 0.6 * dotsPerPoint));
    painter.translate(m_origin);
    painter.scale(m_scale / dotsPerPoint, m_scale / dotsPerPoint);

    drawBand(painter, layout.header, first, true);
    for (int row = first; row < end; ++row)
        drawBand(painter, layout.detail, row, row == first);
    painter.restore();
}

/// Leaves the painter at the foot of the band.
void ReportPages::drawBand(QPainter& painter, const Band& band, int row, bool isFirstOnPage) const
{
    for (const ReportObject& object : band.objects) {
        if (!object.isVisible || object.place.isEmpty())
            continue;
        if (object.isBoxed)
            drawBox(painter, object.place);
        if (object.kind == ReportObject::Kind::Picture)
            drawPicture(painter, object.place, m_pictures.value(object.content));
        else if (isFirstOnPage || !isRepeat(object, row))
            drawText(painter, object, m_report->text(object, row));
    }
    painter.translate(0, band.height * dotsPerUnit.height());
}

bool ReportPages::isRepeat(const ReportObject& field, int row) const
{
    const Sheet& sheet = m_report->sheet();
    return field.suppressesRepeats &&
           sheet.value(row, field.name) == sheet.value(row - 1, field.name);
}

} // namespace warehouse
