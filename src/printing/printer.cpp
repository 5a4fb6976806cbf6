/*
 * Draws the pages of a report on a print device, whether that is the printer itself or a PDF built
 * in memory. The PDF goes either into a file or, after the control codes, into a raw job. All of
 * these ways end in `draw`, which asks `pageSequence` for the pages and their repeats. The choices
 * of the user live in `m_printer`, except for `m_asksForFile`, which makes `settleDestination` a
 * necessary step before `print`.
 */
#include "printing/printer.h"

#include "data/failure.h"
#include "platform/report_pages.h"
#include "platform/saving.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPushButton>
#include <QStandardPaths>

namespace warehouse {
namespace {

/// ESC/P: lines of 1/8 inch (ESC 0), and a form of 14 lines (ESC C 14).
constexpr char continuousPaperCodes[] = {27, '0', 27, 'C', 14};

/// Qt's print dialog, where it is not the system's own, made into one that only sets up.
void adaptForSetUp(QPrintDialog& dialog)
{
    dialog.setWindowTitle("打印机设置");
    for (const auto* buttons : dialog.findChildren<QDialogButtonBox*>(Qt::FindDirectChildrenOnly))
        buttons->button(QDialogButtonBox::Ok)->setText("确定");
    // Pages listed here would be picked out twice: by us, and from those again by the spooler.
    for (const char* name : {"pagesRadioButton", "pagesLineEdit"}) {
        if (auto* control = dialog.findChild<QWidget*>(name))
            control->hide();
    }
}

} // namespace

Printer::Printer(const Report& report) : m_report(report)
{
    m_printer.setDocName(report.layout().documentName);
    // Only size and orientation are taken over, so the margins remain the printer's own and
    // `paper` reports them.
    m_printer.setPageSize(usualPaper().pageSize());
    m_printer.setPageOrientation(usualPaper().orientation());
    // `QPrinter` falls back to PDF output when the system has no printer, so at this moment the
    // format tells whether there is one.
    m_asksForFile = printsToFile();
}

QPageLayout Printer::usualPaper()
{
    return {QPageSize(QPageSize::A4), QPageLayout::Landscape, {}};
}

void Printer::setUp(QWidget* parent)
{
    QPrintDialog dialog(&m_printer, parent);
    // Counted on the paper set before the dialog opens. If another paper gives fewer pages,
    // `pageSequence` skips the numbers beyond the last page.
    dialog.setMinMax(1, ReportPages(m_report, paper()).count());
    adaptForSetUp(dialog);
    // Accepting counts as a choice of destination, even if that is a file, so `settleDestination`
    // asks no more.
    if (dialog.exec() == QDialog::Accepted)
        m_asksForFile = false;
}

void Printer::selectPage(int page)
{
    m_printer.setPrintRange(QPrinter::PageRange);
    m_printer.setFromTo(page, page);
}

void Printer::selectAllPages()
{
    m_printer.setPrintRange(QPrinter::AllPages);
    // Clears what an earlier set-up or `selectPage` left behind.
    m_printer.setPageRanges({});
}

bool Printer::settleDestination(QWidget* parent)
{
    // The flag stays set after a file is named here, so the next print asks for a name again.
    if (!m_asksForFile)
        return true;
    // The dialog would propose a folder that does not exist as the file's name.
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QFileDialog dialog(parent, "没有打印机，打印到 PDF 文件",
                       documents.exists() ? documents.path() : QDir::homePath(),
                       "PDF 文件 (*.pdf)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_printer.setOutputFileName(dialog.selectedFiles().value(0));
    return true;
}

/// A PDF file is made whole before it takes the place of the earlier one.
void Printer::print()
{
    if (printsToFile()) {
        // The drawing is finished before `writeFile` starts, so a failure in it leaves the earlier
        // file as it was.
        writeFile(m_printer.outputFileName(), pdfOf(m_printer.copyCount()));
        return;
    }
    // Copies are made in one place only. For three copies, a printer that multiplies them itself
    // gets each page once; for another, the sequence repeats each page three times.
    draw(m_printer, m_printer.supportsMultipleCopies() ? 1 : m_printer.copyCount());
    checkLastJob();
}

std::unique_ptr<RawJob> Printer::openRawJob() const
{
    return printsToFile() ? nullptr : RawJob::open(m_printer.printerName());
}

void Printer::printOnContinuousPaper(RawJob& job) const
{
    // The array has no closing zero, hence the explicit size. The job is created without options,
    // so the copies are drawn into the PDF.
    job.send(QByteArray(continuousPaperCodes, sizeof continuousPaperCodes),
             pdfOf(m_printer.copyCount()));
}

QByteArray Printer::pdfOf(int copies) const
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setPageLayout(paper());
    writer.setTitle(m_printer.docName());
    writer.setCreator(m_printer.creator());
    draw(writer, copies);
    return pdf.data();
}

// Three pages in two copies give 1 2 3 1 2 3 when collated (two rounds, each page once) and 1 1 2
// 2 3 3 when not (one round, each page twice). Last page first turns the finished list round, so
// the collated one becomes 3 2 1 3 2 1. A range that matches no page gives an empty list.
std::vector<int> Printer::pageSequence(int pageCount, int copies) const
{
    const bool isWhole = m_printer.printRange() != QPrinter::PageRange;
    const int rounds = m_printer.collateCopies() ? copies : 1;
    std::vector<int> sequence;
    for (int round = 0; round < rounds; ++round) {
        for (int page = 1; page <= pageCount; ++page) {
            if (isWhole || m_printer.pageRanges().contains(page))
                sequence.insert(sequence.end(), copies / rounds, page);
        }
    }
    if (m_printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(sequence);
    return sequence;
}

void Printer::draw(QPagedPaintDevice& device, int copies) const
{
    const ReportPages pages(m_report, paper());
    const std::vector<int> sequence = pageSequence(pages.count(), copies);
    // Checked before painting begins, so that no empty job is started, for instance for pages 5 to
    // 6 of a report that has three.
    if (sequence.empty())
        throw Failure("所选的页码范围内没有可打印的页");

    const QString destination =
        printsToFile() ? "文件 " + m_printer.outputFileName() : "打印机 " + m_printer.printerName();
    QPainter painter;
    if (!painter.begin(&device))
        throw Failure("无法打开" + destination);
    // From here on a unit is a point: at 600 dpi the factor is 600 / 72, so 72 points cover 600
    // dots. The shift comes second because it is measured in points as well. It moves the origin
    // from the corner of the printable area to that of the sheet; with a left margin of 12 points,
    // by 12 to the left.
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    painter.translate(-device.pageLayout().paintRect(QPageLayout::Point).topLeft());

    bool isFirst = true;
    for (const int page : sequence) {
        // `begin` has already opened the first page.
        if (!std::exchange(isFirst, false) && !device.newPage())
            throw Failure("无法输出到" + destination);
        pages.draw(painter, page);
    }
    // Ending the painter completes the output, so it is done here, where a failure can still be
    // reported.
    if (!painter.end())
        throw Failure("无法输出到" + destination);
}

} // namespace warehouse
