// The spreadsheet export, read back by openpyxl.
#include "data/format.h"
#include "host/office.h"
#include "support/full_folder.h"

#include <QFileDialog>
#include <QProcess>
#include <QScopeGuard>

#include <sys/mount.h>

namespace warehouse::test {
namespace {

// The tests share one constant worksheet, whose values are chosen to go wrong if a cell's type is
// guessed from its text.
class Export : public Office {
protected:
    /// Each row, with its filled cells as "type:value" and, unless they are texts, their format.
    QStringList readBack(const QString& name) const
    {
        // Prints one line per row with the cells joined by "|". An empty cell leaves nothing
        // between its bars, so an empty row of three columns still prints "||" and is not lost
        // when empty lines are skipped below. A quantity prints as "n:1234.567 as #,##0.000".
        const char* script = R"(
import openpyxl, sys
for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows():
    print(*("" if c.value is None else f"{c.data_type}:{c.value}" +
            ("" if c.data_type == "s" else f" as {c.number_format}") for c in row), sep="|")
)";
        QProcess python;
        // The utf8 mode makes Python print the Chinese texts in UTF-8 whatever the locale of the
        // machine, as QString expects when it converts the output.
        python.start("/usr/bin/python3", {"-X", "utf8", "-c", script, folder.filePath(name)});
        python.waitForFinished(-1);
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return QString(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    // "=送货单" and "=1+1" must stay texts and not become formulas, "007" must keep its zeros, and
    // "<衫>&" must survive the XML inside the file. Decimal(1234567, 3) is 1234.567. The second row
    // has a whole number in the quantity column and no day.
    const Worksheet worksheet{
        .number = "2505190001",
        .title = "=送货单",
        .fields = {{"日期：", DateTime{{2025, 5, 19}, {8, 30, 5}}}, {"单号：", "007"}},
        .columns = {{{"Item", "型号"}},
                    {{"Qty", "数量"}, "###,###.000"},
                    {{"Day", "日"}, format::date}},
        .rows = {{"=1+1", Decimal(1234567, 3), DateTime{{2024, 2, 29}}}, {"<衫>&", 0, {}}}};
};

TEST_F(Export, CellsKeepTheirTypes)
{
    // The name is given without a suffix, yet the file is read back as note.xlsx.
    chooseNextFile(folder.filePath("note"));
    host->uf_dw_to_excel(worksheet);

    // Each row has three columns, so the title is followed by two empty cells and each header
    // field by one. The format "###,###.000" comes back as "#,##0.000", and the zero of the last
    // row has it too.
    EXPECT_THAT(readBack("note.xlsx"),
                ElementsAre("s:=送货单||", "s:日期：|d:2025-05-19 08:30:05 as yyyy-mm-dd hh:mm:ss|",
                            "s:单号：|s:007|", "s:Item|s:Qty|s:Day", "s:型号|s:数量|s:日",
                            "s:=1+1|n:1234.567 as #,##0.000|d:2024-02-29 00:00:00 as yyyy-mm-dd",
                            "s:<衫>&|n:0 as #,##0.000|"));
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(Export, AReceiptGoesOutWithItsLinesInThePrintedOrder)
{
    DocumentWindow& window = openFirstNote("w_cprk");
    chooseNextFile(folder.filePath("receipt.xlsx"));
    press(window, "导出");

    QStringList sizesAndQuantities;
    // Counted from 0, column 4 is the size and column 7 the quantity. Five characters cut the
    // format off, as in "n:612", which suits quantities of three digits.
    for (const QString& row : readBack("receipt.xlsx").filter("CS-101"))
        sizesAndQuantities << row.section('|', 4, 4) + ' ' + row.section('|', 7, 7).left(5);
    EXPECT_THAT(sizesAndQuantities, ElementsAre("s:L n:612", "s:M n:408", "s:XL n:306"));
}

TEST_F(Export, ANameCannotChangeTheFolder)
{
    // The last two characters of each name are plain letters, such as "ot" of "~root". The check
    // on the end of the proposed name therefore holds however the characters before them are
    // replaced.
    for (const QString name : {"../../etc/PO", "/tmp/PO", "..\\PO", "~root", "$HOME"}) {
        // The steps are set up before the call that shows the dialog. They reject it, so nothing
        // is written, and the test ends by checking that this brings no message either. The cast
        // throws if some other dialog comes up.
        inNextDialog([&](QDialog& shown) {
            auto& dialog = dynamic_cast<QFileDialog&>(shown);
            const QFileInfo proposed(dialog.selectedFiles().value(0));
            EXPECT_EQ(proposed.absolutePath(), QDir::currentPath()) << qPrintable(name);
            EXPECT_TRUE(proposed.fileName().endsWith(name.right(2) + "_2505190001.xlsx"));
            dialog.reject();
        });
        host->uf_dw_to_excelmc(worksheet, name);
    }
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(Export, AFullDiskIsReportedAndLeavesTheEarlierFileWhole)
{
    FullFolder full;
    if (!full.whyNot().isEmpty())
        GTEST_SKIP() << full.whyNot().toStdString();
    const QString file = full.fillWith("note.xlsx", "earlier");
    chooseNextFile(file);
    boxes.willAnswer({"是(&Y)"});
    // Content this small can wait in a write buffer, so the lack of space may show only when the
    // file is flushed or closed, not at the first write.
    host->uf_dw_to_excel(worksheet); // of less than 16 KB

    EXPECT_EQ(boxes.take().value(1), "系统提示: 导出失败！"); // after the question to replace it
    EXPECT_TRUE(boxes.lastReason.contains(file)) << boxes.lastReason.toStdString();
    EXPECT_EQ(full.contentOf("note.xlsx"), "earlier");
    EXPECT_THAT(full.files(), ElementsAre("note.xlsx"));
}

/// Its connection would go on writing to the replaced file, and every save would be lost. A
/// companion taken by another file would lose a save under way, or another program's commits.
TEST_F(Export, NeverReplacesTheDatabaseNorItsCompanions)
{
    if (database.isOnServer())
        GTEST_SKIP() << "the server's files are not ours";
    const QString location = database.connection().location();
    const QString link = folder.filePath("link.xlsx");
    QFile::link(location, link);
    // The link is the database under a harmless name. The three suffixes are those of SQLite's
    // rollback journal, write-ahead log and shared memory.
    for (const QString& path :
         {location, link, location + "-journal", location + "-wal", location + "-shm"}) {
        chooseNextFile(path);
        boxes.willAnswer({"是(&Y)"}); // if it is there to be replaced
        host->uf_dw_to_excel(worksheet);

        EXPECT_THAT(boxes.take(), testing::Contains("系统提示: 导出失败！")) << qPrintable(path);
        EXPECT_TRUE(boxes.lastReason.contains("数据库")) << boxes.lastReason.toStdString();
        // The database and the link to it must still be there, while a refused companion must not
        // have been created.
        EXPECT_EQ(QFile::exists(path), path == location || path == link) << qPrintable(path);
    }
    // A new connection has to open the file by its path. The one already open would prove nothing,
    // since it could go on reading a file that had been replaced.
    EXPECT_GT(Database(location).count(Sql("SELECT COUNT(*) FROM cp_rk")), 0);

    // A link leads to a companion that is not there yet, which the file is then written as.
    const QString toLog = folder.filePath("log.xlsx");
    QFile::link(location + "-wal", toLog);
    chooseNextFile(toLog);
    boxes.willAnswer({"是(&Y)"});
    host->uf_dw_to_excel(worksheet);
    EXPECT_THAT(boxes.take(), testing::Contains("系统提示: 导出失败！"));
    EXPECT_FALSE(QFile::exists(location + "-wal"));

    // The counterpart: a name that merely begins like a companion's is an ordinary file, so the
    // export must go through.
    chooseNextFile(location + "-journal.xlsx");
    host->uf_dw_to_excel(worksheet);
    EXPECT_THAT(boxes.take(), IsEmpty());
    EXPECT_TRUE(QFile::exists(location + "-journal.xlsx"));
}

/// The folder may be reached by another path as well, as through a second mount of one share.
TEST_F(Export, NeverReplacesTheDatabaseThroughAnotherMountOfItsFolder)
{
    if (database.isOnServer())
        GTEST_SKIP() << "the server's files are not ours";
    const QFileInfo location(database.connection().location());
    ASSERT_TRUE(QDir(folder.path()).mkdir("alias"));
    const QByteArray alias = QFile::encodeName(folder.filePath("alias"));
    // A bind mount is no link, so resolving links gives two different paths for one file.
    // Comparing resolved paths would not recognise the database here.
    if (mount(QFile::encodeName(location.absolutePath()), alias, nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "only root may mount a folder twice";
    // Runs on each way out of the test, and before the fixture removes its temporary folder. If
    // the mount were still there, that removal would reach the database's own folder through it.
    // MNT_DETACH lets the unmount succeed even while something is in use.
    const auto unmount = qScopeGuard([&] { umount2(alias, MNT_DETACH); });

    for (const QString companion : {"", "-journal"}) {
        const QString path = folder.filePath("alias/" + location.fileName() + companion);
        chooseNextFile(path);
        boxes.willAnswer({"是(&Y)"}); // if it is there to be replaced
        host->uf_dw_to_excel(worksheet);
        EXPECT_THAT(boxes.take(), testing::Contains("系统提示: 导出失败！")) << qPrintable(path);
    }
    EXPECT_GT(Database(location.filePath()).count(Sql("SELECT COUNT(*) FROM cp_rk")), 0);
}

TEST_F(Export, AFolderThatTakesNoFileIsReported)
{
    // No ordinary file can be created in /proc, not even by root, so this fails for each user who
    // runs the tests.
    chooseNextFile("/proc/note.xlsx");
    host->uf_dw_to_excel(worksheet);

    EXPECT_THAT(boxes.take(), ElementsAre("系统提示: 导出失败！"));
    EXPECT_TRUE(boxes.lastReason.contains("/proc/note.xlsx"));
}

} // namespace
} // namespace warehouse::test
