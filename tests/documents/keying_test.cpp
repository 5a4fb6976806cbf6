// Starting a note, choosing its partner and picking its lines.
#include "documents/windows/window_types.h"
#include "support/desk/kind_cases.h"

#include <QLineEdit>
#include <QPushButton>

namespace warehouse::test {
namespace {

// Compared whole with an entry of boxes.take(), so any change to the wording breaks the partner
// test.
const QString askedToChangePartner = "系统提示: 更换供应商将导致明细表记录清空,是否确定更换?";

// Runs on the desk of KindDesk once per kind of note. A note being started has its header in row 0
// of the list, which is the row header() reads, so call it only while such a row is there.
class Keying : public KindDesk {
protected:
    // Messages name the partner by the kind: customer or supplier.
    static QString partnerWord() { return kind().isForCustomers ? "客户" : "供应商"; }
    Value header(const QString& field) const { return list().sheet().value(0, field); }
};
FOR_EVERY_KIND(Keying);

TEST_P(Keying, NewStartsAHeaderDatedNowAndCancelUndoesIt)
{
    open();
    press("新增");
    // Only the date is compared, since the time of day moves on between the press and the check.
    EXPECT_EQ(header("rkrq").dateTime().date, QDate::currentDate());
    EXPECT_FALSE(isEnabled("检索"));
    EXPECT_FALSE(isEnabled("删除"));

    press("取消");
    // Cancelling takes the started row out again, so no half-filled header stays behind to be
    // saved.
    EXPECT_TRUE(list().sheet().isEmpty());
    EXPECT_TRUE(isEnabled("检索"));
    EXPECT_TRUE(isEnabled("新增"));
}

TEST_P(Keying, ThePartnerListNarrowsAsOneTypesAndTheChoiceFillsTheName)
{
    settings.allCustomersUsers = {"0001"};
    open();
    press("新增");
    EXPECT_EQ(offeredChoices(*window).size(), 2);

    // The quote must count as plain text that matches no partner. Backspace then removes it, so
    // the next text starts from an empty entry.
    type(*window, "'");
    EXPECT_THAT(offeredChoices(*window), IsEmpty());
    key(*window, Qt::Key_Backspace);
    // The supplier text has a leading blank and capitals, and one choice must still remain.
    type(*window, kind().isForCustomers ? "南贸" : " NBC");
    EXPECT_EQ(offeredChoices(*window).size(), 1);

    key(*window, Qt::Key_Return);
    EXPECT_EQ(header("khcode"), otherPartner());
    // The name filled in is the full one, not the short form that was typed for a customer.
    EXPECT_EQ(header("khmc"), kind().isForCustomers ? "南方商贸" : "宁波成衣");
}

TEST_P(Keying, AnotherPartnerCostsTheLinesWhetherByMouseOrByKeyboard)
{
    addSources(1);
    open();
    keyNote({});

    // The click below uses the first "no" and the two rounds of the loop use the rest. Round one
    // is refused, so the typed code changes nothing and partner() stays; round two is agreed to,
    // so otherPartner() goes in.
    boxes.willAnswer({kind().no, kind().no, kind().yes});
    click(list(), {0, "khcode"});
    for (const QString& expected : {partner(), otherPartner()}) {
        // Checked before each attempt, which shows that neither earlier refusal cost the line.
        EXPECT_EQ(lines().sheet().rowCount(), 1);
        list().enter({0, "khcode"});
        type(*window, otherPartner());
        key(*window, Qt::Key_Return);
        EXPECT_EQ(header("khcode"), expected);
    }
    EXPECT_THAT(boxes.take(),
                ElementsAre(askedToChangePartner, askedToChangePartner, askedToChangePartner));
    // With "no" as the default, a careless Return keeps the lines.
    EXPECT_EQ(boxes.lastDefaultButton, kind().no);
    EXPECT_TRUE(lines().sheet().isEmpty());
}

TEST_P(Keying, TabPastTheLastCellStaysInTheLinesSoThatASpaceLosesNothing)
{
    addSources(1);
    open();
    keyNote({"5"});
    // One Tab per column is enough to run past the last cell from any starting column.
    for (int tab = 0; tab < lines().model()->columnCount(); ++tab)
        key(*window, Qt::Key_Tab);
    // This also holds when the focus is in an editor inside the grid.
    EXPECT_TRUE(lines().isAncestorOf(window->focusWidget()));

    // Had the focus moved on to a button, Space would have pressed it.
    key(*window, Qt::Key_Space);
    EXPECT_EQ(list().sheet().rowCount(), 1);
    EXPECT_EQ(lines().sheet().rowCount(), 1);
}

TEST_P(Keying, KeepingThePartnerAfterAgreeingToChangeItStillSavesItsName)
{
    addSources(1);
    open();
    startNote(partner());
    click(list(), {0, "khcode"});
    // Agreeing to the change empties the name at once while the code stays. The save below has to
    // find the name again from the code.
    EXPECT_EQ(header("khmc"), "");

    pickAll();
    typeInto(lines(), {0, kind().keyed}, "1");
    press("保存");
    EXPECT_THAT(stored("khmc"), ElementsAre(kind().isForCustomers ? "北方百货" : "苏州织造"));
}

TEST_P(Keying, ThePickerNeedsAPartnerThatExistsOnce)
{
    open();
    press("新增");
    // The first call meets an empty partner, the second a code that no partner has, and each has
    // its own message.
    window->openPicker();
    type(*window, "X9");
    window->openPicker();

    EXPECT_THAT(boxes.take(), ElementsAre("系统提示: 请先选择" + partnerWord(),
                                          "系统提示: " + partnerWord() + "入错，请重新选择!"));
    EXPECT_EQ(openWindow(window->kind().sheets.picker.name), nullptr);
}

TEST_P(Keying, ThePickerFiltersThePartnersRowsAndAppendsTheTickedOnes)
{
    addSources(3);
    const Order foreign = scene.addOrder("C02", "S02");
    // A line of the other partner, which no filter below may bring up. Kinds without a source
    // table have nowhere to put it.
    if (!kind().sourceTable.isEmpty())
        scene.addLine(kind().sourceTable, "2001010002", foreign);
    open();
    startNote(partner());
    QWidget& picker = openPicker();
    auto& offered = control<Grid>(picker, "dw_1");
    const auto filterByModel = [&](const QString& text) {
        control<QLineEdit>(picker, "sle_4").setText(text);
        test::press(picker, "查询");
        return valuesOf(offered, "goodscode");
    };

    EXPECT_THAT(filterByModel("none"), IsEmpty());
    test::press(picker, "确认");
    EXPECT_TRUE(picker.isVisible()) << "an empty list is not confirmed";
    EXPECT_THAT(filterByModel("2"), ElementsAre("M2"));
    // Small letters match capitals here, and the underscore stands for any one character.
    EXPECT_THAT(filterByModel("m_"), ElementsAre("M1", "M2", "M3"));

    // Ticked from the bottom up, yet the lines arrive as M1, M3: the picker's row order decides,
    // not the order of the ticks.
    click(offered, {2, "xz"});
    click(offered, {0, "xz"});
    test::press(picker, "确认");
    EXPECT_THAT(valuesOf(lines(), "goodscode"), ElementsAre("M1", "M3"));
    // Each() also accepts an empty list; the check before it has already ruled that out.
    EXPECT_THAT(valuesOf(lines(), "quyu"), Each("0001"));
    EXPECT_EQ(openWindow(window->kind().sheets.picker.name), nullptr);
}

TEST_P(Keying, APickerWithoutItsDocumentWindowOnlyLists)
{
    addSources(1);
    // A second host on the same database in which no document window has been opened.
    TestHost alone(scene.connection(), settings);
    const WindowType type = windowTypesOf(alone, kind().kind(settings)).at(1);
    // Made without a parent, so the pointer owns the picker and destroys it.
    const std::unique_ptr<QWidget> picker(type.make(partner() + "A", nullptr));
    show(*picker);

    test::press(*picker, "查询");
    EXPECT_EQ(control<Grid>(*picker, "dw_1").sheet().rowCount(), 1);
    EXPECT_FALSE(control<QPushButton>(*picker, "cb_1").isEnabled());
}

TEST_P(Keying, TheCrossRemovesAnOpenLineAtTheNextSaveAndIgnoresAClosedOne)
{
    addNote("N1", 3);
    scene.execute(Sql("UPDATE {} SET zt = '1' WHERE goodscode = 'M3'", Sql::name(kind().table)));
    // The administrator may change any receipt, so an ordinary user is needed to see the closed
    // line refused.
    settings.user = "0002";
    open();
    query();
    // Closing one line gives the note's lines different zt values, so the row showing "0" may be
    // the first or the second.
    click(list(), {list().sheet().value(0, "zt") == "0" ? 0 : 1, "lsh"});

    // Row 2 is M3, the closed line; the cross does not even ask.
    click(lines(), {2, "compute_1"});
    EXPECT_THAT(boxes.take(), IsEmpty());

    // Only the click is answered with "no". Ctrl+Delete then asks about the same line and is
    // agreed to, which takes M1 out of the grid while all three lines stay stored until the save.
    boxes.willAnswer({kind().no});
    click(lines(), {0, "compute_1"});
    key(*window, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_THAT(boxes.take(), ElementsAre(askedToDelete, askedToDelete));
    EXPECT_EQ(boxes.lastDefaultButton, kind().yes);
    EXPECT_EQ(stored("id").size(), 3);

    press("保存");
    EXPECT_THAT(stored("goodscode"), ElementsAre("M2", "M3"));
}

} // namespace
} // namespace warehouse::test
