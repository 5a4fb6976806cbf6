/*
 * Gives each test a private Xvfb screen with openbox on it, and works the program there by running
 * xdotool. SetUp puts the display's name into the environment that the program and the tools start
 * with, so it must come first. Input goes to whichever window is active, so waitFor belongs before
 * clicks and keys.
 */
#include "system/display.h"

#include <QDeadlineTimer>
#include <QThread>

namespace warehouse::test {
namespace {

constexpr int patienceMs = 90'000;

} // namespace

void OnADisplay::SetUp()
{
    // With -displayfd, Xvfb picks a free display number and prints it once it is ready, so the
    // first output also ends the wait.
    m_server.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "1366x768x24"});
    ASSERT_TRUE(m_server.waitForReadyRead(patienceMs));
    environment.insert("DISPLAY", ':' + QString(m_server.readLine()).trimmed());
    environment.insert("CUPS_SERVER", home.filePath("no printers")); // not even this machine's

    m_windowManager.setProcessEnvironment(environment);
    m_windowManager.start("openbox", {"--sm-disable", "--startup", "echo ready"});
    ASSERT_TRUE(m_windowManager.waitForReadyRead(patienceMs));
}

void OnADisplay::TearDown()
{
    // The window manager is a client of the server, so it goes first.
    for (QProcess* process : {&m_windowManager, &m_server}) {
        process->terminate();
        process->waitForFinished();
    }
}

QString OnADisplay::outputOf(const QString& tool, const QStringList& arguments) const
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    process.waitForFinished(patienceMs);
    return process.readAllStandardOutput();
}

void OnADisplay::waitFor(const QString& title)
{
    const QDeadlineTimer deadline(patienceMs);
    const auto active = [this] {
        return outputOf("xdotool", {"getactivewindow", "getwindowname"});
    };
    // A failed xdotool gives no text, which counts as not there yet.
    while (!active().contains(title)) {
        if (deadline.hasExpired())
            throw std::runtime_error(
                ("waited for " + title + ", but saw " + active()).toStdString());
        QThread::msleep(100);
    }
}

void OnADisplay::click(QPoint point, int times)
{
    const QString size =
        outputOf("xdotool", {"getactivewindow", "getwindowgeometry"}).section("Geometry: ", 1);
    // In a window of 800x600, x = -53 becomes 800 - 53 = 747, while 25 stays 25.
    const auto measured = [&](int coordinate, int axis) {
        return QString::number(coordinate < 0 ? size.section('x', axis, axis).toInt() + coordinate
                                              : coordinate);
    };
    outputOf("xdotool", {"getactivewindow", "mousemove", "--window", "%1", measured(point.x(), 0),
                         measured(point.y(), 1)});
    outputOf("xdotool", {"click", "--repeat", QString::number(times), "--delay", "10", "1"});
}

void OnADisplay::keys(const QStringList& names)
{
    outputOf("xdotool", QStringList("key") + names);
}

void OnADisplay::type(const QString& text)
{
    outputOf("xdotool", {"type", text});
}

Program::Outcome OnADisplay::quit()
{
    keys({"alt+d", "x"});
    return finish();
}

} // namespace warehouse::test
