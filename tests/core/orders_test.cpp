/*
 * Checks how sales orders, their lines and the copies of those lines change status together. The
 * fixture builds a sale as three linked rows, a test changes them inside a committed transaction,
 * and the tables are then read back in the order of insertion. The cases mix rows that qualify
 * with near misses, so that a statement reaching too far shows up as well as one that does too
 * little.
 */
#include "core/orders.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace warehouse::test {
namespace {

using testing::ElementsAre;
using namespace status;

class Orders : public testing::Test {
protected:
    /// A sales order with one line of the same status, whose copy line is still empty.
    Value addSale(const QString& order, const Value& status)
    {
        database.insert("sorder", {{"lsh", order}, {"ddzt", status}});
        // The copy goes in first because the sales line refers to it by id in `piid`. Its "old" in
        // `zt` shows later whether that column was overwritten.
        const Value copy = database.insert("sorderdetailht", {{"zt", "old"}});
        return database.insert(
            "sorderdetail", {{"sbillno", order}, {"ztcx", status}, {"piid", copy}, {"wcsj", done}});
    }
    // Commits after the work, so the statuses read afterwards are those that were really stored.
    // If the work throws, the commit is never reached.
    void commit(const std::function<void(Transaction&)>& work)
    {
        Transaction transaction(database.connection());
        work(transaction);
        transaction.commit();
    }
    // Expects the order to exist, since the first row found is taken.
    Value statusOf(const QString& order)
    {
        return database.read("sorder", "ddzt", Sql("lsh = {}", order)).at(0);
    }

    const Value done = DateTime{QDate(2025, 5, 19)};
    TestDatabase database;
};

TEST_F(Orders, AMoveWithExceptionsLeavesThoseAndNullsAlone)
{
    // S3 has a null status, which SQL's NOT IN does not match, so it stays null. S4 has the same
    // status as S1 but is missing from the list, so it must not move either.
    const Values lines{addSale("S1", newOrder), addSale("S2", completed), addSale("S3", {})};
    addSale("S4", newOrder);
    commit([&](Transaction& transaction) {
        salesLines.moveUnless(transaction, Sql::list(lines), {completed}, received);
    });
    EXPECT_THAT(database.read("sorderdetail", "ztcx"),
                ElementsAre(received, completed, Value(), newOrder));
}

TEST_F(Orders, ANoteCompletesOnlyItsOwnSalesAndTheCopiesTakeTheStatus)
{
    // Adds a sale and a dispatch row that names it twice, by order number and by the id of the
    // sales line.
    const auto dispatch = [&](const QString& number, const QString& order, const Value& status) {
        database.insert(
            "cp_ck", {{"lsh", number}, {"sbillno", order}, {"sbillno_id", addSale(order, status)}});
    };
    // Note 1 covers S1 and S2, but a new order is not among the statuses that may be completed. S3
    // would qualify by status and is left out because it belongs to note 2.
    dispatch("1", "S1", inProduction);
    dispatch("1", "S2", newOrder);
    dispatch("2", "S3", inProduction);
    commit([](Transaction& transaction) {
        completeSalesOf(transaction, {"cp_ck", "1"}, {inProduction, produced});
    });

    EXPECT_THAT((Values{statusOf("S1"), statusOf("S2"), statusOf("S3")}),
                ElementsAre(completed, newOrder, inProduction));
    EXPECT_THAT(database.read("sorderdetail", "ztcx"),
                ElementsAre(completed, newOrder, inProduction));
    // The copy of S2 takes the status of its line although that line did not move; the copy of S3
    // is not touched, as its note was not the one completed.
    EXPECT_THAT(database.read("sorderdetailht", "ztcx"), ElementsAre(completed, newOrder, Value()));
    EXPECT_THAT(database.read("sorderdetailht", "zt"), testing::Each("old"));
}

TEST_F(Orders, OnlyWhatNothingHoldsGoesBackIntoProduction)
{
    const Values lines{addSale("S1", received), addSale("S2", received), addSale("S3", completed),
                       database.insert("sorderdetail", {{"ztcx", received}})}; // has no copy
    database.insert("cp_ck", {{"sbillno", "S2"}, {"sbillno_id", lines[1]}});
    // Both references are null in this row. It must hold nothing, whereas a NOT IN over these
    // columns would let a single null block every sale.
    database.insert("cp_ck", {{"lsh", "no order"}});
    commit([&](Transaction& transaction) {
        reopenSales(transaction,
                    {.from = received,
                     .orders = {"S1", "S2", "S3"},
                     .lines = lines,
                     .holdsOrder = Sql("SELECT 1 FROM cp_ck WHERE sbillno = sorder.lsh"),
                     .holdsLine = Sql("SELECT 1 FROM cp_ck WHERE sbillno_id = sorderdetail.id"),
                     .copied = Copied::StatusAndProgress});
    });

    EXPECT_THAT((Values{statusOf("S1"), statusOf("S2"), statusOf("S3")}),
                ElementsAre(inProduction, received, completed));
    EXPECT_THAT(database.read("sorderdetail", "ztcx"),
                ElementsAre(inProduction, received, completed, inProduction));
    // S2 is held and S3 is not in the `from` status, so neither is reopened and their copies stay
    // as they were.
    EXPECT_THAT(database.read("sorderdetailht", "ztcx"),
                ElementsAre(inProduction, Value(), Value()));
    EXPECT_THAT(database.read("sorderdetailht", "wcsj"), ElementsAre(done, Value(), Value()));
    // The copy's `zt` becomes null because it is taken from the sales line, where addSale leaves
    // it unset.
    EXPECT_THAT(database.read("sorderdetailht", "zt"), ElementsAre(Value(), "old", "old"));
}

TEST_F(Orders, APurchaseLineLeadsToItsSaleIfItHasOne)
{
    addSale("S1", inProduction);
    const Value sale = addSale("S2", inProduction);
    // The second purchase line has no sale behind it and 999 is the id of no line; both drop out
    // without an error, and S1 is not drawn in.
    const Values purchases{database.insert("sorderdetailcg", {{"piid", sale}}),
                           database.insert("sorderdetailcg", {{"sbillno", "P1"}}), 999};

    const Values sales = readSalesLinesBehind(database.connection(), purchases);
    EXPECT_THAT(readSalesOrdersOf(database.connection(), sales), ElementsAre("S2"));
}

} // namespace
} // namespace warehouse::test
