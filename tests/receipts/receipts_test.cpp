/*
 * Drives the receipts window the way a clerk would and judges it by the tables, message boxes and
 * log it leaves. Receipt lines are in cp_rk; generating copies them to cp_ck under the receipt's
 * number with rkid naming the source line, and un-audit takes those copies back. Saving, deleting,
 * generating and un-auditing also move the sales statuses between 生产中, 已入库 and 已完成. Several tests
 * switch to the dispatch window between these steps, because notes keyed there can bear the same
 * number.
 */
#include "core/line_record.h"
#include "dispatch/window.h"
#include "receipts/window.h"
#include "support/desk/desk.h"

#include <QComboBox>
#include <QLineEdit>

namespace warehouse::test {
namespace {

// Starts each test with receipt R1, whose single line of 100 belongs to the fixture's order. Rows
// and settings are changed before the window opens on them.
class Receipts : public Desk {
protected:
    // Hides the base class's function of this name, so tests that need the dispatch window call
    // Desk::open in full.
    void open(const QString& parameter = {}) { Desk::open(receipts::kind, parameter); }

    // Opens the window anew each time, so it works on what the tables hold now and not on an
    // earlier screen.
    void act(const QString& button, const QString& number = "R1")
    {
        open();
        load(number);
        press(button);
    }

