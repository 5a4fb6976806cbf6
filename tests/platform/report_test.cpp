// A report's pages, drawn into a PDF file and read back.
#include "platform/report_pages.h"
#include "support/pdf.h"
#include "support/test_database.h"

#include <QPainter>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace warehouse::test {
namespace {

// Prints the N1 rows of a one-table report on paper small enough that page breaks fall after a few
// rows. Across, 122 units come to 20 points, so the model's box of 400 units is about 66 points
// wide.
class Reports : public testing::Test {
protected:
    Reports() { layout.find("model")->suppressesRepeats = true; }

    void addLine(const QString& model, const Value& quantity)
    {
        database.insert("cp_ck", {{"lsh", "N1"}, {"goodscode", model}, {"qty", quantity}});
    }

    // Retrieves afresh on each call, so rows and layout changes have to be in place before it.
    Report report()
    {
        Report retrieved(layout);
        retrieved.retrieve(database.connection(), Sql("lsh = {}", "N1"));
        return retrieved;
    }

    std::vector<PdfPage> print()
    {
        return printAndRead(report(), paper, folder.filePath("report.pdf"));
    }

    TestDatabase database;
    QTemporaryDir folder;
    /// Takes the header and three rows.
    QPageLayout paper{QPageSize(QSize(400, 80)), QPageLayout::Portrait, {}};
    ReportLayout layout{.sheet = {.from = Sql("cp_ck"),
                                  .columns = {stored("model", "cp_ck.goodscode"),
                                              stored("qty", "cp_ck.qty").shownAs("###0.0")},
                                  .sortedBy = {"model", "qty"}},
                        .header = {100, {printedText("t_1", "型号", {0, 0, 400, 100}).boxed()}},
                        .detail = {100,
                                   {printedField("model", {0, 0, 400, 100}),
                                    printedField("qty", {1600, 0, 400, 100}).rightAligned()}},
                        .width = 2000};
};

TEST_F(Reports, EachPageHasTheHeaderAndRepeatsAreBlankExceptAtItsTop)
{
    // Stored out of order, so the expected text also needs the sort by model and then quantity. B2
    // is blank beside 3.0 but comes back beside 4.0, the first row of page two. The 5.0 of C3
    // stays although the row above has it too, since only the model suppresses repeats.
    for (const auto& [model, quantity] :
         {std::pair("B2", 3), {"A1", 1}, {"B2", 2}, {"B2", 5}, {"B2", 4}, {"C3", 5}})
        addLine(model, quantity);
    const auto pages = print();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].text(), "型号 A1 1.0 B2 2.0 3.0");
    EXPECT_EQ(pages[1].text(), "型号 B2 4.0 5.0 C3 5.0");
}

TEST_F(Reports, ATextTooWideForItsBoxIsPrintedWholeInsideIt)
{
    const QRectF box(0, 0, 66, 19);
    // An empty model and a null quantity print nothing, so the page's text is the header's alone.
    addLine("", {});
    for (QString text : {"Gross Weight", "Carton number and total",
                         "面料有色差请按封样重新核对后再发往客户的仓库并电话通知业务员"}) {
        layout.find("t_1")->content = text;
        const PdfPage page = print().at(0);
        // Spaces are dropped from both sides, because the places where a text wraps may read back
        // as spaces or lose them.
        EXPECT_EQ(page.text().remove(' '), text.remove(' '));
        for (const auto& word : page.words)
            EXPECT_TRUE(box.contains(word.place)) << word.text.toStdString();
    }
}

TEST_F(Reports, ARowGrowsSoThatALongTextStaysLegible)
{
    const QString longText = QString("面料有色差").repeated(12);
    const QString lineBreaks = "面料\n有色差\r\n请按\n封样\n\n核对";
    for (const QString& text : {longText, lineBreaks}) {
        // Without this the second text would share the report with the three rows of the first.
        database.execute(Sql("DELETE FROM cp_ck"));
        for (const QString& model : {QString("A1"), QString("B2"), text})
            addLine(model, {});
        const auto pages = print();
        // Three plain rows fit on one page, so a second page shows that the last row grew and
        // moved there whole.
        ASSERT_EQ(pages.size(), 2);
        EXPECT_EQ(pages[1].text().remove(' '),
                  "型号" + QString(text).remove(QRegularExpression("\\s")));
        for (const auto& word : pages[1].words)
            EXPECT_GE(word.place.width() / word.text.size(), 5.5) << "points for each character";
    }
}

TEST_F(Reports, NarrowPaperScalesTheReportDownToItsMargins)
{
    addLine("A1", 7);
    // The paper's 200 points less 20 at each side leave 160 for a report that is about 328 wide
    // unscaled. The quantity ends at the report's right edge, hence at 180.
    layout.margins = {122, 0, 122, 0}; // 20 points
    paper.setPageSize(QPageSize(QSize(200, 80)));
    const PdfPage page = print().at(0);
    EXPECT_NEAR(page.placeOf("A1").left(), 20, 1.5);
    EXPECT_NEAR(page.placeOf("7.0").right(), 180, 1.5);
}

TEST_F(Reports, APictureFillsItsPlaceAndAMissingOneLeavesItEmpty)
{
    const QString file = folder.filePath("logo.png");
    layout.header.objects = {printedPicture("p_1", file, {0, 0, 400, 100})};
    addLine("A1", 1);
    // Retrieves and draws anew each time, so the second call finds the picture that was saved
    // after the first. The image has one pixel for each point of the paper, and pixel 9, 9 lies
    // inside the picture's place.
    const auto colourOfPlace = [&] {
        const Report retrieved = report();
        QImage page(400, 80, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        ReportPages(retrieved, paper).draw(painter, 1);
        return page.pixelColor(9, 9);
    };
    EXPECT_EQ(colourOfPlace(), QColor(Qt::white));

    QImage logo(4, 4, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(file));
    EXPECT_EQ(colourOfPlace(), QColor(Qt::red));
}

} // namespace
} // namespace warehouse::test
