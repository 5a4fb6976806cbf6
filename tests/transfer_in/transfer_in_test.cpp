/*
 * Drives the transfer-in window through its buttons and cells and checks what it leaves in
 * cp_rkzr, the sales lines and the stock view. A test puts rows into the scene, opens the window,
 * loads or starts a note, presses a button and reads the tables back. The fixture has already
 * added one order when a test body begins, so tests that count rows or read whole columns must
 * reckon with it.
 */
#include "support/desk/desk.h"
#include "transfer_in/window.h"

namespace warehouse::test {
namespace {

class TransferIn : public Desk {
protected:
    void open(const QString& parameter = {}) { Desk::open(transfer_in::kind, parameter); }

    // Opens the window anew and loads Z1, so rows added to the scene beforehand are on the sheet
    // when the button is pressed.
    void act(const QString& button)
    {
        open();
        load("Z1");
        press(button);
    }

    // Reads the table and not the window, one value for each stored row.
    Values stored(const QString& field) { return scene.read("cp_rkzr", field); }

    Order order = scene.addOrder();
};

TEST_F(TransferIn, OpensWithSupplierNamesFilledAndAuditsEvenWhenViewing)
{
    // The name is stored empty and no button is pressed, so opening the window is what writes it
    // to the table.
    scene.addLine("cp_rkzr", "Z1", order, {{"khmc", ""}});
    open();
    EXPECT_THAT(stored("khmc"), ElementsAre("苏州织造"));
    EXPECT_FALSE(isEnabled("删除"));

    open("visit");
    EXPECT_TRUE(isEnabled("审核") && isEnabled("反审"));
}

TEST_F(TransferIn, ANewNoteTakesWhatIsStillToBeReceivedIntoStockWithAllThatWasKeyed)
{
    // Of the first order's 100, 30 are already received, which leaves 70. The second order has no
    // receipts and gives its full 100.
    scene.addLine("cp_rk", "R1", order, {{"qty", 30}});
    scene.addOrder();
    settings.companyTitle = "青禾外贸";
    open();
    startNote("S01");
    // Keyed before the lines are picked, yet both stored lines must carry it.
    typeInto(list(), {0, "a_b"}, "B");
    pickAll();
    // Only the second line is ticked, hence 0 and 1 in fk.
    click(lines(), {1, "fk"});
    press("保存");

    EXPECT_THAT(stored("qty"), ElementsAre(70, 100));
    EXPECT_THAT(stored("fk"), ElementsAre(0, 1));
    EXPECT_THAT(stored("a_b"), Each("B"));
    EXPECT_THAT(stored("gstt"), Each("青禾外贸"));
    EXPECT_THAT(scene.connection().column(Sql("SELECT kcsl FROM v_zrkc ORDER BY goodscode"),
                                          Type::number()),
                ElementsAre(70, 100));

    // A title keyed by hand must survive the save and not fall back to the one in the settings.
    typeInto(list(), {0, "gstt"}, "青禾服饰有限公司");
    press("保存");
    EXPECT_THAT(stored("gstt"), Each("青禾服饰有限公司"));
}

TEST_F(TransferIn, ASaveGivesUnpricedSalesLinesTheFirstPriceOfTheirModel)
{
    const auto addSalesLine = [&](const Value& model, const Value& stockPrice) {
        scene.insert("sorderdetail", {{"goodscode", model}, {"kcdj", stockPrice}});
    };
    // Removes the sales line that came with the fixture's order, so the column read at the end
    // holds just the five added below.
    scene.execute(Sql("DELETE FROM sorderdetail"));
    addSalesLine("M1", {});
    addSalesLine("M1", 0);
    addSalesLine("M1", 5);
    addSalesLine("", 0);
    addSalesLine("other", 0);

    // Z0 is another note. Its price of 3 must not reach M1, and its line for "other" must not
    // price that model when Z1 is saved.
    scene.addLine("cp_rkzr", "Z0", order, {{"dj", 3}});
    scene.addLine("cp_rkzr", "Z0", order, {{"goodscode", "other"}});
    // Empty and 0 count as no price, so the first price is 8, neither the lowest (7) nor the last
    // (9). The M1 lines with empty and 0 become 8, and the one with 5 keeps it.
    for (const Value& price : Values{{}, 0, 8, 7, 9})
        scene.addLine("cp_rkzr", "Z1", order, {{"dj", price}});
    // A line without a model must not price the sales line whose model is empty, which stays at 0.
    scene.addLine("cp_rkzr", "Z1", order, {{"goodscode", {}}});
    act("保存");

    EXPECT_THAT(scene.read("sorderdetail", "kcdj"), ElementsAre(8, 8, 5, 0, 0));
}

TEST_F(TransferIn, LoadingLocksByStateAndAuditState)
{
    // Editing needs zt "0" with shzt 0 or 2. An empty shzt is a case of its own: cells and delete
    // are locked, but a click on compute_1 still takes the line off the sheet.
    struct Case {
        Value zt;
        Value shzt;
        bool isEditable;
        bool losesItsLine;
    };
    scene.addLine("cp_rkzr", "Z1", order);
    open();
    for (const auto& [zt, shzt, isEditable, losesItsLine] :
         {Case{"0", 0, true, true}, Case{"0", 1, false, false}, Case{"0", 2, true, true},
          Case{"2", 2, false, false}, Case{"0", {}, false, true}}) {
        SCOPED_TRACE((zt.text() + '/' + shzt.text()).toStdString());
        // The click removes the line from the sheet only, so the same stored row serves every case
        // and is loaded again in its new state.
        scene.execute(Sql("UPDATE cp_rkzr SET zt = {}, shzt = {}", zt, shzt));
        load("Z1");
        EXPECT_EQ(lines().canEnter({0, "qty"}), isEditable);
        EXPECT_EQ(isEnabled("删除"), isEditable);
        click(lines(), {0, "compute_1"});
        EXPECT_EQ(lines().sheet().isEmpty(), losesItsLine);
    }
}

TEST_F(TransferIn, UnauditReopensOnlyWhatTheAuditClosed)
{
    scene.addLine("cp_rkzr", "Z1", order);
    act("审核");
    EXPECT_THAT(stored("zt"), ElementsAre("1"));

    // Neither added line was closed by the audit: one has zt "2", the other has zt "1" but shzt 0.
    // Both keep their zt, and only the first line goes back to "0", while shzt becomes 2 on all
    // three.
    scene.addLine("cp_rkzr", "Z1", order, {{"zt", "2"}, {"shzt", 1}});
    scene.addLine("cp_rkzr", "Z1", order, {{"zt", "1"}, {"shzt", 0}});
    act("反审");
    EXPECT_THAT(stored("zt"), ElementsAre("0", "2", "1"));
    EXPECT_THAT(stored("shzt"), Each(2));
}

TEST_F(TransferIn, DeleteIsRefusedByDispatchesOfItsSalesLineAndNotByAnEqualId)
{
    scene.addLine("cp_rkzr", "Z1", order);
    scene.addLine("cp_ck", "D1", order);
    act("删除");
    EXPECT_EQ(boxes.take().last(), "系统提示: 要删除的入库单已有出库记录，不能删除！");
    EXPECT_EQ(stored("id").size(), 1);

    // sbillno_id now holds the purchase line's id, which does not point to this order's sales
    // line, so the delete goes through. Z1 is still loaded after the refusal, so pressing the
    // button again is enough.
    scene.execute(Sql("UPDATE cp_ck SET sbillno_id = {}", order.purchaseLine));
    press("删除");
    EXPECT_THAT(stored("id"), IsEmpty());
}

TEST_F(TransferIn, DeleteMovesNoStatusButBringsTheRemainingNotesCopyLinesInStep)
{
    const Order remaining = scene.addOrder();
    scene.addLine("cp_rkzr", "Z1", order);
    scene.addLine("cp_rkzr", "Z2", remaining);
    scene.setSalesStatuses(order, "已入库");
    // Only one sales line of the remaining order is set here, so the second 已完成 expected below
    // must come from the delete. The deleted note's own order keeps 已入库.
    scene.execute(
        Sql("UPDATE sorderdetail SET ztcx = {} WHERE id = {}", "已完成", remaining.salesLine));
    act("删除");

    EXPECT_THAT(scene.salesStatuses(order), Each("已入库"));
    EXPECT_THAT(scene.salesStatuses(remaining), ElementsAre("生产中", "已完成", "已完成"));
}

} // namespace
} // namespace warehouse::test
