// Two windows on two connections, working on the same note.
#include "receipts/window.h"
#include "support/desk/kind_cases.h"

namespace warehouse::test {
namespace {

// Drives two windows against one database, each through a connection of its own, to check what
// happens when one acts on a copy of a note that has since changed. Setup loads N1 into both, so a
// change made by either, or straight by SQL, leaves the remaining copies out of date. The tests
// then save, print, delete or audit from the stale copy, and compare the message boxes and the
// stored rows with what they expect. Both windows report into the same boxes, so tests empty these
// before the step they judge.
class TwoClerks : public KindDesk {
protected:
    /// Both have the note N1 loaded.
    void SetUp() override
    {
        addNote("N1");
        open();
        load("N1");
        show(other);
        test::press(other, "检索");
        click(other.list(), {0, "lsh"});
    }

    // The ids are part of the snapshot, so a row added, removed or replaced shows up even where
    // the amounts happen to agree.
    std::vector<Values> storedNow()
    {
        return {stored("id"), stored(kind().keyed), stored("zt"), stored("djr")};
    }

    // Declared before the window that uses it: members are built in this order and destroyed in
    // reverse, so the host outlives its window.
    TestHost otherHost{scene.otherConnection(), settings};
    DocumentWindow other{otherHost, kind().kind(settings), ""};
};
FOR_EVERY_KIND(TwoClerks);

// The first window still holds the lines read in setup when it types 2, so its save must fail and
// the 1 stored by the other must survive.
TEST_P(TwoClerks, TheSecondToChangeACellIsRefused)
{
    typeInto(other.lines(), {0, kind().keyed}, "1");
    test::press(other, "保存");
    show(*window);
    typeInto(lines(), {0, kind().keyed}, "2");
    press("保存");

    EXPECT_THAT(boxes.take(), ElementsAre(saved, notSaved));
    EXPECT_EQ(stored(kind().keyed).front(), 1);
}

// The cases run in sequence on one note, each starting from the rows the previous one left behind.
TEST_P(TwoClerks, ASaveIsRefusedWhateverTheOtherChangedInTheNote)
{
    const auto otherSaves = [&](int line, const QString& amount) {
        show(other);
        typeInto(other.lines(), {line, kind().keyed}, amount);
        test::press(other, "保存");
    };
    // What the other does; then what the first does, from an older copy of the lines.
    const std::pair<std::function<void()>, std::function<void()>> cases[] = {
        {[&] { otherSaves(0, "1"); }, [&] { lines().change([](Sheet& s) { s.remove(0); }); }},
        {[&] { otherSaves(0, "2"); }, [&] { typeInto(lines(), {0, kind().keyed}, "0"); }},
        {[&] {
             // Stores 0 by SQL and has both windows read it before the other saves 3. The first
             // window then edits nothing, and its save must still be refused.
             scene.execute(Sql("UPDATE {} SET {} = 0 WHERE id = {}", Sql::name(kind().table),
                               Sql::name(kind().keyed), stored("id").front()));
             show(*window);
             click(list(), {0, "lsh"});
             show(other);
             click(other.list(), {0, "lsh"});
             otherSaves(0, "3");
         },
         [] {}},
        {[&] {
             if (other.list().sheet().hasColumn("dh")) {
                 other.list().change([](Sheet& list) { list.set(0, "dh", "SF1"); });
                 otherSaves(1, "4");
             }
         },
         [&] { typeInto(lines(), {1, kind().keyed}, "5"); }},
        {[&] { addNote("N1", 1); }, [&] { typeInto(lines(), {0, kind().keyed}, "6"); }},
    };
    for (const auto& [theirs, mine] : cases) {
        theirs();
        // Drops the other window's own "saved" box, so that the check below sees the first
        // window's answer alone.
        boxes.take();
        // Taken after the other's change and before ours: a refused save must leave that change
        // standing and write nothing of its own.
        const std::vector<Values> before = storedNow();
        show(*window);
        mine();
        press("保存");
        EXPECT_THAT(boxes.take(), ElementsAre(notSaved));
        EXPECT_EQ(storedNow(), before);
        // Both windows read the note again, which discards the refused edit; otherwise the next
        // case would start from stale lines.
        click(list(), {0, "lsh"});
        click(other.list(), {0, "lsh"});
    }
}

TEST_P(TwoClerks, APrintIsRefusedWhateverChangedInTheNoteAndGoesAheadOnceItIsReadAgain)
{
    const Sql table = Sql::name(kind().table);
    const Value first = stored("id").front();
    // What changes elsewhere, and whether the print still goes ahead.
    const std::pair<std::function<void()>, bool> cases[] = {
        // A column that is not printed.
        {[&] { scene.execute(Sql("UPDATE {} SET khmc = '别家' WHERE id = {}", table, first)); },
         false},
        {[&] {
             scene.execute(
                 Sql("UPDATE {} SET {} = 9 WHERE id = {}", table, Sql::name(kind().keyed), first));
         },
         false},
        {[&] { addNote("N1", 1); }, false},
        {[&] { scene.execute(Sql("DELETE FROM {} WHERE id = {}", table, stored("id").back())); },
         false},
        // The printout joins the staff, who should not repeat a line.
        {[&] {
             scene.execute(Sql("INSERT INTO empoyee (empcode, empname) VALUES ('0002', '张华')"));
         },
         true},
    };
    show(*window);
    for (const auto& [change, isStillShown] : cases) {
        change();
        boxes.take();
        press("打印");
        EXPECT_EQ(openWindow("w_mainprint") != nullptr, isStillShown);
        // A print ends in one of two ways: a preview and no box, or a box and no preview.
        EXPECT_EQ(boxes.take().empty(), isStillShown);
        // Closed here so that the lookup after the second print can't find this earlier preview.
        if (QWidget* preview = openWindow("w_mainprint"))
            preview->close();

        // Reading the note again is all it takes for the same print to go ahead.
        click(list(), {0, "lsh"});
        press("打印");
        EXPECT_TRUE(boxes.take().empty());
        QWidget* preview = openWindow("w_mainprint");
        ASSERT_NE(preview, nullptr);
        preview->close();
    }
}

TEST_P(TwoClerks, OurOwnCleanUpsAtOpeningRefuseNoSave)
{
    // Blanks and nulls are put in first and read by the window, so the clean-up that follows
    // changes rows it already holds.
    scene.execute(Sql("UPDATE {} SET khmc = '', dph = NULL, kh = NULL", Sql::name(kind().table)));
    show(*window);
    press("检索");
    click(list(), {0, "lsh"});
    const DocumentWindow opened{otherHost, kind().kind(settings), ""}; // tidies the table
    // Two saves without a reload in between: after storing 7, the window must also be able to
    // store 8 over its own result.
    for (const QString amount : {"7", "8"}) {
        typeInto(lines(), {0, kind().keyed}, amount);
        press("保存");
    }

    EXPECT_THAT(boxes.take(), ElementsAre(saved, saved));
    EXPECT_EQ(stored(kind().keyed).front(), 8);
}

// The number alone can't identify a note here, since the new rows carry the same one as the
// deleted rows still on screen.
TEST_P(TwoClerks, NothingFromARowWhoseNoteIsGoneHitsTheNoteThatNowHasItsNumber)
{
    test::press(other, "删除");
    addNote("N1", 1); // keyed elsewhere, and given the number again
    const std::vector<Values> before = storedNow();
    boxes.take();

    show(*window);
    for (const QString button : {"删除", "保存", "审核", "打印"}) {
        if (button == u"审核" && kind().auditLog.isEmpty())
            continue;
        // Typed anew before each button, so that there is an unsaved edit whichever action is
        // tried.
        typeInto(lines(), {0, kind().keyed}, "5");
        press(button);
    }
    // The refusals may differ by button and kind, so just the absence of a successful save is
    // required; the stored rows are compared below.
    EXPECT_THAT(boxes.take(), testing::Not(testing::Contains(saved)));
    EXPECT_EQ(openWindow("w_mainprint"), nullptr);
    EXPECT_EQ(storedNow(), before);
}

class TwoAuditors : public TwoClerks {};
FOR_KINDS_WHERE(TwoAuditors, [](const KindCase& kind) { return !kind.auditLog.isEmpty(); });

TEST_P(TwoAuditors, AnAuditIsNotUndoneFromAListReadBeforeIt)
{
    test::press(other, "审核");
    // Read after the audit, so the final comparison shows that neither the save nor the delete
    // altered the audited state.
    const Values states = stored("zt");
    boxes.take();

    show(*window);
    click(list(), {0, "lsh"}); // the lines are fresh, the list row is not
    press("保存");
    press("删除");
    // The save is refused outright, while the delete first asks and is refused after the question.
    EXPECT_THAT(boxes.take(), ElementsAre(notSaved, askedToDelete, notSaved));
    EXPECT_THAT(stored("shzt"), ElementsAre(1, 1));
    EXPECT_EQ(stored("zt"), states);
}

TEST_F(Desk, ALockHeldElsewhereEndsInAMessageAndTheLinesStay)
{
    scene.addLine("cp_rk", "R1", scene.addOrder());
    open(receipts::kind);
    load("R1");
    typeInto(lines(), {0, "qty"}, "7");
    {
        // Holds the lock until the block ends. It is never committed, so it leaves nothing behind,
        // and the second save can store the 7 that is still in the lines without retyping.
        const Transaction elsewhere(scene.otherConnection());
        press("保存");
        EXPECT_THAT(boxes.lastReason.toStdString(), testing::HasSubstr("锁定"));
    }
    press("保存");
    EXPECT_THAT(boxes.take(), ElementsAre(notSaved, saved));
    EXPECT_THAT(scene.read("cp_rk", "qty"), ElementsAre(7));
}

} // namespace
} // namespace warehouse::test
