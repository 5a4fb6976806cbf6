// Mouse and keyboard, as a clerk would use them on real widgets.
#pragma once

#include "platform/grid.h"

#include <QWidget>

namespace warehouse::test {

/// The control called `name`. Throws if the window has none.
template<class Control = QWidget>
Control& control(const QWidget& window, const QString& name)
{
    if (auto* found = window.findChild<Control*>(name))
        return *found;
    throw std::out_of_range("no control " + name.toStdString());
}

/// Shows a window and waits until it has the keyboard.
void show(QWidget& window);
/// The open window called `name`, or null.
QWidget* openWindow(const QString& name);
/// Lets queued work, such as the deletion of a closed window, happen.
void settle();

/// Clicks a button, found by its name or its caption. A hidden one is pressed all the same.
void press(QWidget& window, const QString& button);
/// Clicks a cell, or with `Cell{}` the empty area below the rows.
void click(Grid& grid, const Cell& cell);
void doubleClick(Grid& grid, const Cell& cell);
/// Sends a key to whatever has the focus in the window of `widget`.
void key(QWidget& widget, Qt::Key code, Qt::KeyboardModifiers modifiers = {});
/// Types there: ASCII by keys, the rest as an input method delivers it.
void type(QWidget& widget, const QString& text);
/// Clicks a cell and types over its content, leaving the text pending.
void typeInto(Grid& grid, const Cell& cell, const QString& text);

/// One column of a grid, top to bottom.
Values valuesOf(const Grid& grid, const QString& column);
/// The headings that the user sees, left to right.
QStringList headingsOf(const Grid& grid);
/// What the open drop-down list in the window of `widget` offers; empty if none is open.
QStringList offeredChoices(const QWidget& widget);

} // namespace warehouse::test
