/*
 * Runs a Qt program as a child process and times it from just before its start until its first
 * output, which the plug-in prints once the widget named `window` has been painted. That output is
 * the peak memory in kilobytes, so the same bytes serve as signal and as result.
 */
#include "bench/launch.h"

#include "bench/stopwatch.h"

#include <QProcess>
#include <QTemporaryDir>

namespace warehouse::bench {
namespace {

/// Qt loads the plug-in of start/first_paint.cpp into the program, which knows nothing of it.
Launch launch(const QString& program, const QStringList& arguments, const QString& window)
{
    // An empty settings folder keeps the user's own settings out of the measurement. It is removed
    // on return, so the process must have finished by then.
    const QTemporaryDir noSettings;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", noSettings.path());
    environment.insert("QT_PLUGIN_PATH", PLUGIN_FOLDER);
    environment.insert("QT_QPA_GENERIC_PLUGINS", "first_paint:" + window);
    QProcess process;
    process.setProcessEnvironment(environment);

    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    // False comes after Qt's default of 30 seconds, or when the program ends without a word; the
    // state tells the two apart.
    if (!process.waitForReadyRead()) {
        const QString how = process.state() != QProcess::NotRunning ? "still running"
                            : process.exitStatus() == QProcess::CrashExit
                                ? "killed by a signal"
                                : QString("exited with %1").arg(process.exitCode());
        throw Failure(QString("%1 was never painted (%2): %3")
                          .arg(window, how, process.readAllStandardError()));
    }
    const double ms = millisecondsOf(timer);
    process.waitForFinished();
    // 51200 kilobytes, for example, become 50 megabytes.
    return {ms, process.readAll().toDouble() / 1024};
}

} // namespace

Launch launchProgram(const QString& database, const QString& window)
{
    return launch(PROGRAM, {"--database", database, "--open", window}, window);
}

Launch launchBareWindow()
{
    return launch(BARE_WINDOW, {}, "label");
}

} // namespace warehouse::bench
