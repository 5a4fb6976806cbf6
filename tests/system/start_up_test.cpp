// The program comes up on a real display, and does without one what needs none.
#include "data/database.h"
#include "data/schema.h"
#include "system/display.h"

namespace warehouse::test {
namespace {

// Waiting for the title before quitting means a start that never shows its window cannot pass as a
// normal exit.
class StartUp : public OnADisplay {
protected:
    /// Starts the program, waits for a window whose title holds `title`, and leaves.
    Outcome visit(const QStringList& arguments, const QString& title)
    {
        start(arguments);
        waitFor(title);
        return quit();
    }
};

TEST_F(StartUp, TheFirstStartMakesTheSampleAndTheNextLeavesItAlone)
{
    // The first start must print the path of the sample it makes. The second must print nothing at
    // all.
    const QString sample = home.filePath(".local/share/warehouse/sample.db");
    const Outcome first = visit({"--open", "w_cprk"}, "成品入库管理");
    ASSERT_EQ(first.exitCode, 0) << first.errors.toStdString();
    EXPECT_TRUE(first.output.contains(sample));
    {
        // The inner block closes the test's connection before the program starts again. Emptying
        // cp_fp marks the file: a sample made anew would have its rows back and fail the last
        // check. The count above 0 proves that there were rows to lose.
        Database database(sample);
        Transaction transaction(database);
        EXPECT_GT(transaction.execute(Sql("DELETE FROM cp_fp")), 0);
        transaction.commit();
    }

    const Outcome second = visit({}, "成品仓库管理");
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.output + second.errors, "");
    EXPECT_FALSE(Database(sample).exists(Sql("SELECT 1 FROM cp_fp")));
}

TEST_F(StartUp, TheUsersSettingsNameTheDatabaseAndOptionsOverrideThem)
{
    // The database is named without a folder and lies beside the settings file, so the name must
    // be resolved from there and not from the working directory. User 9999 gives way to the option
    // --user=0001.
    addFile(".config/warehouse/settings.ini", "[workstation]\ndatabase = books.db\nuser = 9999\n");
    addDatabase(".config/warehouse/books.db");

    const Outcome outcome =
        visit({"--user=0001", "--open", "w_dusv", "--parameter", "visit"}, "成品出库管理（查看）");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    // The sample lives under .local, so its absence shows that books.db was opened instead.
    EXPECT_FALSE(homeContent().contains(".local"));
}

TEST_F(Program, SaysWhatItIsWithoutADisplay)
{
    // AUTOINCREMENT, BYTEA and NVARCHAR each belong to just one of the three dialects, so a
    // mixed-up dialect fails.
    const std::pair<QStringList, QString> cases[]{
        {{"--help"}, "--parameter TEXT"},
        {{"--version"}, "warehouse 1."},
        {{"--print-schema", "sqlite"}, "AUTOINCREMENT"},
        {{"--print-schema", "postgresql"}, "BYTEA"},
        {{"--print-schema", "tsql"}, "NVARCHAR"},
    };
    for (const auto& [arguments, expected] : cases) {
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_TRUE(outcome.output.contains(expected)) << expected.toStdString();
    }
    // Checked after the whole loop, so a file left in the home directory by any of the five runs
    // fails here.
    EXPECT_TRUE(homeContent().isEmpty());
}

TEST_F(Program, CreatesTheSchemaWithoutADisplayAndWithoutRows)
{
    ASSERT_EQ(run({"--create-schema", "--database", "new.db"}).exitCode, 0);

    Database database(home.filePath("new.db"));
    EXPECT_NO_THROW(schema::verify(database));
    EXPECT_FALSE(database.exists(Sql("SELECT 1 FROM empoyee")));
}

} // namespace
} // namespace warehouse::test