    Order order = scene.addOrder();
    Value line = scene.addLine("cp_rk", "R1", order);
};

TEST_F(Receipts, OpensWithMissingSupplierNamesFilledAndNoWayToAddOrDelete)
{
    // A null name and an empty one are both missing. S02 gives R2 its name, while S99 yields none
    // and R3 stays empty. The names are read from the table, so opening the window has stored
    // them.
    scene.addLine("cp_rk", "R2", scene.addOrder("C01", "S02"), {{"khmc", {}}});
    scene.addLine("cp_rk", "R3", scene.addOrder("C01", "S99"), {{"khmc", ""}});
    open();
    EXPECT_THAT(scene.read("cp_rk", "khmc"), ElementsAre("苏州织造", "宁波成衣", ""));
    EXPECT_TRUE(control(*window, "cb_2").isHidden() && control(*window, "cb_3").isHidden());

    load("R1");
    doubleClick(lines(), {});
    EXPECT_EQ(openWindow("w_cprk_xz"), nullptr);
}

TEST_F(Receipts, FiltersByOrderNumberStyleAndAuditState)
{
    // R2 is the audited one. R3, in state 2, and R4, with another sbillno_id, appear in none of
    // the answers below.
    scene.addLine("cp_rk", "R2", scene.addOrder(), {{"shzt", 1}, {"dph", "Z-77"}});
    scene.addLine("cp_rk", "R3", scene.addOrder(), {{"shzt", 2}});
    scene.addLine("cp_rk", "R4", scene.addOrder(), {{"sbillno_id", 1}});
    open();
    const auto listed = [&](const char* number, const char* style, const char* audit) {
        control<QLineEdit>(*window, "sle_1").setText(number);
        control<QLineEdit>(*window, "sle_2").setText(style);
        control<QComboBox>(*window, "ddlb_1").setEditText(audit);
        return query();
    };
    EXPECT_THAT(listed("", "", "全部"), ElementsAre("R1", "R2"));
    EXPECT_THAT(listed("S1", "", ""), ElementsAre("R1"));
    // Part of a style is enough: -7 finds Z-77. The audit text is empty here and R2 is audited, so
    // empty does not filter.
    EXPECT_THAT(listed("", "-7", ""), ElementsAre("R2"));
    EXPECT_THAT(listed("", "", "已审核"), ElementsAre("R2"));
    // A text that is not one of the known choices lists the unaudited receipts.
    EXPECT_THAT(listed("", "", "别的"), ElementsAre("R1"));
}

TEST_F(Receipts, ASaveLeavesListedOnlyTheRowsThatTheFilterShows)
{
    // the same note, its other line by another purchasing clerk and of another style
    scene.addLine("cp_rk", "R1", scene.addOrder(), {{"gsjhr", "0003"}, {"dph", "Z-77"}});
    open();
    control<QLineEdit>(*window, "sle_2").setText("-7");
    ASSERT_THAT(query(), ElementsAre("R1"));
    // The list's row shows the clerk of the line that matched the style, not of the note's other
    // line. A save that refreshed the row from the whole note would bring in that other clerk.
    ASSERT_EQ(list().sheet().value(0, "gsjhr"), "0003");
    click(list(), {0, "lsh"});
    typeInto(lines(), {0, "qty"}, "8");
    press("保存");
    EXPECT_THAT(boxes.take(), ElementsAre(saved));

    const Values afterSaving = valuesOf(list(), "gsjhr");
    query();
    EXPECT_EQ(afterSaving, valuesOf(list(), "gsjhr")) << "as the same filter lists it afresh";
}

TEST_F(Receipts, AClerkSeesWhatHePlansOrMerchandises)
{
    const Order merchandised = scene.addOrder();
    scene.addLine("cp_rk", "R2", merchandised);
    scene.addLine("cp_rk", "R3", scene.addOrder());
    // Leaves 0002 as planner of the first order alone. The next statement makes 0002 the
    // merchandiser of R2's order, and R3 has neither tie.
    scene.execute(Sql("UPDATE sordercg SET jhr = '0003' WHERE lsh <> {}", order.purchase));
    scene.execute(Sql("UPDATE sordercg SET gdy = '0002' WHERE lsh = {}", merchandised.purchase));
    settings.user = "0002";
    open();
    EXPECT_THAT(query(), ElementsAre("R1", "R2"));
}

TEST_F(Receipts, TheEditRightSwitchesTheLinesAndFiveButtons)
{
    scene.insert("empoyee", {{"empcode", "0004"}, {"empname", "王东"}, {"quyu", "华东"}});
    // Gives whether the user may edit the lines, and checks on the way that the five buttons agree
    // with it.
    const auto mayEdit = [&](const QString& user) {
        settings.user = user;
        open();
        load("R1");
        for (const char* caption : {"审核", "反审", "保存", "图片审核", "生成发货"})
            EXPECT_EQ(isEnabled(caption), !lines().isReadOnly()) << caption;
        return !lines().isReadOnly();
    };
    // Being on this list does not bring the right to edit: 0004 is still refused below until a
    // delegation from 0002, or the supervisor's role, grants it.
    settings.allCustomersUsers = {"0004"};
    EXPECT_TRUE(mayEdit("0001"));
    EXPECT_TRUE(mayEdit("0002"));
    settings.delegations = {{"0004", {"0003"}}};
    EXPECT_FALSE(mayEdit("0004"));
    settings.delegations = {{"0004", {"0003", "0002"}}};
    EXPECT_TRUE(mayEdit("0004"));
    // Cleared so that the supervisor's role alone has to give the right.
    settings.delegations = {};
    settings.supervisors = {"0004"};
    EXPECT_TRUE(mayEdit("0004"));
}

TEST_F(Receipts, OnlyTheAdministratorRemovesAnAuditedLine)
{
    scene.execute(Sql("UPDATE cp_rk SET shzt = 1"));
    // The clerk goes first, since the administrator's click takes the line away. The window is
    // opened anew for each user.
    for (const auto& [user, linesLeft] : {std::pair{"0002", 1}, std::pair{"0001", 0}}) {
        settings.user = user;
        open();
        load("R1");
        click(lines(), {0, "compute_1"});
        EXPECT_EQ(lines().sheet().rowCount(), linesLeft);
    }
}

TEST_F(Receipts, TheStateOfAnAuditedReceiptCanBeChanged)
{
    open();
    load("R1");
    // The state cannot be entered until the receipt is audited; the same cell takes text right
    // after the press.
    EXPECT_FALSE(list().canEnter({0, "zt"}));
    press("审核");
    typeInto(list(), {0, "zt"}, "已取消");
    press("保存");
    // The column holds a code, here 2, for the text that was typed.
    EXPECT_THAT(scene.read("cp_rk", "zt"), ElementsAre("2"));
    EXPECT_THAT(scene.read("cp_rk", "djr"), ElementsAre("0002")) << "the registrar stays";
}

TEST_F(Receipts, ThePickerProposesWhatIsStillToBeReceived)
{
    // R1 has received 30 of the 100 ordered, so the picker should propose 70.
    scene.execute(Sql("UPDATE cp_rk SET qty = 30"));
    // The second order's purchase line is completed and must not be offered, which is why picking
    // all gives one line.
    scene.execute(Sql("UPDATE sorderdetailcg SET ztcx = {} WHERE id = {}", "已完成",
                      scene.addOrder().purchaseLine));
    open();
    startNote("S01");
    QWidget& picker = openPicker();
    EXPECT_EQ(control<Grid>(picker, "dw_1").indexOf({0, "xz"}).data(Qt::BackgroundRole),
              QColor(100, 100, 0));
    test::press(picker, "全选");
    test::press(picker, "确认");

    ASSERT_EQ(lines().sheet().rowCount(), 1);
    const Fields expected{{"qty", 70},
                          {"sbillno", order.purchase},
                          {"sbillno_id", order.purchaseLine},
                          {"kh", "PO-XS1"},
                          {"lx", "1"},
                          {"dj", Decimal(125, 1)},
                          {"ddsl", 95},
                          {"gstt", {}}};
    for (const auto& [field, value] : expected)
        EXPECT_EQ(lines().sheet().value(0, field), value) << field.toStdString();
}

TEST_F(Receipts, ASaveMarksItsSalesReceivedAndReleasesOnlyThoseItDropped)
{
    const Order dropped = scene.addOrder();
    const Order receivedTwice = scene.addOrder();
    const Order completed = scene.addOrder();
    const Order unrelated = scene.addOrder();
    // A quantity of 0 means that the note no longer receives the order. The dropped order has no
    // other receipt and goes back to 生产中; the next one is still received by R2 and stays.
    scene.addLine("cp_rk", "R1", dropped, {{"qty", 0}});
    scene.addLine("cp_rk", "R1", receivedTwice, {{"qty", 0}});
    scene.addLine("cp_rk", "R2", receivedTwice);
    scene.addLine("cp_rk", "R1", completed);
    // The unrelated order is on no receipt at all yet keeps 已入库, so a save resets only orders that
    // its own note mentions. Likewise a completed order is not set back to received.
    for (const Order& received : {dropped, receivedTwice, unrelated})
        scene.setSalesStatuses(received, "已入库");
    scene.setSalesStatuses(completed, "已完成");
    act("保存");

    EXPECT_THAT(scene.salesStatuses(order), Each("已入库"));
    EXPECT_THAT(scene.salesStatuses(dropped), Each("生产中"));
    EXPECT_THAT(scene.salesStatuses(receivedTwice), Each("已入库"));
    EXPECT_THAT(scene.salesStatuses(completed), Each("已完成"));
    EXPECT_THAT(scene.salesStatuses(unrelated), Each("已入库"));
}

TEST_F(Receipts, DeleteIsRefusedOnceDispatchedAndOtherwiseReleasesSalesAndSubDetails)
{
    // This id is used by a row of cp_tk too, so the rkmx row under it has to survive the deletion.
    // The row under the first line's id goes.
    const Value sharedId = scene.addLine("cp_rk", "R1", order);
    scene.addLine("cp_tk", "T1", order, {{"id", sharedId}});
    for (const Value& parent : {line, sharedId})
        scene.insert("rkmx", {{"id1", parent}});
    scene.setSalesStatuses(order, "已入库");
    scene.addLine("cp_ck", "D1", order, {{"rkid", line}});
    act("删除");
    EXPECT_EQ(boxes.take().last(), "系统提示: 要删除的入库单已有出库记录，不能删除！");
    // The dispatch refers to one line only, but the refusal covers the whole note.
    EXPECT_EQ(scene.read("cp_rk", "id").size(), 2);

    scene.execute(Sql("DELETE FROM cp_ck"));
    press("删除");
    EXPECT_THAT(scene.salesStatuses(order), Each("生产中"));
    EXPECT_THAT(scene.read("rkmx", "id1"), ElementsAre(sharedId));
}

TEST_F(Receipts, GeneratesEachDispatchLineOnceForItsCustomerAndCompletesTheOrders)
{
    scene.insert("customer", {{"customerdode", "C01"}, {"customername", "北方百货"}});
    // C99 has no customer record, so its line is generated with a null name. The 2.5 in ddsl
    // arrives as 3.
    scene.addLine("cp_rk", "R1", scene.addOrder("C99"), {{"ddsl", Decimal(25, 1)}});
    scene.addLine("cp_ck", "D0", order); // from stock: it has no rkid
    scene.setSalesStatuses(order, "已入库");
    act("生成发货");
    EXPECT_THAT(boxes.take(), ElementsAre("系统提示: 是否确认发货？", "信息提示: 生成成功！"));
    // The lines already have their copies, so a second run adds none, though it is logged again.
    act("生成发货");

    const auto generated = [&](const QString& field) {
        return scene.read("cp_ck", field, Sql("lsh = 'R1'"));
    };
    EXPECT_THAT(generated("khcode"), ElementsAre("C01", "C99"));
    EXPECT_THAT(generated("khmc"), ElementsAre("北方百货", Value()));
    EXPECT_THAT(generated("sbillno"), ElementsAre("PO-XS1", "PO-XS2"));
    EXPECT_THAT(generated("ddsl"), ElementsAre(95, 3));
    EXPECT_THAT(generated("dj"), Each(20));
    EXPECT_THAT(generated("jdr"), Each("0002"));
    EXPECT_EQ(generated("rkid").front(), line);
    // The receipt's line points to the purchase line; its copy points to the sales line instead.
    EXPECT_EQ(generated("sbillno_id").front(), order.salesLine);

    // Two of the order's three statuses advance, and the third keeps the 已入库 set above.
    EXPECT_THAT(scene.salesStatuses(order), ElementsAre("已完成", "已完成", "已入库"));
    EXPECT_THAT(scene.read("sordercg", "ddzt"), Each("已完成"));
    EXPECT_THAT(scene.read("sorderdetailcg", "ztcx"), Each("已完成"));
    EXPECT_THAT(scene.log(), ElementsAre("入库单编号：R1入库单生成送货单。",
                                         "入库单编号：R1入库单生成送货单。"));
}

TEST_F(Receipts, AnOverdeliveryIsCopiedOnlyWithConsent)
{
    // 1.197 is exactly 1.05 times 1.14, five percent over, and still passes without consent. The
    // comparison has to be exact: in binary floating point the product could fall on either side.
    const Decimal onTheBoundary(1197, 3);
    scene.addLine("cp_rk", "R1", order, {{"qty", onTheBoundary}, {"zscsl", Decimal(114, 2)}});
    scene.addLine("cp_rk", "R1", order, {{"qty", 106}});
    // Without a zscsl to compare with, even a quantity of 1 needs consent.
    scene.addLine("cp_rk", "R1", order, {{"qty", 1}, {"zscsl", {}}});

    // Agrees to generate but not to the overdelivery, so only the two lines within the limit are
    // copied. The second run adds the other two and does not repeat the first.
    boxes.willAnswer({"确定", "取消"});
    act("生成发货");
    EXPECT_EQ(boxes.take().at(1), "系统提示: 有产品送货数量大于订单数量，是否确认自动出库？");
    EXPECT_THAT(scene.read("cp_ck", "qty"), ElementsAre(100, onTheBoundary));

    act("生成发货");
    EXPECT_THAT(scene.read("cp_ck", "qty"), ElementsAre(100, onTheBoundary, 106, 1));
}

TEST_F(Receipts, UnauditTakesBackOnlyTheGeneratedLinesAndReopensTheSales)
{
    const Value older = scene.addLine("cp_rk", "R0", scene.addOrder());
    act("审核");
    EXPECT_EQ(boxes.take().first(), "系统提示: 是否确认审核此条记录？");
    act("生成发货");
    // Another program re-dates the generated line.
    scene.execute(Sql("UPDATE cp_ck SET rkrq = {}", DateTime::endOf(QDate::currentDate())));
    // From the receipt's own line but under another number, so it stays. The line after it has the
    // right number but a foreign rkid and stays too: a generated line is known by both together.
    scene.addLine("cp_ck", "D1", order, {{"rkid", line}});
    // Keyed under the receipt's number, from an older receipt's line, and at the receipt's time.
    scene.addLine("cp_ck", "R1", order,
                  {{"rkid", older}, {"rkrq", scene.read("cp_rk", "rkrq").front()}});
    act("反审");

    EXPECT_THAT(scene.read("cp_ck", "lsh"), ElementsAre("D1", "R1"));
    EXPECT_THAT(scene.salesStatuses(order), Each("生产中"));
    // The sales go back to production, but the purchase order keeps its completed state.
    EXPECT_THAT(scene.read("sordercg", "ddzt", Sql("lsh = {}", order.purchase)), Each("已完成"));
    const Sql receipt("lsh = 'R1'");
    EXPECT_THAT(scene.read("cp_rk", "shzt", receipt), Each(0));
    EXPECT_THAT(scene.read("cp_rk", "shr", receipt), Each(""));
    EXPECT_THAT(scene.read("cp_rk", "shsj", receipt), Each(Value()));
}

TEST_F(Receipts, UnauditTakesBackTheGeneratedLinesWhateverTheTimesThatASaveLeftThem)
{
    const QString day = QDate::currentDate().toString(Qt::ISODate);
    scene.addLine("cp_rk", "R1", scene.addOrder());
    scene.addLine("cp_rk", "R1", scene.addOrder());
    const Values ids = scene.read("cp_rk", "id");
    // The first two times are one moment spelt in two ways, the third is an hour later.
    for (int index = 0; const char* time : {" 09:00:00", " 09:00:00.000", " 10:00:00"}) {
        scene.execute(Sql("UPDATE cp_rk SET rkrq = {} WHERE id = {}", day + time, ids[index++]));
    }
    act("生成发货");
    ASSERT_EQ(scene.read("cp_ck", "id").size(), 3);
    open();
    query();
    for (int row = 0; row < list().sheet().rowCount(); ++row) {
        // Edits and saves the part of the receipt timed 10:00, after the copies were made.
        // Un-audit must still find all three.
        if (list().sheet().value(row, "rkrq").dateTime().time == QTime(10, 0))
            click(list(), {row, "lsh"});
    }
    typeInto(lines(), {0, "qty"}, "99");
    press("保存");
    act("反审");

    EXPECT_THAT(scene.read("cp_ck", "id"), IsEmpty());
    EXPECT_THAT(boxes.take(), testing::Not(testing::Contains(notSaved)));
}

TEST_F(Receipts, UnauditLeavesALineThatAClerkAddedToTheGeneratedNote)
{
    const Value other = scene.addLine("cp_rk", "R2", scene.addOrder());
    act("生成发货");
    Desk::open(dispatch::kind);
    load("R1");
    pickAll();
    // Makes sure that R2's line really joined the generated note; otherwise the test would prove
    // nothing.
    ASSERT_THAT(valuesOf(lines(), "rkid"), testing::Contains(other));
    // Changes the generated line too. Un-audit removes it in spite of its new quantity and leaves
    // R2's.
    keyEveryLine("qty", "4");
    press("保存");
    EXPECT_THAT(boxes.take(), testing::Contains(saved));
    act("反审");

    EXPECT_THAT(scene.read("cp_ck", "rkid"), ElementsAre(other));
    EXPECT_THAT(boxes.take(), testing::Not(testing::Contains(notSaved)));
}

TEST_F(Receipts, ALineAddedToTheGeneratedNoteCompletesItsSales)
{
    const Order other = scene.addOrder();
    scene.addLine("cp_rk", "R2", other);
    // Only R1 is generated here. R2's line gets onto the note by hand, so it is the dispatch
    // window's save that completes its sales.
    act("生成发货");
    Desk::open(dispatch::kind);
    load("R1");
    pickAll();
    keyEveryLine("qty", "4");
    press("保存");

    EXPECT_THAT(boxes.take(), testing::Contains(saved));
    EXPECT_THAT(scene.salesStatuses(other), Each("已完成"));
}

/// Un-audit would take it back as generated: nothing else tells it from such a line.
TEST_F(Receipts, NoNoteOfItsNumberIsOfferedTheReceiptsOwnLine)
{
    const Value other = scene.addLine("cp_rk", "R2", scene.addOrder());
    act("生成发货");
    Desk::open(dispatch::kind);
    load("R1");
    pickAll(); // R2's line, keyed under R1's number
    press("保存");
    // Frees R1's line for dispatch again, while R2's stays under the number R1 and keeps that note
    // in being.
    act("反审");
    ASSERT_THAT(scene.read("cp_ck", "rkid"), ElementsAre(other));

    Desk::open(dispatch::kind);
    load("R1");
    // The removal is not saved, so R2's line still counts as dispatched and is not offered either.
    click(lines(), {0, deleteCell});
    pickAll();
    EXPECT_THAT(valuesOf(lines(), "rkid"), IsEmpty());
    Desk::open(dispatch::kind);
    startNote(order.customer);
    pickAll();
    EXPECT_THAT(valuesOf(lines(), "rkid"), ElementsAre(line)); // offered under any other number
}

TEST_F(Receipts, UnauditFindsTheGeneratedLinesOfAReceiptTimedToAFractionOfASecond)
{
    // as other programs may have written it
    for (const char* time : {" 09:00:00.25", " 09:00:00.123456", "T09:00:00.250", "T09:00:00"}) {
        scene.execute(
            Sql("UPDATE cp_rk SET rkrq = {}", QDate::currentDate().toString(Qt::ISODate) + time));
        act("审核");
        act("生成发货");
        ASSERT_EQ(scene.read("cp_ck", "id").size(), 1) << time;
        act("反审");
        EXPECT_THAT(scene.read("cp_ck", "id"), IsEmpty()) << time;
        // Clears what a failed turn may have left, so that the next spelling is judged by itself.
        scene.execute(Sql("DELETE FROM cp_ck"));
    }
}

TEST_F(Receipts, ADispatchNoteKeyedUnderItsNumberStaysApartFromTheGeneratedOne)
{
    const QDate day = QDate::currentDate();
    scene.addLine("cp_rk", "R1", order, {{"rkrq", DateTime{day, QTime(9, 0)}}});
    // Keyed for the same customer later that day, the number drawn from the dispatch notes.
    const Value keyed = scene.addLine("cp_ck", "R1", order, {{"rkrq", DateTime::endOf(day)}});
    act("生成发货");
    const Sql notKeyed("id <> {}", keyed);
    const Values generated = scene.read("cp_ck", "id", notKeyed);
    const Values times = scene.read("cp_ck", "rkrq", notKeyed);
    // Two copies, one for each line of R1; the keyed line has the same number but is none of them.
    ASSERT_EQ(generated.size(), 2);

    Desk::open(dispatch::kind);
    query();
    for (int row = 0; row < list().sheet().rowCount(); ++row) {
        click(list(), {row, "lsh"});
        const bool isKeyed = list().sheet().value(row, "rkrq") == DateTime::endOf(day);
        EXPECT_FALSE(lines().sheet().isEmpty());
        // Clicking a row must load either the keyed line alone or generated ones, never a mixture,
        // although the number is the same. The time is what tells the rows apart.
        EXPECT_THAT(valuesOf(lines(), "id"),
                    testing::IsSubsetOf(isKeyed ? Values{keyed} : generated));
        if (isKeyed) {
            typeInto(lines(), {0, "qty"}, "7");
            press("保存");
        }
    }
    // Saving the keyed note must not touch the times of the generated lines, or the two would run
    // together.
    EXPECT_EQ(scene.read("cp_ck", "rkrq", notKeyed), times);

    // A save of the receipt leaves the generated lines as they are.
    open();
    load("R1");
    typeInto(lines(), {0, "qty"}, "99");
    press("保存");
    EXPECT_EQ(scene.read("cp_ck", "rkrq", notKeyed), times);
    act("审核");
    act("反审");
    EXPECT_THAT(scene.read("cp_ck", "id"), ElementsAre(keyed));
    EXPECT_THAT(scene.read("cp_ck", "qty"), ElementsAre(7));
    EXPECT_THAT(boxes.take(), testing::Not(testing::Contains(notSaved)));

    act("生成发货");
    Desk::open(dispatch::kind);
    load("R1");
    // The first row may be the keyed note. Deletion is meant for the generated one, so the other
    // row is chosen then.
    if (list().sheet().value(0, "rkrq") == DateTime::endOf(day))
        click(list(), {1, "lsh"});
    press("删除");
    EXPECT_THAT(scene.read("cp_ck", "id"), ElementsAre(keyed));
    EXPECT_THAT(boxes.take(), testing::Contains(saved));
}

TEST_F(Receipts, TheExportIsNamedAfterTheCustomersOrder)
{
    // Leaves R1's first line without a customer's order number, so the name has to come from the
    // second line.
    scene.execute(Sql("UPDATE cp_rk SET kh = ''"));
    scene.addLine("cp_rk", "R1", scene.addOrder());
    act("导出");
    EXPECT_EQ(host->exportName, "PO-XS2");
}

TEST_F(Receipts, AttachmentsAndThePicturePageAreLoggedAndOpened)
{
    // The ampersand, blank and hash in this number would break a web address if they were not
    // encoded.
    scene.addLine("cp_rk", "R&2 #", order);
    settings.localhost = "pictures.example";
    // Opened with this parameter, the window does not open attachments even with a receipt loaded.
    open("new");
    load("R1");
    press("附件");
    EXPECT_THAT(host->opened, IsEmpty());

    open("visit");
    press("附件");
    EXPECT_THAT(boxes.take(), ElementsAre("系统提示: 先选择入库单记录"));
    load("R&2 #");
    press("附件");
    press("图片审核");
    // The attachment window is given the number as it is, the web page gets it percent-encoded.
    EXPECT_THAT(
        host->opened,
        ElementsAre("w_sorder_file visit,shdfj,R&2 #",
                    "http://pictures.example:8088/cn/songhuo/Image?lsh=R%262%20%23&show=1"));
    // Two entries only: the presses that opened nothing left no trace in the log.
    EXPECT_THAT(scene.log(),
                ElementsAre("入库单编号：R&2 #入库单附件。", "入库单编号：R&2 #入库单图片审核。"));
}

} // namespace
} // namespace warehouse::test
