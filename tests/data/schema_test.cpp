/*
 * Tests the database schema: that `verify` recognises a fitting database and names what is
 * missing, that `create` can complete a company's existing one, and that the views add up
 * correctly. The view tests insert note lines next to lines that must not count, then compare the
 * sums read from the view. Most tests start from the complete schema, while the one for a
 * company's database starts from that company's tables and adds the rest.
 */
#include "data/schema.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace warehouse::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Schema : public testing::Test {
protected:
    /// A line with no state, and a cancelled one that must not count.
    void addLines(const QString& table, Fields fields)
    {
        database.insert(table, fields);
        // `fields` is the method's own copy, so the second row differs from the first only in its
        // state. Its quantity is the same, and counting it would double every sum.
        fields["zt"] = "2";
        database.insert(table, fields);
    }
    Values figures(const Sql& selection)
    {
        // Read with three places, so that the sums compare as exact decimals.
        return database.connection().column(selection, Type::number(3));
    }

    TestDatabase database;
};

TEST_F(Schema, AnIdIsNeverUsedTwice)
{
    const Value first = database.insert("cp_rk", {{"lsh", "1"}});
    database.execute(Sql("DELETE FROM cp_rk"));
    // The table is empty again, yet the id must go up. A reference left over from the deleted row
    // could otherwise point to the new one.
    EXPECT_GT(database.insert("cp_rk", {{"lsh", "1"}}), first);
}

TEST_F(Schema, ADatabaseThatLacksAColumnIsNotOurs)
{
    EXPECT_NO_THROW(schema::verify(database.otherConnection()));
    database.execute(Sql("ALTER TABLE kpsq DROP COLUMN rkid"));
    EXPECT_THROW(schema::verify(database.connection()), Failure);
}

TEST(CompanysDatabase, IsRefusedForAllThatItLacksUntilTheSchemaIsAddedBesideItsOwn)
{
    TestDatabase database(TestDatabase::Start::WithCompanysTables);
    database.insert("kd", {{"kd", "顺丰"}});
    // The names have to follow the word for "lacking" directly and in the given order, so a
    // further missing name in front or between them fails the test.
    const auto lacking = [&](const char* names) {
        return ThrowsMessage<Failure>(HasSubstr(std::string("缺少 ") + names));
    };
    EXPECT_THAT([&] { schema::verify(database.connection()); },
                lacking("sorder_file、V_cprkdph、V_dusvdph、v_zrkc"));

    // The second pass meets a schema that is already complete and must change nothing. That the
    // company's own row in `kd` survives both is checked afterwards.
    for (int time = 0; time < 2; ++time) {
        Transaction transaction(database.otherConnection()); // its statements are no Transact-SQL
        schema::create(transaction);
        transaction.commit();
        EXPECT_NO_THROW(schema::verify(database.connection()));
    }
    EXPECT_THAT(database.read("kd", "kd"), ElementsAre("顺丰"));

    // A missing column is reported with its table, a missing view by its name alone, and all of
    // them in one message rather than one at a time.
    database.execute(Sql("DROP VIEW v_zrkc"));
    database.execute(Sql("ALTER TABLE OptLog DROP COLUMN nr"));
    database.execute(Sql("ALTER TABLE cp_fp DROP COLUMN ckid"));
    EXPECT_THAT([&] { schema::verify(database.connection()); },
                lacking("cp_fp.ckid、OptLog.nr、v_zrkc"));
}

TEST_F(Schema, APurchaseLineSumsItsReceiptsAndTransfersIn)
{
    database.insert("sordercg", {{"lsh", "P1"}});
    // This line receives 1 + 10 + 0.5 = 11.5, where state "1" counts as well as none. The next
    // line has no receipts and must sum to 0, not null. The dispatch of 100 refers to the same id
    // but is no receipt.
    const Value line = database.insert("sorderdetailcg", {{"sbillno", "P1"}});
    database.insert("sorderdetailcg", {{"sbillno", "P1"}});
    addLines("cp_rk", {{"sbillno_id", line}, {"qty", 1}});
    addLines("cp_rk", {{"sbillno_id", line}, {"qty", 10}, {"zt", "1"}});
    addLines("cp_rkzr", {{"sbillno_id", line}, {"qty", Decimal(5, 1)}});
    addLines("cp_ck", {{"sbillno_id", line}, {"qty", 100}});

    EXPECT_THAT(figures(Sql("SELECT sum_qty FROM V_cprkdph ORDER BY id")),
                ElementsAre(Decimal(115, 1), 0));
}

TEST_F(Schema, ASalesLineSumsItsDispatches)
{
    database.insert("sorder", {{"lsh", "S1"}});
    const Value line = database.insert("sorderdetail", {{"sbillno", "S1"}});
    database.insert("sorderdetail", {{"sbillno", "S1"}});
    // Two dispatches give 3 + 4 = 7; the receipt of 100 with the same line id belongs to the
    // purchase side and stays out.
    addLines("cp_ck", {{"sbillno_id", line}, {"qty", 3}});
    addLines("cp_ck", {{"sbillno_id", line}, {"qty", 4}});
    addLines("cp_rk", {{"sbillno_id", line}, {"qty", 100}});

    EXPECT_THAT(figures(Sql("SELECT sum_qty FROM V_dusvdph ORDER BY id")), ElementsAre(7, 0));
}

TEST_F(Schema, StockIsWhatCameInLessWhatWasDispatchedFromStock)
{
    // Of M1, 10 came in and 4 left from stock, which makes 6. The single piece dispatched for an
    // order does not reduce the stock.
    addLines("cp_rkzr", {{"goodscode", "M1"}, {"qty", 10}});
    addLines("cp_ck", {{"goodscode", "M1"}, {"qty", 4}, {"lx", "出库存"}});
    addLines("cp_ck", {{"goodscode", "M1"}, {"qty", 1}, {"lx", "订单"}});
    // As floating-point numbers, 0.1 + 0.2 - 0.3 leaves a tiny remainder above zero, and M2 would
    // then still be listed by the query for stock greater than 0.
    addLines("cp_rkzr", {{"goodscode", "M2"}, {"qty", Decimal(1, 1)}});
    addLines("cp_rkzr", {{"goodscode", "M2"}, {"qty", Decimal(2, 1)}});
    addLines("cp_ck", {{"goodscode", "M2"}, {"qty", Decimal(3, 1)}, {"lx", "出库存"}});

    EXPECT_THAT(figures(Sql("SELECT kcsl FROM v_zrkc ORDER BY goodscode")), ElementsAre(6, 0));
    EXPECT_THAT(figures(Sql("SELECT kcsl FROM v_zrkc WHERE kcsl > 0")), ElementsAre(6));
}

} // namespace
} // namespace warehouse::test
