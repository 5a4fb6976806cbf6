// A clerk alone is never told that another changed the note: the note as read is the one loaded,
// with the lines struck or zeroed since, and the window's own saves and deletes keep the list true.
#include "core/line_record.h"
#include "support/desk/kind_cases.h"

#include <QAbstractButton>

namespace warehouse::test {
namespace {

using testing::Contains;
using testing::Not;

class AsRead : public KindDesk {
protected:
    /// Strikes every line with "×", or keys 0 into each.
    void takeOutEveryLine(bool byStriking)
    {
        // Zeroed lines stay in the grid and their rows keep their places, so the loop can go by
        // index.
        if (!byStriking) {
            for (int row = 0; row < lines().sheet().rowCount(); ++row)
                typeInto(lines(), {row, kind().keyed}, "0");
            return;
        }
        // Striking a line moves the next one up, so row 0 is struck until none is left.
        while (!lines().sheet().isEmpty())
            click(lines(), {0, deleteCell});
    }

    /// The outcome of each action that a clerk may press on a stored note.
    struct Action {
        QString button;
        QString success;
        bool needsAudit = false;
    };
    // The audit buttons are included just for kinds that have an audit log. needsAudit marks the
    // two actions that leave the lines stored, so a test knows to look at shzt instead of
    // expecting an empty table.
    std::vector<Action> actions() const
    {
        std::vector<Action> all{{"删除", saved}};
        if (!kind().auditLog.isEmpty()) {
            all.push_back({"审核", "信息提示: 审核成功！", true});
            all.push_back({"反审", "信息提示: 反审成功！", true});
        }
        return all;
    }

    /// The rows that a fresh query lists, each as its values.
    std::vector<Values> listedAfresh()
    {
        // Opening a window may itself tidy the table, filling in missing names for instance, so
        // this is more than a read; one test below uses it for that effect.
        auto fresh = std::make_unique<TestHost>(scene.otherConnection(), settings);
        DocumentWindow other(*fresh, kind().kind(settings), "");
        other.query();
        return rowsOf(other.list().sheet());
    }

    // Takes every column, hidden ones too, and sorts the rows, so that two lists compare equal
    // whatever their order but differ at a single stale value.
    static std::vector<Values> rowsOf(const Sheet& sheet)
    {
        std::vector<Values> rows;
        for (int row = 0; row < sheet.rowCount(); ++row) {
            Values& values = rows.emplace_back();
            for (int column = 0; column < std::ssize(sheet.columns()); ++column)
                values.push_back(sheet.value(row, column));
        }
        std::ranges::sort(rows);
        return rows;
    }

