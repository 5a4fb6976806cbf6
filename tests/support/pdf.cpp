/*
 * Prints a report to PDF and turns the output of pdftotext into pages of words with their places.
 * Reading sorts the words of each page into lines, so that joining them gives the text in reading
 * order and a search finds the topmost, leftmost match.
 */
#include "support/pdf.h"

#include "platform/report_pages.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QXmlStreamReader>

namespace warehouse::test {

QString PdfPage::text() const
{
    QStringList texts;
    for (const Word& word : words)
        texts << word.text;
    return texts.join(' ');
}

QRectF PdfPage::placeOf(const QString& text) const
{
    const auto found = std::ranges::find(words, text, &Word::text);
    if (found == words.end())
        throw std::out_of_range("the page has no word " + text.toStdString());
    return found->place;
}

std::vector<PdfPage> readPdf(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", path, "-"});
    pdftotext.waitForFinished();

    std::vector<PdfPage> pages;
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    const auto point = [&](const char* x, const char* y) {
        return QPointF(xml.attributes().value(x).toDouble(), xml.attributes().value(y).toDouble());
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            pages.push_back({.size = QRectF({}, point("width", "height")).size()});
        } else if (xml.name() == u"word") {
            // Taken before readElementText, which moves the reader past the attributes.
            const QRectF place(point("xMin", "yMin"), point("xMax", "yMax"));
            pages.back().words.push_back({xml.readElementText(), place});
        }
    }
    for (PdfPage& page : pages) {
        // Centres are rounded so that words of one line, at 99.8 and 100.3, both count as 100 and
        // sort by their left edge.
        std::ranges::sort(page.words, {}, [](const PdfPage::Word& word) {
            return std::pair(qRound(word.place.center().y()), word.place.left());
        });
    }
    return pages;
}

std::vector<PdfPage> printAndRead(const Report& report, const QPageLayout& paper,
                                  const QString& path)
{
    const ReportPages pages(report, paper);
    QPdfWriter writer(path);
    writer.setPageLayout(paper);
    // At 72 dots per inch one painter unit is one point, the unit of the places read back.
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int page = 1; page <= pages.count(); ++page) {
        if (page > 1)
            writer.newPage();
        pages.draw(painter, page);
    }
    // Ending the painter completes the file, which is read next.
    painter.end();
    return readPdf(path);
}

} // namespace warehouse::test
