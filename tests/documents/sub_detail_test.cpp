#include "documents/windows/sub_detail_window.h"
#include "support/desk/desk.h"

namespace warehouse::test {
namespace {

class SubDetails : public Desk {
protected:
    SubDetails() { show(*dialog); }

    QWidget* openOnLineSeven()
    {
        scene.insert("rkmx", {{"id1", 7}, {"ccys", "S"}, {"sl", 10}});
        scene.insert("rkmx", {{"id1", 8}, {"ccys", "another line's"}, {"sl", 1}});
        return subDetailWindow(ownHost, "rkmx", "入库明细").make("7", nullptr);
    }

    void add(const QString& text, const QString& quantity)
    {
        test::press(*dialog, "新增");
        type(*dialog, text);
        key(*dialog, Qt::Key_Return);
        type(*dialog, quantity);
    }

    // Declared in order of use: the dialog is made with ownHost, and the grid is looked up in the
    // dialog.
    TestHost ownHost{scene.connection(), settings};
    std::unique_ptr<QWidget> dialog{openOnLineSeven()};
    Grid& grid = control<Grid>(*dialog, "dw_1");
};

TEST_F(SubDetails, SaveDropsEmptyRowsAndBlanksAndFilesTheRestUnderTheLine)
{
    add(" X L ", "-2");
    add("M", "0");
    add("  ", "5");
    add("L", "");
    test::press(*dialog, "保存");

    EXPECT_THAT(boxes.take(), ElementsAre(saved));
    EXPECT_THAT(scene.read("rkmx", "ccys", Sql("id1 = 7")), ElementsAre("S", "XL"));
    // Rows 0 and 1 are the lines kept, so the total is row 2: 10 - 2 = 8.
    EXPECT_EQ(grid.indexOf({2, "ccys"}).data(), "合计：");
    EXPECT_EQ(grid.indexOf({2, "sl"}).data(), "8");
}

TEST_F(SubDetails, TheLastRepeatedTextStopsTheSave)
{
    // These become rows 1 to 4 below the stored "S". Row 2 repeats "S", but the later " M" in row
    // 3 is the one reported; "m" differs in case and repeats nothing.
    for (const char* text : {"M", "S", " M", "m"})
        add(text, "1");
    test::press(*dialog, "保存");

    EXPECT_THAT(boxes.take(), ElementsAre("系统提示: M重复"));
    EXPECT_EQ(grid.highlightedRow(), 3);
    EXPECT_EQ(scene.read("rkmx", "id").size(), 2);
}

TEST_F(SubDetails, ARemovedRowLeavesTheTableWithASaveThatSucceeds)
{
    test::press(*dialog, "删除");
    click(grid, {0, "ccys"});
    test::press(*dialog, "删除");
    EXPECT_EQ(boxes.lastDefaultButton, "否");

    // The failed commit must leave the row stored and its removal still pending, so that the
    // second save carries it out.
    scene.connection().observe([](const Sql& statement) {
        if (statement.text().contains("COMMIT"))
            throw Failure("磁盘已满");
    });
    test::press(*dialog, "保存");
    EXPECT_THAT(scene.read("rkmx", "id1"), ElementsAre(7, 8));

    scene.connection().observe({});
    test::press(*dialog, "保存");
    EXPECT_THAT(boxes.take(),
                ElementsAre("提示信息: 确定要删除吗?", "出错提示: 存盘失败！", saved));
    EXPECT_THAT(scene.read("rkmx", "id1"), ElementsAre(8));
}

} // namespace
} // namespace warehouse::test
