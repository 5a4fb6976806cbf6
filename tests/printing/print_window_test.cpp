// The print window over a delivery list, judged by what reaches the file or the printer.
#include "documents/sheets/print_layout.h"
#include "printing/preview.h"
#include "printing/print_server.h"
#include "printing/print_window.h"
#include "support/full_folder.h"
#include "support/hands.h"
#include "support/message_boxes.h"
#include "support/pdf.h"
#include "support/test_database.h"
#include "support/test_host.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <gmock/gmock.h>

namespace warehouse::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// With models counted from M100, the second page begins with M128 and the third with M156.
constexpr int linesPerPage = 28;
// One press moves an object by 5 layout units, so a fifth of this is the points in one unit.
constexpr qreal pointsPerStep = 0.82; ///< across

/// Has `fillIn` work the next dialog that opens, and confirms it.
void inNextDialog(const std::function<void(QDialog&)>& fillIn)
{
    // The timer fires only once events are processed again, which is inside the dialog's own loop.
    // So this must be called before the press that opens the dialog, and that press returns after
    // accept(). The function is copied into the timer, since this call is over by then.
    QTimer::singleShot(0, qApp, [fillIn] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        fillIn(*dialog);
        dialog->accept();
    });
}

/// The model that each page begins with.
QStringList firstModels(const std::vector<PdfPage>& pages)
{
    // A page without a model adds an empty string, so the list still has one entry for each page.
    static const QRegularExpression model(R"(M\d+)");
    QStringList models;
    for (const PdfPage& page : pages)
        models << model.match(page.text()).captured();
    return models;
}

// Opens the window on a retrieved report and works it by its controls' names. A test changes the
// layout before open(), which builds the report from it, and starts a PrintServer first if it
// needs a printer.
class PrintWindow : public testing::Test {
protected:
    PrintWindow()
    {
        // Any test here may be the first in the process to look for printers, so each one
        // redirects CUPS before it does anything else.
        PrintServer::hideRealPrinters();
        // The lines carry the code 0001 in djr, and the page prints this name for it.
        database.insert("empoyee", {{"empcode", "0001"}, {"empname", "王芳"}});
        host = std::make_unique<TestHost>(database.connection(), Settings());
        show(caller);
    }

    /// Stores lines of the models M100, M101 and so on, and opens the window on them.
    void open(int lineCount = 2)
    {
        for (int line = 0; line < lineCount; ++line) {
            database.insert("cp_ck", {{"lsh", "2406150001"},
                                      {"djr", "0001"},
                                      {"goodscode", QString("M%1").arg(100 + line)},
                                      {"bz", "加急"}});
        }
        report.emplace(layout);
        report->retrieve(database.connection(), Sql("1 = 1"));
        reopen();
    }

    // Shows the report that open() retrieved, without reading the table again, so a second window
    // starts from the very same object.
    void reopen()
    {
        openPrintWindow(*host, *report, &caller);
        window = openWindow("w_mainprint");
        ASSERT_NE(window, nullptr);
    }

    void press(const QString& button, int times = 1) const
    {
        while (times-- > 0)
            test::press(*window, button);
    }

    QListWidget& objects() const { return control<QListWidget>(*window, "lb_1"); }
    void choose(const QString& name) const
    {
        // Entries read as tag, dash, name. Matching the dash as well keeps a name from finding a
        // longer one that ends alike. An object that is not listed fails at at(0).
        objects().setCurrentItem(objects().findItems('-' + name, Qt::MatchEndsWith).at(0));
    }
    bool isTicked() const { return control<QCheckBox>(*window, "cbx_print").isChecked(); }
    void toggle() const { control<QCheckBox>(*window, "cbx_print").click(); }
    Preview& preview() const { return control<Preview>(*window, "dw_print"); }

    // The options stand as a range, then && and the number of copies; no value stands for a
    // cancelled dialog.
    void chooseOptions(const std::optional<QString>& options) const
    {
        host->printOptions = options;
        press("打印参数");
    }

    // For tests without a printer: the print button then asks for a file name, which the queued
    // function fills in.
    std::vector<PdfPage> printToFile() const
    {
        // With the old file gone, no question about replacing it comes up, and what is read back
        // is from this print.
        QFile::remove(file);
        inNextDialog(
            [&](QDialog& dialog) { control<QLineEdit>(dialog, "fileNameEdit").setText(file); });
        press("打印出库单");
        return readPdf(file);
    }

    std::vector<PdfPage> pagesOf(const QByteArray& pdf) const
    {
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(pdf);
        // Closed before reading, so that buffered bytes are in the file.
        out.close();
        return readPdf(file);
    }

    TestDatabase database;
    MessageBoxes boxes;
    QTemporaryDir folder;
    // Needs the folder, which therefore has to be declared above it.
    QString file = folder.filePath("note.pdf");
    ReportLayout layout = deliveryList("d_dusv_print", "cp_ck", {});
    std::optional<Report> report;
    std::unique_ptr<TestHost> host;
    QWidget caller;
    QPointer<QWidget> window;
};

