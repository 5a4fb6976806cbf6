/*
 * Checks how a Sheet retrieves rows under a condition, lets them be edited by row index, and
 * writes the pending changes back inside a transaction. The fixture gives each test its own
 * database and a sheet already filled; a test edits the sheet, sometimes changes the table behind
 * its back, saves, and then reads the table itself. Lists read from the table are expected in the
 * order of insertion, while the sheet's rows start in the order of dph. Tests that count
 * statements or make one fail do so through an observer on the connection.
 */
#include "data/sheet.h"
#include "support/statement_log.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace warehouse::test {
namespace {

using testing::ElementsAre;

SheetDefinition receiptLines()
{
    // A missing dj makes the product null, as for the line "C". The cell is declared as cp_rk_qty,
    // yet "qty" reaches it too, here and in the tests.
    const auto amount = [](const Row& row) { return row["qty"] * row["dj"]; };
    return {.name = "d_lines",
            .from = Sql("cp_rk"),
            .columns = {stored("cp_rk_id", "cp_rk.id"), stored("lsh", "cp_rk.lsh").initially("1"),
                        stored("dph", "cp_rk.dph"), stored("cp_rk_qty", "cp_rk.qty"),
                        stored("dj", "cp_rk.dj"), stored("bz", "cp_rk.bz"),
                        computed("amount", Type::number(2), amount),
                        local("tick", Type::number(), 0)},
            .sortedBy = {"dph"},
            .updates = "cp_rk"};
}

/// The lines "A", "B" and "C" of note "1", retrieved; note "2" has the line "X".
class Sheets : public testing::Test {
protected:
    // Inserted as C, A, B so that a retrieve that did not sort by dph would show. The four rows
    // take the ids 1 to 4, on which a later test relies.
    Sheets()
    {
        database.insert("cp_rk", {{"lsh", "1"}, {"dph", "C"}, {"qty", 10}});
        // Decimal(1, 1) is 0.1, so this amount is 0.1 * 3 = 0.3; the next line gives 10 * 0.07 =
        // 0.7.
        database.insert("cp_rk", {{"lsh", "1"}, {"dph", "A"}, {"qty", Decimal(1, 1)}, {"dj", 3}});
        database.insert("cp_rk", {{"lsh", "1"}, {"dph", "B"}, {"qty", 10}, {"dj", Decimal(7, 2)}});
        database.insert("cp_rk", {{"lsh", "2"}, {"dph", "X"}});
        retrieve();
    }

    void retrieve() { sheet.retrieve(database.connection(), Sql("lsh = {}", "1")); }
    // If the update throws, commit is not reached and the transaction is undone as it goes out of
    // scope.
    void save()
    {
        Transaction transaction(database.connection());
        sheet.update(transaction);
        transaction.commit();
    }
    // Joins dph in the sheet's present order, so that one string such as "BCA" states the whole
    // order.
    QString styles() const
    {
        QString all;
        for (int row = 0; row < sheet.rowCount(); ++row)
            all += sheet.value(row, "dph").text();
        return all;
    }
    Values storedOf(const QString& style, const QString& field)
    {
        return database.read("cp_rk", field, Sql("dph = {}", style));
    }

