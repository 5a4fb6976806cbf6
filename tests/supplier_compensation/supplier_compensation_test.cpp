/*
 * Drives the supplier compensation window over a seeded database. The tests put rows straight into
 * the tables through `scene`, open the window, work it as a clerk would and read back the grids,
 * the order's statuses or what reached the host. Rows and settings have to be in place before the
 * `open()` or the search that is to see them.
 */
#include "supplier_compensation/window.h"
#include "support/desk/desk.h"

namespace warehouse::test {
namespace {

class SupplierCompensation : public Desk {
protected:
    void open() { Desk::open(supplier_compensation::kind); }

    Order order = scene.addOrder();
};

TEST_F(SupplierCompensation, IsListedForTheSalespersonOfAPurchaseNamedByEitherNumber)
{
    // P1 keeps the sales number that `addLine` gives a `cp_pk` line; P2 carries the purchase
    // number instead. P3 is for C02, whose salesperson is 0003, so 0002 sees it only with the
    // right to all customers. P4 matches no order and stays hidden even then.
    scene.addLine("cp_pk", "P1", order);
    scene.addLine("cp_pk", "P2", order, {{"sbillno", order.purchase}});
    scene.addLine("cp_pk", "P3", scene.addOrder("C02"));
    scene.addLine("cp_pk", "P4", order, {{"sbillno", "no order"}});
    settings.user = "0002";
    open();
    EXPECT_THAT(query(), ElementsAre("P1", "P2"));

    settings.allCustomersUsers = {"0002"};
    open();
    EXPECT_THAT(query(), ElementsAre("P1", "P2", "P3"));
}

TEST_F(SupplierCompensation, OffersTheOpenUnclaimedReceiptsOfTheSuppliersPurchases)
{
    const Order begun = scene.addOrder();
    scene.addLine("cp_ck", "D1", begun, {{"qty", 1200}});
    const Value ofBegun = scene.addLine("cp_rk", "R1", begun);
    // The supplier of the purchase decides, not the `khcode` of the receipt: this one is offered
    // though it names S02, while the next, on a purchase from S02, is not though it names S01.
    const Value bookedOnAnother = scene.addLine("cp_rk", "R1", order, {{"khcode", "S02"}});
    scene.addLine("cp_rk", "R1", scene.addOrder("C01", "S02"), {{"khcode", "S01"}});
    for (const char* state : {"1", "2", "3"})
        scene.addLine("cp_rk", "R1", order, {{"zt", state}});
    scene.addLine("cp_pk", "P1", order, {{"rkid", scene.addLine("cp_rk", "R1", order)}});
    scene.addLine("cp_pk", "P1", order); // its null `rkid` hides nothing
    open();
    startNote("S01");
    const auto& offered = control<Grid>(openPicker(), "dw_1");

    ASSERT_THAT(valuesOf(offered, "cp_rk_id"), ElementsAre(bookedOnAnother, ofBegun));
    // 100 received less 1,200 delivered on the same order.
    EXPECT_EQ(offered.indexOf({1, "compute_1"}).data(), "-1,100");
    EXPECT_NE(offered.indexOf({0, "bz"}).data(Qt::BackgroundRole), QColor(100, 100, 0));
    EXPECT_EQ(offered.indexOf({1, "bz"}).data(Qt::BackgroundRole), QColor(100, 100, 0));
}

TEST_F(SupplierCompensation, ALineTakesTheSalesSideOfItsReceiptAndMovesNoOrder)
{
    const Value received =
        scene.addLine("cp_rk", "R1", order, {{"dh", "YH1"}, {"gstt", "青禾外贸"}});
    scene.addLine("cp_ck", "D1", order, {{"qty", 30}});
    open();
    startNote("S01");
    pickAll();
    press("保存");

    // The quantity is the 100 received less the 30 delivered. Number, line id and price come from
    // the sales order, hence 20 and not the 12.5 of the purchase, and `pkje` is left for the clerk
    // to key.
    expectLine({{"lsh", Scene::todaysNumber(1)},
                {"rkid", received},
                {"sbillno", order.sales},
                {"sbillno_id", order.salesLine},
                {"qty", 70},
                {"pkje", {}},
                {"dj", 20},
                {"bizong", "人民币"},
                {"dph", "K100"},
                {"dh", "YH1"},
                {"gstt", "青禾外贸"}});
    EXPECT_FALSE(lines().canEnter({0, "qty"}));
    EXPECT_THAT(scene.salesStatuses(order), Each("生产中"));
}

TEST_F(SupplierCompensation, TheTotalIsExactAndFollowsWhatIsKeyed)
{
    // 9,999,999,999,999.99 + 0.10 + 1.005 = 10,000,000,000,001.095, shown as .10. A binary double
    // holds 1.005 as slightly less, which would round to 1.00 and lose a cent. The fourth line
    // stays null and must not spoil the sum.
    for (const Value& amount : Values{Decimal(999'999'999'999'999, 2), Decimal(10, 2), {}, {}})
        scene.addLine("cp_pk", "P1", order, {{"pkje", amount}});
    open();
    load("P1");
    typeInto(lines(), {2, "pkje"}, "1.005");
    key(*window, Qt::Key_Return);

    EXPECT_EQ(lines().indexOf({4, "qty"}).data(), "合计：");
    EXPECT_EQ(lines().indexOf({4, "pkje"}).data(), "10,000,000,000,001.10");
}

TEST_F(SupplierCompensation, TheExportBearsThePrintsTitleWithoutAPrintBeforeIt)
{
    scene.addLine("cp_pk", "P1", order);
    settings.gsmc = "青禾";
    open();
    load("P1");
    press("导出");
    EXPECT_EQ(host->exported.at(0).title, "青禾供应商赔款单");
}

} // namespace
} // namespace warehouse::test
