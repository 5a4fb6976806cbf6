/*
 * Times work until its painting has settled, and files each statement under the last step of the
 * round. time() adds a named step and then an empty one, which gathers whatever is sent before the
 * next call; so the step last timed is the one before the last.
 */
#include "bench/stopwatch.h"

#include "support/hands.h"

#include <QApplication>
#include <QMessageBox>

namespace warehouse::bench {

Stopwatch::Stopwatch(Database& database) : m_database(database)
{
    m_lap.start();
    qApp->installEventFilter(this);
    m_database.observe(
        [this](const Sql& statement) { m_round.back().statements.push_back(statement); });
}

Stopwatch::~Stopwatch()
{
    m_database.observe({});
}

void Stopwatch::time(const QString& action, int lines, const std::function<void()>& work)
{
    // Paints left over from earlier work must not count towards this step.
    finishPainting();
    m_round.push_back({action, lines});
    m_lap.start();
    work();
    finishPainting();
    m_round.back().ms += millisecondsOf(m_lap);
    m_round.emplace_back();
}

// Painting may call for more painting, so it settles again until a pass brings no paint event.
void Stopwatch::finishPainting()
{
    do {
        m_hasPainted = false;
        test::settle();
    } while (m_hasPainted);
}

bool Stopwatch::eventFilter(QObject* watched, QEvent* event)
{
    m_hasPainted |= event->type() == QEvent::Paint;
    if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched)) {
        // The window behind would otherwise be painted while the watch stands.
        if (QWidget* behind = static_cast<QWidget*>(watched)->parentWidget())
            QCoreApplication::sendPostedEvents(behind->window(), QEvent::UpdateRequest);
        // Banks the time so far; hiding the box restarts the lap. With 40 ms before the box, 500
        // while it is open and 10 after, the step gets 50.
        m_round.back().ms += millisecondsOf(m_lap);
    } else if (event->type() == QEvent::Hide && qobject_cast<QMessageBox*>(watched)) {
        m_lap.start();
    }
    return false;
}

double millisecondsOf(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace warehouse::bench
