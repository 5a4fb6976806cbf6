// Getting about in a grid by mouse and by keyboard, and what it shows.
#include "platform/grid_fixture.h"
#include "platform/messages.h"

#include <QHeaderView>
#include <QScrollBar>

namespace warehouse::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using GridMoving = GridFixture;

TEST_F(GridMoving, OneClickHighlightsARowAndOpensAnEnterableCell)
{
    EXPECT_EQ(grid->highlightedRow(), std::nullopt);

    // A protected cell still highlights its row and reports the click; it just does not open.
    click(*grid, {1, "qty"}); // protected
    EXPECT_EQ(grid->highlightedRow(), 1);
    EXPECT_EQ(openText(), std::nullopt);

    click(*grid, {0, "qty"});
    EXPECT_EQ(openText(), "1000");
    // An enterable cell is opened first and then reported as clicked, so a handler of the click
    // finds the editor in place.
    EXPECT_THAT(takeSignals(), ElementsAre("clicked 1 qty", "opened 0 qty", "clicked 0 qty"));
}

TEST_F(GridMoving, TheEmptyAreaAndTheTotalsAreNoRow)
{
    typeInto(*grid, {0, "dw"}, "套");
    takeSignals();

    click(*grid, {});
    // Row 3 is the line of totals below the three stored lines. Both clicks are reported with row
    // -1, and the first one also accepts the open text. The highlight stays on row 0.
    click(*grid, {3, "qty"});

    EXPECT_THAT(takeSignals(), ElementsAre("changed 0 dw", "clicked -1", "clicked -1"));
    EXPECT_EQ(grid->highlightedRow(), 0);
    EXPECT_EQ(openText(), std::nullopt);
}

TEST_F(GridMoving, ADoubleClickIsReportedEvenOnACellThatItsFirstClickOpens)
{
    doubleClick(*grid, {0, "dph"});
    // The first click puts an editor over the cell, so the second one lands on the editor and not
    // on the grid. The double-click has to be passed on from there to be reported at all.
    doubleClick(*grid, {2, "qty"});
    EXPECT_THAT(takeSignals(), ElementsAre("clicked 0 dph", "doubleClicked 0 dph", "opened 2 qty",
                                           "clicked 2 qty", "doubleClicked 2 qty"));
}

TEST_F(GridMoving, ADoubleClickInAnOpenCellMarksItsText)
{
    click(*grid, {0, "qty"});
    // End takes the mark off the text and puts the cursor behind it. Without a new mark by the
    // double-click, typing would give 1000200 instead of 200.
    key(Qt::Key_End);
    doubleClick(*grid, {0, "qty"});
    type("200");
    key(Qt::Key_Return);
    EXPECT_EQ(value(0, "qty"), 200);
    EXPECT_THAT(takeSignals().filter("doubleClicked"), ElementsAre("doubleClicked 0 qty"));
}

TEST_F(GridMoving, TabAndEnterFollowTheTabOrderPastProtectedCells)
{
    // After the last cell of row 0 comes "1 dw" and not "1 qty", since the quantity of line "B" is
    // protected.
    const QStringList order{"0 qty", "0 dw",     "0 rkrq", "0 djr",
                            "0 zt",  "0 khcode", "0 shzt", "1 dw"};
    for (const Qt::Key onward : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Enter}) {
        grid->enter({0, "qty"});
        for (const QString& cell : order.sliced(1)) {
            key(onward);
            EXPECT_EQ(current(), cell);
        }
    }
    // The loop above ended on the last entry, so the way back starts with the one before it.
    for (auto cell = order.rbegin() + 1; cell != order.rend(); ++cell) {
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(current(), *cell);
    }
    EXPECT_FALSE(grid->sheet().hasPendingChanges());

    // Tab order 0 takes the column out of the round, so Tab leads from `qty` straight to `rkrq`.
    grid->setColumnTabOrder("dw", 0);
    key(Qt::Key_Tab);
    EXPECT_EQ(current(), "0 rkrq");
}

