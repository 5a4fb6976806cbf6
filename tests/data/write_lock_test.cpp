// Several workstations and the one write lock.
#include "support/test_database.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace warehouse::test {
namespace {

using namespace testing;
using namespace std::chrono_literals;

// The UPDATE has no condition and sets every row. A refusal leaves as a Failure before the commit.
void setQuantity(Database& database, int quantity)
{
    Transaction transaction(database);
    transaction.execute(Sql("UPDATE rkmx SET sl = {}", quantity));
    transaction.commit();
}

// Matches a callable rather than a value: the matcher calls it and looks for this text in the
// message of the Failure it throws.
auto failsAsLocked()
{
    return ThrowsMessage<Failure>(HasSubstr("正被其他用户锁定"));
}

TEST(WriteLock, HeldByAnotherWorkstationStopsWritingButNotReading)
{
    TestDatabase database;
    database.insert("rkmx", {{"sl", 1}});
    {
        // This transaction has executed nothing, yet it must already keep the other connection
        // from writing: the lock comes with the start of a transaction, not with its first change.
        const Transaction held(database.otherConnection());
        EXPECT_THAT([&] { setQuantity(database.connection(), 2); }, failsAsLocked());
        // count gives the number that the query selects, here the quantity, which is still 1.
        EXPECT_EQ(database.connection().count(Sql("SELECT sl FROM rkmx")), 1);
    }
    setQuantity(database.connection(), 3);
    EXPECT_THAT(database.read("rkmx", "sl"), ElementsAre(3));
}

TEST(WriteLock, ARowHeldByAnotherProgramIsReportedAlike)
{
    TestDatabase database;
    database.insert("rkmx", {{"sl", 1}});
    Database& program = database.otherConnection();
    // Plain statements stand in for a program that does not use Transaction, so the refusal has to
    // come from the database's own locking and still be worded alike.
    program.rows(Sql("BEGIN TRANSACTION"), {});
    program.rows(Sql("UPDATE rkmx SET sl = 5"), {});
    EXPECT_THAT([&] { setQuantity(database.connection(), 2); }, failsAsLocked());

    program.rows(Sql("ROLLBACK"), {});
    setQuantity(database.connection(), 3);
    EXPECT_THAT(database.read("rkmx", "sl"), ElementsAre(3));
}

/// A commit keeps the file from being read for a moment only; a program that keeps it so is
/// reported.
TEST(WriteLock, AFileThatAnotherProgramKeepsUnreadableIsReportedToAReader)
{
    TestDatabase database;
    if (database.isOnServer())
        GTEST_SKIP() << "a server's readers are not shut out by a writer";
    database.insert("rkmx", {{"sl", 1}});
    Database& program = database.otherConnection();
    // In SQLite an exclusive transaction shuts out readers as well as writers, which a transaction
    // begun plainly does not do at once.
    program.rows(Sql("BEGIN EXCLUSIVE"), {});
    EXPECT_THAT([&] { database.connection().count(Sql("SELECT sl FROM rkmx")); }, failsAsLocked());

    program.rows(Sql("ROLLBACK"), {});
    EXPECT_THAT(database.read("rkmx", "sl"), ElementsAre(1));
}

TEST(WriteLock, ATransactionInsideAnotherIsRefusedAndCommitsNothing)
{
    TestDatabase database;
    {
        Transaction outer(database.connection());
        outer.execute(Sql("INSERT INTO rkmx (sl) VALUES (1)"));
        // The refused inner transaction must not commit the outer one's INSERT on its way out. As
        // the outer one ends without a commit, the table is empty afterwards.
        EXPECT_THROW(setQuantity(database.connection(), 2), Failure);
    }
    EXPECT_THAT(database.read("rkmx", "sl"), IsEmpty());
}

TEST(WriteLock, EightWritersWhoNeverPauseAllGetTheirTurns)
{
    constexpr int writers = 8;
    constexpr int turns = 25;
    constexpr auto held = 25ms;
    // Seven others times 25 turns times 25 ms is 4,375 ms. A writer served after all the others
    // would wait that long, beyond its patience, and fail the test.
    static_assert((writers - 1) * turns * held > lockPatience, "whoever is starved must fail");

    TestDatabase database;
    database.insert("rkmx", {{"sl", 0}});
    const auto countUp = [&] {
        // A connection for each thread, as for separate workstations.
        Database own(database.connection().location());
        for (int turn = 0; turn < turns; ++turn) {
            Transaction transaction(own);
            // Reading, pausing and then writing what was read plus one loses counts unless the
            // lock covers the read too. The final 8 * 25 = 200 proves that no turn was
            // overwritten.
            const std::int64_t seen = own.count(Sql("SELECT sl FROM rkmx"));
            std::this_thread::sleep_for(held);
            transaction.execute(Sql("UPDATE rkmx SET sl = {}", seen + 1));
            transaction.commit();
        }
    };
    std::array<std::future<void>, writers> running;
    for (auto& writer : running)
        writer = std::async(std::launch::async, countUp);
    for (auto& writer : running)
        EXPECT_NO_THROW(writer.get());
    EXPECT_THAT(database.read("rkmx", "sl"), ElementsAre(writers * turns));
}

} // namespace
} // namespace warehouse::test