    /// Gives the note's lines three times, so that it is listed three times.
    void giveThreeTimes(const QString& number)
    {
        const Values ids = scene.read(kind().table, "id", Sql("lsh = {}", number));
        // The hours run 07, 08, 09 and then 07 again. Three lines or more thus get three different
        // times, and each time makes a row of the list.
        for (int index = 0; const Value& id : ids) {
            const QString time = QString("%1 0%2:00:00")
                                     .arg(QDate::currentDate().toString(Qt::ISODate))
                                     .arg(7 + index++ % 3);
            scene.execute(
                Sql("UPDATE {} SET rkrq = {} WHERE id = {}", Sql::name(kind().table), time, id));
        }
    }
};
// Runs the tests below once for each kind of document; what differs between kinds comes from
// kind().
FOR_EVERY_KIND(AsRead);

TEST_P(AsRead, EveryLineStruckOrZeroedStillLetsEachActionTakeTheWholeNote)
{
    for (const bool byStriking : {true, false}) {
        for (const Action& action : actions()) {
            SCOPED_TRACE((byStriking ? "struck, " : "zeroed, ") + action.button.toStdString());
            // Both loops use the same number, so the table is emptied for each round.
            scene.execute(Sql("DELETE FROM {}", Sql::name(kind().table)));
            addNote("N1");
            open();
            load("N1");
            boxes.take();
            // Nothing is saved between this and the button. The action must go by the lines as
            // they were loaded; going by what the grid still shows, it would find nothing to act
            // on after the striking.
            takeOutEveryLine(byStriking);
            press(action.button);

            EXPECT_THAT(boxes.take(), Contains(action.success));
            if (action.button == u"审核")
                EXPECT_THAT(stored("shzt"), Each(1));
            else if (action.needsAudit)
                EXPECT_THAT(stored("shzt"), Each(testing::Ne(1)));
            else
                EXPECT_THAT(stored("id"), IsEmpty());
        }
    }
}

TEST_P(AsRead, ANoteWhoseLinesAllWentAtASaveCanStillBeDeleted)
{
    addNote("N1");
    open();
    load("N1");
    takeOutEveryLine(false);
    press("保存");
    // Kinds that drop zero lines show an empty note after this save, the others keep lines of 0.
    // In both cases the delete must still know which note is meant.
    EXPECT_TRUE(kind().dropsZeroLines == lines().sheet().isEmpty());
    boxes.take();
    press("删除");
    EXPECT_THAT(boxes.take(), ElementsAre(askedToDelete, saved));
    EXPECT_THAT(stored("id"), IsEmpty());
}

TEST_P(AsRead, TheOnlyLineCanBeReplacedByAnother)
{
    addSources(1);
    addNote("N1", 1);
    open();
    load("N1");
    // Remembered now, because the row is gone from the sheet once it is struck.
    const Value struck = lines().sheet().value(0, "id");
    takeOutEveryLine(true);
    pickAll();
    ASSERT_FALSE(lines().sheet().isEmpty());
    for (int row = 0; row < lines().sheet().rowCount(); ++row)
        typeInto(lines(), {row, kind().keyed}, "3");
    press("保存");

    EXPECT_THAT(boxes.take(), Contains(saved));
    EXPECT_THAT(stored("id"), Not(Contains(struck)));
    EXPECT_THAT(stored(kind().keyed), Each(3));
    // The note keeps its number but none of its old lines, so its list row must be drawn from the
    // new one.
    EXPECT_EQ(rowsOf(list().sheet()), listedAfresh());
}

TEST_P(AsRead, AfterItsOwnSaveEveryRowOfTheNoteStandsForWhatIsStored)
{
    addNote("N1", 3);
    giveThreeTimes("N1");
    open();
    EXPECT_THAT(query(), ElementsAre("N1", "N1", "N1"));
    // The middle of three rows, so that neighbours on both sides have to be brought up to date as
    // well.
    click(list(), {1, "lsh"});
    typeInto(lines(), {0, kind().keyed}, "8");
    press("保存");
    EXPECT_THAT(boxes.take(), ElementsAre(saved));
    EXPECT_EQ(rowsOf(list().sheet()), listedAfresh());

    // Saves and deletes again without a new query. This works only if the first save also renewed
    // what the window holds as read; otherwise its own change would look like somebody else's.
    typeInto(lines(), {1, kind().keyed}, "9");
    press("保存");
    press("删除");
    EXPECT_THAT(boxes.take(), ElementsAre(saved, askedToDelete, saved));
    EXPECT_THAT(stored("id"), IsEmpty());
}

TEST_P(AsRead, EachRowOfANoteKeepsTheValuesThatTheSaveLeaves)
{
    // a listed column that a save of a stored note does not write
    const std::map<QString, QString> kept{{"cp_rk", "gsjhr"}, {"cp_ck", "gstt"}};
    if (!kept.contains(kind().table))
        GTEST_SKIP() << "the save writes every listed column";
    const QString& column = kept.at(kind().table);
    addNote("N1", 2);
    const Values ids = stored("id");
    // The two lines get "0002" and "0003", which makes the note two list rows that differ in this
    // column.
    for (int index = 0; const Value& id : ids) {
        scene.execute(Sql("UPDATE {} SET {} = {} WHERE id = {}", Sql::name(kind().table),
                          Sql::name(column), QString("000%1").arg(2 + index++), id));
    }
    open();
    ASSERT_THAT(query(), ElementsAre("N1", "N1"));
    // Finds the row with "0003", whichever place it has. A save that copied one row's value to the
    // whole note would show in the highlighted row.
    const int second = list().sheet().value(0, column) == "0003" ? 0 : 1;
    click(list(), {second, "lsh"});
    typeInto(lines(), {0, kind().keyed}, "8");
    press("保存");

    EXPECT_THAT(boxes.take(), ElementsAre(saved));
    EXPECT_EQ(list().sheet().value(*list().highlightedRow(), column), "0003");
    EXPECT_EQ(rowsOf(list().sheet()), listedAfresh());
}

TEST_P(AsRead, AfterADeleteNothingIsChosen)
{
    addNote("N1", 1);
    addNote("N2", 1);
    open();
    load("N1");
    press("删除");
    EXPECT_THAT(boxes.take(), ElementsAre(askedToDelete, saved));
    EXPECT_EQ(list().highlightedRow(), std::nullopt);

    // With nothing chosen the button does not even ask. Had the highlight moved on to N2, this
    // second press would have deleted it.
    press("删除");
    EXPECT_THAT(boxes.take(), IsEmpty());
    if (!kind().auditLog.isEmpty()) {
        press("审核");
        EXPECT_THAT(boxes.take(), ElementsAre("系统提示: 请先选择要审核的记录！"));
    }
    EXPECT_THAT(stored("lsh"), ElementsAre("N2"));
    EXPECT_THAT(host->opened, IsEmpty());
}

class NamesFilled : public AsRead {};
FOR_KINDS_WHERE(NamesFilled, [](const KindCase& kind) {
    return kind.table == u"cp_rk" || kind.table == u"cp_rkzr";
});

TEST_P(NamesFilled, TheNamesThatAnotherWindowFillsInDoNotMakeTheNoteStale)
{
    const auto renameSupplier = [&](const QString& from, const QString& to) {
        scene.execute(
            Sql("UPDATE supplier SET suppliercode = {} WHERE suppliercode = {}", to, from));
    };
    // filled in after the lines were loaded, or between the query and the loading
    for (const bool isLoaded : {true, false}) {
        SCOPED_TRACE(isLoaded ? "loaded" : "listed");
        scene.execute(Sql("DELETE FROM {}", Sql::name(kind().table)));
        addNote("N1");
        // Opened before the names are cleared, since opening a window can fill them in again.
        open();
        scene.execute(Sql("UPDATE {} SET khmc = NULL", Sql::name(kind().table)));
        // While the supplier has the code S9, the notes' partner code finds no name, so this
        // window reads khmc as null. Once the code is restored, the other window fills the name in
        // behind its back.
        renameSupplier(partner(), "S9"); // so that its name cannot be filled in yet
        if (isLoaded)
            load("N1");
        else
            query();
        renameSupplier("S9", partner());
        listedAfresh(); // another window of the kind opens and tidies the table
        // Without a name filled in by now, the save below would prove nothing.
        ASSERT_THAT(stored("khmc"), Each(testing::Ne(Value())));
        if (!isLoaded)
            click(list(), {0, "lsh"});

        typeInto(lines(), {0, kind().keyed}, "8");
        press("保存");
        EXPECT_THAT(boxes.take(), ElementsAre(saved));
    }
}

TEST_P(AsRead, NoViewerOpensNorLogsFromARowWhoseNoteIsNowAnothers)
{
    addNote("N1");
    open();
    load("N1");
    // The number is the same but the stored lines are new ones, so a check by number alone would
    // let the viewer open.
    scene.execute(Sql("DELETE FROM {}", Sql::name(kind().table)));
    addNote("N1"); // drawn again by another workstation
    int tried = 0;
    // Kinds differ in which of these buttons they have; the ones found are counted, and each press
    // must give one box while opening and logging nothing.
    for (const QString caption : {"附件", "图片审核", "回执单图片"}) {
        const auto buttons = window->findChildren<QAbstractButton*>();
        if (std::ranges::any_of(buttons, [&](auto* button) { return button->text() == caption; })) {
            ++tried;
            press(caption);
        }
    }
    if (tried == 0)
        GTEST_SKIP() << "the kind has no viewer";
    EXPECT_THAT(host->opened, IsEmpty());
    EXPECT_THAT(scene.log(), IsEmpty());
    EXPECT_EQ(boxes.take().size(), tried);
}

} // namespace
} // namespace warehouse::test
