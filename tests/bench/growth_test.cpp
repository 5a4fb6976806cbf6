// Counts the database's work, not time: a day's work must cost the same however long the history.
#include "bench/clerk.h"
#include "bench/floor.h"

#include <QTemporaryDir>

namespace warehouse::test {
namespace {

using namespace bench;

// What one statement of the day's work took, kept with the action that ran it so that a failure
// can name both.
struct Cost {
    QString action;
    QString statement;
    Floor::Effort effort;
};

// The clerk first does the whole round, and its statements are then measured one by one on a
// `Floor` of the same history. The costs keep the order of the statements, which lets two
// histories be compared by position.
std::vector<Cost> costsOfDailyWork(const History& history, const KindCase& kind,
                                   const QString& user)
{
    const Round round = Clerk(history, kind, {.user = user}).doDailyWork();
    Floor floor(history);
    std::vector<Cost> costs;
    for (const Step& step : round) {
        for (const Sql& statement : step.statements)
            costs.push_back({step.action, statement.text(), floor.effortOf(statement)});
    }
    return costs;
}

class Growth : public testing::TestWithParam<KindCase> {};
FOR_EVERY_KIND(Growth);

TEST_P(Growth, NoDailyStatementWorksHarderOnALongerHistory)
{
    const QTemporaryDir folder;
    // The second history is three times as long as the first, so work that grows with it goes well
    // past the tolerance below.
    const History young(folder.path(), 15 * linesADay);
    const History old(folder.path(), 45 * linesADay);

    for (const QString user : {"0001", "0002"}) { // the administrator, and a clerk who sees less
        const auto before = costsOfDailyWork(young, GetParam(), user);
        const auto after = costsOfDailyWork(old, GetParam(), user);
        // The loop reads both lists at the same index, so a different length has to stop the test
        // here.
        ASSERT_EQ(after.size(), before.size());

        for (std::size_t at = 0; at < after.size(); ++at) {
            const auto& [action, statement, effort] = after[at];
            SCOPED_TRACE(QString("%1 as %2: %3").arg(action, user, statement).toStdString());
            EXPECT_EQ(effort.rowsWritten, before[at].effort.rowsWritten);
            // Where a delete reaches all orders, its instructions may grow with the history, but
            // the rows it writes are still compared.
            if (action != u"delete" || !deleteReachesAllOrders(GetParam())) {
                // A tenth more is tolerated: 1000 instructions before allow up to 1100 after.
                EXPECT_LE(effort.instructions, before[at].effort.instructions * 11 / 10);
            }
        }
    }
}

} // namespace
} // namespace warehouse::test
