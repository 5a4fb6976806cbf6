/*
 * Pins down how drawNumber makes a document number: the day as yyMMdd, then a four-digit counter
 * kept apart for each table. Each test fills a database of its own and draws inside an open
 * transaction.
 */
#include "core/note.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace warehouse::test {
namespace {

TEST(DocumentNumber, CountsOnFromTheGreatestOfItsDayAndTable)
{
    TestDatabase database;
    const QDate day(2025, 5, 19);
    // Dated to the last moment of the day, this row still counts for the 19th, so 0007 leads to
    // 0008; the row of the 20th must not raise that to 0032.
    database.insert("cp_rk", {{"lsh", "2505190007"}, {"rkrq", DateTime::endOf(day)}});
    database.insert("cp_rk", {{"lsh", "2505200031"}, {"rkrq", DateTime{day.addDays(1)}}});

    Transaction transaction(database.connection());
    EXPECT_EQ(drawNumber(transaction, "cp_rk", day), "2505190008");
    EXPECT_EQ(drawNumber(transaction, "cp_rk", day.addDays(-1)), "2505180001");
    EXPECT_EQ(drawNumber(transaction, "cp_ck", day), "2505190001");
}

TEST(DocumentNumber, IsNeverOneThatANoteHasAlready)
{
    TestDatabase database;
    const DateTime day{QDate(2025, 5, 19)};
    database.insert("cp_rk", {{"lsh", "RK-ABCD"}, {"rkrq", day}});
    database.insert("cp_rk", {{"lsh", "2505190001"}, {"rkrq", day}});
    // The number belongs to 19 May though its row is dated 1 June; going by the row's date alone
    // would draw 0002 a second time.
    database.insert("cp_rk", {{"lsh", "2505190002"}, {"rkrq", DateTime{QDate(2025, 6, 1)}}});

    Transaction transaction(database.connection());
    EXPECT_EQ(drawNumber(transaction, "cp_rk", day.date), "2505190003");
}

TEST(DocumentNumber, RunsOutAfter9999)
{
    TestDatabase database;
    const DateTime day{QDate(2025, 5, 19)};
    database.insert("cp_rk", {{"lsh", "2505199998"}, {"rkrq", day}});
    database.insert("cp_ck", {{"lsh", "2505199999"}, {"rkrq", day}});

    Transaction transaction(database.connection());
    EXPECT_EQ(drawNumber(transaction, "cp_rk", day.date), "2505199999");
    EXPECT_THROW(drawNumber(transaction, "cp_ck", day.date), Failure);
}

} // namespace
} // namespace warehouse::test
