// The real executable on a real X display, worked from outside with a mouse and a keyboard.
#pragma once

#include "system/program.h"

#include <QPoint>

namespace warehouse::test {

/// The screen is 1366 × 768, with a window manager. Clicks and keys go to the active window.
class OnADisplay : public Program {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Waits until the active window's title holds `title`. Throws if it never does.
    void waitFor(const QString& title);
    /// Negative coordinates count from the window's right and bottom edges.
    void click(QPoint point, int times = 1);
    void keys(const QStringList& names);
    void type(const QString& text);
    /// Leaves by the menu.
    Outcome quit();

    /// What a tool prints.
    QString outputOf(const QString& tool, const QStringList& arguments) const;

private:
    QProcess m_server;
    QProcess m_windowManager;
};

} // namespace warehouse::test
