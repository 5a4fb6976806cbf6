/*
 * Works the returns window as a clerk would and checks what it shows against what ends up in
 * cp_tk, the table of return lines. A test first fills the scene with orders, dispatch lines
 * (cp_ck) or reconciliations (dzgl), then opens the window, and then types, picks, presses or
 * clicks. Results are read from the window, the stored rows, the order statuses, the message boxes
 * or the windows opened.
 */
#include "returns/window.h"
#include "support/desk/desk.h"

namespace warehouse::test {
namespace {

class Returns : public Desk {
protected:
    void open() { Desk::open(returns::kind); }
    Values stored(const QString& field) { return scene.read("cp_tk", field); }

    Order order = scene.addOrder();
};

TEST_F(Returns, ALineContinuesItsDispatchLineAndWaitsForQuantityAndWarehouse)
{
    const Value dispatched = scene.addShippedLine("cp_ck", "D1", order);
    // D2 and D3 have a zt of 2 and of null, and T0 already returns against D1, yet the pick has to
    // yield D1's line.
    scene.addLine("cp_ck", "D2", order, {{"zt", "2"}});
    scene.addLine("cp_ck", "D3", order, {{"zt", {}}});
    scene.addLine("cp_tk", "T0", order, {{"ckid", dispatched}});
    open();
    startNote("C01");
    pickAll();
    expectLineContinuing("cp_ck", dispatched);
    expectLine({{"qty", 0}, {"cpzt", {}}, {"zt", "0"}});
    EXPECT_FALSE(lines().canEnter({0, "ckid"})) << "it would tie the line to another dispatch";

    typeInto(lines(), {0, "qty"}, "1200");
    typeInto(lines(), {0, "cpzt"}, "成品");
    key(*window, Qt::Key_Return);
    typeInto(lines(), {0, "dj"}, "19.995");
    press("保存");
    // T0 is a row of cp_tk too, so the new line is the last one. Only 成品 was typed, but the full
    // name is stored.
    EXPECT_EQ(stored("cpzt").back(), "成品仓库");
    // 1200 × 19.995 = 23,994.00; with the price first rounded to 20.00 it would be 24,000.00.
    EXPECT_EQ(lines().indexOf({1, "compute_2"}).data(), "23,994.00");
}

TEST_F(Returns, TheHeadersCollectionModeIsStoredWhileTheNoteIsOpen)
{
    scene.addLine("cp_ck", "D1", order);
    open();
    startNote("C01");
    typeInto(list(), {0, "a_b"}, "B");
    pickAll();
    typeInto(lines(), {0, "qty"}, "5");
    press("保存");
    EXPECT_THAT(stored("a_b"), ElementsAre("B"));

    typeInto(list(), {0, "a_b"}, "A");
    typeInto(list(), {0, "zt"}, "已对账");
    press("保存");
    EXPECT_THAT(stored("a_b"), ElementsAre("A"));
    EXPECT_FALSE(list().canEnter({0, "a_b"}));
    EXPECT_TRUE(lines().isReadOnly());
    EXPECT_FALSE(isEnabled("删除"));
}

TEST_F(Returns, TheStateCanBeKeyedUnlessTheNoteIsAudited)
{
    scene.addLine("cp_tk", "T1", order);
    scene.addLine("cp_tk", "T2", order, {{"shzt", 1}});
    open();
    query();
    EXPECT_TRUE(list().canEnter({0, "zt"}));
    EXPECT_FALSE(list().canEnter({1, "zt"}));
}

TEST_F(Returns, OtherPeoplesCustomersTakeTheAllCustomersRightEvenForTheAdministrator)
{
    settings.user = settings.administrator = "0002";
    open();
    press("新增");
    EXPECT_THAT(offeredChoices(*window), ElementsAre("C01  北方百货"));
}

TEST_F(Returns, TheSaveCompletesOnlyItsOwnSalesInProductionAndTheDeleteLeavesThem)
{
    // This order shares note T1 but is past production; the next is in production but not on the
    // note. Neither may change.
    const Order received = scene.addOrder();
    const Order unrelated = scene.addOrder();
    scene.addLine("cp_tk", "T1", order);
    scene.addLine("cp_tk", "T1", received);
    scene.setSalesStatuses(received, "已入库");
    open();
    load("T1");

    for (const char* button : {"保存", "删除"}) {
        press(button);
        EXPECT_EQ(boxes.take().last(), saved);
        EXPECT_THAT(scene.salesStatuses(order), Each("已完成"));
        EXPECT_THAT(scene.salesStatuses(received), Each("已入库"));
        EXPECT_THAT(scene.salesStatuses(unrelated), Each("生产中"));
    }
}

TEST_F(Returns, OnlyAReturnsReconciliationOfItsOrderLineForbidsTheDelete)
{
    const Order reconciled = scene.addOrder();
    const Value line = scene.addLine("cp_tk", "T1", order);
    scene.addLine("cp_tk", "T2", reconciled);
    // The first two rows leave T1 deletable: one names its order line with another lx, the other
    // has the right lx but the return line's own id. The third matches T2 in both.
    scene.insert("dzgl", {{"lx", "出库"}, {"ckid", order.salesLine}});
    scene.insert("dzgl", {{"lx", "退库"}, {"ckid", line}});
    scene.insert("dzgl", {{"lx", "退库"}, {"ckid", reconciled.salesLine}});
    open();

    for (const char* number : {"T1", "T2"}) {
        load(number);
        press("删除");
    }
    EXPECT_EQ(boxes.take().last(), "系统提示: 要删除的退库单已有对账记录，不能删除！");
    EXPECT_THAT(stored("lsh"), ElementsAre("T2"));
}

TEST_F(Returns, SubDetailsOpenForASavedLineThatIsNotClosed)
{
    scene.addLine("cp_tk", "T1", order, {{"zt", "1"}});
    const Value line = scene.addLine("cp_tk", "T2", order);
    scene.addLine("cp_ck", "D1", order);
    open();
    load("T1");
    click(lines(), {0, "compute_4"});

    load("T2");
    // Adds D1's line as row 1, not yet saved, so clicking it brings the message box.
    pickAll();
    click(lines(), {0, "goodscode"});
    click(lines(), {0, "compute_4"});
    click(lines(), {1, "compute_4"});
    EXPECT_THAT(host->opened, ElementsAre("w_rkmx " + line.text()));
    EXPECT_THAT(boxes.take(), ElementsAre("系统提示: 请先保存"));
}

} // namespace
} // namespace warehouse::test
