// The sample lets a newcomer try every kind.
#include "host/kinds.h"
#include "host/office.h"

namespace warehouse::test {
namespace {

using Sample = Office;

TEST_F(Sample, EveryNoteIsListedOnceAndEachPickerOffersMore)
{
    for (const Kind& kind : allKinds(host->settings())) {
        SCOPED_TRACE(kind.name.toStdString());
        // The table has a row per line, so a note's number may come several times. Sorting must
        // come first, because unique removes only neighbouring duplicates. The list is then
        // expected to show each number once, in ascending order.
        Values numbers = database.read(kind.rules.table, "lsh");
        std::ranges::sort(numbers);
        numbers.erase(std::ranges::unique(numbers).begin(), numbers.end());
        EXPECT_GE(numbers.size(), 2);

        DocumentWindow& window = openFirstNote(kind.name);
        EXPECT_EQ(valuesOf(window.list(), "lsh"), numbers);
        EXPECT_FALSE(window.lines().sheet().isEmpty());

        // The picker's parameter is the partner's number followed by a letter, "S001A" for kinds
        // that deal with suppliers and "C001A" for the others.
        const QString partner = kind.rules.partner.table == u"supplier" ? "S001" : "C001";
        QWidget& picker = open(kind.sheets.picker.name, partner + 'A');
        // Queries afresh at each call, because switching to 库存 changes what is asked for and the
        // rows of the former query prove nothing about it.
        const auto offersLines = [&] {
            press(picker, "查询");
            return !control<Grid>(picker, "dw_1").sheet().isEmpty();
        };
        EXPECT_TRUE(offersLines());
        if (kind.sheets.picker.alternative) {
            press(picker, "库存");
            EXPECT_TRUE(offersLines());
        }
        press(picker, "退出");
    }
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(Sample, TheReadmesFirstDispatchNoteCanBeKeyed)
{
    auto& window = open<DocumentWindow>("w_dusv");
    press(window, "新增");
    // The text goes to whatever has the keyboard, which 新增 has put into the partner of the new
    // note.
    type(window, "C001");
    key(window, Qt::Key_Return);
    doubleClick(window.lines(), {});
    QWidget& picker = control(window, "w_dusv_xz");
    // The order matters: the query fills the list, the second button selects what it found, and
    // the third hands the selection over to the note.
    for (const QString button : {"查询", "全选", "确认"})
        press(picker, button);
    press(window, "保存");

    EXPECT_THAT(boxes.take(), ElementsAre("信息提示: 存盘成功！"));
    EXPECT_THAT(database.read("sorder", "ddzt", Sql("po = 'QY-0342'")), ElementsAre("已完成"));
}

TEST_F(Sample, OrderStatusesAgreeWithTheNotes)
{
    // The first condition that holds decides, so a line both received and dispatched counts as
    // 已完成. A dispatch refers to the sales line directly, whereas a receipt refers to a purchase
    // line that leads to it through piid. The three texts fill the braces in order.
    const Sql byNotes(
        "CASE WHEN EXISTS (SELECT 1 FROM cp_ck WHERE sbillno_id = sorderdetail.id) THEN {}"
        " WHEN EXISTS (SELECT 1 FROM cp_rk JOIN sorderdetailcg bought ON bought.id = sbillno_id"
        " WHERE bought.piid = sorderdetail.id) THEN {} ELSE {} END",
        "已完成", "已入库", "生产中");
    const Values expected = database.connection().column(
        Sql("SELECT {} FROM sorderdetail ORDER BY id", byNotes), Type::text(0));

    // The statuses are compared position by position with those worked out from the notes, in the
    // order of the lines' ids.
    EXPECT_EQ(database.read("sorderdetail", "ztcx"), expected);
    EXPECT_EQ(database.read("sorderdetailht", "ztcx"), expected);
}

TEST_F(Sample, AnInspectionNoteHasPicturesOfEachSort)
{
    const Value number = database.read("cp_rkdh", "lsh").back();
    for (const QString table : {"rkcptp", "rkzxtp", "rkshdtp", "rkkddtp", "rkhztp"}) {
        const Values pictures = database.read(table, "tp", Sql("lsh = {} AND lb = 1", number));
        ASSERT_EQ(pictures.size(), 1);
        EXPECT_FALSE(QImage::fromData(pictures.front().bytes()).isNull());
    }
}

TEST(SampleDates, LieInTheProposedRangesOnAnyDay)
{
    // The hard days: five seconds into a year, when hardly any earlier moment is left in it; the
    // second day of a month, just after a leap day; and the last moment of a year.
    for (const DateTime& now : {DateTime{{2027, 1, 1}, {0, 0, 5}}, DateTime{{2028, 3, 2}, {9, 0}},
                                DateTime::endOf({2026, 12, 31})}) {
        // A fresh database for each day, so that the samples do not add up.
        TestDatabase database;
        Transaction transaction(database.connection());
        fillWithSample(transaction, now);
        transaction.commit();

        // Accepts dates from the first of the given month, at midnight, up to now. For 2 March
        // 2028, 9:00, the notes must lie between 1 March, 0:00, and that moment, and the orders
        // may go back to 1 January.
        const auto since = [&](int month) {
            const DateTime first{{now.date.year(), month, 1}};
            return testing::Each(testing::AllOf(testing::Ge(first), testing::Le(now)));
        };
        for (const Kind& kind : allKinds({}))
            EXPECT_THAT(database.read(kind.rules.table, "rkrq"), since(now.date.month()));
        for (const QString table : {"sorder", "sordercg"})
            EXPECT_THAT(database.read(table, "zdrq"), since(1));
    }
}

} // namespace
} // namespace warehouse::test
