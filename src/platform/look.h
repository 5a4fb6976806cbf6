// How the program looks and speaks, and the small controls that every window uses.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QWidget;

namespace warehouse {

/// The typeface of windows and printouts.
inline const QString typeface = "宋体";
/// It, or where it is missing a stand-in whose figures read well on screen at 100 %.
QFont screenFont(qreal points);
/// It, or where it is missing a stand-in of the same metrics, whose PDF text stays searchable.
QFont printFont();

/// Sets the application's style, colours, font and icon, has Qt's own dialogs speak Chinese, and
/// keeps an input method's raw pre-edit out of the fields that the keyboard leaves.
void applyLook();

/// Windows and reports are measured in layout units; this many make a pixel at 96 dpi.
inline constexpr QSizeF unitsPerPixel(4.571, 4);

/// Names and titles a window and gives it its normal size, in layout units, as far as the screen
/// allows.
void setUpWindow(QWidget* window, const QString& name, const QString& title, QSize designSize);

/// A command button (`uo_xpbutton1`). A click leaves the keyboard with the control that had it, so
/// that what is being typed in a grid is still there for `action` to accept, and there it goes on
/// after `action`; what an input method is composing there is committed first.
QPushButton* makeButton(const QString& name, const QString& caption, QWidget* window,
                        const std::function<void()>& action);
QLabel* makeLabel(const QString& name, const QString& text, QWidget* window);

} // namespace warehouse