TEST_F(GridMoving, TabLeadsInButOnlyF6LeadsOut)
{
    // The highlighted row decides where Tab comes in: at the first enterable cell of row 2, whose
    // quantity is 200.
    grid->highlight(2);
    before->setFocus();
    key(Qt::Key_Tab);
    EXPECT_EQ(openText(), "200");

    // At the last cell of the last row both keys stay where they are; moving on to the next
    // control would carry fast typing out of the grid unnoticed. Shift+Tab stops at the first cell
    // in the same way.
    for (const Qt::Key onward : {Qt::Key_Return, Qt::Key_Tab}) {
        grid->enter({2, "shzt"});
        key(onward);
        EXPECT_EQ(current(), "2 shzt");
        EXPECT_TRUE(grid->hasFocus());
    }
    grid->enter({0, "qty"});
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(openText(), "1000");

    // Tab now stops at the end of row 0 too, although row 1 has cells to enter.
    grid->keepTabInRow();
    grid->enter({0, "shzt"});
    key(Qt::Key_Tab);
    EXPECT_EQ(current(), "0 shzt");
    key(Qt::Key_F6);
    EXPECT_TRUE(after->hasFocus());
    // Coming back, the grid goes on in the cell that was left and not at the first or last one.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(current(), "0 shzt");
}

TEST_F(GridMoving, TabbingInHighlightsNoRowByItself)
{
    before->setFocus();
    key(Qt::Key_Tab);
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(grid->highlightedRow(), std::nullopt);

    // With no current row yet, the first step down leads to row 0. This, and not the arrival of
    // the keyboard, reports the row as entered.
    key(Qt::Key_Down);
    EXPECT_THAT(takeSignals(), ElementsAre("entered 0"));
}

TEST_F(GridMoving, F6AcceptsTheTextAndLeaves)
{
    // F6 must store the text on its way out, just as a click on the other control would.
    typeInto(*grid, {0, "qty"}, "5");
    key(Qt::Key_F6);
    EXPECT_EQ(value(0, "qty"), 5);
    EXPECT_TRUE(after->hasFocus());
}

TEST_F(GridMoving, ArrowsGoToTheNeighbourButLeaveATextOnlyFromItsEdge)
{
    // The first Left only moves the cursor in front of the "x"; the second one starts at the edge
    // and leaves. On the way back the text is marked, so the first Right goes to its end and the
    // second leaves. At the outer rows and columns a key changes nothing.
    const std::pair<Qt::Key, const char*> steps[] = {
        {Qt::Key_Left, "0 dw"},  {Qt::Key_Left, "0 dph"}, {Qt::Key_Left, "0 dph"},
        {Qt::Key_Up, "0 dph"},   {Qt::Key_Down, "1 dph"}, {Qt::Key_PageDown, "2 dph"},
        {Qt::Key_Down, "2 dph"}, {Qt::Key_End, "2 shzt"}, {Qt::Key_PageUp, "0 shzt"},
        {Qt::Key_Home, "0 dph"}, {Qt::Key_Right, "0 dw"}, {Qt::Key_Right, "0 dw"},
        {Qt::Key_Right, "0 qty"}};
    typeInto(*grid, {0, "dw"}, "x");
    for (const auto& [code, cell] : steps) {
        key(code);
        EXPECT_EQ(current(), cell) << "after key " << std::hex << code;
    }
    EXPECT_EQ(value(0, "dw"), "x");
    // A row is reported when the keys lead into another one, not for steps within it. The click at
    // the start reports none, so row 0 appears just once, for Page Up.
    EXPECT_THAT(takeSignals().filter("entered"),
                ElementsAre("entered 1", "entered 2", "entered 0"));
}

TEST_F(GridMoving, InsertAndCtrlDeleteAreLeftToTheWindow)
{
    // No row is highlighted yet, so there is none to delete and nothing is reported.
    key(Qt::Key_Tab);
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_THAT(takeSignals(), IsEmpty());

    typeInto(*grid, {2, "qty"}, "5");
    takeSignals();
    key(Qt::Key_Insert);
    key(Qt::Key_Delete, Qt::ControlModifier);
    // The open text is accepted before the keys are reported, so a handler that inserts or removes
    // lines finds the "5" already stored. The grid itself changes no rows.
    EXPECT_THAT(takeSignals(), ElementsAre("changed 2 qty", "insert", "delete 2"));
}

TEST_F(GridMoving, AHeadingSortsUpThenDownAndTheHighlightStaysOnItsRow)
{
    // The text is still open when the heading is clicked and has to be accepted first. The sort
    // then sees 5, 9 and 1000, which puts "C" on top; with the old 200 it would come second.
    typeInto(*grid, {2, "qty"}, "5");

    clickHeading("qty");
    EXPECT_THAT(valuesOf(*grid, "dph"), ElementsAre("C", "B", "A"));
    EXPECT_EQ(grid->highlightedRow(), 0);

    clickHeading("qty");
    EXPECT_THAT(valuesOf(*grid, "qty"), ElementsAre(1000, 9, 5));
    EXPECT_EQ(grid->highlightedRow(), 2);
    // The totals take no part in the sorting and stay in the last row: 1000 + 9 + 5 = 1,014.
    EXPECT_EQ(shown(3, "qty"), "1,014.000");
}

