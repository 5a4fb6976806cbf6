/*
 * Watches every event of the application for a paint of the named object, then prints the peak
 * memory and ends the process.
 */
#include "first_paint.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdlib>
#include <iostream>

namespace {

[[noreturn]] void reportAndExit()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    // Cuts out what stands between the label and the unit: "VmHWM:  51200 kB" gives 51200, as
    // toInt() ignores the spaces.
    const QString peak = QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0);
    std::cout << peak.toInt() << std::flush;
    // Runs no destructors and flushes no streams, hence the flush above.
    std::_Exit(EXIT_SUCCESS);
}

class Watcher final : public QObject {
public:
    explicit Watcher(QString widget) : m_widget(std::move(widget))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Its children are painted after it, and all before the next timer.
        if (event->type() == QEvent::Paint && watched->objectName() == m_widget)
            QTimer::singleShot(0, reportAndExit);
        return false;
    }

private:
    QString m_widget;
};

} // namespace

QObject* FirstPaint::create(const QString& /*key*/, const QString& widget)
{
    return new Watcher(widget);
}
