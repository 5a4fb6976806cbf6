// Two windows on two connections, working on the same note.
#include "receipts/window.h"
#include "support/desk/kind_cases.h"

namespace warehouse::test {
namespace {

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

    TestHost otherHost{scene.otherConnection(), settings};
    DocumentWindow other{otherHost, kind().kind(settings), ""};
};
FOR_EVERY_KIND(TwoClerks);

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

class TwoAuditors : public TwoClerks {};
FOR_KINDS_WHERE(TwoAuditors, [](const KindCase& kind) { return !kind.auditLog.isEmpty(); });

TEST_P(TwoAuditors, AnAuditIsNotUndoneFromAListReadBeforeIt)
{
    test::press(other, "审核");
    const Values states = stored("zt");
    boxes.take();

    show(*window);
    click(list(), {0, "lsh"}); // the lines are fresh, the list row is not
    press("保存");
    press("删除");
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
