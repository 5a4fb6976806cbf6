// Typing into a grid's cells, choosing from its lists and ticking its boxes.
#include "platform/grid_fixture.h"
#include "platform/messages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindow>

namespace warehouse::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using GridKeying = GridFixture;

// A click marks the old text, so the first key replaces "1000". Each key reports the whole text so
// far, while the stored value stays at 1000 until the text is accepted.
TEST_F(GridKeying, TypingReplacesTheContentAndEscTakesItBack)
{
    QStringList typed;
    QObject::connect(grid, &Grid::editChanged,
                     [&](const Cell&, const QString& text) { typed << text; });
    click(*grid, {0, "qty"});
    type("12");
    EXPECT_THAT(typed, ElementsAre("1", "12"));
    EXPECT_EQ(value(0, "qty"), 1000);

    // Esc brings back the stored text but leaves the cell open and its text marked, so the next
    // typing replaces it again without another click.
    key(Qt::Key_Escape);
    EXPECT_EQ(openText(), "1000");
    type("2.0005");
    key(Qt::Key_Return);
    // The column keeps three decimals and a half rounds up: 2.0005 becomes 2.001. Just one change
    // is reported, as the "12" that was taken back never reached the sheet.
    EXPECT_EQ(value(0, "qty"), Decimal(2001, 3));
    EXPECT_THAT(takeSignals().filter("changed"), ElementsAre("changed 0 qty"));
}

TEST_F(GridKeying, TheSameValueOrAnUntouchedDateIsNoChange)
{
    // Values are compared, not texts: "1,000.0" is the stored 1000 with a separator and a spare
    // decimal.
    typeInto(*grid, {0, "qty"}, "1,000.0");
    click(*grid, {0, "rkrq"});
    // The cell holds 08:30 as well, but its editor shows the date alone. Storing that text on
    // leaving would cut off the time, so an untouched text must not be written back.
    EXPECT_EQ(openText(), "2025-05-19");
    key(Qt::Key_Tab);

    EXPECT_THAT(takeSignals().filter("changed"), IsEmpty());
    EXPECT_FALSE(grid->sheet().hasPendingChanges());
}

TEST_F(GridKeying, AKeyOrAnInputMethodOpensACellThatIsCurrentButClosed)
{
    // Asks the widget with the keyboard the same question that Qt puts to it before an input
    // method may start.
    const auto offersInputMethod = [&] {
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(window->focusWidget(), &query);
        return query.value(Qt::ImEnabled).toBool();
    };
    for (const QString text : {"pcs", "套装"}) {
        grid->enter({0, "dw"});
        // The cell stays current but has no editor now, so the widget that has the keyboard must
        // accept input methods itself and pass the first text on to a new editor.
        grid->stopEditing();
        EXPECT_TRUE(offersInputMethod());
        type(text);
        key(Qt::Key_Tab);
        EXPECT_EQ(value(0, "dw"), text);
    }

    // `dph` cannot be entered, so no input method is offered. The typed "C" must not set off the
    // keyboard search of Qt's item views either, which would jump to the line "C" in row 2.
    grid->enter({0, "dph"});
    EXPECT_FALSE(offersInputMethod());
    type("C");
    type("款");
    EXPECT_EQ(current(), "0 dph");
    EXPECT_EQ(value(0, "dph"), "A");
}

