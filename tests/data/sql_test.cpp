/*
 * Checks the building blocks of statements: values bound as parameters, text filters, day ranges,
 * split lists, and a drop-down's choices. The first test compares the statement's text and
 * parameters alone; the filters and ranges are judged by the rows they find in a test database.
 */
#include "core/drop_downs.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace warehouse::test {
namespace {

using testing::ElementsAre;

TEST(Sql, AValueNeverBecomesText)
{
    const QString hostile = "'; DROP TABLE kd; -- {} ?";
    // Placeholders inside a bound value are not filled again, although this one contains both {}
    // and ?. The empty condition and the empty anyOf vanish without leaving a stray AND or
    // brackets.
    const Sql statement(
        "SELECT {} FROM kd WHERE {}", 1,
        allOf({Sql("a = {}", hostile), {}, anyOf({}), anyOf({Sql("b = {}", 2), Sql("c = 3")})}));
    EXPECT_EQ(statement.text(), "SELECT ? FROM kd WHERE (a = ? AND (b = ? OR c = 3))");
    EXPECT_THAT(statement.parameters(), ElementsAre(1, hostile, 2));
}

TEST(Sql, TextFiltersMeanTheSameOnEveryDatabase)
{
    TestDatabase database;
    for (const Value& style : Values{"Ab-1", "x[a]", "a\\b", "O'k!", "衬衫ab", "", {}})
        database.insert("cp_rk", {{"dph", style}});

    const std::pair<Sql, Values> cases[] = {
        {contains("dph", "aB"), {"Ab-1", "衬衫ab"}},
        {startsWith("dph", "ab"), {"Ab-1"}},
        {contains("dph", "[a"), {"x[a]"}},
        {contains("dph", "\\"), {"a\\b"}},
        {contains("dph", "'k!"), {"O'k!"}},
        {contains("dph", "衬_a"), {"衬衫ab"}},
        {startsWith("dph", "a%1"), {"Ab-1"}},
        {contains("dph", ""), {"Ab-1", "x[a]", "a\\b", "O'k!", "衬衫ab", ""}}};
    for (const auto& [filter, found] : cases)
        EXPECT_EQ(database.read("cp_rk", "dph", filter), found);
}

TEST(Sql, ARangeHoldsBothOfItsDaysWhole)
{
    TestDatabase database;
    const QDate first(2025, 5, 19);
    const QDate last(2025, 5, 20);
    // One moment just outside and one just inside each end: the 18th at 23:59:59.999 and the 21st
    // at midnight must stay out.
    const Values moments{DateTime{first.addDays(-1), QTime(23, 59, 59, 999)}, DateTime{first},
                         DateTime{last, QTime(23, 59, 59, 999)}, DateTime{last.addDays(1)}};
    for (const Value& moment : moments)
        database.insert("cp_rk", {{"rkrq", moment}});

    EXPECT_THAT(database.read("cp_rk", "rkrq", within("rkrq", {first, last})),
                ElementsAre(moments[1], moments[2]));
}

TEST(Sql, LongListsAreSplitWithoutLoss)
{
    Values values;
    for (int number = 0; number < 2501; ++number)
        values.emplace_back(number);

    Values listed;
    // 2,501 values cannot fit below 2,100 parameters, so there are at least two lists. Joined
    // together they must give the values in their order; no values give no list.
    for (const Sql& list : listsOf(values)) {
        EXPECT_LT(list.parameters().size(), 2100);
        EXPECT_EQ(list.text().count('?'), std::ssize(list.parameters()));
        std::ranges::copy(list.parameters(), std::back_inserter(listed));
    }
    EXPECT_EQ(listed, values);
    EXPECT_TRUE(listsOf({}).empty());
}

TEST(DropDown, ListsEachValueOnceAndNoNull)
{
    TestDatabase database;
    for (const Value& courier : Values{"b", {}, "a", "b"})
        database.insert("kd", {{"kd", courier}});

    EXPECT_THAT(
        drop_downs::d_kd.read(database.connection()),
        ElementsAre(testing::Field(&Choice::stored, "a"), testing::Field(&Choice::stored, "b")));
}

} // namespace
} // namespace warehouse::test
