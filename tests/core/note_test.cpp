#include "core/note.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace warehouse::test {
namespace {

TEST(DocumentNumber, CountsOnFromTheGreatestOfItsDayAndTable)
{
    TestDatabase database;
    const QDate day(2025, 5, 19);
    database.insert("cp_rk", {{"lsh", "2505190007"}, {"rkrq", DateTime::endOf(day)}});
    database.insert("cp_rk", {{"lsh", "2505200031"}, {"rkrq", DateTime{day.addDays(1)}}});

    Transaction transaction(database.connection());
    EXPECT_EQ(drawNumber(transaction, "cp_rk", day), "2505190008");
    EXPECT_EQ(drawNumber(transaction, "cp_rk", day.addDays(-1)), "2505180001");
    EXPECT_EQ(drawNumber(transaction, "cp_ck", day), "2505190001");
}

} // namespace
} // namespace warehouse::test
