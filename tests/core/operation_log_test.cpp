/*
 * Runs writeLog against a database and a test host, first with the log table in place and then
 * without it. One call writes a row per action, signed with the host's user and the name that
 * empoyee holds for that code.
 */
#include "core/operation_log.h"
#include "support/test_database.h"
#include "support/test_host.h"

#include <gmock/gmock.h>

namespace warehouse::test {
namespace {

using testing::Each;
using testing::ElementsAre;

TEST(OperationLog, NotesWhoDidWhatAndWhenAndKeepsItsFailuresToItself)
{
    TestDatabase database;
    database.insert("empoyee", {{"empcode", "0007"}, {"empname", "王芳"}});
    TestHost host(database.connection(), {.user = "0007"});

    const Value start = host.gf_gettime();
    writeLog(host, {"入库单"}, "2505190001", {"审核", "生成送货单"});

    EXPECT_THAT(database.read("OptLog", "nr"),
                ElementsAre("入库单编号：2505190001入库单审核。",
                            "入库单编号：2505190001入库单生成送货单。"));
    EXPECT_THAT(database.read("OptLog", "actname"), Each("王芳"));
    EXPECT_THAT(database.read("OptLog", "logid"), Each("0007"));
    // The exact moment is not known, so it is bracketed between two readings of the host's clock.
    EXPECT_THAT(database.read("OptLog", "begtime"),
                Each(testing::AllOf(testing::Ge(start), testing::Le(Value(host.gf_gettime())))));

    // Without its table the insert fails, yet the caller must see no exception and the connection
    // must be free to begin another transaction.
    database.execute(Sql("DROP TABLE OptLog"));
    EXPECT_NO_THROW(writeLog(host, {"入库单"}, "2505190001", {"反审"}));
    EXPECT_NO_THROW(Transaction{database.connection()}) << "the failed transaction is still open";
}

} // namespace
} // namespace warehouse::test
