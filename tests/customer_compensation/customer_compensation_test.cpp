/*
 * Drives the customer compensation window as a clerk would: listing notes, starting one, picking
 * dispatch lines, typing, saving and exporting. Test data goes into the database through `scene`
 * before the window opens, and results are read from the grids, the database or the host. The
 * tests settle which notes are listed, which dispatch lines are offered, and which cells a picked
 * line carries over.
 */
#include "customer_compensation/window.h"
#include "documents/sheets/export.h"
#include "support/desk/desk.h"

namespace warehouse::test {
namespace {

class CustomerCompensation : public Desk {
protected:
    void open() { Desk::open(customer_compensation::kind); }

    Order order = scene.addOrder();
};

TEST_F(CustomerCompensation, IsListedForItsCustomersSalespersonButMayBeMadeForAnyCustomer)
{
    // The order number leads nowhere, but the note is still listed, because the customer's
    // salesperson decides and not the order.
    scene.addLine("cp_ckpk", "K1", order, {{"sbillno", "no order"}});
    scene.addLine("cp_ckpk", "K2", order, {{"khcode", "C02"}});
    settings.user = "0002";
    open();
    EXPECT_THAT(query(), ElementsAre("K1"));

    press("新增");
    // Both customers are offered although the list above showed the note of only one.
    EXPECT_THAT(offeredChoices(*window), ElementsAre("C01  北方百货", "C02  南方商贸"));
}

TEST_F(CustomerCompensation, OffersUncompensatedDispatchLinesOfEveryStateByDate)
{
    // Dated to the end of today, this line comes last in the picker.
    const Value cancelled = scene.addLine(
        "cp_ck", "D1", order, {{"zt", "2"}, {"rkrq", DateTime::endOf(QDate::currentDate())}});
    // No order line has this id, so the picked line ends up with a null reference and a null
    // price.
    const Value withoutOrderLine = scene.addLine("cp_ck", "D2", order, {{"sbillno_id", 9}});
    // `rkid` names the dispatch line being compensated, so D3 is taken and no longer offered.
    scene.addLine("cp_ckpk", "K1", order, {{"rkid", scene.addLine("cp_ck", "D3", order)}});
    scene.addLine("cp_ckpk", "K1", order); // its null `rkid` hides nothing
    open();
    startNote("C01");
    pickAll();

    EXPECT_THAT(valuesOf(lines(), "rkid"), ElementsAre(withoutOrderLine, cancelled));
    EXPECT_EQ(valuesOf(lines(), "sbillno_id"), (Values{{}, order.salesLine}));
    EXPECT_EQ(valuesOf(lines(), "dj"), (Values{{}, 20}));
}

TEST_F(CustomerCompensation, ALineTakesCarriedCellsAsEditedAndLeavesTheQuantityToTheClerk)
{
    // The price of 18 differs from the order line's 20 on purpose, to show which of them the note
    // takes.
    scene.addLine("cp_ck", "D1", order,
                  {{"dj", 18}, {"bizong", "美元"}, {"kd", "云鹤快递"}, {"xg", "60*40"}});
    open();
    startNote("C01");
    QWidget& picker = openPicker();
    test::press(picker, "全选");
    // Edited in the picker before confirming, so the new line must receive this text rather than
    // the stored one.
    typeInto(control<Grid>(picker, "dw_1"), {0, "cp_ck_dh"}, "YH2");
    test::press(picker, "确认");
    show(*window);
    // Price comes from the order line, courier and size from the dispatch. Quantity and currency
    // stay null even though the dispatch has a currency.
    expectLine({{"sbillno", order.sales},
                {"dj", 20},
                {"kd", "云鹤快递"},
                {"dh", "YH2"},
                {"xg", "60*40"},
                {"qty", {}},
                {"dph", {}},
                {"bizong", {}}});
    EXPECT_FALSE(headingsOf(lines()).contains("款号"));

    typeInto(lines(), {0, "qty"}, "12");
    // Return moves on to the next cell to fill, so the amount is typed without naming a cell; that
    // it arrived in `pkje` is checked after saving.
    key(*window, Qt::Key_Return);
    type(*window, "1234.5");
    press("保存");
    EXPECT_THAT(scene.read("cp_ckpk", "qty"), ElementsAre(12));
    EXPECT_EQ(lines().indexOf({1, "pkje"}).data(), "1,234.50");
    EXPECT_THAT(scene.salesStatuses(order), Each("生产中"));
}

TEST_F(CustomerCompensation, TheExportHasATitleOfItsOwnAndLeavesThePrintsAlone)
{
    scene.addLine("cp_ckpk", "K1", order);
    settings.gsmc = "青禾";
    open();
    load("K1");
    press("导出");
    // The export and the worksheet made from the report of the same note carry different titles,
    // both beginning with the company name from the settings.
    EXPECT_EQ(host->exported.at(0).title, "青禾开票申请单");
    EXPECT_EQ(worksheetOf(window->reportOfShownNote().value()).title, "青禾客户赔款单");
}

} // namespace
} // namespace warehouse::test
