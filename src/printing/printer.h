// The way of a report to paper or to a PDF file: the chosen printer, the copies and the pages.
#pragma once

#include "platform/report.h"
#include "printing/spooler.h"

#include <QPrinter>

namespace warehouse {

class Printer {
public:
    /// Starts with the system's default printer, one copy and all pages. `report` must outlive it.
    explicit Printer(const Report& report);

    /// A4 landscape, until the user chooses otherwise.
    static QPageLayout usualPaper();
    QPageLayout paper() const { return m_printer.pageLayout(); }

    /// Lets the user choose the printer, its paper, the copies and the pages.
    void setUp(QWidget* parent);
    void setCopies(int copies) { m_printer.setCopyCount(std::max(1, copies)); }
    void selectPage(int page);
    void selectAllPages();

    /// Where there is no printer, asks for a PDF file instead. False if the user names none.
    bool settleDestination(QWidget* parent);
    /// Throws Failure if the file cannot be written or the spooler refuses the job.
    void print();

    /// Null if the printer is not ready for one.
    std::unique_ptr<RawJob> openRawJob() const;
    /// Sets the form length of a dot-matrix printer, and prints after it. Throws Failure.
    void printOnContinuousPaper(RawJob& job) const;

private:
    bool printsToFile() const { return m_printer.outputFormat() == QPrinter::PdfFormat; }
    QByteArray pdfOf(int copies) const;
    std::vector<int> pageSequence(int pageCount, int copies) const;
    void draw(QPagedPaintDevice& device, int copies) const;

    const Report& m_report;
    QPrinter m_printer{QPrinter::HighResolution};
    bool m_asksForFile = false; ///< there is no printer, and no file was chosen in the set-up
};

} // namespace warehouse
