// Logging in to a server, losing it and finding it again.
#include "data/schema.h"
#include "support/test_database.h"

#include <QScopeGuard>

#include <gmock/gmock.h>

namespace warehouse::test {
namespace {

using namespace testing;

void addLine(Transaction& transaction, int quantity)
{
    transaction.execute(Sql("INSERT INTO rkmx (sl) VALUES ({})", quantity));
}

void save(Database& database, int quantity)
{
    Transaction transaction(database);
    addLine(transaction, quantity);
    transaction.commit();
}

// Takes a callable, so the action under test has to be wrapped in a lambda. Only part of the
// message is compared.
auto failsWith(const char* words)
{
    return ThrowsMessage<Failure>(HasSubstr(words));
}

TEST(Login, TakesThePasswordFromTheEnvironmentAndNeverRepeatsIt)
{
    // Roles belong to a whole PostgreSQL server and not to one database, so clerk would be visible
    // to other tests on a shared one.
    const OwnServer own;
    TestDatabase database(own);
    // The password is full of characters that mean something in a connection string or a URL: a
    // semicolon or brace could end it early, and %41 would become A if it were percent-decoded.
    database.execute(Sql("CREATE ROLE clerk LOGIN PASSWORD 'secret;a}b{=%41+ c'"));
    const QString location = own.server().locationFor("clerk", database.connection().location());
    // The environment belongs to the whole process, so the variable must go even if an exception
    // ends the test.
    const auto restore = qScopeGuard([] { qunsetenv("WAREHOUSE_DATABASE_PASSWORD"); });

    // This shares its first word with the right password. The message is searched for that word
    // alone, so even a piece cut off at the semicolon would be noticed.
    qputenv("WAREHOUSE_DATABASE_PASSWORD", "secret;wrong");
    EXPECT_THAT([&] { Database{location}; },
                ThrowsMessage<Failure>(AllOf(HasSubstr("无法连接"), Not(HasSubstr("secret")))));

    qputenv("WAREHOUSE_DATABASE_PASSWORD", "secret;a}b{=%41+ c");
    Database asClerk(location);
    EXPECT_EQ(&asClerk.dialect(), dialectNamed("postgresql"));
    EXPECT_EQ(asClerk.text(Sql("SELECT current_user")), "clerk");
}

/// PostgreSQL's driver takes the data source's name, or else the system user's.
TEST(Login, SaysWhereToGiveTheNameOnlyIfNoneWasGiven)
{
    const OwnServer own;
    TestDatabase database(own);
    database.execute(Sql("CREATE ROLE clerk LOGIN PASSWORD 'secret'"));
    const QString within = database.connection().location();
    const auto restore = qScopeGuard([] { qunsetenv("WAREHOUSE_DATABASE_PASSWORD"); });
    qputenv("WAREHOUSE_DATABASE_PASSWORD", "wrong");
    const auto where = HasSubstr("database_user 或环境变量 WAREHOUSE_DATABASE_USER");

    const QString nameless = own.server().locationFor("", within);
    EXPECT_THAT([&] { Database{nameless}; },
                ThrowsMessage<Failure>(AllOf(HasSubstr("无法连接"), where)));
    // The name may come from the location or from the third argument. Either way the server gets
    // as far as checking the password, and the hint about the name must be gone.
    for (const QString& named : {own.server().locationFor("clerk", within), nameless}) {
        EXPECT_THAT(
            [&] { Database(named, Database::IfMissing::Fail, "clerk"); },
            ThrowsMessage<Failure>(AllOf(HasSubstr("password authentication failed"), Not(where))));
    }
}

TEST(Login, RefusesAConnectionStringWithoutRepeatingIt)
{
    // A missing name, a name with attributes behind it, and a whole string after an uppercase
    // prefix all get the same answer.
    for (const char* location : {"odbc:", "odbc:books;PWD=secret", "ODBC:DRIVER={x};PWD=secret"}) {
        EXPECT_THAT([&] { Database{location}; },
                    ThrowsMessage<Failure>(AllOf(HasSubstr("的名称"), Not(HasSubstr("secret")))));
    }
}

TEST(Login, CreatesNoTableUnlessTold)
{
    const OwnServer own;
    // The database exists but is empty, so Create finds nothing to do and the tables are still
    // missing until schema::create is committed.
    Database database(own.server().addDatabase(TestServer::Contents::Nothing),
                      Database::IfMissing::Create);
    EXPECT_THROW(schema::verify(database), Failure);

    Transaction transaction(database);
    schema::create(transaction);
    transaction.commit();
    EXPECT_NO_THROW(schema::verify(database));
}

/// PostgreSQL's catalog shows every table to every login, Transact-SQL's only those that it may
/// use; a role without rights is told alike on both.
TEST(Rights, ALoginThatMayNotReadTheTablesIsToldSoAndNotThatTheyLack)
{
    const OwnServer own;
    TestDatabase database(own);
    database.execute(Sql("CREATE ROLE stranger LOGIN PASSWORD 'secret'"));
    const auto restore = qScopeGuard([] { qunsetenv("WAREHOUSE_DATABASE_PASSWORD"); });
    qputenv("WAREHOUSE_DATABASE_PASSWORD", "secret");
    Database stranger(own.server().locationFor("stranger", database.connection().location()));

    EXPECT_THAT([&] { schema::verify(stranger); },
                ThrowsMessage<Failure>(AllOf(HasSubstr("无权读取 cp_rk、cp_ck、"),
                                             HasSubstr("、dzgl、V_cprkdph、V_dusvdph、v_zrkc。"),
                                             Not(HasSubstr("缺少")))));

    // In PostgreSQL this covers views as well, but only what exists at the time. The open
    // connection sees the new rights without logging in again.
    database.execute(Sql("GRANT SELECT ON ALL TABLES IN SCHEMA public TO stranger"));
    EXPECT_NO_THROW(schema::verify(stranger));

    database.execute(Sql("REVOKE SELECT ON v_zrkc FROM stranger"));
    EXPECT_THAT(
        [&] { schema::verify(stranger); },
        ThrowsMessage<Failure>(AllOf(HasSubstr("无权读取 v_zrkc。"), Not(HasSubstr("缺少")))))
        << "rights on every table and not on a view";
    // Given back so that OptLog is the only name left in the next complaint about rights.
    database.execute(Sql("GRANT SELECT ON v_zrkc TO stranger"));

    // With one table unreadable and another gone, a single message has to report both, each under
    // its own heading.
    database.execute(Sql("REVOKE SELECT ON OptLog FROM stranger"));
    database.execute(Sql("DROP TABLE kd"));
    EXPECT_THAT(
        [&] { schema::verify(stranger); },
        ThrowsMessage<Failure>(AllOf(HasSubstr("不是本程序的数据库：缺少 kd；"),
                                     HasSubstr("无权读取 OptLog"), Not(HasSubstr("看不到")))));
}

class Outage : public Test {
protected:
    void restart()
    {
        server.stop();
        server.start();
    }

