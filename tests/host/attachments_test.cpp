// The attachments window.
#include "host/office.h"
#include "support/full_folder.h"

#include <sys/stat.h>

namespace warehouse::test {
namespace {

// The helpers look the window and its grid up by name under the main window at each call, so they
// still work after one attachments window is deleted and another opened.
class Attaching : public Office {
protected:
    QWidget& window() { return control(host->mainWindow(), "w_sorder_file"); }
    Grid& list() { return control<Grid>(window(), "dw_1"); }

    // The paths are queued before the press, because the press is what asks for them. One string
    // may name several files, each in double quotes and parted by a space.
    void add(const QString& paths)
    {
        chooseNextFile(paths);
        press(window(), "添加");
    }

    // The click comes first because the button acts on the current row. That row stays current
    // afterwards, which a later 删除 relies on.
    void saveOut(int row, const QString& name)
    {
        click(list(), {row, "filename"});
        chooseNextFile(folder.filePath(name));
        press(window(), "另存为");
    }
};

TEST_F(Attaching, FilesComeBackByteForByteAndGoOnlyWhenConfirmed)
{
    // The explicit length is needed because the data begins with a zero byte, at which a plain C
    // string would end. Four bytes repeated 100,000 times give the 400,000 expected as the file
    // size below.
    const QByteArray scan = QByteArray("\0\xff'\n", 4).repeated(100'000);
    press(openFirstNote("w_cprk"), "附件");
    add(fileWith("送货单 1.pdf", scan));
    add(fileWith("empty", ""));
    EXPECT_THAT(valuesOf(list(), "filename"), ElementsAre("送货单 1.pdf", "empty"));
    EXPECT_THAT(valuesOf(list(), "filesize"), ElementsAre(400'000, 0));

    saveOut(0, "first");
    saveOut(1, "second");
    // Comparing inside EXPECT_TRUE keeps a failure from printing both 400,000-byte arrays.
    EXPECT_TRUE(contentOf("first") == scan);
    EXPECT_EQ(contentOf("second"), "");
    EXPECT_THAT(boxes.take(), IsEmpty());

    // One answer for each of the two presses. The first press leaves both rows stored; the second
    // removes row 1, "empty", which the last saveOut made current.
    boxes.willAnswer({"取消", "确定"});
    press(window(), "删除");
    EXPECT_EQ(database.read("sorder_file", "id").size(), 2);
    press(window(), "删除");
    EXPECT_THAT(database.read("sorder_file", "filename"), ElementsAre("送货单 1.pdf"));
    EXPECT_THAT(valuesOf(list(), "filename"), ElementsAre("送货单 1.pdf"));
}

TEST_F(Attaching, EachNoteOfEachKindHasItsOwn)
{
    // Each of the other two rows differs from the wanted one in just one key: the second in its
    // number, the third in its kind. The number "N,1" has a comma of its own, so in
    // "visit,shdfj,N,1" all that follows the second comma must be taken as the number.
    for (const auto& [kind, lsh] : {std::pair("shdfj", "N,1"), {"shdfj", "N"}, {"dhyfj", "N,1"}}) {
        database.insert("sorder_file",
                        {{"kind", kind}, {"lsh", lsh}, {"filename", QString(kind) + lsh}});
    }
    open("w_sorder_file", "visit,shdfj,N,1");

    EXPECT_THAT(valuesOf(list(), "filename"), ElementsAre("shdfjN,1"));
    EXPECT_FALSE(control(window(), "cb_add").isEnabled());
    EXPECT_FALSE(control(window(), "cb_delete").isEnabled());
}

TEST_F(Attaching, AViewOnlyWindowOnlyListsAndSavesThemOut)
{
    for (const char* name : {"w_cprk", "w_cprksh"}) {
        auto& notes = open<DocumentWindow>(name, "visit");
        press(notes, "检索");
        click(notes.list(), {0, "lsh"});
        press(notes, "附件");
        EXPECT_FALSE(control(window(), "cb_add").isEnabled()) << name;
        EXPECT_FALSE(control(window(), "cb_delete").isEnabled()) << name;
        EXPECT_TRUE(control(window(), "cb_save").isEnabled()) << name;
        // Without this, the lookup by name on the next pass could find the window left over from
        // this one.
        delete &window();
    }
}

TEST_F(Attaching, OneFileTooLargeKeepsAllFromBeingStored)
{
    const QString large = fileWith("large", "");
    // Extends the file to 52,428,801 bytes, one more than 50 MiB, without writing any content.
    QFile::resize(large, (50 << 20) + 1);
    open("w_sorder_file", "edit,shdfj,N1");
    // The small file is named first, so an empty table shows that even a file ahead of the refused
    // one is not stored.
    add(QString(R"("%1" "%2")").arg(fileWith("small", "x"), large));

    EXPECT_THAT(boxes.take(), ElementsAre("系统提示: 添加附件失败！"));
    EXPECT_TRUE(boxes.lastReason.contains(large));
    EXPECT_THAT(database.read("sorder_file", "id"), IsEmpty());
}

/// Reading a pipe that nobody writes would wait for ever.
TEST_F(Attaching, APipeIsRefused)
{
    const QString pipe = folder.filePath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe), 0600), 0);
    open("w_sorder_file", "edit,shdfj,N1");
    add(pipe);

    EXPECT_THAT(boxes.take(), ElementsAre("系统提示: 添加附件失败！"));
    EXPECT_TRUE(boxes.lastReason.contains(pipe));
    EXPECT_THAT(database.read("sorder_file", "id"), IsEmpty());
}

TEST_F(Attaching, OneThatAnotherUserRemovedIsNotSavedOutAsAnEmptyFile)
{
    open("w_sorder_file", "edit,shdfj,N1");
    add(fileWith("scan", "x"));
    // Removes the row behind the window's back: its grid still lists the file, so row 0 can be
    // clicked although nothing is stored for it.
    database.execute(Sql("DELETE FROM sorder_file"));
    saveOut(0, "copy");

    EXPECT_THAT(boxes.take(), ElementsAre("系统提示: 另存附件失败！"));
    EXPECT_FALSE(QFile::exists(folder.filePath("copy")));
}

TEST_F(Attaching, AFullDiskIsReportedAndLeavesTheEarlierFileWhole)
{
    FullFolder full;
    if (!full.whyNot().isEmpty())
        GTEST_SKIP() << full.whyNot().toStdString();
    open("w_sorder_file", "edit,shdfj,N1");
    add(fileWith("scan", QByteArray(10'000, 's')));
    click(list(), {0, "filename"});
    // The attachment was added from the ordinary folder, so saving it out is the step that meets
    // the full disk.
    const QString file = full.fillWith("scan", "earlier");
    chooseNextFile(file);
    boxes.willAnswer({"是(&Y)"});
    press(window(), "另存为");

    // after the question to replace it
    EXPECT_EQ(boxes.take().value(1), "系统提示: 另存附件失败！");
    EXPECT_TRUE(boxes.lastReason.contains(file)) << boxes.lastReason.toStdString();
    EXPECT_EQ(full.contentOf("scan"), "earlier");
    // The listing also shows that no partly written or temporary file is left beside the earlier
    // one.
    EXPECT_THAT(full.files(), ElementsAre("scan"));
}

} // namespace
} // namespace warehouse::test
