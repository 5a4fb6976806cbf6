// The program comes up on a real display, and does without one what needs none.
#include "data/database.h"
#include "data/schema.h"
#include "system/program.h"

namespace warehouse::test {
namespace {

class OnADisplay : public Program {
protected:
    void SetUp() override
    {
        m_server.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "1366x768x24"});
        ASSERT_TRUE(m_server.waitForReadyRead(60'000));
        environment.insert("DISPLAY", ':' + QString(m_server.readLine()).trimmed());
    }

    void TearDown() override
    {
        m_server.terminate();
        m_server.waitForFinished();
    }

    /// Starts the program, waits for a window whose title holds `title`, and leaves by the menu.
    Outcome visit(const QStringList& arguments, const QString& title)
    {
        start(arguments);
        QProcess hands;
        hands.setProcessEnvironment(environment);
        // The search fails when it comes upon one of the windows that Qt makes for a moment.
        for (int tries = 0; tries < 5 && (tries == 0 || hands.exitCode() == 1); ++tries) {
            hands.start("xdotool", {"search", "--sync", "--onlyvisible", "--name", title,
                                    "mousemove", "--window", "%1", "20", "10", "click", "1",
                                    "sleep", "1", "key", "--window", "0", "x"});
            EXPECT_TRUE(hands.waitForFinished(120'000)) << "no window " << title.toStdString();
        }
        return finish();
    }

private:
    QProcess m_server;
};

TEST_F(OnADisplay, TheFirstStartMakesTheSampleAndTheNextLeavesItAlone)
{
    const QString sample = home.filePath(".local/share/warehouse/sample.db");
    const Outcome first = visit({"--open", "w_cprk"}, "成品入库管理");
    ASSERT_EQ(first.exitCode, 0) << first.errors.toStdString();
    EXPECT_TRUE(first.output.contains(sample));
    {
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

TEST_F(OnADisplay, TheUsersSettingsNameTheDatabaseAndOptionsOverrideThem)
{
    addFile(".config/warehouse/settings.ini", "[workstation]\ndatabase = books.db\nuser = 9999\n");
    addDatabase(".config/warehouse/books.db");

    const Outcome outcome =
        visit({"--user=0001", "--open", "w_dusv", "--parameter", "visit"}, "成品出库管理（查看）");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    EXPECT_FALSE(homeContent().contains(".local"));
}

TEST_F(Program, SaysWhatItIsWithoutADisplay)
{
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
