// Saving, deleting and auditing, alone and against another workstation.
#include "support/desk/kind_cases.h"

namespace warehouse::test {
namespace {

// Tests change a loaded note in the window, often change the same rows behind its back with
// elsewhere(), then press a button and compare stored(), scene.log() and boxes. A save or delete
// goes through only if the stored note is still as the window read it.
class Saving : public KindDesk {
protected:
    // Builds the log a test expects, one row per action. A kind with an empty sentence writes no
    // log, so the result is empty and one comparison serves both sorts of kind.
    static Values logged(const QString& sentence, const QString& number, const QStringList& actions)
    {
        Values rows;
        for (const QString& action : sentence.isEmpty() ? QStringList() : actions)
            rows.emplace_back(sentence.arg(number, action));
        return rows;
    }

    // Leaves N1 loaded with two stored lines, which the counts in the tests rely on.
    void openNote()
    {
        addNote("N1");
        open();
        load("N1");
    }

    // Plays the other workstation by writing past the window. Without a WHERE it changes every row
    // of the table, so other notes stored by the test change too.
    void elsewhere(const Sql& assignments)
    {
        scene.execute(Sql("UPDATE {} SET {}", Sql::name(kind().table), assignments));
    }
};
FOR_EVERY_KIND(Saving);

TEST_P(Saving, ANewNoteIsNumberedStampedLoggedAndFoundAgain)
{
    addSources(2);
    open();
    keyNote({"5", "6"});
    press("保存");

    // No note is stored yet, so this one has to get the first number of today.
    const QString number = Scene::todaysNumber(1);
    EXPECT_THAT(boxes.take(), ElementsAre(saved));
    EXPECT_THAT(stored(kind().keyed), ElementsAre(5, 6));
    EXPECT_THAT(stored("lsh"), Each(number));
    EXPECT_THAT(stored("khcode"), Each(partner()));
    EXPECT_THAT(stored("rkrq"), Each(list().sheet().value(0, "rkrq")));
    EXPECT_EQ(host->ckdh, number);
    EXPECT_TRUE(isEnabled("新增") && isEnabled("删除"));
    const int numberColumn = list().indexOf({0, "lsh"}).column();
    // Measured while the new number is in view. The later query must come to the same width, so
    // the column had already grown to fit.
    const int widthAfterSaving = list().columnWidth(numberColumn);

    typeInto(lines(), {1, kind().keyed}, "8");
    press("保存");
    EXPECT_THAT(boxes.take(), ElementsAre(saved));
    EXPECT_THAT(stored(kind().keyed), ElementsAre(5, 8));
    EXPECT_THAT(stored("zt"), Each("0"));
    EXPECT_THAT(stored("djr"), Each("0001"));
    // Two saves give three entries where the kind logs them.
    EXPECT_EQ(scene.log(), logged(kind().saveLog, number, {"新增", "修改", "修改"}));
    EXPECT_THAT(query(), ElementsAre(number));
    EXPECT_EQ(list().columnWidth(numberColumn), widthAfterSaving) << "wide enough for the number";
}

TEST_P(Saving, TheNumberFollowsTheNotesDate)
{
    addSources(1);
    open();
    keyNote({"5"});
    // The number starts with year, month and day of this date, 250519, followed by 0001; today's
    // date plays no part.
    typeInto(list(), {0, "rkrq"}, "2025-05-19");
    press("保存");
    EXPECT_THAT(stored("lsh"), ElementsAre("2505190001"));
    // The number already carries the date, so after the save neither the date nor the partner may
    // change.
    EXPECT_FALSE(list().canEnter({0, "rkrq"}));
    EXPECT_FALSE(list().canEnter({0, "khcode"}));
}

TEST_P(Saving, ZeroLinesAreDroppedButEmptyAndNegativeOnesStay)
{
    // Only an exact zero may be dropped; null and -1 have to be told apart from it.
    for (const Value& quantity : Values{0, {}, -1})
        scene.addLine(kind().table, "N1", scene.addOrder(), {{"qty", quantity}});
    scene.addLine(kind().table, "N2", scene.addOrder(), {{"qty", 0}});
    open();
    load("N1");
    press("保存");
    // The last 0 belongs to N2, which is not loaded yet. Only N1's zero goes, and only for kinds
    // that drop zero lines.
    EXPECT_EQ(stored("qty"), (kind().dropsZeroLines ? Values{{}, -1, 0} : Values{0, {}, -1, 0}));

    boxes.take();
    load("N2");
    press("保存");
    // Where zero lines are dropped, N2 has none left and the save ends without a message. Its
    // stored line remains all the same, since saving does not delete a whole note.
    EXPECT_EQ(boxes.take().isEmpty(), kind().dropsZeroLines) << "nothing is left to save";
    EXPECT_EQ(lines().sheet().isEmpty(), kind().dropsZeroLines);
    EXPECT_EQ(stored("lsh").back(), "N2");
}

TEST_P(Saving, CourierFieldsComeFromTheHeaderOrStayTheLinesOwn)
{
    openNote();
    if (kind().stampsCourier)
        typeInto(list(), {0, "dh"}, "YH123");
    press("保存");
    // Where the kind stamps courier fields, the header's values go to every line, even the empty
    // kd. Otherwise the lines keep their nulls.
    EXPECT_THAT(stored("dh"), Each(kind().stampsCourier ? Value("YH123") : Value()));
    EXPECT_THAT(stored("kd"), Each(kind().stampsCourier ? Value("") : Value()));
    EXPECT_THAT(stored("shgc"), Each(""));
}

TEST_P(Saving, AnIncompleteHeaderOrARefusedEntryStopsTheSave)
{
    const QString word = kind().isForCustomers ? "客户" : "供应商";
    addSources(1);
    open();
    // Nothing has been started, so this save is silent; the single message below comes from the
    // one after it.
    press("保存");
    press("新增");
    press("保存");
    EXPECT_THAT(boxes.take(), ElementsAre("系统提示: " + word + "不能为空!"));

    press("取消");
    // A numeral written as a word is refused with a reason, and nothing is stored.
    keyNote({"五"});
    press("保存");
    EXPECT_THAT(boxes.take(), testing::SizeIs(1));
    EXPECT_EQ(boxes.lastReason, "请输入数字");

    typeInto(list(), {0, "rkrq"}, "");
    press("保存");
    EXPECT_THAT(boxes.take(), ElementsAre("系统提示: 入库时间不能为空"));
    EXPECT_THAT(stored("id"), IsEmpty());
}

TEST_P(Saving, ADoubledPartnerIsRefusedAndClearedOnTheHeaderRow)
{
    addNote("N0");
    addNote("N1");
    open();
    load("N1");
    // Both tables get the double, so the test fits either sort of kind. A code found twice is as
    // unusable as one not found.
    scene.insert("supplier", {{"suppliercode", "S01"}});
    scene.insert("customer", {{"customerdode", "C01"}});

    press("保存");
    EXPECT_THAT(boxes.take(),
                ElementsAre(kind().isForCustomers ? "系统提示: 客户入错，请重新选择!"
                                                  : "系统提示: 供应商入错，请重新选择!"));
    // N0 has the same partner but keeps it: only the row of the loaded note is cleared.
    EXPECT_THAT(valuesOf(list(), "khcode"), ElementsAre(partner(), ""));

    click(lines(), {0, "goodscode"});
    EXPECT_THAT(boxes.take(),
                ElementsAre(kind().isForCustomers ? "系统提示: 请先选择客户信息！"
                                                  : "系统提示: 请先选择供应商信息！"));
}

TEST_P(Saving, AnotherUsersChangeToTheNoteIsNotOverwrittenNorMissed)
{
    openNote();
    // The second change is to a column this user did not touch, and it must block the save just as
    // the first does.
    for (const Sql& theirs : {Sql("{} = 9", Sql::name(kind().keyed)), Sql("xg = 'other'")}) {
        typeInto(lines(), {0, kind().keyed}, "8");
        elsewhere(theirs);
        press("保存");
        EXPECT_THAT(boxes.take(), ElementsAre(notSaved));
        // A refused save leaves the user's entry in the grid.
        EXPECT_EQ(lines().sheet().value(0, kind().keyed), 8);
        // Reads the note again, so the next round starts from the stored values and not from a
        // state already out of date.
        click(list(), {0, "lsh"});
    }
    EXPECT_THAT(stored(kind().keyed), Each(9));
    EXPECT_THAT(stored("xg"), Each("other"));
}

TEST_P(Saving, AStaleListRowNeitherSavesNorDeletes)
{
    openNote();
    elsewhere(Sql("zt = '1'"));
    press("保存");
    press("删除");
    // Deleting asks first and finds out only afterwards that the note has changed.
    EXPECT_THAT(boxes.take(), ElementsAre(notSaved, askedToDelete, notSaved));
    EXPECT_THAT(stored("zt"), ElementsAre("1", "1"));

    // A note that is gone altogether is treated like a changed one.
    scene.execute(Sql("DELETE FROM {}", Sql::name(kind().table)));
    press("删除");
    EXPECT_THAT(boxes.take(), ElementsAre(askedToDelete, notSaved));
    EXPECT_THAT(scene.log(), IsEmpty());
}

TEST_P(Saving, AHeaderValueChangedSinceTheListWasReadIsNotPutBack)
{
    addNote("N1");
    open();
    query();
    // This falls between reading the list and loading the lines. The lines are fresh but the
    // header row still has the old name, and saving it would undo the renaming.
    elsewhere(Sql("khmc = 'renamed'"));
    click(list(), {0, "lsh"});
    press("保存");
    EXPECT_THAT(boxes.take(), ElementsAre(notSaved));
    EXPECT_THAT(stored("khmc"), Each("renamed"));
}

TEST_P(Saving, AHeaderChangeDoesNotMissALineAddedElsewhere)
{
    openNote();
    // The window knows two lines, the note now has three. Writing zt to the known two would leave
    // the note with mixed headers, so the save is refused.
    addNote("N1", 1);
    list().set(0, "zt", "2");
    press("保存");
    EXPECT_THAT(boxes.take(), ElementsAre(notSaved));
    EXPECT_THAT(stored("zt"), Each("0"));
}

TEST_P(Saving, ALineAddedToANoteTimedToAFractionOfASecondLeavesItListedOnce)
{
    addSources(1);
    addNote("N1", 1);
    // as another program may have written it
    const QString moment = QDate::currentDate().toString(Qt::ISODate) + " 09:00:00.25";
    elsewhere(Sql("rkrq = {}", moment));
    if (!kind().auditLog.isEmpty())
        elsewhere(Sql("shsj = {}", moment));
    open();
    load("N1");
    pickAll();
    // Row 0 is the stored line, row 1 the first one picked.
    typeInto(lines(), {1, kind().keyed}, "3");
    press("保存");

    EXPECT_THAT(boxes.take(), ElementsAre(saved));
    EXPECT_GT(stored("id").size(), 1);
    EXPECT_THAT(query(), ElementsAre("N1"));
}

TEST_P(Saving, AFailingLogNeitherStopsNorUndoesTheSave)
{
    openNote();
    scene.connection().observe([](const Sql& statement) {
        // Only statements that mention the log table fail; the note's own go through.
        if (statement.text().contains("OptLog"))
            throw Failure("日志已满");
    });
    typeInto(lines(), {0, kind().keyed}, "7");
    press("保存");
    EXPECT_THAT(boxes.take(), ElementsAre(saved));
    EXPECT_EQ(stored(kind().keyed).front(), 7);
}

TEST_P(Saving, DeleteRemovesTheStoredLinesWhateverTheGridHolds)
{
    addNote("N0", 1);
    openNote();
    typeInto(lines(), {0, kind().keyed}, "7");
    // Removed from the grid only. Deleting goes by the stored note, so this line and the unsaved 7
    // make no difference.
    lines().change([](Sheet& sheet) { sheet.remove(1); });

    // Covers the first question only; the second press is agreed to.
    boxes.willAnswer({kind().no});
    press("删除");
    EXPECT_EQ(boxes.lastDefaultButton, kind().no);
    // N0's one line and N1's two.
    EXPECT_EQ(stored("id").size(), 3);

    press("删除");
    EXPECT_THAT(boxes.take(), ElementsAre(askedToDelete, askedToDelete, saved));
    EXPECT_THAT(stored("lsh"), ElementsAre("N0"));
    EXPECT_THAT(valuesOf(list(), "lsh"), ElementsAre("N0"));
    EXPECT_TRUE(lines().sheet().isEmpty());
    // One entry for the note, not one for each line.
    EXPECT_EQ(scene.log(), logged(kind().deleteLog, "N1", {"删除"}));
}

// Derives from Saving for openNote() and logged(); the tests of Saving are not run again.
class Auditing : public Saving {};
FOR_KINDS_WHERE(Auditing, [](const KindCase& kind) { return !kind.auditLog.isEmpty(); });

TEST_P(Auditing, SignsEveryLineLogsAndListsAfresh)
{
    openNote();
    typeInto(list(), {0, "shbz"}, "数量无误");
    press("审核");

    EXPECT_EQ(boxes.take().last(), "信息提示: 审核成功！");
    EXPECT_EQ(boxes.lastDefaultButton, kind().no);
    EXPECT_THAT(stored("shzt"), Each(1));
    EXPECT_THAT(stored("shr"), Each("0001"));
    EXPECT_THAT(stored("shbz"), Each("数量无误"));
    EXPECT_EQ(stored("shsj").front().dateTime().date, QDate::currentDate());
    EXPECT_EQ(list().indexOf({0, "lsh"}).data(Qt::BackgroundRole), QColor(0, 255, 255));

    // The audit has read the list afresh, so the note has to be chosen again before the audit can
    // be undone.
    click(list(), {0, "lsh"});
    press("反审");
    EXPECT_THAT(boxes.take(),
                ElementsAre("系统提示: 是否确认反审此条记录", "信息提示: 反审成功！"));
    EXPECT_THAT(stored("zt"), Each("0"));
    EXPECT_EQ(scene.log(), logged(kind().auditLog, "N1", {"审核", "反审"}));
}

TEST_P(Auditing, NeedsASelectedNoteThatIsStillStored)
{
    openNote();
    scene.execute(Sql("DELETE FROM {}", Sql::name(kind().table)));
    press("审核");
    EXPECT_EQ(boxes.take().last(), notSaved);

    // A started note has a header but is not stored, so both buttons ask for a selection instead.
    startNote(partner());
    press("审核");
    press("反审");
    EXPECT_THAT(boxes.take(), ElementsAre("系统提示: 请先选择要审核的记录！",
                                          "系统提示: 请先选择要反审的记录！"));
    EXPECT_THAT(scene.log(), IsEmpty());
}

TEST_P(Auditing, ALineAddedAfterAnUnauditLeavesTheNoteListedOnce)
{
    addSources(1);
    addNote("N1", 1);
    open();
    for (const char* button : {"审核", "反审"}) {
        // Loaded anew in each round, because the button before it has refreshed the list.
        load("N1");
        press(button);
    }
    load("N1");
    pickAll();
    typeInto(lines(), {1, kind().keyed}, "3");
    press("保存");

    EXPECT_GT(stored("id").size(), 1);
    // The stored line has been through an audit and its reversal. The added line must agree with
    // it in the header values, or N1 would appear twice.
    EXPECT_THAT(query(), ElementsAre("N1"));
}

} // namespace
} // namespace warehouse::test
