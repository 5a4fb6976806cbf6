/*
 * Drives the inspection window as a user would and checks the rows of cp_rkdh, the messages and
 * the log that result. The tests put orders and notes straight into the scene's database, open the
 * window through the desk fixture, then load a note or start one and press its buttons. Rows must
 * be inserted before the window queries them. The fixture adds one order before each test body, so
 * a further addOrder() gives a second one beside it.
 */
#include "inspection/window.h"
#include "support/desk/desk.h"

namespace warehouse::test {
namespace {

class Inspection : public Desk {
protected:
    void open(const QString& parameter = {}) { Desk::open(inspection::kind, parameter); }
    Values stored(const QString& field) { return scene.read("cp_rkdh", field); }

    Order order = scene.addOrder();
};

TEST_F(Inspection, ThePurchasesCustomerAndPlannerDecideWhoSeesANote)
{
    const Order plannedInTheSouth = scene.addOrder();
    // Gives the second order's purchase another planner than the clerk who asks below.
    scene.execute(
        Sql("UPDATE sordercg SET jhr = '0003' WHERE lsh = {}", plannedInTheSouth.purchase));
    // Each note differs from what the clerk may see in one respect. The first has another user's
    // number in djr and is listed all the same, so that field does not decide. The last has no
    // link to a purchase line and is listed for nobody here, not even the administrator.
    scene.addLine("cp_rkdh", "own", order, {{"djr", "0003"}});
    scene.addLine("cp_rkdh", "rival", scene.addOrder("C02"));
    scene.addLine("cp_rkdh", "south", plannedInTheSouth);
    scene.addLine("cp_rkdh", "unlinked", order, {{"sbillno_id", {}}});
    // The window is opened again after each change of the settings, so that every query runs under
    // the rights just given.
    const auto listedFor = [&](const Settings& rights) {
        settings = rights;
        open();
        return query();
    };

    const QString clerk = "0002";
    EXPECT_THAT(listedFor({.user = clerk}), ElementsAre("own"));
    EXPECT_THAT(listedFor({.user = clerk, .allCustomersUsers = {clerk}}),
                ElementsAre("own", "rival"));
    EXPECT_THAT(listedFor({.user = clerk, .seeAllUsers = {clerk}}), ElementsAre("own", "rival"));
    EXPECT_THAT(listedFor({.user = clerk, .allRegionsUsers = {clerk}}),
                ElementsAre("own", "rival", "south"));
    EXPECT_THAT(listedFor({.user = clerk, .administrator = clerk}),
                ElementsAre("own", "rival", "south"));
}

TEST_F(Inspection, ANewNoteStoresTheSampleQuantityTheOrdersTitleAndTheKeyedCollectionMode)
{
    open();
    startNote("S01");
    typeInto(list(), {0, "a_b"}, "B");
    pickAll();
    press("保存");

    EXPECT_THAT(stored("qty"), ElementsAre(2));
    EXPECT_THAT(stored("gstt"), ElementsAre("青禾外贸"));
    EXPECT_THAT(stored("a_b"), ElementsAre("B"));
    // Storing an inspection note leaves the sales lines in production; it does not count as a
    // receipt.
    EXPECT_THAT(scene.salesStatuses(order), Each("生产中"));
}

TEST_F(Inspection, AnAuditedNoteStaysEditableAndDeletableAndLeavesItsPictures)
{
    scene.addLine("cp_rkdh", "J1", order);
    scene.addLine("cp_rkdh", "J1", order);
    scene.insert("rkcptp", {{"lsh", "J1"}, {"lb", 1}});
    open();
    load("J1");
    press("审核");

    load("J1");
    // This click takes the first line out of the note. Two lines were stored, and after the save a
    // single one is left, with the size typed here.
    click(lines(), {0, "compute_1"});
    typeInto(lines(), {0, "cc"}, "XL");
    press("保存");
    EXPECT_THAT(stored("cc"), ElementsAre("XL"));
    // The edited line is still marked as audited: saving does not undo the audit.
    EXPECT_THAT(stored("shzt"), ElementsAre(1));

    press("删除");
    EXPECT_THAT(stored("id"), IsEmpty());
    EXPECT_THAT(scene.read("rkcptp", "lsh"), ElementsAre("J1"));
}

TEST_F(Inspection, ANewNoteDrawsNoNumberThatADeletedNoteLeftThingsUnder)
{
    // Numbers 1 and 2 are taken by an attachment and a picture of this kind of note. Number 3 has
    // just an attachment of kind shdfj and a picture with lb 2, so it is the first one free.
    scene.insert("sorder_file", {{"kind", "dhyfj"}, {"lsh", Scene::todaysNumber(1)}});
    scene.insert("rkhztp", {{"lsh", Scene::todaysNumber(2)}, {"lb", 1}});
    scene.insert("sorder_file", {{"kind", "shdfj"}, {"lsh", Scene::todaysNumber(3)}});
    scene.insert("rkcptp", {{"lsh", Scene::todaysNumber(3)}, {"lb", 2}});
    open();
    startNote("S01");
    pickAll();
    press("保存");
    EXPECT_THAT(stored("lsh"), Each(Scene::todaysNumber(3))) << "another kind's are no matter";
}

TEST_F(Inspection, ACancelledNoteKeepsItsLinesAndIsLockedOnlyBySavingUntilANoteIsLoaded)
{
    scene.addLine("cp_rkdh", "J1", order, {{"zt", "2"}});
    scene.addLine("cp_rkdh", "J2", order);
    open();
    load("J1");
    // In an ordinary note this click would take the line out. Here the line stays, and no message
    // explains it.
    click(lines(), {0, "compute_1"});
    EXPECT_THAT(boxes.take(), IsEmpty());
    EXPECT_TRUE(lines().canEnter({0, "qty"}) && isEnabled("删除"));

    press("保存");
    EXPECT_FALSE(lines().canEnter({0, "qty"}) || isEnabled("删除"));
    // J2 shows that the lock does not pass on to another note, and J1 that loading the cancelled
    // note again lifts its own.
    for (const char* number : {"J2", "J1"}) {
        load(number);
        EXPECT_TRUE(lines().canEnter({0, "qty"}) && isEnabled("删除")) << number;
    }
}

TEST_F(Inspection, AViewOnlyWindowDoesNotAuditButLogsAndOpensPicturesAndAttachments)
{
    scene.addLine("cp_rkdh", "J1", order);
    open("visit");
    EXPECT_FALSE(isEnabled("审核") || isEnabled("反审"));
    // With no note loaded the picture button does nothing, while 附件 asks for a note: one message
    // for two presses.
    press("装箱图片");
    press("附件");
    EXPECT_THAT(boxes.take(), ElementsAre("系统提示: 先选择入库单记录"));

    load("J1");
    Values logged;
    for (const QString caption :
         {"产品图片", "装箱图片", "送货单图片", "快递单图片", "回执单图片", "附件"}) {
        press(caption);
        logged.emplace_back("大货样检查单编号：J1大货样检查单" + caption + "。");
    }
    // The whole log is compared, so this also shows that the two presses before a note was loaded
    // logged nothing.
    EXPECT_EQ(scene.log(), logged);
    EXPECT_THAT(host->opened,
                ElementsAre("w_rkcptp J1,1", "w_rkzxtp J1,1", "w_rkshdtp J1,1", "w_rkkddtp J1,1",
                            "w_rkhztp J1,1", "w_sorder_file visit,dhyfj,J1"));
}

} // namespace
} // namespace warehouse::test
