// Each statement of each action fails in turn, from the first through the commit.
#include "data/schema.h"
#include "support/desk/kind_cases.h"

namespace warehouse::test {
namespace {

using Rows = std::vector<Values>;

class FailingStatements : public KindDesk {
protected:
    /// Presses `button` again and again, failing one statement later each time, until it succeeds.
    void pressUntilItSucceeds(const QString& button)
    {
        // Ends any open cell edit before the snapshots, so that they already hold the value and
        // the presses do not change what is shown.
        ASSERT_TRUE(window->acceptEdits());
        const Rows storedBefore = everythingStored();
        const Rows shownBefore = everythingShown();

        int failing = 1;
        for (; !commitsThoughFailing(failing, button); ++failing) {
            SCOPED_TRACE(testing::Message()
                         << "statement " << failing << " of " << button.toStdString());
            ASSERT_EQ(boxes.take().last(), notSaved);
            ASSERT_EQ(boxes.lastReason, "故障");
            ASSERT_EQ(everythingStored(), storedBefore);
            ASSERT_EQ(everythingShown(), shownBefore);
        }
        // An action of n statements, the commit included, fails n times and succeeds with
        // `failing` at n + 1. More than 3 therefore means at least three statements, and shows
        // that the loop did not end at once.
        EXPECT_GT(failing, 3);
        EXPECT_TRUE(boxes.take().last().endsWith("成功！"));
        EXPECT_NE(everythingStored(), storedBefore);
    }

    void openNote()
    {
        addNote("N1", 3);
        scene.execute(Sql("UPDATE sorderdetail SET ztcx = {} WHERE goodscode = 'M1'", "已完成"));
        scene.execute(Sql("UPDATE sorderdetail SET ztcx = {} WHERE goodscode = 'M2'", "已入库"));
        open();
        load("N1");
    }

private:
    // Presses `button` once while the statement numbered `failing`, counted from 1, throws. Gives
    // whether a commit got through, which happens once `failing` exceeds the number of statements
    // up to the commit.
    bool commitsThoughFailing(int failing, const QString& button)
    {
        int sent = 0;
        bool committed = false;
        scene.connection().observe([&](const Sql& statement) {
            // The count passes `failing` just once, so what is sent after the failure, such as a
            // rollback, goes through. After a commit nothing is counted or failed. The throw comes
            // before the flag is set, so a commit that fails does not count as one.
            if (!committed && ++sent == failing)
                throw Failure("故障");
            committed |= statement.text().startsWith("COMMIT");
        });
        press(button);
        // The observer refers to the local variables, so it must be gone before they are.
        scene.connection().observe({});
        return committed;
    }

    // Reads through a second connection, which sees what is committed and not what the window's
    // connection has pending. The query sets no order, so each table's rows are sorted to make two
    // snapshots comparable.
    Rows everythingStored()
    {
        Rows all;
        for (const schema::Table& table : schema::tables()) {
            std::vector<Sql> fields;
            std::vector<Type> types;
            for (const schema::Field& field : table.fields) {
                fields.push_back(Sql::name(field.name));
                types.push_back(field.type);
            }
            Rows rows = scene.otherConnection().rows(
                Sql("SELECT {} FROM {}", Sql::join(fields, ", "), Sql::name(table.name)), types);
            std::ranges::sort(rows);
            std::ranges::move(rows, std::back_inserter(all));
        }
        return all;
    }

    // One entry for each column of both grids, holding its values from top to bottom, so a moved
    // row shows up as well as a changed cell.
    Rows everythingShown() const
    {
        Rows all;
        for (const Grid* grid : {&list(), &lines()}) {
            for (const Column& column : grid->sheet().columns())
                all.push_back(valuesOf(*grid, column.name));
        }
        return all;
    }
};
FOR_EVERY_KIND(FailingStatements);

TEST_P(FailingStatements, SavingANewNote)
{
    addSources(2);
    open();
    keyNote({"5", "6"});
    pressUntilItSucceeds("保存");
    EXPECT_THAT(stored(kind().keyed), ElementsAre(5, 6));
    // The failed tries must not use up numbers: the note still gets the first one of the day.
    EXPECT_THAT(stored("lsh"), Each(Scene::todaysNumber(1)));
}

TEST_P(FailingStatements, SavingACorrectedNote)
{
    openNote();
    // The click strikes out M1. M2 then moves up to row 0, so the 7 typed next goes to M2.
    click(lines(), {0, "compute_1"});
    typeInto(lines(), {0, kind().keyed}, "7");
    pressUntilItSucceeds("保存");
    EXPECT_THAT(stored("goodscode"), ElementsAre("M2", "M3"));
    EXPECT_EQ(stored(kind().keyed).front(), 7);
}

TEST_P(FailingStatements, Deleting)
{
    openNote();
    pressUntilItSucceeds("删除");
    EXPECT_THAT(stored("id"), IsEmpty());
}

class FailingAudits : public FailingStatements {};
FOR_KINDS_WHERE(FailingAudits, [](const KindCase& kind) { return !kind.auditLog.isEmpty(); });

TEST_P(FailingAudits, AuditingAndUnauditing)
{
    openNote();
    pressUntilItSucceeds("审核");
    load("N1");
    pressUntilItSucceeds("反审");
    // One entry for the audit and one for its reversal; the failed presses must leave none.
    EXPECT_EQ(scene.log().size(), 2);
}

class FailingGeneration : public FailingStatements {};
FOR_KINDS_WHERE(FailingGeneration, [](const KindCase& kind) { return kind.table == u"cp_rk"; });

TEST_P(FailingGeneration, GeneratingDispatchLines)
{
    openNote();
    pressUntilItSucceeds("生成发货");
    // Each stored line is copied exactly once, however many tries failed before.
    EXPECT_EQ(scene.read("cp_ck", "rkid"), stored("id"));
}

} // namespace
} // namespace warehouse::test
