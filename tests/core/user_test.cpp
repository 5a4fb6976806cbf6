/*
 * Checks who counts as a user and which notes the condition from forOwnCustomersInRegion lets that
 * user see. A note is seen if its customer is the user's own and its registrar works in the user's
 * region; settings and the head office region widen one or both halves. The lines a to h combine
 * these cases, and each user's view is read back through the condition.
 */
#include "core/user.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace warehouse::test {
namespace {

TEST(User, MustBeAnEmployee)
{
    TestDatabase database;
    EXPECT_THAT([&] { User::named({.user = "0099"}, database.connection()); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr("0099")));
}

TEST(User, SeesOwnCustomersInOwnRegionUnlessGivenMore)
{
    TestDatabase database;
    const std::pair<Value, Value> regions[] = {{"east", "华东"},
                                               {"east2", "华东"},
                                               {"south", "华南"},
                                               {"head", "总公司"},
                                               {"nowhere", {}}};
    for (const auto& [employee, region] : regions)
        database.insert("empoyee", {{"empcode", employee}, {"quyu", region}});
    // K1 is listed twice, yet its notes must not come out doubled. K3 has no salesperson.
    const std::pair<Value, Value> salespeople[] = {
        {"K1", "east"}, {"K1", "east"}, {"K2", "head"}, {"K3", {}}};
    for (const auto& [customer, salesperson] : salespeople)
        database.insert("customer", {{"customerdode", customer}, {"yg", salesperson}});
    // Lines e to h each break one link: a customer without a salesperson, a registrar without a
    // region, an unknown customer, and an unknown registrar. None of them is seen by any user
    // below.
    const std::tuple<Value, Value, Value> lines[] = {
        {"a", "K1", "east2"}, {"b", "K1", "south"},   {"c", "K2", "east"}, {"d", "K2", "south"},
        {"e", "K3", "east"},  {"f", "K1", "nowhere"}, {"g", "K9", "east"}, {"h", "K1", "gone"}};
    for (const auto& [number, customer, registrar] : lines)
        database.insert("cp_ck", {{"lsh", number}, {"khcode", customer}, {"djr", registrar}});

    // User east owns K1 and shares a region with east2, which leaves a; being given all customers
    // adds c. User head owns only K2 but sees it in both regions. A null region matches nothing,
    // not even line f, whose registrar has none either.
    const std::pair<Settings, Values> cases[] = {
        {{.user = "east"}, {"a"}},
        {{.user = "east", .allCustomersUsers = {"east"}}, {"a", "c"}},
        {{.user = "head"}, {"c", "d"}},
        {{.user = "south", .administrator = "south"}, {"a", "b", "c", "d"}},
        {{.user = "nowhere", .allCustomersUsers = {"nowhere"}}, {}}};
    for (const auto& [settings, seen] : cases) {
        const User user = User::named(settings, database.connection());
        EXPECT_EQ(database.read("cp_ck", "lsh", forOwnCustomersInRegion("cp_ck", user)), seen);
    }
}

} // namespace
} // namespace warehouse::test
