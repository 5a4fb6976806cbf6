#include "platform/report_pages.h"

#include "platform/look.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QtMath>

namespace warehouse {
namespace {

/// Bands are drawn in dots. Fonts sized in so fine a measure break their lines alike on every
/// device. In a coarser one, the bold that Qt makes up for a typeface blots the preview.
constexpr int dotsPerPoint = 24;
constexpr qreal pointsPerPixel = 72.0 / 96;
constexpr QSizeF pointsPerUnit(pointsPerPixel / unitsPerPixel.width(),
                               pointsPerPixel / unitsPerPixel.height());
constexpr QSizeF dotsPerUnit = pointsPerUnit * dotsPerPoint;

/// A row grows rather than let its text become smaller than this.
constexpr int legiblePoints = 6;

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
/// words, and at last wrapped anywhere. Line breaks of its own are always kept.
Lettering fitted(const ReportObject& object, const QString& text, QSizeF room)
{
    const int fullSize = object.points * dotsPerPoint;
    const std::pair<int, int> smallestSizes[] = {{Qt::TextSingleLine, fullSize * 3 / 4},
                                                 {Qt::TextWordWrap, legiblePoints * dotsPerPoint},
                                                 {Qt::TextWrapAnywhere, 3 * dotsPerPoint}};
    Lettering lettering{printFont()};
    lettering.font.setBold(object.isBold);
    lettering.font.setHintingPreference(QFont::PreferNoHinting);
    for (const auto& [wrapping, smallest] : smallestSizes) {
        if (wrapping == Qt::TextSingleLine && text.contains('\n'))
            continue; // its line breaks are kept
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

/// The height, in layout units, that `text` needs to be legible in a box of `width`. It is a
/// generous estimate: measuring each row would make a long note slow to open.
int legibleHeight(const QString& text, int width)
{
    const qreal emsPerLine = std::max(1.0, width * pointsPerUnit.width() / legiblePoints - 1);
    // Counted as it goes: splitting the text would take memory for each cell of a long note.
    int lines = 0;
    qreal ems = 0;
    const auto endParagraph = [&] {
        lines += std::max(1, qCeil(ems / emsPerLine));
        ems = 0;
    };
    for (const QChar character : text) {
        if (character == u'\n')
            endParagraph();
        else
            ems += character.unicode() < 128 ? 0.6 : 1.05;
    }
    endParagraph();
    return qCeil(lines * legiblePoints * 1.2 / pointsPerUnit.height());
}

/// By how much each row outgrows the detail band.
std::vector<int> growthOfRows(const Report& report)
{
    const Sheet& sheet = report.sheet();
    std::vector<int> growth(sheet.rowCount());
    for (const ReportObject& object : report.layout().detail.objects) {
        if (object.kind != ReportObject::Kind::Field || !object.isVisible || object.place.isEmpty())
            continue;
        const int column = sheet.indexOf(object.name);
        if (sheet.columns()[column].type.kind != Type::Kind::Text)
            continue;
        for (int row = 0; row < sheet.rowCount(); ++row) {
            const int needed = legibleHeight(sheet.value(row, column).text(), object.place.width());
            growth[row] = std::max(growth[row], needed - object.place.height());
        }
    }
    return growth;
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
    breakIntoPages(height - layout.header.height);

    for (const ReportObject& object : layout.header.objects) {
        if (object.kind == ReportObject::Kind::Picture)
            m_pictures[object.content] = loadPicture(object.content);
    }
}

void ReportPages::breakIntoPages(int room)
{
    m_growth = growthOfRows(*m_report);
    int left = 0;
    for (int row = 0; row < std::ssize(m_growth); ++row) {
        int height = m_report->layout().detail.height + m_growth[row];
        if (height > left) {
            m_firstRows.push_back(row);
            left = room;
        }
        if (m_growth[row] > 0 && height > room) { // a row ends with its page; its text shrinks
            m_growth[row] = std::max(0, m_growth[row] - (height - room));
            height = room;
        }
        left -= height;
    }
}

int ReportPages::count() const
{
    return static_cast<int>(m_firstRows.size());
}

void ReportPages::draw(QPainter& painter, int page) const
{
    const ReportLayout& layout = m_report->layout();
    const int first = m_firstRows.at(page - 1);
    const int end = page < count() ? m_firstRows[page] : m_report->sheet().rowCount();

    painter.save();
    painter.setClipRect(QRectF({}, m_paperSize), Qt::IntersectClip);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(QPen(Qt::black, 0.6 * dotsPerPoint));
    painter.translate(m_origin);
    painter.scale(m_scale / dotsPerPoint, m_scale / dotsPerPoint);

    drawBand(painter, layout.header, 0, first, true);
    for (int row = first; row < end; ++row)
        drawBand(painter, layout.detail, m_growth[row], row, row == first);
    painter.restore();
}

/// Leaves the painter at the foot of the band.
void ReportPages::drawBand(QPainter& painter, const Band& band, int growth, int row,
                           bool isFirstOnPage) const
{
    for (ReportObject object : band.objects) {
        if (!object.isVisible || object.place.isEmpty())
            continue;
        object.place.adjust(0, 0, 0, growth);
        if (object.isBoxed)
            drawBox(painter, object.place);
        if (object.kind == ReportObject::Kind::Picture)
            drawPicture(painter, object.place, m_pictures.value(object.content));
        else if (isFirstOnPage || !isRepeat(object, row))
            drawText(painter, object, m_report->text(object, row));
    }
    painter.translate(0, (band.height + growth) * dotsPerUnit.height());
}

bool ReportPages::isRepeat(const ReportObject& field, int row) const
{
    const Sheet& sheet = m_report->sheet();
    return field.suppressesRepeats &&
           sheet.value(row, field.name) == sheet.value(row - 1, field.name);
}

} // namespace warehouse