    // The order of these members matters: the database is made on the server and the connection
    // belongs to the database, so each must outlive the next.
    OwnServer server;
    TestDatabase database{server};
    Database& connection = database.connection();
};

TEST_F(Outage, WhileIdleGoesUnnoticed)
{
    save(connection, 1);
    restart();
    save(connection, 2);
    restart();
    // Two rows mean that neither save was lost, and that none was repeated on reconnecting.
    EXPECT_EQ(connection.count(Sql("SELECT COUNT(*) FROM rkmx")), 2);

    // Its open transaction keeps the next save waiting. A lock timeout is a setting of the
    // session, so a new session without it would wait forever, as this one ends only with the
    // test.
    const Transaction held(database.otherConnection());
    EXPECT_THAT([&] { save(connection, 3); }, failsWith("锁定")) << "the timeout is set anew";
}

TEST_F(Outage, FailsEachActionUntilTheServerIsBack)
{
    save(connection, 1);
    server.stop(); // and each new connection is tried in vain, which is no news of its own
    EXPECT_THAT([&] { connection.now(); }, failsWith("与数据库服务器的连接已中断"));
    EXPECT_THAT([&] { save(connection, 2); }, failsWith("与数据库服务器的连接已中断"));
    EXPECT_THAT([&] { connection.now(); }, failsWith("与数据库服务器的连接已中断"));

    server.start();
    save(connection, 3);
    // The save that failed during the outage is not made up for later: 2 is missing.
    EXPECT_THAT(database.read("rkmx", "sl"), ElementsAre(1, 3));
}

TEST_F(Outage, InATransactionFailsAllOfIt)
{
    {
        Transaction transaction(connection);
        addLine(transaction, 1);
        restart();
        EXPECT_THAT([&] { connection.now(); }, failsWith("连接已中断"));
        EXPECT_THAT([&] { addLine(transaction, 2); }, failsWith("连接已中断"));
        EXPECT_THAT([&] { transaction.commit(); }, failsWith("连接已中断"));
    }
    save(connection, 3);
    EXPECT_THAT(database.read("rkmx", "sl"), ElementsAre(3));
}

TEST_F(Outage, DuringTheCommitIsNotTakenForSuccessOrForFailure)
{
    // The session terminates itself; the sleep keeps it from finishing the commit before the
    // signal takes effect.
    database.execute(Sql("CREATE FUNCTION hang_up() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN"
                         " PERFORM pg_terminate_backend(pg_backend_pid()), pg_sleep(10); END'"));
    // Being deferred, the trigger fires at the commit and not at the insert, so the connection
    // breaks while the client awaits the commit's outcome. The condition spares the later save of
    // 2.
    database.execute(Sql("CREATE CONSTRAINT TRIGGER at_commit AFTER INSERT ON rkmx"
                         " INITIALLY DEFERRED FOR EACH ROW WHEN (NEW.sl = 1)"
                         " EXECUTE FUNCTION hang_up()"));
    // A client that loses the connection here cannot know whether the commit took effect. In this
    // case it did not, as the rows read below show.
    EXPECT_THAT([&] { save(connection, 1); }, failsWith("无法确定是否已保存"));

    save(connection, 2);
    EXPECT_THAT(database.read("rkmx", "sl"), ElementsAre(2));
}

} // namespace
} // namespace warehouse::test