TEST_F(GridMoving, AfterSortingOrRemovingALineTheKeyboardIsInAnOpenCellAtThatPlace)
{
    typeInto(*grid, {2, "dw"}, "套");
    clickHeading("qty");
    EXPECT_EQ(current(), "1 dw"); // "C" comes between "B" and "A"
    EXPECT_EQ(openText(), "套");

    // The grid only reports the key, so the window's part, removing the line, is played by this
    // handler.
    QObject::connect(grid, &Grid::deletePressed,
                     [&](int row) { grid->change([&](Sheet& sheet) { sheet.remove(row); }); });
    key(Qt::Key_Delete, Qt::ControlModifier);
    // "A" has moved up from row 2 into the place of "C", and its cell is open, so the user can go
    // on without the mouse.
    EXPECT_EQ(current(), "1 dw");
    EXPECT_EQ(value(1, "dph"), "A");
    EXPECT_EQ(openText(), "件");

    // This time the last row goes and nothing moves up, so the keyboard falls back to row 0.
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(current(), "0 dw");
    EXPECT_EQ(openText(), "件");
}

TEST_F(GridMoving, TypingIntoACellScrolledOutOfSightBringsItBack)
{
    // 700 of the window's 900 pixels go to this column, which pushes `khcode` beyond the right
    // edge.
    grid->setColumnWidth(grid->indexOf({0, "dph"}).column(), 700);
    settle();
    grid->enter({0, "khcode"});
    // `enter` has scrolled the cell into view, so the view is moved back by hand while the cell
    // stays current.
    grid->horizontalScrollBar()->setValue(0);
    const auto isInSight = [&] {
        return grid->viewport()->rect().contains(grid->visualRect(grid->indexOf({0, "khcode"})));
    };
    ASSERT_FALSE(isInSight());
    type("S");
    EXPECT_TRUE(isInSight());
}

TEST_F(GridMoving, WidthsThatTheUserDraggedOutlastALoad)
{
    QHeaderView* headings = grid->horizontalHeader();
    const int style = grid->indexOf({0, "dph"}).column();
    const int unit = grid->indexOf({0, "dw"}).column();
    const int fitted = headings->sectionSize(unit);
    // A direct resize of the header counts as the user's own width, while the grid's
    // `setColumnWidth` counts as fitting and cancels it. So the load leaves `dph` at 20 pixels,
    // but fits `dw` again and forgets the 400.
    headings->resizeSection(style, 20); // as a drag of its edge does
    headings->resizeSection(unit, 400);
    grid->setColumnWidth(unit, fitted); // but not as the grid fits it

    ASSERT_TRUE(grid->retrieve(Sql("1 = 1")));
    EXPECT_EQ(headings->sectionSize(style), 20);
    EXPECT_EQ(headings->sectionSize(unit), fitted);
}

TEST_F(GridMoving, SortingAndAddingRowsKeepTheUsersViewAndWidths)
{
    grid->setColumnWidth(0, 700);
    click(*grid, {1, "dph"});
    QScrollBar* sideways = grid->horizontalScrollBar();
    // Without real room to scroll, the final comparison of value and maximum would hold at 0 and
    // prove nothing.
    ASSERT_GT(sideways->maximum(), 200);
    sideways->setValue(sideways->maximum());

    // Sorting and adding a row both rebuild what is shown, which must neither scroll back to the
    // left nor fit the widened column again.
    clickHeading("zt");
    grid->change([](Sheet& sheet) { sheet.append(); });
    settle();

    EXPECT_EQ(sideways->value(), sideways->maximum());
    EXPECT_EQ(grid->columnWidth(0), 700);
}

TEST_F(GridMoving, TheHighlightGoesWithItsRowAndWithARetrieve)
{
    grid->highlight(1);
    // The highlight belongs to the line and not to the number: with row 0 gone, its line moves
    // from row 1 to row 0.
    grid->change([](Sheet& sheet) { sheet.remove(0); });
    EXPECT_EQ(grid->highlightedRow(), 0);
    grid->change([](Sheet& sheet) { sheet.remove(0); });
    EXPECT_EQ(grid->highlightedRow(), 0); // the neighbour takes the place of the removed row

    // The retrieve drops the unaccepted "5" and the unsaved removals, so all three lines return
    // with their stored quantities and none is highlighted.
    typeInto(*grid, {0, "qty"}, "5");
    EXPECT_TRUE(grid->retrieve(Sql("1 = 1")));
    EXPECT_EQ(grid->highlightedRow(), std::nullopt);
    EXPECT_THAT(valuesOf(*grid, "qty"), ElementsAre(1000, 9, 200));
}