TEST_F(GridKeying, WhatAColumnCannotHoldIsRefusedAndTheOldValueStays)
{
    // The unit is eleven characters long, one more than fits. 30 February has the right form but
    // is no date, and 赵 begins none of the employees' names. An empty text is refused for `zt`,
    // whose two choices include no blank, although `djr` accepts one.
    const struct {
        QString column, typed, heading, reason;
    } cases[] = {
        {"qty", "12a", "数量", "请输入数字"},
        {"qty", "1234567890123", "数量", "数值太大"},
        {"rkrq", "2025-02-30", "日期", "请按 yyyy-mm-dd 输入有效的日期"},
        {"dw", "一二三四五六七八九十百", "单位", "最多只能输入 10 个字符"},
        {"djr", "赵", "登记人", "请从列表中选择"},
        {"zt", "", "状态", "请从列表中选择"},
    };
    for (const auto& refused : cases) {
        typeInto(*grid, {0, refused.column}, refused.typed);
        // The refused text is dropped and the cell stays current, so the next case starts with a
        // single new message and no leftover from this one.
        key(Qt::Key_Tab);
        EXPECT_THAT(boxes.take(), ElementsAre("系统提示: “" + refused.heading + "”输入有误！"));
        EXPECT_EQ(boxes.lastReason, refused.reason);
        EXPECT_EQ(current(), "0 " + refused.column);
    }
    EXPECT_FALSE(grid->sheet().hasPendingChanges());
    EXPECT_THAT(takeSignals().filter("changed"), IsEmpty());
}

