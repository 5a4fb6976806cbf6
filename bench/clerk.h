// The work that is measured, done with mouse and keyboard at the real window of any kind.
#pragma once

#include "bench/history.h"
#include "bench/stopwatch.h"
#include "support/desk/kind_cases.h"

namespace warehouse::bench {

/// Each sitting starts from the restored history, and throws std::runtime_error if the program does
/// not do as it is asked: the time of a refusal is no result.
class Clerk {
public:
    Clerk(const History& history, const test::KindCase& kind, const Settings& settings = {});

    /// Opens the window, lists and loads; then takes a note of 20 lines from picking to deleting.
    Round doDailyWork();
    /// Picks the whole backlog into a new note.
    Round pickAll(const Backlog& backlog);
    /// The same, and saves the note and previews it.
    Round saveAll(const Backlog& backlog);

private:
    void time(const QString& action, const std::function<void()>& work);
    void open();
    void browse();
    void startNote(const QString& partner);
    QWidget& openPicker(const DateRange& days);
    void searchPicker();
    void fillNote(const Backlog& backlog);
    void keyAmounts(int amount);
    void complete(const QString& action, const QString& button);
    void completeIfOffered(const QString& action, const QString& button, const QString& number);
    void preview();

    const History& m_history;
    test::KindCase m_case;
    Kind m_kind;
    Database m_database;
    test::TestHost m_host;
    test::MessageBoxes m_boxes;
    Stopwatch m_stopwatch;
    int m_lines = noteLines;
    std::unique_ptr<DocumentWindow> m_window;
};

/// Whether the kind's delete brings the copy lines of all its orders in step, and so takes longer
/// as they grow.
bool deleteReachesAllOrders(const test::KindCase& kind);

} // namespace warehouse::bench
