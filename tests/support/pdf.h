// Reads a printout as an outsider would, through pdftotext.
#pragma once

#include "platform/report.h"

#include <QPageLayout>
#include <QRectF>
#include <QStringList>

#include <vector>

namespace warehouse::test {

struct PdfPage {
    struct Word {
        QString text;
        QRectF place; ///< in points
    };

    /// All words, top to bottom and left to right, with blanks between them.
    QString text() const;
    /// Where the first word `text` stands. Throws if there is none.
    QRectF placeOf(const QString& text) const;

    QSizeF size;
    std::vector<Word> words;
};

/// No pages if the file is no PDF.
std::vector<PdfPage> readPdf(const QString& path);
/// Draws all pages of `report` on `paper` into the PDF file `path`, and reads them back.
std::vector<PdfPage> printAndRead(const Report& report, const QPageLayout& paper,
                                  const QString& path);

} // namespace warehouse::test
