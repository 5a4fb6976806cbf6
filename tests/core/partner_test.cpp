/*
 * Tests looking up, searching and completing business partners, using suppliers as the example.
 * The fixture holds one sound supplier, G1, and one code entered twice, G2. Filters made by the
 * partner are passed back to it to list its items, while fillSupplierNames works on a table of
 * notes that refer to suppliers by code.
 */
#include "core/line_record.h"
#include "core/partner.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace warehouse::test {
namespace {

using testing::ElementsAre;

class Partners : public testing::Test {
protected:
    Partners()
    {
        database.insert("supplier", {{"suppliercode", "G1"},
                                     {"suppname", "宁波成衣"},
                                     {"suppname_py", "nbcy"},
                                     {"jc", "甬衣"}});
        // G2 gets no short name either, which is why its item below ends at the colon.
        for (int doubled = 0; doubled < 2; ++doubled)
            database.insert("supplier", {{"suppliercode", "G2"}, {"suppname", "苏州丝绸"}});
    }

    TestDatabase database;
    Database& connection = database.connection();
    const Partner supplier = Partner::supplier();
};

TEST_F(Partners, ADoubledCodeIsAsInvalidAsAnUnknownOne)
{
    EXPECT_TRUE(supplier.existsOnce(connection, "G1"));
    EXPECT_FALSE(supplier.existsOnce(connection, "G2"));
    EXPECT_FALSE(supplier.existsOnce(connection, "G3"));
    EXPECT_EQ(supplier.nameOf(connection, "G3"), "");
}

TEST_F(Partners, AreFoundByCodeNameShortNameOrPinyin)
{
    // In turn these match the code in another case, part of the name, part of the short name, and
    // "bc" within the pinyin "nbcy" once the blanks are trimmed.
    for (const QString typed : {"g1", "成衣", "甬", " BC "})
        EXPECT_THAT(supplier.filterItems(connection, supplier.matching(typed)),
                    ElementsAre("G1:甬衣"));

    database.insert("cp_rk", {{"khcode", "G2"}});
    // The two rows of G2 give a single item.
    EXPECT_THAT(supplier.filterItems(connection, supplier.occursIn("cp_rk")), ElementsAre("G2:"));
}

TEST_F(Partners, OnlyMissingNamesAreFilledIn)
{
    // Null and empty names both count as missing. A name already there is kept even if it differs
    // from the supplier's, and the unknown G3 stays empty.
    const std::pair<Value, Value> lines[] = {{"G1", {}}, {"G1", ""}, {"G1", "旧名"}, {"G3", ""}};
    for (const auto& [code, name] : lines)
        database.insert("cp_rk", {{"khcode", code}, {"khmc", name}});

    Transaction transaction(connection);
    fillSupplierNames(transaction, "cp_rk");
    transaction.commit();
    EXPECT_THAT(database.read("cp_rk", "khmc"), ElementsAre("宁波成衣", "宁波成衣", "旧名", ""));
}

} // namespace
} // namespace warehouse::test