    TestDatabase database;
    Sheet sheet{receiptLines()};
};

TEST_F(Sheets, ComputedCellsAndTotalsFollowTheRows)
{
    // "C" has no dj, so its amount is null; the total skips it and is 0.3 + 0.7 = 1. The distinct
    // values likewise leave the null out.
    EXPECT_EQ(sheet.value(2, "amount"), Value());
    EXPECT_EQ(sheet.total(sheet.indexOf("amount")), 1);
    EXPECT_THAT(sheet.distinct("dj"), ElementsAre(Decimal(7, 2), 3));

    // 1.9995 is rounded to 2 as it is set, and the total follows: 2 * 3 + 0.7 = 6.7. The value as
    // read stays 0.1.
    sheet.set(0, "qty", Decimal(19995, 4));
    EXPECT_EQ(sheet.value(0, "cp_rk_qty"), 2);
    EXPECT_EQ(sheet.valueAsRead(0, "qty"), Decimal(1, 1));
    EXPECT_EQ(sheet.total(sheet.indexOf("amount")), Decimal(67, 1));
}

TEST_F(Sheets, SortingIsStableEitherWayAndPutsNullFirst)
{
    EXPECT_EQ(styles(), "ABC");
    const Sheet::RowKey key = sheet.keyOf(0);
    // B and C tie at 10 and keep their order, so descending is not simply ascending reversed. The
    // key taken from "A" still finds it, now in row 2.
    sheet.sort({"qty"}, Qt::DescendingOrder);
    EXPECT_EQ(styles(), "BCA");
    EXPECT_EQ(sheet.find(key), 2);
    sheet.sort({"amount"});
    EXPECT_EQ(styles(), "CAB");
}

TEST_F(Sheets, OnlyWhatWouldBeWrittenIsAPendingChange)
{
    // tick is local to the sheet and has no column to be written to, so setting it leaves nothing
    // pending.
    sheet.setAll("tick", 1);
    sheet.set(1, "qty", 11);
    EXPECT_EQ(sheet.status(1), Sheet::RowStatus::Changed);
    // Setting the value that was read takes the change back.
    sheet.set(1, "qty", 10);
    EXPECT_EQ(sheet.status(sheet.append()), Sheet::RowStatus::New);
    // Row 3 is the one just appended; a new row that is removed has nothing to delete in the
    // table.
    sheet.remove(3);
    EXPECT_FALSE(sheet.hasPendingChanges());

    sheet.remove(0);
    EXPECT_TRUE(sheet.hasPendingChanges());
    retrieve();
    EXPECT_FALSE(sheet.hasPendingChanges());
    EXPECT_EQ(styles(), "ABC");
}

TEST_F(Sheets, AnUpdateDeletesChangesAndInserts)
{
    // Row indexes shift, so B is edited as row 1 before row 0 is removed. The sort before the save
    // checks that the pending changes stay with their rows.
    sheet.set(1, "dj", {});
    sheet.set(1, "bz", "");
    sheet.set(sheet.append(), "dph", "D");
    sheet.remove(0);
    sheet.sort({"dph"}, Qt::DescendingOrder);
    save();

    EXPECT_THAT(database.read("cp_rk", "dph"), ElementsAre("C", "B", "X", "D"));
    EXPECT_THAT(storedOf("B", "dj"), ElementsAre(Value()));
    EXPECT_THAT(storedOf("B", "bz"), ElementsAre(""));
    // lsh was never set: it comes from the column's initial value. shzt and a_b, expected next,
    // are not columns of the sheet at all.
    EXPECT_THAT(storedOf("D", "lsh"), ElementsAre("1"));
    EXPECT_THAT(storedOf("D", "shzt"), ElementsAre(0));
    EXPECT_THAT(storedOf("D", "a_b"), ElementsAre("A"));
}

TEST_F(Sheets, NewRowsGoInAsFewStatementsAsTheDatabaseTakesWellAndInTheirOrder)
{
    Values keyed;
    for (int row = 0; row < 1201; ++row) {
        const int appended = sheet.append();
        keyed.emplace_back(QString::number(row));
        sheet.set(appended, "dph", keyed.back());
        // A null is not sent, so the last row has two values (lsh, dph) instead of three and needs
        // an INSERT of its own.
        sheet.set(appended, "dj", row == 1200 ? Value() : Value(row));
    }
    std::vector<std::size_t> inserted; // the parameters of each INSERT
    database.connection().observe([&](const Sql& statement) {
        if (statement.text().startsWith("INSERT"))
            inserted.push_back(statement.parameters().size());
    });
    save();
    logStatementsOf(database.connection());

    // Three values a row, the last row two. A server takes 2,100 parameters in a statement; a file
    // takes the square of them to prepare one, and is given at most 500.
    std::vector<std::size_t> expected{2100, 1500, 2};
    // 500 parameters hold 166 whole rows, or 498. Seven such statements take 1,162 of the 1,200
    // like rows, and the other 38 make 114.
    if (!database.isOnServer())
        expected = {498, 498, 498, 498, 498, 498, 498, 114, 2};
    EXPECT_EQ(inserted, expected);
    // The fixture's rows have the ids 1 to 4, so this reads just the new ones, in the order of
    // their ids.
    Values stored = database.read("cp_rk", "dph", Sql("id > 4"));
    EXPECT_EQ(stored, keyed);
    EXPECT_THAT(storedOf("1200", "dj"), ElementsAre(Value()));
    EXPECT_THAT(storedOf("1199", "dj"), ElementsAre(1199));
}

TEST_F(Sheets, RowsChangedAlikeGoInOneStatementForEachSetOfFiveHundred)
{
    for (int row = 0; row < 1201; ++row)
        sheet.set(sheet.append(), "dph", QString::number(row));
    save();
    // Read again so that the saved rows are changed ones rather than new ones. With A, B and C
    // there are 1,204.
    retrieve();
    for (int row = 0; row < sheet.rowCount(); ++row) {
        sheet.set(row, "dj", sheet.value(row, "dph").text() == u"7" ? 8 : 5);
        sheet.set(row, "bz", sheet.value(row, "dph").text() == u"A" ? "" : "整箱");
    }
    int updates = 0;
    database.connection().observe(
        [&](const Sql& statement) { updates += statement.text().startsWith("UPDATE") ? 1 : 0; });
    save();
    logStatementsOf(database.connection());

    // 1,202 rows alike, one with another price and one with another remark
    EXPECT_EQ(updates, 5);
    EXPECT_THAT(storedOf("7", "dj"), ElementsAre(8));
    EXPECT_THAT(storedOf("A", "bz"), ElementsAre(""));
    EXPECT_THAT(storedOf("A", "dj"), ElementsAre(5));
    EXPECT_THAT(database.read("cp_rk", "dj", Sql("dj = 5 AND bz = {}", "整箱")).size(), 1202u);
    EXPECT_THAT(storedOf("X", "dj"), ElementsAre(Value()));
}

TEST_F(Sheets, AnyChangeUnderTheConditionSinceTheRetrieveWritesNothingAndKeepsTheChangesPending)
{
    // In this order, as each leaves its change.
    const std::pair<Sql, std::function<void()>> conflicts[] = {
        {Sql("UPDATE cp_rk SET bz = 'theirs' WHERE dph = 'C'"),
         [&] { sheet.set(2, "bz", "mine"); }},
        {Sql("UPDATE cp_rk SET qty = 77 WHERE dph = 'B'"), [&] { sheet.remove(1); }},
        {Sql("UPDATE cp_rk SET dj = 2 WHERE dph = 'C'"), [] {}},
        {Sql("INSERT INTO cp_rk (lsh, dph) VALUES ('1', 'D')"), [] {}},
        {Sql("DELETE FROM cp_rk WHERE dph = 'D'"), [] {}},
        {Sql("DELETE FROM cp_rk WHERE dph = 'C'"), [&] { sheet.set(2, "qty", 1); }},
        {Sql("DELETE FROM cp_rk WHERE dph = 'B'"), [&] { sheet.remove(1); }}};
    // Row 0 is edited each time, so every save has something to write; its stored qty staying at
    // 0.1 shows that a conflict elsewhere stops the whole save. A row of theirs that the sheet
    // left alone, or one newly matching the condition, counts as well.
    for (const auto& [theirs, mine] : conflicts) {
        retrieve();
        sheet.set(0, "qty", 5);
        mine();
        database.execute(theirs);

        EXPECT_THROW(save(), Failure) << theirs.text().toStdString();
        EXPECT_THAT(storedOf("A", "qty"), ElementsAre(Decimal(1, 1)));
        EXPECT_EQ(sheet.status(0), Sheet::RowStatus::Changed);
    }
}

TEST_F(Sheets, ANullTurnedEmptyAndChangesBeyondTheConditionAreNoConflict)
{
    database.execute(Sql("UPDATE cp_rk SET bz = NULL"));
    retrieve();
    sheet.set(0, "qty", 5);
    database.execute(Sql("UPDATE cp_rk SET bz = ''"));
    // Note "2" lies outside the condition lsh = "1", so this change does not concern the sheet.
    database.execute(Sql("UPDATE cp_rk SET qty = 77 WHERE lsh = '2'"));
    save();

    EXPECT_THAT(database.read("cp_rk", "qty"), ElementsAre(10, 5, 10, 77));
}

TEST_F(Sheets, ASaveThatFailedAtItsCommitCanBeRepeated)
{
    sheet.set(sheet.append(), "dph", "D");
    sheet.remove(0);
    // Throwing on the COMMIT lets the update itself succeed first. The sheet must therefore not
    // take its changes for written before the commit, or the second save would have nothing left
    // to do.
    database.connection().observe([](const Sql& statement) {
        if (statement.text() == u"COMMIT")
            throw Failure("磁盘已满");
    });
    EXPECT_THROW(save(), Failure);
    EXPECT_THAT(database.read("cp_rk", "dph"), ElementsAre("C", "A", "B", "X"));

    database.connection().observe({});
    save();
    EXPECT_THAT(database.read("cp_rk", "dph"), ElementsAre("C", "B", "X", "D"));
}

} // namespace
} // namespace warehouse::test
