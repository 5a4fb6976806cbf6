// The pictures of the sample's inspection notes, drawn in place of photographs.
#include "host/sample/sample_books.h"
#include "platform/look.h"

#include <QBuffer>
#include <QPainter>

namespace warehouse::sample {
namespace {

// Symmetrical about x = 240, the middle of the picture, and ends at y = 290, above the caption.
void drawGarment(QPainter& painter)
{
    painter.setBrush(QColor(126, 164, 204));
    painter.drawPolygon(QPolygon({{205, 40},
                                  {240, 66},
                                  {275, 40},
                                  {330, 56},
                                  {385, 126},
                                  {345, 154},
                                  {315, 120},
                                  {315, 290},
                                  {165, 290},
                                  {165, 120},
                                  {135, 154},
                                  {95, 126},
                                  {150, 56}}));
    // Five buttons, at y = 95, 135, 175, 215 and 255.
    for (int y = 95; y < 280; y += 40)
        painter.drawEllipse(QPoint(240, y), 3, 3);
}

void drawCartons(QPainter& painter)
{
    // These are top left corners. The third carton ends at y = 170, just where the two lower ones
    // begin.
    for (const QPoint corner : {QPoint(85, 170), QPoint(245, 170), QPoint(165, 50)}) {
        painter.setBrush(QColor(201, 164, 116));
        painter.drawRect(QRect(corner, QSize(150, 120)));
        painter.setBrush(Qt::white);
        painter.drawRect(QRect(corner + QPoint(85, 70), QSize(50, 34)));
    }
}

void drawSlip(QPainter& painter)
{
    painter.setBrush(Qt::white);
    painter.drawRect(90, 40, 300, 250);
    for (int y = 90; y <= 240; y += 30)
        painter.drawLine(110, y, 370, y);
    // Without a fill, the ruled lines stay visible through the seal.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(200, 40, 40), 3));
    painter.drawEllipse(QPoint(330, 240), 34, 34); // the seal
}

// `draw` gets a canvas of 480 by 360 and must keep above y = 300, where the caption's band begins.
QByteArray picture(void (*draw)(QPainter&), const QString& caption)
{
    QImage image(480, 360, QImage::Format_RGB32);
    image.fill(QColor(238, 236, 228));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(screenFont(14));
    // Comes before draw(), because drawSlip() leaves a red pen behind that would colour the
    // caption.
    painter.drawText(QRect(0, 300, 480, 50), Qt::AlignCenter, caption);
    draw(painter);
    // Painting must be finished before the image is encoded.
    painter.end();

    QBuffer file;
    image.save(&file, "JPEG", 90);
    return file.data();
}

} // namespace

// Adds one picture to each of five tables, all with the same number, kind and time. Only the
// garment's caption names the product.
void addPictures(Books& books, const QString& lsh, const DateTime& taken, const QString& product)
{
    const auto add = [&](const QString& table, void (*draw)(QPainter&), const QString& caption) {
        // The number is drawn into the picture as well, so the three slips can be told apart by
        // caption and note.
        const Value tp(picture(draw, caption + ' ' + lsh));
        books.insert(table, {{"lsh", lsh}, {"lb", 1}, {"sj", taken}, {"tp", tp}});
    };
    add("rkcptp", drawGarment, product);
    add("rkzxtp", drawCartons, "装箱");
    add("rkshdtp", drawSlip, "送货单");
    add("rkkddtp", drawSlip, "快递单");
    add("rkhztp", drawSlip, "回执单");
}

} // namespace warehouse::sample
