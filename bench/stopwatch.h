// Times what is done in the windows, and notes the statements that it sends.
#pragma once

#include "data/database.h"

#include <QElapsedTimer>
#include <QObject>

namespace warehouse::bench {

struct Step {
    QString action; ///< empty for what only leads up to the next action
    int lines = 0;  ///< of the note, or of the picker's list
    double ms = 0;
    std::vector<Sql> statements;
};

/// Everything that one sitting at a window has sent, in order.
using Round = std::vector<Step>;

/// Stands still while a message box is open.
class Stopwatch final : public QObject {
public:
    explicit Stopwatch(Database& database);
    ~Stopwatch() override;
    Q_DISABLE_COPY_MOVE(Stopwatch)

    /// From the start of `work` until its result is painted.
    void time(const QString& action, int lines, const std::function<void()>& work);
    const Round& round() const { return m_round; }
    const Step& lastTimed() const { return m_round.at(m_round.size() - 2); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finishPainting();

    Database& m_database;
    Round m_round{Step{}};
    QElapsedTimer m_lap;
    bool m_hasPainted = false;
};

double millisecondsOf(const QElapsedTimer& timer);

} // namespace warehouse::bench
