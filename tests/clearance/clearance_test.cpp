/*
 * Tests the clearance window from the clerk's side: each test puts rows into the database, opens
 * the window, presses its buttons and then checks the stored rows or the shown state. The fixture
 * supplies one order and short ways to load a note and read `cp_fp`. Rows have to be added before
 * the window is opened or a note is loaded, as the tests do throughout.
 */
#include "clearance/window.h"
#include "support/desk/desk.h"

namespace warehouse::test {
namespace {

class Clearance : public Desk {
protected:
    void open() { Desk::open(clearance::kind); }
    Values stored(const QString& field) { return scene.read("cp_fp", field); }

    // Buttons act on the loaded note, so it is loaded first.
    void pressOn(const QString& number, const QString& button) const
    {
        load(number);
        press(button);
    }

    Order order = scene.addOrder();
};

TEST_F(Clearance, ALineContinuesAScrappedReturnLineAndKeepsItsShipment)
{
    // Only this line should be offered. The others fail on one point each: another warehouse, no
    // warehouse, or state 2. The line `F0` already names the scrapped one in `ckid`, which must
    // not keep it from being picked again.
    const Value scrapped = scene.addShippedLine("cp_tk", "T1", order);
    scene.addLine("cp_tk", "T1", order, {{"cpzt", "成品仓库"}});
    scene.addLine("cp_tk", "T1", order, {{"cpzt", {}}});
    scene.addLine("cp_tk", "T2", order, {{"zt", "2"}});
    scene.addLine("cp_fp", "F0", order, {{"ckid", scrapped}});
    open();
    startNote("C01");
    pickAll();
    press("保存");

    EXPECT_THAT(boxes.take(), ElementsAre(saved));
    expectLineContinuing("cp_tk", scrapped);
    // The quantity and `rkid` are not taken over from the return line but stay empty.
    expectLine({{"qty", {}}, {"rkid", {}}});
    EXPECT_THAT(scene.salesStatuses(order), Each("已完成"));
}

TEST_F(Clearance, ThePickerListsByDateAndCopiesWhatIsTypedIntoIt)
{
    const QDate today = QDate::currentDate();
    // This line is added first but dated at the very end of today, so the other one must come
    // first in a list sorted by date. Row 0 is then `earlier`.
    scene.addLine("cp_tk", "T1", order, {{"rkrq", DateTime::endOf(today)}});
    const Value earlier = scene.addLine("cp_tk", "T2", order);
    open();
    startNote("C01");
    QWidget& picker = openPicker();
    auto& offered = control<Grid>(picker, "dw_1");
    click(offered, {0, "xz"});
    typeInto(offered, {0, "dj"}, "7");
    test::press(picker, "确认");
    expectLine({{"ckid", earlier}, {"dj", 7}});
}

TEST_F(Clearance, AnAuditLocksTheNoteAndAnUnauditOpensItAgain)
{
    scene.addLine("cp_fp", "F1", order);
    open();
    pressOn("F1", "审核");
    // The note is loaded again so that the checks see what was stored and the locks are worked out
    // afresh.
    load("F1");
    EXPECT_THAT(stored("zt"), ElementsAre("1"));
    EXPECT_EQ(list().indexOf({0, "shr"}).data(), "管理员");
    EXPECT_TRUE(lines().isReadOnly());
    EXPECT_FALSE(isEnabled("删除"));

    press("反审");
    load("F1");
    EXPECT_EQ(list().indexOf({0, "shzt"}).data(), "已反审");
    EXPECT_FALSE(lines().isReadOnly());
    EXPECT_TRUE(isEnabled("删除"));
}

TEST_F(Clearance, AnUnauditKeepsAStateThatNoAuditGave)
{
    // Each note lacks one half of what an audit leaves: `F1` has `zt` 1 but no `shzt`, and `F2`
    // has `shzt` 1 but `zt` 3. The unaudit sets `shzt` to 2 on both and leaves both values of `zt`
    // alone.
    scene.addLine("cp_fp", "F1", order, {{"zt", "1"}});
    scene.addLine("cp_fp", "F2", order, {{"zt", "3"}, {"shzt", 1}});
    open();
    pressOn("F1", "反审");
    pressOn("F2", "反审");
    EXPECT_THAT(stored("zt"), ElementsAre("1", "3"));
    EXPECT_THAT(stored("shzt"), Each(2));
}

TEST_F(Clearance, TheDeleteReopensOnlyCompletedSalesThatTheNoteAloneHeld)
{
    const Order shared = scene.addOrder();
    const Order dispatched = scene.addOrder();
    const Order generated = scene.addOrder(); // its dispatch line names only the order line
    const Order received = scene.addOrder();
    const Order unrelated = scene.addOrder();
    const Order elsewhere = scene.addOrder(); // whose copy all the same follows its line
    // Only `order` has nothing but `F1` to hold it. `shared` is also on `F2`, two others have
    // dispatch lines, and `received` is not completed, so these four keep their status.
    for (const Order& held : {order, shared, dispatched, generated, received})
        scene.addLine("cp_fp", "F1", held);
    scene.addLine("cp_fp", "F2", shared);
    scene.addLine("cp_fp", "F2", elsewhere);
    scene.addLine("cp_ck", "D1", dispatched);
    scene.addLine("cp_ck", "D1", generated, {{"sbillno", ""}});
    for (const Order& completed : {order, shared, dispatched, generated, unrelated})
        scene.setSalesStatuses(completed, "已完成");
    scene.setSalesStatuses(received, "已入库");
    // This sets the order lines apart from their copies in `sorderdetailht`. A copy that reads 9
    // afterwards was therefore brought in step by the delete.
    scene.execute(Sql("UPDATE sorderdetail SET zt = '9'"));
    open();

    pressOn("F1", "删除");
    EXPECT_THAT(scene.salesStatuses(order), Each("生产中"));
    for (const Order& held : {shared, dispatched, generated})
        EXPECT_THAT(scene.salesStatuses(held), Each("已完成"));
    EXPECT_THAT(scene.salesStatuses(received), Each("已入库"));
    EXPECT_THAT(scene.salesStatuses(unrelated), Each("已完成"));
    // `dispatched`, `generated` and `received` are missing here although `F1` held them, while
    // `elsewhere` is present although only `F2` holds it.
    EXPECT_THAT(scene.read("sorderdetailht", "id", Sql("zt = '9'")),
                ElementsAre(order.copyLine, shared.copyLine, elsewhere.copyLine));
}

TEST_F(Clearance, AnInvoiceRequestOnOneOfItsLinesForbidsTheDelete)
{
    scene.addLine("cp_fp", "F1", order);
    // This request names the order's line and not the note's, so it does not protect `F1`. The
    // next one names the id of the line on `F2`, and that delete is refused.
    scene.insert("kpsq", {{"sbillno_id", order.salesLine}});
    scene.insert("kpsq", {{"sbillno_id", scene.addLine("cp_fp", "F2", order)}});
    open();

    pressOn("F1", "删除");
    pressOn("F2", "删除");
    EXPECT_EQ(boxes.take().last(), "系统提示: 要删除的入库单已有清库记录，不能删除！");
    EXPECT_THAT(stored("lsh"), ElementsAre("F2"));
}

} // namespace
} // namespace warehouse::test
