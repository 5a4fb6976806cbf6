/*
 * Times the work on one kind in a small and a large history and prints a table row for each goal,
 * met or missed. A Clerk does a round at the window; record() then replays its statements through
 * a Floor and files both times in m_results under kind, action, table lines and note lines. The
 * hold functions look their figures up there by the same four values, so a subject must be
 * recorded before it is held against anything. Starting the program is timed by launching it
 * instead, with a bare window as its floor.
 */
#include "bench/benchmark.h"

#include "bench/floor.h"
#include "bench/launch.h"
#include "bench/rival.h"

#include <algorithm>

namespace warehouse::bench {
namespace {

using test::KindCase;

/// Ten times the rows may take this many times as long, and still count as linear.
constexpr double linear = 12;

QString nameOf(const KindCase& kind)
{
    return QString::fromStdString(kind.name);
}

QString figure(double number)
{
    return QString::number(number, 'f', number < 10 ? 2 : number < 100 ? 1 : 0);
}

} // namespace

// The small history gets no bulk backlog (0 lines a day), so large notes and long lists can be
// measured in the large one only. The stream is kept by reference and must outlive this object.
Benchmark::Benchmark(const QDir& folder, const Scale& scale, QTextStream& out,
                     const QString& server)
    : m_scale(scale), m_isOnServer(!server.isEmpty()), m_young(folder, scale.fewLines, 0, server),
      m_old(folder, scale.manyLines, scale.largeNote, server), m_out(out)
{
    m_out << "| kind | action | lines | ms | floor, ms | held against | ratio | goal | |\n"
             "|---|---|--:|--:|--:|---|--:|--:|---|\n";
}

void Benchmark::measure(const KindCase& kind)
{
    // Daily work comes first: its goals are read from all subjects recorded so far for the small
    // history, and measureStart() adds one there on a server. measureLargeNotes() also adds saves
    // of the usual size to the same subject as the daily save.
    measureDailyWork(kind);
    measureLargeNotes(kind);
    measureLongLists(kind);
    measureStart(kind);
}

void Benchmark::measureDailyWork(const KindCase& kind)
{
    // The two take turns, so that a busy moment of the machine falls on both. On a server, another
    // workstation asks for the lock all the while among the million lines.
    std::vector<double> worstWaits;
    int refusals = 0;
    for (int round = 0; round < m_scale.dailyRounds; ++round) {
        record(kind, m_young, Clerk(m_young, kind).doDailyWork());
        // Built before the rival, so that the history is restored before the other workstation
        // appears.
        Clerk clerk(m_old, kind);
        std::optional<Rival> rival;
        if (m_isOnServer)
            rival.emplace(m_old.location());
        const Round work = clerk.doDailyWork();
        if (rival) {
            // One figure for each round: waits of 4, 5 and 30 ms give 30 - 5 = 25. At least one
            // wait is needed, as an empty range has no maximum.
            const std::vector<double> waits = rival->stop();
            // What it waited beyond its usual round trips.
            worstWaits.push_back(std::ranges::max(waits) - median(waits));
            refusals += rival->refusals();
        }
        record(kind, m_old, work);
    }
    // Each action timed in the small history is paired with the same action and note size in the
    // large one; both come from doDailyWork(), so the pair exists.
    for (const Subject& young : m_results.subjects()) {
        if (young.kind != nameOf(kind) || young.tableLines != m_young.lines())
            continue;
        const Subject old{young.kind, young.action, m_old.lines(), young.noteLines};
        // Such a delete grows with the tables by its nature, so it is compared with its own
        // statements rather than with the small history.
        if (old.action == u"delete" && deleteReachesAllOrders(kind))
            holdAgainstFloor(old, 1.5);
        else
            holdAgainst(old, young, 2);
    }
    if (m_isOnServer)
        holdRivalWaits(kind, worstWaits, refusals);
}

/// Another clerk's usual save, and it again with the longest wait for the lock in each round.
void Benchmark::holdRivalWaits(const KindCase& kind, const std::vector<double>& worstWaits,
                               int refusals)
{
    // With a usual save of 40 ms and waits of 10, 20 and 60, the subject gets 50, 60 and 100 ms.
    // The row shows their median, 60, but the ratio is taken from the worst, 100 / 40 = 2.5.
    const double usual = m_results.medianMs({nameOf(kind), "save", m_old.lines(), noteLines});
    const Subject subject{nameOf(kind), "rival_save", m_old.lines(), noteLines};
    for (const double wait : worstWaits)
        m_results.add(subject, usual + wait, usual);
    const double worst = usual + std::ranges::max(worstWaits);
    printRow(subject, QString("its usual save; %1 refused").arg(refusals), worst / usual, 5);
}

void Benchmark::measureLargeNotes(const KindCase& kind)
{
    const Backlog usual = m_old.todaysBacklog();
    const Backlog large = m_old.bulkBacklog(1);
    const Backlog largest = m_old.bulkBacklog(10);
    // The sizes take turns within a round, for the same reason as in the daily work. Each clerk
    // restores the history, so a round finds the backlog unpicked again.
    for (int round = 0; round < m_scale.largeRounds; ++round) {
        for (const Backlog& backlog : {usual, large, largest})
            record(kind, m_old, Clerk(m_old, kind).saveAll(backlog));
    }
    const auto subject = [&](const QString& action, const Backlog& backlog) {
        return Subject{nameOf(kind), action, m_old.lines(), backlog.lines};
    };
    holdAgainstFloor(subject("save", large), 3);
    // Ten times the lines: 200 ms for the large note allows the largest 2400 ms.
    holdAgainst(subject("save", largest), subject("save", large), linear);
    holdAgainst(subject("preview", large), subject("preview", usual), 3);
    if (m_isOnServer) {
        // The key must be spelled as record() builds it, or at() throws. The count itself is
        // passed as the ratio, so the goal reads as at most 200 statements.
        const double sent =
            double(m_statements.at(nameOf(kind) + "/save/" + QString::number(large.lines)));
        printRow(subject("save", large), "statements sent", sent, 200);
    }
}

void Benchmark::measureLongLists(const KindCase& kind)
{
    // A tenth of the days is a tenth of the lines, which is what the linear goal presumes.
    const Backlog shorter = m_old.bulkBacklog(bulkDays / 10);
    const Backlog longest = m_old.bulkBacklog(bulkDays);
    for (int round = 0; round < m_scale.largeRounds; ++round) {
        for (const Backlog& backlog : {shorter, longest})
            record(kind, m_old, Clerk(m_old, kind).pickAll(backlog));
    }
    const auto subject = [&](const QString& action, const Backlog& backlog) {
        return Subject{nameOf(kind), action, m_old.lines(), backlog.lines};
    };
    holdAgainstFloor(subject("pick_all", longest), 1.5);
    for (const QString action : {"tick_all", "confirm"})
        holdAgainst(subject(action, longest), subject(action, shorter), linear);
}

void Benchmark::measureStart(const KindCase& kind)
{
    // A start has no note, so the subject's note lines keep their default.
    const Subject subject{nameOf(kind), "start", m_old.lines()};
    const Subject young{nameOf(kind), "start", m_young.lines()};
    std::vector<double> memory;
    std::vector<double> bareMemory;
    for (int round = 0; round < m_scale.dailyRounds; ++round) {
        const Launch program = launchProgram(m_old.location(), kind.kind({}).name);
        const Launch bare = launchBareWindow();
        m_results.add(subject, program.ms, bare.ms);
        if (m_isOnServer)
            m_results.add(young, launchProgram(m_young.location(), kind.kind({}).name).ms, bare.ms);
        memory.push_back(program.peakMegabytes);
        bareMemory.push_back(bare.peakMegabytes);
    }
    const double peak = median(memory);
    const double barePeak = median(bareMemory);
    holdAgainstFloor(subject, 3);
    // A second row for the same subject: its time columns repeat the start, while ratio and goal
    // are about memory. Peaks of 90 and 45 MB give 2.00.
    printRow(subject, QString("its %1 MB, against %2 MB").arg(figure(peak), figure(barePeak)),
             peak / barePeak, 2.5);
    if (m_isOnServer)
        holdAgainst(subject, young, 2);
}

void Benchmark::record(const KindCase& kind, const History& history, const Round& round)
{
    // A new floor for each round restores the history, so that the statements meet the rows that
    // the clerk met.
    Floor floor(history);
    for (const Step& step : round) {
        // Steps without an action are sent too, since later statements may build on what they
        // wrote; only their times are dropped.
        const double floorMs = floor.time(step);
        std::size_t& most =
            m_statements[QString("%1/%2/%3").arg(nameOf(kind), step.action).arg(step.lines)];
        most = std::max(most, step.statements.size());
        if (!step.action.isEmpty())
            m_results.add({nameOf(kind), step.action, history.lines(), step.lines}, step.ms,
                          floorMs);
    }
}

void Benchmark::holdAgainstFloor(const Subject& subject, double limit)
{
    printRow(subject, "its floor", m_results.medianMs(subject) / m_results.floorMs(subject), limit);
}

void Benchmark::holdAgainst(const Subject& subject, const Subject& other, double limit)
{
    // Names the size in which the two subjects differ: "for 1000 lines" of a note, or "among
    // 10000" in the tables.
    const QString which = other.tableLines == subject.tableLines
                              ? QString("for %1 lines").arg(other.noteLines)
                              : QString("among %1").arg(other.tableLines);
    const double otherMs = m_results.medianMs(other);
    printRow(subject, figure(otherMs) + " ms " + which, m_results.medianMs(subject) / otherMs,
             limit);
}

void Benchmark::printRow(const Subject& subject, const QString& yardstick, double ratio,
                         double limit)
{
    // The goal is checked before rounding, so 2.004 prints as 2.00 and still misses a goal of 2.
    // Padding never cuts a longer text. Each row is flushed, so that a long run shows its
    // progress.
    const QStringList cells{subject.kind.leftJustified(21),
                            subject.action.leftJustified(13),
                            QString::number(subject.noteLines).rightJustified(5),
                            figure(m_results.medianMs(subject)).rightJustified(5),
                            figure(m_results.floorMs(subject)).rightJustified(5),
                            yardstick.leftJustified(28),
                            figure(ratio).rightJustified(5),
                            QString::number(limit).rightJustified(3),
                            ratio <= limit ? "met" : "MISSED"};
    m_out << "| " << cells.join(" | ") << " |" << Qt::endl;
}

} // namespace warehouse::bench
