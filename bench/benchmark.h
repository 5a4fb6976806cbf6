// What is measured at which sizes, and the goal that each figure is held against.
#pragma once

#include "bench/clerk.h"
#include "bench/results.h"

#include <map>

namespace warehouse::bench {

struct Scale {
    int fewLines = 10'000; ///< in each line table
    int manyLines = 1'000'000;
    int largeNote = 1'000; ///< lines; the largest note has 10 times as many, the longest list 50
    int dailyRounds = 9;
    int largeRounds = 5;
};

/// Prints a Markdown table as it goes, a row for each goal.
class Benchmark {
public:
    /// Generates the databases in `folder`, or finds them there; with the folder of a `server`
    /// that bench/server has started, the program works on copies of them there.
    Benchmark(const QDir& folder, const Scale& scale, QTextStream& out, const QString& server = {});

    void measure(const test::KindCase& kind);
    const Results& results() const { return m_results; }

private:
    void measureDailyWork(const test::KindCase& kind);
    void measureLargeNotes(const test::KindCase& kind);
    void measureLongLists(const test::KindCase& kind);
    void measureStart(const test::KindCase& kind);

    void record(const test::KindCase& kind, const History& history, const Round& round);
    void holdRivalWaits(const test::KindCase& kind, const std::vector<double>& worstWaits,
                        int refusals);
    void holdAgainstFloor(const Subject& subject, double limit);
    void holdAgainst(const Subject& subject, const Subject& other, double limit);
    void printRow(const Subject& subject, const QString& yardstick, double ratio, double limit);

    Scale m_scale;
    bool m_isOnServer;
    History m_young;
    History m_old;
    Results m_results;
    std::map<QString, std::size_t> m_statements; ///< the most that a step sent, by kind and action
    QTextStream& m_out;
};

} // namespace warehouse::bench
