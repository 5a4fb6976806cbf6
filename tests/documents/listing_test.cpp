// Opening a document window, listing notes and loading one.
#include "platform/date_field.h"
#include "support/desk/kind_cases.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace warehouse::test {
namespace {

// Tests run once per kind: they store rows through scene, open the window, and compare list(),
// lines() and boxes with what kind() leads them to expect. Rows go in before query() or load(),
// because the window shows only what it has read.
class Listing : public KindDesk {};
FOR_EVERY_KIND(Listing);

TEST_P(Listing, OpensEmptyWithLegacyNullsClearedAndThisMonthsDates)
{
    // An empty pair of braces stores a null. Opening the window is itself what turns it into an
    // empty text in the database, before any query.
    scene.addLine(kind().table, "N1", scene.addOrder(), {{"dph", {}}, {"kh", {}}});
    open();

    const QDate today = QDate::currentDate();
    EXPECT_THAT(stored("dph"), ElementsAre(""));
    EXPECT_THAT(stored("kh"), ElementsAre(""));
    EXPECT_EQ(control<DateField>(*window, "uo_2").of_getdate(),
              QDate(today.year(), today.month(), 1));
    EXPECT_EQ(control<DateField>(*window, "uo_3").of_getdate(), today);
    EXPECT_TRUE(list().sheet().isEmpty());
    EXPECT_EQ(host->dw_test, &list());
}

TEST_P(Listing, ListsEachNoteOnceWithinWholeDaysAndByWholePartnerCode)
{
    const QDate today = QDate::currentDate();
    // In a pattern the underscore would match any character, so S_1 would also find S01 and bring
    // in N2. Only a comparison of whole codes gives N1 alone.
    scene.insert("supplier", {{"suppliercode", "S_1"}});
    scene.insert("customer", {{"customerdode", "C_1"}, {"yg", "0002"}});
    addNote("N2");
    // The last moment of today still belongs to the range, while N3, dated to the start of
    // tomorrow, does not.
    scene.addLine(kind().table, "N1", scene.addOrder("C_1", "S_1"),
                  {{"rkrq", DateTime::endOf(today)}});
    scene.addLine(kind().table, "N3", scene.addOrder(), {{"rkrq", DateTime{today.addDays(1)}}});
    open();

    auto& partners = control<QComboBox>(*window, "ddlb_3");
    EXPECT_THAT(query(), ElementsAre("N1", "N2"));
    partners.setEditText(kind().isForCustomers ? "C_1:" : "S_1:");
    EXPECT_THAT(query(), ElementsAre("N1"));
    partners.setEditText(partner()); // without its colon it is no item
    EXPECT_THAT(query(), IsEmpty());
}

TEST_P(Listing, ThePartnerFilterOffersAndCompletesTheKindsOwnPartners)
{
    addNote("N1");
    open();
    auto& partners = control<QComboBox>(*window, "ddlb_3");
    // Moving the focus away first makes sure that the filter really gains it on the next line.
    lines().setFocus();
    partners.setFocus();

    // The items are "all" and the one partner that has a note. C02 or S02 is no item, yet typing
    // finds it below.
    ASSERT_EQ(partners.count(), 2);
    EXPECT_EQ(partners.itemText(0), "全部");
    EXPECT_EQ(partners.itemText(1), kind().isForCustomers ? "C01:北百" : "S01:苏织");
    EXPECT_EQ(partners.currentText(), "");

    // These letters are not part of the label, so the match has to use something other than the
    // text shown.
    type(*window, kind().isForCustomers ? "nf" : "nb");
    EXPECT_THAT(offeredChoices(*window),
                ElementsAre(kind().isForCustomers ? "C02:南贸" : "S02:宁衣"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr); // which would take the keys
    key(*window, Qt::Key_Down);
    key(*window, Qt::Key_Return);
    EXPECT_EQ(partners.currentText(), kind().isForCustomers ? "C02:南贸" : "S02:宁衣");
    EXPECT_THAT(offeredChoices(*window), IsEmpty());
}

TEST_P(Listing, AClerkSeesTheNotesOfHisOwnRegionOnly)
{
    addNote("N1");
    // Being listed here does not suffice for 0003, who finds nothing until the region is changed
    // below.
    settings.allCustomersUsers = {"0003"};
    settings.user = "0002";
    open();
    EXPECT_THAT(query(), ElementsAre("N1"));

    settings.user = "0003";
    open();
    EXPECT_THAT(query(), IsEmpty());

    scene.execute(Sql("UPDATE empoyee SET quyu = {} WHERE empcode = '0003'", "总公司"));
    // The window is not opened again, so the region must be read at each query and not kept from
    // opening.
    EXPECT_THAT(query(), ElementsAre("N1"));
}

TEST_P(Listing, TheHighlightAndTheLoadedNoteNeverPart)
{
    addNote("N1", 1);
    addNote("N2", 3);
    open();
    load("N1");
    EXPECT_THAT(valuesOf(lines(), "lsh"), ElementsAre("N1"));

    // The arrow key alone has to load N2, whose three lines replace the single line of N1, and
    // host->ckdh has to follow.
    key(*window, Qt::Key_Down);
    EXPECT_THAT(valuesOf(lines(), "lsh"), ElementsAre("N2", "N2", "N2"));
    EXPECT_EQ(host->ckdh, "N2");

    // The unsaved 7 serves as a marker: any reload would put the stored value back.
    typeInto(lines(), {0, kind().keyed}, "7");
    list().setFocus();
    // Neither Return nor the click may move the highlight off row 1.
    key(*window, Qt::Key_Return);
    key(*window, Qt::Key_Return);
    click(list(), {});
    EXPECT_EQ(list().highlightedRow(), 1);
    EXPECT_EQ(lines().sheet().value(0, kind().keyed), 7) << "moving within the row reloads nothing";
}

TEST_P(Listing, KeyingIntoTheHeaderOfTheNoteInHandKeepsItsUnsavedLines)
{
    addNote("N1");
    addNote("N2");
    open();
    load("N1");
    // Finds the first shown column that can, or cannot, be entered in row 0, and gives an empty
    // name when there is none. Kinds differ in which header cells are open.
    const auto columnWhere = [this](bool enterable) {
        for (const Column& column : list().sheet().columns()) {
            if (column.isShown && list().canEnter({0, column.name}) == enterable)
                return column.name;
        }
        return QString();
    };
    const QString enterable = columnWhere(true);
    if (enterable.isEmpty())
        GTEST_SKIP() << "a stored note's header takes no keying here";

    typeInto(lines(), {0, kind().keyed}, "7");
    // Clicking a cell that takes keying, in the row already loaded, must not read the note again,
    // or the 7 would be lost before it is saved.
    click(list(), {0, enterable});
    EXPECT_EQ(lines().sheet().value(0, kind().keyed), 7);
    press("保存");
    EXPECT_THAT(boxes.take(), ElementsAre(saved));
    EXPECT_THAT(stored(kind().keyed), testing::Contains(7));

    typeInto(lines(), {0, kind().keyed}, "8");
    // The same row, but a cell that takes no keying: this counts as choosing the note again, so
    // the 8 gives way to the stored 7.
    click(list(), {0, columnWhere(false)});
    EXPECT_EQ(lines().sheet().value(0, kind().keyed), 7) << "any other cell reloads";
    typeInto(lines(), {0, kind().keyed}, "8");
    // Row 1 is another note, so its lines are loaded even though the cell takes keying.
    click(list(), {1, enterable});
    EXPECT_THAT(valuesOf(lines(), "lsh"), Each("N2"));
}

TEST_P(Listing, AFailedReadingIsReportedAndLeavesNoOtherNotesLines)
{
    addNote("N1");
    addNote("N2");
    open();
    load("N1");
    // From here on every statement fails, both the loading of N2 and the later query.
    scene.connection().observe([](const Sql&) { throw Failure("断线"); });

    click(list(), {1, "lsh"});
    // If N1's lines stayed, they would stand under the highlight of N2 and could be taken for its
    // own.
    EXPECT_TRUE(lines().sheet().isEmpty());
    // A query that fails keeps the rows of the last good one.
    EXPECT_THAT(query(), ElementsAre("N1", "N2"));
    EXPECT_THAT(boxes.take(), ElementsAre("系统提示: 读取数据失败！", "系统提示: 读取数据失败！"));
    EXPECT_EQ(boxes.lastReason, "断线");
}

TEST_P(Listing, AStoredValueOfTheWrongTypeIsReportedWithItsColumnAndNote)
{
    if (scene.isOnServer())
        GTEST_SKIP() << "a server's typed columns hold no such value";
    addNote("N1");
    // The id of this extra line is kept so that only one line of the note is spoiled.
    const Value line = scene.addLine(kind().table, "N1", scene.addOrder());
    open();
    const auto expectReason = [this](const QString& reason) {
        load("N1");
        EXPECT_THAT(boxes.take(), ElementsAre("系统提示: 读取数据失败！"));
        // Puts the table name in place of %1.
        EXPECT_EQ(boxes.lastReason, reason.arg(kind().table));
    };

    const Sql table = Sql::name(kind().table);
    scene.execute(Sql("UPDATE {} SET rkrq = '' WHERE id = {}", table, line));
    expectReason("数据库中%1.rkrq的“”不是日期（单号 N1）");
    // The date is repaired in the same statement that spoils the quantity; otherwise the date
    // could be the fault reported again.
    scene.execute(Sql("UPDATE {} SET rkrq = {}, {} = 'x' WHERE id = {}", table,
                      DateTime{QDate::currentDate()}, Sql::name(kind().keyed), line));
    expectReason("数据库中%1." + kind().keyed + "的“x”不是数字（单号 N1）");
}

TEST_P(Listing, AViewOnlyWindowOffersNoWayToWrite)
{
    addNote("N1");
    for (const char* user : {"0002", "0001"}) { // the administrator may change any receipt
        SCOPED_TRACE(user);
        settings.user = user;
        open("visit");
        load("N1");

        // Neither the cross nor a double click may ask, remove a line or open the picker.
        click(lines(), {0, "compute_1"});
        doubleClick(lines(), {});
        EXPECT_THAT(boxes.take(), IsEmpty());
        EXPECT_EQ(lines().sheet().rowCount(), 2);
        EXPECT_EQ(openWindow(window->kind().sheets.picker.name), nullptr);
        for (const char* caption : {"新增", "删除", "保存"})
            EXPECT_FALSE(isEnabled(caption)) << caption;

        // Nothing here would store a keyed cell, but an audit its remark.
        const bool audits = !kind().auditLog.isEmpty() && isEnabled("审核");
        for (const Grid* grid : {&lines(), &list()}) {
            for (const Column& column : grid->sheet().columns()) {
                // True only for the remark column of the list, and only where the kind audits and
                // the button is enabled. In the lines grid it is false for every column.
                const bool isStored = grid == &list() && column.field == u"shbz" && audits;
                EXPECT_EQ(grid->canEnter({0, column.name}), isStored) << column.name.toStdString();
            }
        }
    }
}

} // namespace
} // namespace warehouse::test