TEST_F(PrintWindow, ListsTheAdjustableObjectsByTagAndClosesOnEscape)
{
    layout.documentName = "出库单";
    layout.detail.objects.resize(2);
    for (const char* name : {"compute_2", "net_weight", "cp_ck_js", "cp_ck_quyu", "cp_rk_js"})
        layout.header.objects.push_back(printedText(name, "", {}));
    open();

    QStringList entries;
    for (int row = 0; row < objects().count(); ++row)
        entries << objects().item(row)->text();
    // Of the five names added to the header only cp_rk_js is listed. The entries are in order of
    // their whole text, so those without a tag, which begin with the dash, come first.
    EXPECT_THAT(entries, ElementsAre("-cp_ck_dh", "-cp_ck_empname", "-cp_rk_js", "-p_1",
                                     "入库单号-cp_ck_lsh", "入库时间-cp_ck_rkrq",
                                     "款号-cp_ck_goodscode", "生产单号-cp_ck_kh"));
    EXPECT_EQ(window->windowTitle(), "出库单  预览");
    for (const char* name : {"cb_3", "cb_option", "st_1", "em_page", "gb_5"})
        EXPECT_FALSE(control(*window, name).isVisible()) << name;

    key(*window, Qt::Key_Escape);
    settle();
    // The pointer clears itself when its widget is destroyed, so null means that the window is
    // gone and not merely hidden.
    EXPECT_TRUE(window.isNull());
}

TEST_F(PrintWindow, AdjustingNeedsAChosenObject)
{
    open();
    for (const char* button : {"向上", "向下", "向左", "向右", "宽", "窄"})
        press(button);
    toggle();
    // Six buttons and the tick box give one warning each, and the refused click leaves the box
    // ticked.
    EXPECT_EQ(boxes.take(), QStringList(7, "注意: 你没有选择要设置的对象！"));
    EXPECT_TRUE(isTicked());
}