TEST_F(GridMoving, AFailedRetrieveIsReportedAndKeepsTheRows)
{
    // The observer sees each statement and throws, which makes the retrieve fail like a lost
    // connection.
    database.connection().observe([](const Sql&) { throw Failure("断线"); });
    // This condition matches no line, so three remaining rows prove that the old content was kept
    // and not replaced by an empty result.
    EXPECT_FALSE(grid->retrieve(Sql("1 = 0")));
    EXPECT_THAT(boxes.take(), ElementsAre("系统提示: 读取数据失败！"));
    EXPECT_EQ(grid->sheet().rowCount(), 3);
}

TEST_F(GridMoving, TotalsAndComputedCellsFollowAnEntryAndGetRoom)
{
    EXPECT_EQ(shown(3, "dw"), "合计：");
    // Doubled, this gives the 199,999,999,998 of `amount`; with the 9 and 200 of the other lines
    // the total is 100,000,000,208.
    typeInto(*grid, {0, "qty"}, "99999999999");
    key(Qt::Key_Return);

    EXPECT_EQ(shown(0, "amount"), "199,999,999,998.00");
    EXPECT_EQ(shown(3, "qty"), "100,000,000,208.000");
    // The total is longer than any single entry, so the column must be fitted to the totals row as
    // well, with more than 10 pixels to spare around the text.
    for (const QString column : {"qty", "amount"}) {
        EXPECT_GT(grid->visualRect(grid->indexOf({3, column})).width(),
                  grid->fontMetrics().horizontalAdvance(shown(3, column)) + 10);
    }

    // An empty grid drops the row of totals too.
    grid->clear();
    EXPECT_EQ(grid->model()->rowCount(), 0);
}

TEST_F(GridMoving, ARulesColourIsPaintedAndTheHighlightedRowStandsOut)
{
    // The pixel is taken close to the upper right corner of the cell, clear of the short style
    // text.
    const auto colourAt = [&](int row) {
        const QRect cell = grid->visualRect(grid->indexOf({row, "dph"}));
        return grid->viewport()->grab().toImage().pixelColor(cell.topRight() + QPoint(-3, 3));
    };
    // Ticks row 0, which makes its rule return cyan. The next click moves the highlight to row 1,
    // so the rule's colour on row 0 is seen without it.
    click(*grid, {0, "shzt"});
    click(*grid, {1, "amount"});

    EXPECT_EQ(colourAt(0), QColor(0, 255, 255));
    EXPECT_NE(colourAt(1), QColor(Qt::white));
    EXPECT_EQ(colourAt(2), QColor(Qt::white));
}

TEST_F(GridMoving, AGridThatHasTheKeyboardShowsItEvenWithNoCurrentRow)
{
    // Reads one pixel below the upper edge, in the middle, where the frame for the keyboard is
    // drawn.
    const auto frameColour = [&] {
        return grid->viewport()->grab().toImage().pixelColor(grid->viewport()->width() / 2, 1);
    };
    // The colour without the keyboard is taken first as a comparison. Shift+Tab then enters the
    // grid without making a row current, so the frame is the user's one sign of where the keys go.
    after->setFocus();
    const QColor without = frameColour();
    key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(grid->hasFocus());
    EXPECT_EQ(grid->highlightedRow(), std::nullopt);
    EXPECT_NE(frameColour(), without);
    EXPECT_EQ(frameColour(), grid->palette().highlight().color());
}

TEST_F(GridMoving, AHandlerMayAskAQuestionAndRemoveTheClickedRow)
{
    // The question runs in the middle of the click, and the row may be gone when it returns. The
    // grid must not go on to show a list for the removed cell.
    QObject::connect(grid, &Grid::cellClicked, [&](const Cell& cell) {
        if (ask(grid, {"删除？"}))
            grid->change([&](Sheet& sheet) { sheet.remove(cell.row); });
    });
    boxes.willAnswer({"确定", "取消"});

    click(*grid, {2, "djr"});
    EXPECT_EQ(grid->sheet().rowCount(), 2);
    EXPECT_THAT(offeredChoices(*window), IsEmpty());

    // The second answer is a refusal, so the row stays and its cell has to be open after the box
    // closes. Two boxes in all mean one question for each click.
    click(*grid, {0, "qty"});
    EXPECT_EQ(openText(), "1000");
    EXPECT_EQ(boxes.take().size(), 2);
}

} // namespace
} // namespace warehouse::test
