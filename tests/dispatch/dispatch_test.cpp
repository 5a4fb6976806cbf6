/*
 * Drives the dispatch window as a clerk would: a test puts orders and lines into the scene, opens
 * the window, presses buttons by caption, types into cells, and then compares the stored cp_ck
 * rows, the message boxes and the list. Several tests first generate a note from the receipts
 * window, so that a generated and a keyed note share a number; the list tells them apart by the
 * column "held". After a save or delete the window's own list is held against that of a second
 * window that queries afresh. Message boxes pile up until taken, so tests empty them before the
 * step whose boxes they check.
 */
#include "core/line_record.h"
#include "dispatch/window.h"
#include "documents/windows/window_types.h"
#include "receipts/window.h"
#include "support/desk/desk.h"

#include <QLineEdit>

namespace warehouse::test {
namespace {

class Dispatch : public Desk {
protected:
    // Hides the base's open, so tests that need the receipts window call Desk::open by its full
    // name.
    void open() { Desk::open(dispatch::kind); }
    Values stored(const QString& field) { return scene.read("cp_ck", field); }

    /// The rows listed by this window, or by a fresh one, each as its number, title and whether
    /// it is generated.
    static std::vector<Values> rowsOf(const Grid& list)
    {
        std::vector<Values> rows;
        rows.reserve(list.sheet().rowCount());
        for (int row = 0; row < list.sheet().rowCount(); ++row) {
            rows.push_back({list.sheet().value(row, "lsh"), list.sheet().value(row, "gstt"),
                            list.sheet().value(row, "held")});
        }
        // Sorted, since a list kept up to date by the window may hold the same rows in another
        // order than a fresh query.
        std::ranges::sort(rows);
        return rows;
    }
    std::vector<Values> listedAfresh()
    {
        // The second window has its own host and connection and shares just the settings, so it
        // can show nothing but what is stored.
        TestHost fresh(scene.otherConnection(), settings);
        DocumentWindow other(fresh, dispatch::kind(settings), "");
        other.query();
        return rowsOf(other.list());
    }
    // Gives the first row of that sort. Rows move and vanish with saves, so callers look the row
    // up again at each use; if there is none, the exception ends the test instead of letting it
    // click a wrong row.
    int rowHeld(bool isGenerated)
    {
        for (int row = 0; row < list().sheet().rowCount(); ++row) {
            if (list().sheet().value(row, "held") == int(isGenerated))
                return row;
        }
        throw std::out_of_range("no such row");
    }

    /// Generates the note of receipt R1, then adds to it the line of R2 (and of R3 and so on, one
    /// for each of `added`), which its save makes a keyed note of the same number.
    void keyBesideTheGeneratedNote(const std::vector<Fields>& added = {Fields()})
    {
        scene.addLine("cp_rk", "R1", order);
        // The first of `added` becomes R2, the next R3. Each receipt has an order of its own, and
        // the default is one receipt without special fields.
        for (int receipt = 0; receipt < std::ssize(added); ++receipt)
            scene.addLine("cp_rk", "R" + QString::number(receipt + 2), scene.addOrder(),
                          added[receipt]);
        Desk::open(receipts::kind);
        load("R1");
        press("生成发货");
        open();
        load("R1");
        pickAll();
        // This goes into every line, the generated one included.
        keyEveryLine("qty", "4");
        press("保存");
    }

    /// Gives the note of one of the two rows of its number another company title, and saves it.
    void retitle(bool isGenerated, const QString& title)
    {
        // The click loads the note first, since it is the loaded note that the save writes.
        click(list(), {rowHeld(isGenerated), "lsh"});
        typeInto(list(), {rowHeld(isGenerated), "gstt"}, title);
        press("保存");
    }

