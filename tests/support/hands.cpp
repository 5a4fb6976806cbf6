/*
 * Plays a user's part by sending Qt events to widgets, and settles after mouse and key actions so
 * that a caller sees their effects at once. Grid clicks are aimed at whatever widget covers the
 * cell, and keys go to the focus widget of the window, which is why typing into a cell starts with
 * a click on it. Values are read from the sheet, headings from the model, and choices from visible
 * lists.
 */
#include "support/hands.h"

#include "platform/choice_list.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace warehouse::test {
namespace {

// Falls back on the widget itself while its window has no focus widget.
QWidget* focusIn(QWidget& widget)
{
    QWidget* focused = widget.window()->focusWidget();
    return focused ? focused : &widget;
}

/// Sends a mouse event to the widget that lies on `cell`, which may be its open editor.
void mouse(QEvent::Type type, Grid& grid, const Cell& cell)
{
    // In a viewport 200 pixels high this is y = 197, as bottomLeft gives 199.
    QPoint point = grid.viewport()->rect().bottomLeft() + QPoint(8, -2);
    if (cell.isInRow()) {
        ASSERT_TRUE(grid.indexOf(cell).isValid())
            << cell.column.toStdString() << " is not on the screen";
        grid.scrollTo(grid.indexOf(cell));
        const QRect area = grid.visualRect(grid.indexOf(cell));
        point = {area.left() + 4, area.center().y()};
    }
    QWidget* target = grid.viewport()->childAt(point);
    target = target ? target : grid.viewport();
    point = target->mapFrom(grid.viewport(), point);

    QMouseEvent event(type, point, target->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton, {});
    // Marks the event as one from the window system. sendEvent would clear the mark again, hence
    // notify.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event);
    QTest::mouseRelease(target, Qt::LeftButton, {}, point);
    settle();
}

} // namespace

void show(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

QWidget* openWindow(const QString& name)
{
    settle();
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
}

void settle()
{
    QCoreApplication::processEvents();
    // processEvents leaves deferred deletions requested at this loop level pending, so they are
    // sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void press(QWidget& window, const QString& button)
{
    for (auto* candidate : window.findChildren<QAbstractButton*>()) {
        const bool isMeant = candidate->objectName() == button || candidate->text() == button;
        // findChildren also reaches into child dialogs, where a button of the same caption is not
        // meant.
        if (isMeant && candidate->window() == window.window()) {
            // Near the left edge lies a check box's mark; the middle of a wide one may miss its
            // caption.
            if (candidate->isVisible())
                QTest::mouseClick(candidate, Qt::LeftButton, {}, {8, candidate->height() / 2});
            else
                candidate->click();
            settle();
            return;
        }
    }
    FAIL() << "no button " << button.toStdString();
}

void click(Grid& grid, const Cell& cell)
{
    mouse(QEvent::MouseButtonPress, grid, cell);
}

void doubleClick(Grid& grid, const Cell& cell)
{
    // A real double click arrives as press, release, double click, release.
    click(grid, cell);
    mouse(QEvent::MouseButtonDblClick, grid, cell);
}

void key(QWidget& widget, Qt::Key code, Qt::KeyboardModifiers modifiers)
{
    QTest::keyPress(focusIn(widget), code, modifiers);
    settle();
}

void type(QWidget& widget, const QString& text)
{
    // One character outside ASCII is enough to send the whole text, such as "A区", as a single
    // commit.
    if (std::ranges::all_of(text, [](QChar c) { return c.isPrint() && c.unicode() < 128; })) {
        // The focus is looked up for each character, since the first may open an editor that takes
        // it.
        for (const QChar character : text)
            QTest::keyClick(focusIn(widget), character.toLatin1());
    } else {
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QCoreApplication::sendEvent(focusIn(widget), &composed);
    }
    settle();
}

void typeInto(Grid& grid, const Cell& cell, const QString& text)
{
    click(grid, cell);
    key(grid, Qt::Key_A, Qt::ControlModifier);
    key(grid, Qt::Key_Backspace);
    type(grid, text);
}

Values valuesOf(const Grid& grid, const QString& column)
{
    Values values;
    for (int row = 0; row < grid.sheet().rowCount(); ++row)
        values.push_back(grid.sheet().value(row, column));
    return values;
}

QStringList headingsOf(const Grid& grid)
{
    QStringList headings;
    for (int section = 0; section < grid.model()->columnCount(); ++section)
        headings << grid.model()->headerData(section, Qt::Horizontal).toString();
    return headings;
}

QStringList offeredChoices(const QWidget& widget)
{
    QStringList choices;
    for (const auto* list : widget.window()->findChildren<ChoiceList*>()) {
        for (int row = 0; list->isVisible() && row < list->count(); ++row)
            choices << list->item(row)->text();
    }
    return choices;
}

} // namespace warehouse::test
