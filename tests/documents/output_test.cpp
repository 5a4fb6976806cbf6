// Printing, exporting and mailing a note.
#include "printing/printer.h"
#include "support/desk/kind_cases.h"
#include "support/pdf.h"

#include <QLineEdit>

namespace warehouse::test {
namespace {

// The tests print through the window or, where the page itself matters, through a Report of their
// own. The window prints the stored note last shown, so unsaved lines have to be saved first.
class Printing : public KindDesk {};
FOR_EVERY_KIND(Printing);

TEST_P(Printing, NeedsAShownNoteWithoutUnsavedLines)
{
    addNote("N1");
    open();
    // With no note loaded the button does nothing, not even a message: the check below finds only
    // the one caused by the unsaved 7.
    press("打印");
    load("N1");
    typeInto(lines(), {0, kind().keyed}, "7");
    press("打印");
    EXPECT_THAT(boxes.take(), ElementsAre("系统提示: 打印前请保存数据"));
    EXPECT_EQ(openWindow("w_mainprint"), nullptr);

    press("保存");
    press("新增"); // the note shown before is still the one printed
    press("打印");
    EXPECT_NE(openWindow("w_mainprint"), nullptr);
}

TEST_P(Printing, NoTwoTextsOverlapWithTheNumberShownUnderALongCompanyName)
{
    // A very long name makes the title as likely as possible to run into its neighbours. It is
    // written into the line too, as gstt.
    settings.gsmc = "上海青禾国际服饰集团股份有限公司华东分公司第二成品仓库";
    const QString number = "2406150001";
    const Value line = scene.addShippedLine(kind().table, number, scene.addOrder());
    scene.execute(Sql("UPDATE {} SET gstt = {}, bz = {} WHERE id = {}", Sql::name(kind().table),
                      settings.gsmc, "加急", line));
    // A copy, so showing every object affects this test alone.
    ReportLayout layout = kind().kind(settings).sheets.print;
    for (ReportObject& object : layout.header.objects)
        object.isVisible = true; // as "是否打印" would make them
    Report report(layout);
    report.retrieve(scene.connection(), Sql("{}.lsh = {}", Sql::name(kind().table), number));

    // The folder and the PDF in it are deleted when this goes out of scope.
    QTemporaryDir folder;
    const auto pages = printAndRead(report, Printer::usualPaper(), folder.filePath("note.pdf"));
    ASSERT_EQ(pages.size(), 1);
    const auto& words = pages[0].words;
    EXPECT_TRUE(pages[0].text().contains(number)) << qPrintable(pages[0].text());
    // Each pair is compared once: four words give six comparisons.
    for (auto one = words.begin(); one != words.end(); ++one) {
        for (auto other = std::next(one); other != words.end(); ++other) {
            const QRectF common = one->place.intersected(other->place);
            // Texts may touch. A common area 30 wide and 0.3 high passes, one 30 wide and 0.6 high
            // fails, and texts that are apart give a width of 0.
            EXPECT_TRUE(common.width() < 0.5 || common.height() < 0.5)
                << qPrintable(one->text) << " over " << qPrintable(other->text);
        }
    }
}

TEST_P(Printing, ReadsTheNoteOnceForThePrintoutAndTheCheckThatItIsTheOneShown)
{
    addNote("N1", 3);
    open();
    load("N1");
    int reads = 0;
    // The \b keeps a table whose name merely begins with this one from being counted.
    const QRegularExpression fromLines(QString(R"(^SELECT .* FROM %1\b)").arg(kind().table));
    scene.connection().observe([&](const Sql& statement) {
        reads += fromLines.match(statement.text()).hasMatch() ? 1 : 0;
    });
    press("打印");
    // The observer refers to local variables, so it is taken off before they go out of scope.
    scene.connection().observe({});

    EXPECT_EQ(reads, 1);
    const auto* preview = openWindow("w_mainprint");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(control<QLineEdit>(*preview, "em_page").text(), "1/1");
}

class Exporting : public KindDesk {};
FOR_KINDS_WHERE(Exporting, [](const KindCase& kind) { return kind.exports; });

TEST_P(Exporting, HandsOverTheStoredLinesOfTheShownNote)
{
    addNote("N1", 3);
    addNote("N2", 1);
    open();
    load("N1");
    press("导出");
    // Must stop the test here, as front() needs at least one entry.
    ASSERT_EQ(host->exported.size(), 1);
    EXPECT_EQ(host->exported.front().number, "N1");
    EXPECT_EQ(host->exported.front().rows.size(), 3);

    // The line is removed only in the grid, so the export is refused like a printout. After the
    // query no note is shown and the last press does nothing, which leaves two boxes and still one
    // export.
    click(lines(), {0, "compute_1"});
    press("导出");
    query();
    press("导出");
    EXPECT_THAT(boxes.take(), ElementsAre(askedToDelete, "系统提示: 打印前请保存数据"));
    EXPECT_EQ(host->exported.size(), 1);
}

class Mailing : public KindDesk {};
FOR_KINDS_WHERE(Mailing, [](const KindCase& kind) { return !kind.mailKind.isEmpty(); });

TEST_P(Mailing, TheHiddenButtonHandsOverPartnerNumberAndKind)
{
    addNote("N1");
    open();
    // The button is hidden, but the test can still press it by its caption.
    EXPECT_TRUE(control(*window, "cb_7").isHidden());
    press("发邮件");
    load("N1");
    press("发邮件");
    press("新增");
    press("发邮件");
    // Of three presses only the one after load() hands anything over; the other two leave a single
    // message between them. For partner C01 the text starts "w_emialfs C01:N1,".
    EXPECT_THAT(host->opened, ElementsAre("w_emialfs " + partner() + ":N1," + kind().mailKind));
    EXPECT_THAT(boxes.take(), ElementsAre("系统提示: 请选择保存订单信息！"));
}

} // namespace
} // namespace warehouse::test