    // Made anew before each test. It belongs to customer C01, for whom the tests start their
    // notes.
    Order order = scene.addOrder();
};

TEST_F(Dispatch, ListsByNumberPrefixAndSalesperson)
{
    // One line for each way to pass or fail: D10 fits, XD1 has "D1" but not at its start, and D11
    // has the prefix but belongs to customer C02.
    scene.addLine("cp_ck", "D10", order);
    scene.addLine("cp_ck", "XD1", order);
    scene.addLine("cp_ck", "D11", scene.addOrder("C02"));
    settings.user = "0002";
    open();
    control<QLineEdit>(*window, "sle_1").setText("D1");
    EXPECT_THAT(query(), ElementsAre("D10"));
}

TEST_F(Dispatch, OnlyTheAdministratorIsOfferedOtherPeoplesCustomers)
{
    settings.user = "0002";
    // Being in this setting is not enough: the new note still offers user 0002 just C01.
    settings.allCustomersUsers = {"0002"};
    open();
    press("新增");
    EXPECT_THAT(offeredChoices(*window), ElementsAre("C01  北方百货"));
}

TEST_F(Dispatch, ANoteKeyedFromReceivedLinesCompletesItsOrders)
{
    const Value received =
        scene.addLine("cp_rk", "R1", order, {{"dh", "YH1"}, {"gstt", "青禾外贸"}});
    scene.addLine("cp_rk", "R1", order, {{"zt", "2"}});
    const Value taken = scene.addLine("cp_rk", "R1", order);
    scene.addLine("cp_ck", "D0", order, {{"rkid", taken}, {"qty", 30}});
    scene.addLine("cp_ck", "D0", order, {{"qty", 5}, {"zt", "2"}});
    // Set to another status first, so that the completion after the save is a visible change.
    scene.setSalesStatuses(order, "已入库");
    open();
    startNote("C01");
    pickAll();
    expectLine({{"rkid", received},
                {"qty", 70},
                {"sbillno", order.sales},
                {"sbillno_id", order.salesLine},
                {"dj", 20},
                {"bizong", "人民币"},
                {"dh", "YH1"},
                {"lx", "1"}});

    press("保存");
    EXPECT_THAT(scene.salesStatuses(order), Each("已完成"));
    EXPECT_EQ(stored("gstt").back(), "青禾外贸") << "the header's proposed title is not stamped";

    // Empty is a choice as well: the lines then lose the title that they brought from the receipt.
    typeInto(list(), {0, "gstt"}, "");
    press("保存");
    EXPECT_EQ(stored("gstt").back(), "") << "one that the user changed is";
}

TEST_F(Dispatch, ATitleChosenByHandIsStoredEvenIfItIsTheProposedOne)
{
    scene.addLine("cp_rk", "R1", order, {{"gstt", "青禾外贸"}});
    open();
    startNote("C01");
    pickAll();
    // The title shown is already the proposed one, so confirming it with Return changes no value.
    // It must still count as chosen and replace the receipt's title on the line, which a mere
    // comparison of old and new values would miss.
    click(list(), {0, "gstt"});
    ASSERT_EQ(list().sheet().value(0, "gstt"), settings.companyTitle);
    EXPECT_THAT(offeredChoices(*window), testing::Contains(settings.companyTitle));
    key(*window->focusWidget(), Qt::Key_Return);
    press("保存");
    EXPECT_THAT(stored("gstt"), ElementsAre(settings.companyTitle));
}

TEST_F(Dispatch, TheStockViewOffersAnyCustomersUntouchedLinesUpToTheStock)
{
    // Three candidates: stock of another customer, an order of which 1 has already been
    // dispatched, and an ordinary receipt. The first alone is expected, although the note is for
    // C01.
    const Order foreign = scene.addOrder("C02");
    const Order begun = scene.addOrder();
    scene.addLine("cp_rkzr", "Z1", foreign, {{"qty", 40}});
    scene.addLine("cp_rkzr", "Z1", begun);
    scene.addLine("cp_ck", "D0", begun, {{"qty", 1}});
    scene.addLine("cp_rk", "R1", order);
    open();
    startNote("C01");
    QWidget& picker = openPicker();
    test::press(picker, "库存");
    // Switching to the stock view lists nothing until the query button is pressed.
    EXPECT_TRUE(control<Grid>(picker, "dw_1").sheet().isEmpty());
    for (const char* button : {"查询", "全选", "确认"})
        test::press(picker, button);
    expectLine({{"qty", 40},
                {"lx", "出库存"},
                {"rkid", {}},
                {"sbillno_id", foreign.salesLine},
                {"kh", "PO-XS2"},
                {"dj", 20}});

    press("保存");
    // Dispatching all 40 brings the stock down to 0.
    EXPECT_THAT(scene.read("v_zrkc", "kcsl", Sql("goodscode = {}", foreign.model)), ElementsAre(0));
}

TEST_F(Dispatch, AStockLineTakesTheHeadersTitleAndADeleteTakesEveryRowOfItsNote)
{
    scene.addLine("cp_rk", "R1", order, {{"gstt", "青禾外贸"}});
    scene.addLine("cp_rkzr", "Z1", scene.addOrder("C02"), {{"qty", 40}});
    open();
    startNote("C01");
    // The receipt's line brings its own title and the stock line takes the header's, so a single
    // note ends up with two.
    pickAll();
    QWidget& picker = openPicker();
    test::press(picker, "库存");
    for (const char* button : {"查询", "全选", "确认"})
        test::press(picker, button);
    press("保存");
    EXPECT_THAT(boxes.take(), ElementsAre(saved));
    EXPECT_THAT(stored("gstt"), ElementsAre("青禾外贸", settings.companyTitle));

    const Values listed = query();
    ASSERT_EQ(listed.size(), 2) << "each title is a row of the list";
    EXPECT_EQ(listed[0], listed[1]);
    boxes.willAnswer({"确定"});
    // Loading goes by the number, which both rows share, and the delete is expected to take the
    // lines of both titles.
    load(listed[0].text());
    press("删除");
    EXPECT_THAT(stored("id"), IsEmpty());
    EXPECT_TRUE(list().sheet().isEmpty());
}

TEST_F(Dispatch, ANoteThatIsNotOpenIsLocked)
{
    scene.addLine("cp_ck", "D1", order);
    open();
    load("D1");
    // The status cell cannot be entered on a note just loaded; the test saves once before it types
    // there.
    EXPECT_FALSE(list().canEnter({0, "zt"}));
    press("保存");
    typeInto(list(), {0, "zt"}, "已对账");
    press("保存");

    // Starting a new note and cancelling leaves D1, so that the next load meets it with its stored
    // status.
    press("新增");
    press("取消");
    load("D1");
    EXPECT_THAT(stored("zt"), ElementsAre("1"));
    EXPECT_TRUE(lines().isReadOnly());
    EXPECT_FALSE(isEnabled("删除"));
    doubleClick(lines(), {});
    EXPECT_EQ(openWindow("w_dusv_xz"), nullptr);
}

TEST_F(Dispatch, SaveAndDeleteReopenOnlyWhatTheNoteAloneHadDelivered)
{
    const Order dropped = scene.addOrder();
    const Order shared = scene.addOrder();
    const Order unrelated = scene.addOrder();
    scene.addLine("cp_ck", "D1", order, {{"sbillno", "PO-XS1"}});
    scene.addLine("cp_ck", "D1", dropped, {{"qty", 0}});
    scene.addLine("cp_ck", "D1", shared);
    // This line has no sbillno and still counts as a delivery of `shared`, so the order must be
    // recognised by other means.
    scene.addLine("cp_ck", "D2", shared, {{"sbillno", {}}});
    for (const Order& completed : {order, dropped, shared, unrelated})
        scene.setSalesStatuses(completed, "已完成");
    open();
    load("D1");

    press("保存");
    // The save drops the line with qty 0, and with it the one delivery of `dropped`; the order
    // that D1 still delivers stays completed.
    EXPECT_THAT(scene.salesStatuses(dropped), Each("生产中"));
    EXPECT_THAT(scene.salesStatuses(order), Each("已完成"));

    // Written to sorderdetail alone. After the delete the 9 is expected in sorderdetailht too,
    // although `shared` is not reopened, as D2 still delivers it.
    scene.execute(Sql("UPDATE sorderdetail SET zt = '9' WHERE id = {}", shared.salesLine));
    press("删除");
    EXPECT_THAT(scene.salesStatuses(order), Each("生产中"));
    EXPECT_THAT(scene.salesStatuses(shared), Each("已完成"));
    EXPECT_THAT(scene.salesStatuses(unrelated), Each("已完成"));
    EXPECT_THAT(scene.read("sorderdetailht", "zt", Sql("id = {}", shared.copyLine)),
                ElementsAre("9"));
}

TEST_F(Dispatch, AnInvoiceRequestForbidsTheDeleteWhichOtherwiseTakesTheSubDetailsAlong)
{
    const Value line = scene.addLine("cp_ck", "D1", order);
    const Value other = scene.addLine("cp_ck", "D2", order);
    // Here sbillno_id holds the id of a cp_ck line. The request is for D2's line, so D1 can be
    // deleted and D2 cannot.
    scene.insert("kpsq", {{"sbillno_id", other}});
    scene.insert("ckmx", {{"id1", other}});
    open();

    // Relies on the sub-detail window being the last of the kind's windows; the check of its
    // object name below confirms that.
    const WindowType w_ckmx = windowTypesOf(*host, window->kind()).back();
    const std::unique_ptr<QWidget> subDetails(w_ckmx.make(line.text(), nullptr));
    show(*subDetails);
    test::press(*subDetails, "新增");
    type(*subDetails, "XL");
    typeInto(control<Grid>(*subDetails, "dw_1"), {0, "sl"}, "4");
    test::press(*subDetails, "保存");
    EXPECT_EQ(subDetails->objectName(), "w_ckmx");
    EXPECT_THAT(scene.read("ckmx", "id1"), ElementsAre(other, line));
    scene.insert("ckmx", {{"id1", 999999}}); // under a line that another delete left behind

    for (const char* number : {"D1", "D2"}) {
        load(number);
        press("删除");
    }
    EXPECT_EQ(boxes.take().last(), "系统提示: 要删除的入库单已有出库记录，不能删除！");
    EXPECT_THAT(stored("lsh"), ElementsAre("D2"));
    // Deleting D1 took its own sub-detail and also the one under 999999, whose line does not
    // exist. D2's stays with its note.
    EXPECT_THAT(scene.read("ckmx", "id1"), ElementsAre(other));
}

TEST_F(Dispatch, LinesGeneratedForSeveralCustomersAreANoteForEach)
{
    scene.addLine("cp_rk", "R1", order);
    scene.addLine("cp_rk", "R1", scene.addOrder("C02"));
    Desk::open(receipts::kind);
    load("R1");
    press("生成发货");
    // The request is for the last line, that of C02. It must not stand in the way of deleting
    // C01's note, although both have the number R1.
    scene.insert("kpsq", {{"sbillno_id", stored("id").back()}});

    open();
    EXPECT_THAT(query(), ElementsAre("R1", "R1"));
    click(list(), {0, "lsh"});
    EXPECT_THAT(valuesOf(lines(), "khcode"), ElementsAre("C01"));
    press("保存");
    press("导出");
    EXPECT_THAT(stored("khcode"), ElementsAre("C01", "C02"));
    // The export holds the chosen customer's single line, not both lines of the number.
    EXPECT_EQ(host->exported.at(0).rows.size(), 1);

    press("删除");
    EXPECT_THAT(stored("khcode"), ElementsAre("C02"));
}

TEST_F(Dispatch, ALineAddedToAGeneratedNoteIsListedAsAKeyedNoteOfItsOwn)
{
    keyBesideTheGeneratedNote();
    // Generating the note may have left boxes of its own, so this asks just that the save's is
    // among them.
    EXPECT_THAT(boxes.take(), testing::Contains(saved));
    EXPECT_EQ(rowsOf(list()), listedAfresh());

    // The two rows look alike but for the hidden column; each stays its own note's.
    ASSERT_THAT(query(), ElementsAre("R1", "R1"));
    click(list(), {rowHeld(true), "lsh"});
    press("删除");
    EXPECT_THAT(boxes.take(), ElementsAre(askedToDelete, saved));
    EXPECT_EQ(rowsOf(list()), listedAfresh());

    // The generated note is gone by now, so it is generated once more to try the opposite case:
    // the keyed note is deleted and the generated one stays.
    Desk::open(receipts::kind);
    load("R1");
    press("生成发货");
    boxes.take();
    open();
    query();
    retitle(true, "青禾外贸");
    EXPECT_EQ(rowsOf(list()), listedAfresh());
    click(list(), {rowHeld(false), "lsh"});
    press("删除");
    EXPECT_THAT(boxes.take(), ElementsAre(saved, askedToDelete, saved));
    EXPECT_THAT(stored("gstt"), Each("青禾外贸"));
}

TEST_F(Dispatch, ASaveOfTheGeneratedNoteLeavesTheKeyedNoteOfItsNumberAsItWas)
{
    keyBesideTheGeneratedNote();
    ASSERT_THAT(query(), ElementsAre("R1", "R1"));

    retitle(true, "青禾外贸");
    EXPECT_EQ(rowsOf(list()), listedAfresh());
    click(list(), {rowHeld(false), "lsh"});
    // Takes away the box of the retitling. The save that follows must then report nothing but
    // success: had the first save touched the keyed note, its lines would no longer be as this
    // window read them.
    boxes.take();
    typeInto(lines(), {0, "qty"}, "5");
    press("保存");
    EXPECT_THAT(boxes.take(), ElementsAre(saved));
    EXPECT_THAT(stored("qty"), testing::Contains(5));
}

TEST_F(Dispatch, TheOnlyLineOfAGeneratedNoteCanBeReplacedByAnother)
{
    scene.addLine("cp_rk", "R1", order);
    const Value other = scene.addLine("cp_rk", "R2", scene.addOrder());
    Desk::open(receipts::kind);
    load("R1");
    press("生成发货");
    open();
    load("R1");
    click(lines(), {0, deleteCell});
    boxes.take();
    pickAll();
    // R1's line, just struck, is not offered back; R2's is the one there is to pick.
    ASSERT_THAT(valuesOf(lines(), "rkid"), ElementsAre(other));
    typeInto(lines(), {0, "qty"}, "4");
    press("保存");

    EXPECT_THAT(boxes.take(), ElementsAre(saved));
    EXPECT_THAT(valuesOf(lines(), "rkid"), ElementsAre(other));
    // The note gives up its every line and gets a new one in the same save, so its row has to be
    // rebuilt from the new line.
    EXPECT_EQ(rowsOf(list()), listedAfresh());
    EXPECT_THAT(stored("rkid"), ElementsAre(other));
}

TEST_F(Dispatch, AGeneratedNoteWhoseLinesAllMoveToTheKeyedNoteOfItsNumberListsThemAsStored)
{
    keyBesideTheGeneratedNote();
    ASSERT_THAT(query(), ElementsAre("R1", "R1"));
    // Gives the keyed note a title that the generated one does not have; otherwise the line that
    // joins it later would not need a second row.
    retitle(false, "青禾外贸");

    // The generated note's only line gives way to a third receipt's, which joins the keyed note
    // under the generated note's title: the keyed note is then listed once for each title.
    const Value third = scene.addLine("cp_rk", "R3", scene.addOrder());
    click(list(), {rowHeld(true), "lsh"});
    click(lines(), {0, deleteCell});
    boxes.take();
    pickAll();
    ASSERT_THAT(valuesOf(lines(), "rkid"), ElementsAre(third));
    typeInto(lines(), {0, "qty"}, "4");
    press("保存");

    EXPECT_THAT(boxes.take(), ElementsAre(saved));
    EXPECT_EQ(rowsOf(list()), listedAfresh());
}

TEST_F(Dispatch, LinesOfTwoTitlesAddedToAGeneratedNoteAreListedUnderEach)
{
    // R2 and R3 differ in title alone, so the save must add a list row for each instead of one for
    // the whole addition.
    keyBesideTheGeneratedNote({Fields{{"gstt", "青禾外贸"}}, Fields{{"gstt", "青禾实业"}}});

    EXPECT_THAT(boxes.take(), testing::Contains(saved));
    EXPECT_EQ(rowsOf(list()), listedAfresh());
}

} // namespace
} // namespace warehouse::test