TEST_F(PrintWindow, AnObjectMovesAndWidensWithTheLabelNamedAfterIt)
{
    open();
    const PdfPage before = printToFile().at(0);
    const QImage shownBefore = preview().grab().toImage();

    choose("cp_ck_goodscode");
    press("向右", 12);
    press("向左", 2);
    EXPECT_NE(preview().grab().toImage(), shownBefore);
    choose("cp_ck_bz");
    // Twenty steps narrower in all. The left edge stays, so the centre moves left by half of that,
    // the 10 steps expected below.
    press("窄", 24);
    press("宽", 4);
    choose("cp_ck_empname");
    press("向下", 6);
    press("向上", 2);
    choose("cp_ck_rkrq"); // its label goes where it goes, not one step from where it was
    press("向右");

    const PdfPage after = printToFile().at(0);
    // Measured between centres, so that a change of width shows as well as a move.
    const auto shift = [&](const QString& word) {
        return after.placeOf(word).center() - before.placeOf(word).center();
    };
    for (const char* word : {"M100", "M101", "产品型号"})
        EXPECT_NEAR(shift(word).x(), 10 * pointsPerStep, 0.2) << word;
    for (const char* word : {"加急", "备注("})
        EXPECT_NEAR(shift(word).x(), -10 * pointsPerStep, 0.2) << word;
    // Four steps down in all, at 0.9375 points each; a step down is longer than a step across.
    EXPECT_NEAR(shift("王芳").y(), 3.75, 0.2);
    EXPECT_EQ(shift("Item"), QPointF());
    // The label goes from 910 to 1856, which is 946 units or about 155 points, although its object
    // was moved by a single step.
    EXPECT_NEAR(shift("Shipping").x(), (1856 - 910) / 5.0 * pointsPerStep, 0.5);
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(PrintWindow, HidesAndShowsObjectsUntilItCloses)
{
    open();
    const QString designed = printToFile().at(0).text();
    choose("cp_ck_bz");
    EXPECT_TRUE(isTicked());
    toggle();
    choose("cp_ck_lsh");
    EXPECT_FALSE(isTicked());
    toggle();
    choose("cp_ck_empname"); // printed, but it has no label
    EXPECT_FALSE(isTicked());

    const QString adjusted = printToFile().at(0).text();
    for (const char* word : {"加急", "备注("})
        EXPECT_TRUE(designed.contains(word) && !adjusted.contains(word)) << word;
    // Counted and not just looked for, because the designed page may hold the same words
    // elsewhere.
    for (const char* word : {"2406150001", "单号："})
        EXPECT_EQ(adjusted.count(word), designed.count(word) + 1) << word;

    press("退出");
    // The same report is opened again and prints as designed, so adjustments belong to the window
    // and not to the report.
    reopen();
    EXPECT_EQ(printToFile().at(0).text(), designed);
}

TEST_F(PrintWindow, PrintsA4LandscapePagesEachWithItsHeaderInsideTheMargins)
{
    open(linesPerPage + 1);
    const auto pages = printToFile();
    EXPECT_THAT(firstModels(pages), ElementsAre("M100", "M128"));
    for (const PdfPage& page : pages) {
        EXPECT_EQ(page.size, QSizeF(842, 595));
        // The centre lies 281 units right of the label's left edge at 4297: 4578 units are about
        // 751 points, plus 18 of margin.
        EXPECT_NEAR(page.placeOf("REMARK").center().x(), 18 + (4297 + 281) * pointsPerStep / 5, 1);
    }
}

TEST_F(PrintWindow, TheOptionsSetCopiesAndTheCurrentPageUntilOthersAreConfirmed)
{
    open(linesPerPage + 1);
    const auto& indicator = control<QLineEdit>(*window, "em_page");
    EXPECT_EQ(indicator.text(), "1/2");
    // The End key reaches the preview only while it has the focus.
    preview().setFocus();
    key(preview(), Qt::Key_End);
    settle();
    EXPECT_EQ(indicator.text(), "2/2");

    // Range 3 is the current page, here the second, printed twice. The cancelled dialog that
    // follows must not reset this. Range 1 further down is the whole report, its two copies one
    // after the other.
    chooseOptions("3&&2");
    chooseOptions(std::nullopt);
    EXPECT_THAT(firstModels(printToFile()), ElementsAre("M128", "M128"));
    chooseOptions("1&&2");
    EXPECT_THAT(firstModels(printToFile()), ElementsAre("M100", "M128", "M100", "M128"));
}

TEST_F(PrintWindow, ThePrinterSetUpChoosesFilePagesAndCopiesAndPrintsNothingYet)
{
    // 57 lines make three pages of 28, 28 and 1.
    open(2 * linesPerPage + 1);
    inNextDialog([&](QDialog& dialog) {
        control<QLineEdit>(dialog, "filename").setText(file);
        control<QRadioButton>(dialog, "printRange").setChecked(true);
        control<QSpinBox>(dialog, "from").setValue(2);
        control<QSpinBox>(dialog, "to").setValue(3);
        control<QSpinBox>(dialog, "copies").setValue(2);
        // Uncollated, each page comes twice before the next, unlike the copies that the options
        // dialog gives.
        control<QCheckBox>(dialog, "collate").setChecked(false);
    });
    press("打印机设置");
    EXPECT_THAT(readPdf(file), IsEmpty());
    press("打印出库单");
    EXPECT_THAT(firstModels(readPdf(file)), ElementsAre("M128", "M128", "M156", "M156"));

    // The chosen file's folder no longer exists, so the same press now fails and has to say so.
    folder.remove();
    press("打印出库单");
    EXPECT_THAT(boxes.take(), ElementsAre("提示: 打印失败！"));
}

TEST_F(PrintWindow, AFullDiskIsReportedAndLeavesTheEarlierFileWhole)
{
    FullFolder full;
    // Not every machine can provide a full folder; there the test is skipped with the reason.
    if (!full.whyNot().isEmpty())
        GTEST_SKIP() << full.whyNot().toStdString();
    open();
    file = full.fillWith("note.pdf", "earlier");
    inNextDialog(
        [&](QDialog& dialog) { control<QLineEdit>(dialog, "fileNameEdit").setText(file); });
    boxes.willAnswer({"是(&Y)"});
    press("打印出库单");

    EXPECT_EQ(boxes.take().value(1), "提示: 打印失败！"); // after the question to replace it
    EXPECT_TRUE(boxes.lastReason.contains(file)) << boxes.lastReason.toStdString();
    EXPECT_EQ(full.contentOf("note.pdf"), "earlier");
    // No half-written file is left beside the earlier one.
    EXPECT_THAT(full.files(), ElementsAre("note.pdf"));
}

TEST_F(PrintWindow, PrintsOnTheDefaultPrinterAndSaysWhenItRefuses)
{
    PrintServer server;
    open(linesPerPage + 1);
    press("打印出库单");
    EXPECT_THAT(firstModels(pagesOf(server.nextJob())), ElementsAre("M100", "M128"));
    EXPECT_THAT(boxes.take(), IsEmpty());

    server.refuseJobs();
    press("打印出库单");
    press("打印连续纸");
    // The refusal is worded differently by the two buttons.
    EXPECT_THAT(boxes.take(), ElementsAre("提示: 打印失败！", "提示: 打印机未准备好"));
}

TEST_F(PrintWindow, ContinuousPaperGetsItsControlBytesAndTheReportInOneJob)
{
    open();
    press("打印连续纸");
    EXPECT_THAT(boxes.take(), ElementsAre("提示: 打印机未准备好"));
    // After a failure the window stays open; once the job has been sent, at the end of this test,
    // it closes by itself.
    ASSERT_NE(openWindow("w_mainprint"), nullptr);
    press("退出");

    PrintServer server;
    reopen();
    press("打印连续纸");
    const QByteArray job = server.nextJob();
    // Five control bytes come directly before the PDF in the same job, so the PDF is read from
    // offset 5.
    EXPECT_EQ(job.left(9), QByteArray::fromHex("1b301b430e") + "%PDF");
    EXPECT_THAT(firstModels(pagesOf(job.mid(5))), ElementsAre("M100"));
    EXPECT_THAT(boxes.take(), IsEmpty());
    EXPECT_EQ(openWindow("w_mainprint"), nullptr);
}

} // namespace
} // namespace warehouse::test