// Every way out is tried with the same bad text, since each reaches the grid by a different route:
// keys, mouse presses, the heading, loss of the keyboard and a direct call.
TEST_F(GridKeying, HoweverACellIsLeftARefusalIsOneMessageAndTheKeyboardStaysThere)
{
    const std::map<std::string, std::function<void()>> ways{
        {"arrow", [&] { key(Qt::Key_Down); }},
        {"F6", [&] { key(Qt::Key_F6); }},
        {"other cell", [&] { click(*grid, {2, "shzt"}); }},
        {"empty area", [&] { click(*grid, {}); }},
        {"heading", [&] { clickHeading("qty"); }},
        {"other control", [&] { after->setFocus(); }},
        {"button", [&] { EXPECT_FALSE(grid->acceptText()); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        show(*window);
        typeInto(*grid, {0, "qty"}, "x");
        // Drops the click that `typeInto` made itself, so a "clicked" found below can only come
        // from the way of leaving.
        takeSignals();
        leave();
        settle();
        // A second round of events gives a repeated message the time to appear before the messages
        // are counted.
        settle();
        EXPECT_EQ(boxes.take().size(), 1);
        EXPECT_EQ(current(), "0 qty");
        EXPECT_EQ(openText(), "1000");
        EXPECT_THAT(takeSignals().filter("clicked"), IsEmpty());
    }
    EXPECT_FALSE(grid->sheet().hasPendingChanges());
}

// Only a move within the window counts as leaving the cell. Accepting on a change of window would
// judge a half-typed text whenever the user looks something up elsewhere.
TEST_F(GridKeying, GoingToAnotherControlAcceptsTheTextButGoingToAnotherWindowDoesNot)
{
    typeInto(*grid, {0, "qty"}, "7");
    QWidget other;
    show(other);
    settle();
    EXPECT_EQ(value(0, "qty"), 1000);

    show(*window);
    // The cell is still open with the cursor behind the "7", so this makes "75"; had the text been
    // marked anew, the result would be 5.
    type("5");
    after->setFocus();
    settle();
    EXPECT_EQ(value(0, "qty"), 75);
    EXPECT_TRUE(after->hasFocus());
}

// Changing tabs takes the keyboard away inside one top-level window, yet the cell has to go on
// where it was: "7" before and "5" after make 75.
TEST_F(GridKeying, GoingToAnotherTabAndBackTheKeyboardGoesOnInTheCell)
{
    QMdiArea workspace;
    workspace.setViewMode(QMdiArea::TabbedView);
    QMdiSubWindow* tab = workspace.addSubWindow(window.get());
    // The workspace takes over the window as a child and would delete it, although the fixture's
    // pointer owns it too. Declared after the workspace, the guard runs before the workspace is
    // destroyed and takes the window out in time.
    const auto giveBack = qScopeGuard([&] { window->setParent(nullptr); });
    auto* otherTab = new QLineEdit;
    workspace.addSubWindow(otherTab);
    workspace.resize(900, 500);
    show(workspace);
    workspace.setActiveSubWindow(tab);

    typeInto(*grid, {0, "qty"}, "7");
    workspace.activateNextSubWindow();
    settle();
    ASSERT_TRUE(otherTab->hasFocus());
    workspace.setActiveSubWindow(tab);
    settle();
    type("5");
    key(Qt::Key_Tab);
    EXPECT_EQ(value(0, "qty"), 75);
    EXPECT_EQ(current(), "0 dw");
}

TEST_F(GridKeying, WhatAnInputMethodIsStillComposingIsNeverReadAsTheCellsText)
{
    // The event carries a pre-edit and no commit string, so the letters are visible in the cell
    // but are not part of its text.
    const auto compose = [&](const QString& text) {
        QInputMethodEvent composing(text, {});
        QCoreApplication::sendEvent(window->focusWidget(), &composing);
    };
    // The tests' input method keeps a composition to itself when asked to commit it.
    const std::map<std::string, std::function<void()>> readers{
        {"button", [&] { EXPECT_TRUE(grid->acceptText()); }},
        {"other cell", [&] { click(*grid, {2, "dw"}); }},
        {"heading", [&] { clickHeading("dw"); }},
        {"double-click", [&] { doubleClick(*grid, {2, "qty"}); }},
    };
    for (const auto& [reader, read] : readers) {
        SCOPED_TRACE(reader);
        click(*grid, {0, "dw"});
        compose("lanse");
        // Each reader makes the grid take the cell's text while "lanse" is still pending. The unit
        // must stay as it was, without a change being reported.
        read();
        EXPECT_EQ(value(0, "dw"), "件");
    }
    EXPECT_FALSE(grid->sheet().hasPendingChanges());
    EXPECT_THAT(takeSignals().filter("changed"), IsEmpty());
}

TEST_F(GridKeying, APreEditCommittedAsTheKeyboardLeavesIsDroppedButAChosenTextStays)
{
    // As fcitx5 does: once the keyboard is promised to another widget, the raw pre-edit is
    // committed into the one that it leaves.
    QPointer<QWidget> composing;
    // The connection ends with this object. Declared after `composing`, it is destroyed first, so
    // the handler cannot run later, when the window closes, and touch a variable that is gone.
    const QObject inputMethod;
    QObject::connect(window->windowHandle(), &QWindow::focusObjectChanged, &inputMethod, [&] {
        QInputMethodEvent commit;
        commit.setCommitString("lan se");
        // The pointer is emptied before the event goes out, so a further change of focus cannot
        // commit the same text twice. It also turns null by itself if the editor is deleted first.
        if (composing)
            QCoreApplication::sendEvent(std::exchange(composing, nullptr), &commit);
    });
    const auto compose = [&] {
        composing = window->focusWidget();
        QInputMethodEvent preEdit("lan se", {});
        QCoreApplication::sendEvent(composing, &preEdit);
    };
    const std::map<std::string, std::function<void()>> ways{
        {"other cell", [&] { click(*grid, {2, "dw"}); }},
        {"empty area", [&] { click(*grid, {}); }},
        {"other control", [&] { after->setFocus(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        // 套 is typed and finished, "lan se" is merely begun. Leaving must store the first without
        // the second, so the late commit may not be added to the text.
        typeInto(*grid, {0, "dw"}, "套");
        compose();
        leave();
        settle();
        EXPECT_EQ(value(0, "dw"), "套");
        // Restores the stored unit, so the next way of leaving starts from the same content.
        grid->change([](Sheet& lines) { lines.set(0, "dw", "件"); });
    }

    // The same holds for a text box outside the grid: when the grid takes the keyboard by `enter`,
    // the box must not be left with the raw letters.
    before->setText("领口");
    before->setFocus();
    compose();
    grid->enter({1, "dw"});
    EXPECT_EQ(before->text(), "领口");

    // ibus commits the chosen text while the cell still has the keyboard.
    click(*grid, {0, "dw"});
    compose();
    type("蓝色");
    // The text has been chosen and committed, so nothing is pending any more and the change of
    // focus must send no further commit.
    composing = nullptr;
    after->setFocus();
    settle();
    EXPECT_EQ(value(0, "dw"), "蓝色");
}

// A closed cell copies its text as shown, "200.000" with the decimals of its format. An open one
// copies the marked part of its editing text, "200", which a click marks as a whole.
TEST_F(GridKeying, CtrlCCopiesACellThatCannotBeEnteredOrWhatIsMarkedInAnOpenOne)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    click(*grid, {1, "dph"});
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "B");

    grid->setReadOnly(true);
    click(*grid, {2, "qty"});
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "200.000");

    grid->setReadOnly(false);
    click(*grid, {2, "qty"});
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "200");
}

TEST_F(GridKeying, AHandlerMayShowAMessageAndPutAnotherValue)
{
    // The message takes the keyboard while the grid is still on its way from one cell to the
    // other. The handler's own `set` must not report a change again, or a second message would
    // follow; the click then still opens its cell.
    QObject::connect(grid, &Grid::itemChanged, [&](const Cell& cell) {
        warn(grid, "太多");
        grid->set(cell.row, cell.column, 1);
    });
    typeInto(*grid, {0, "qty"}, "7");
    click(*grid, {2, "dw"});
    settle();

    EXPECT_THAT(boxes.take(), ElementsAre("系统提示: 太多"));
    EXPECT_EQ(value(0, "qty"), 1);
    EXPECT_EQ(current(), "2 dw");
    EXPECT_EQ(openText(), "件");
}

TEST_F(GridKeying, AHandlerMayTakeAwayTheRowThatIsBeingClicked)
{
    // Accepting the "7" empties the grid before the click has been dealt with. Row 2 is gone by
    // then, so the click is reported with row -1 and not with a row that no longer exists.
    QObject::connect(grid, &Grid::itemChanged, grid, &Grid::clear);
    typeInto(*grid, {0, "qty"}, "7");
    takeSignals();
    click(*grid, {2, "qty"});
    EXPECT_THAT(takeSignals(), ElementsAre("changed 0 qty", "clicked -1"));
}

TEST_F(GridKeying, AGridThatIsClosedOrDestroyedWithACellOpenSaysNothing)
{
    typeInto(*grid, {0, "qty"}, "x");
    grid->close(); // as in a workspace, where the keyboard goes on to another window
    settle();
    grid->show();
    // Esc takes back the "x", which would be refused, so the cell can be closed without a message.
    key(Qt::Key_Escape);
    grid->stopEditing();

    typeInto(*grid, {0, "djr"}, "李");
    // Makes sure that the list is open, with the three names that begin with 李, when the window is
    // destroyed.
    ASSERT_EQ(offeredChoices(*window).size(), 3);
    takeSignals();
    // Deletes the grid and its open editor too. `grid` dangles from here on, so the checks look
    // only at the fixture's own boxes and recorded signals.
    window.reset();
    settle();

    EXPECT_THAT(boxes.take(), IsEmpty());
    EXPECT_THAT(takeSignals(), IsEmpty());
}

TEST_F(GridKeying, ADropDownShowsNamesNarrowsAsOneTypesAndStoresTheCode)
{
    click(*grid, {0, "djr"});
    EXPECT_THAT(offeredChoices(*window), ElementsAre("王芳", "李伟", "李伟", "李娜"));
    // One character leaves three names; the second leaves 李娜 alone, so Tab can store her code 04
    // while the cell goes on showing the name.
    type("李");
    EXPECT_EQ(offeredChoices(*window).size(), 3);
    type("娜");
    key(Qt::Key_Tab);
    EXPECT_EQ(value(0, "djr"), "04");
    EXPECT_EQ(shown(0, "djr"), "李娜");
    EXPECT_EQ(current(), "0 zt");
    EXPECT_THAT(offeredChoices(*window), IsEmpty());

    // Arriving by Tab opened no list, so F4 has to. Moving within the list is just a preview: Esc
    // closes it and the cell keeps its text.
    key(Qt::Key_F4);
    key(Qt::Key_Down);
    key(Qt::Key_Escape);
    EXPECT_THAT(offeredChoices(*window), IsEmpty());
    EXPECT_EQ(openText(), "未完成");
    // Alt+Down opens the list as F4 does. The mark starts on the present choice, 未完成, so one step
    // down gives 已完成 with the code "1".
    key(Qt::Key_Down, Qt::AltModifier);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(value(0, "zt"), "1");

    // An emptied `djr` is stored as blank, where an unknown name would be refused.
    typeInto(*grid, {0, "djr"}, "");
    key(Qt::Key_Tab);
    EXPECT_TRUE(value(0, "djr").isBlank());
}

TEST_F(GridKeying, ChoicesThatReadAlikeAreToldApart)
{
    // Rows 1 and 2 of the list both read 李伟, so the code has to come from the clicked row; a
    // search by text would find 02 both times.
    for (const auto& [row, code] : {std::pair(1, "02"), {2, "03"}}) {
        click(*grid, {0, "djr"});
        clickChoice(row);
        EXPECT_EQ(value(0, "djr"), code);
    }

    takeSignals();
    // The list must open on the choice that the cell holds, row 2 with code 03. Starting at the
    // first equal name would make Return store 02.
    key(Qt::Key_F4);
    key(Qt::Key_Return);
    EXPECT_EQ(value(0, "djr"), "03");
    EXPECT_THAT(takeSignals().filter("changed"), ElementsAre("changed 0 djr"))
        << "a choice of what the cell holds is reported";
}

TEST_F(GridKeying, AFreelyTypedCellTakesAnyTextOrWhatTheWindowOffers)
{
    typeInto(*grid, {0, "khcode"}, "nb");
    key(Qt::Key_Return);
    EXPECT_EQ(value(0, "khcode"), "nb");

    typeInto(*grid, {1, "khcode"}, "nb");
    // The offered rows replace the column's own list while the cell is open, and show the code
    // followed by the name. One step down leads to the second row, so G2 is stored in place of the
    // typed "nb".
    grid->offer({{"G1", "G1", "宁波成衣"}, {"G2", "G2", "南北纺织"}});
    EXPECT_THAT(offeredChoices(*window), ElementsAre("G1  宁波成衣", "G2  南北纺织"));
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(value(1, "khcode"), "G2");

    typeInto(*grid, {2, "khcode"}, "G1");
    // Return without moving keeps to the row that equals the typed text, even though AG1 stands
    // first and contains it.
    grid->offer({{"AG1", "AG1"}, {"G1", "G1"}});
    key(Qt::Key_Return);
    EXPECT_EQ(value(2, "khcode"), "G1");
}

TEST_F(GridKeying, AClickOrSpaceTurnsACheckBox)
{
    click(*grid, {1, "shzt"});
    EXPECT_THAT(valuesOf(*grid, "shzt"), ElementsAre(0, 1, 0));
    // The change comes before the click, so a handler of the click already finds the new value.
    EXPECT_THAT(takeSignals(), ElementsAre("changed 1 shzt", "clicked 1 shzt"));
    key(Qt::Key_Space);
    EXPECT_EQ(value(1, "shzt"), 0);
    // The space bar has put the box back to 0, and a double-click must leave it there.
    doubleClick(*grid, {1, "shzt"});
    EXPECT_EQ(value(1, "shzt"), 0);
}

TEST_F(GridKeying, AReadOnlyGridReportsClicksAndChangesNothing)
{
    // The cell is still open with an unaccepted "7" when the grid becomes read-only; the final
    // check for pending changes proves that it was dropped.
    typeInto(*grid, {0, "qty"}, "7");
    grid->setReadOnly(true);
    takeSignals();

    click(*grid, {1, "shzt"});
    key(Qt::Key_Space);
    typeInto(*grid, {2, "dw"}, "x");
    key(Qt::Key_Tab);

    // The second entry comes from the space bar, which counts as a click on the current check box
    // here. The third is the click that `typeInto` makes before its typing goes nowhere.
    EXPECT_THAT(takeSignals(), ElementsAre("clicked 1 shzt", "clicked 1 shzt", "clicked 2 dw"));
    EXPECT_FALSE(grid->sheet().hasPendingChanges());
    EXPECT_TRUE(grid->hasFocus());
}

} // namespace
} // namespace warehouse::test
