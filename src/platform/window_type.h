// A window that can be opened by name with a text.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace warehouse {

struct WindowType {
    QString name;
    /// A document window has a menu entry and lives in the workspace; the others are dialogs.
    QString menuEntry;
    /// Makes the window, not yet shown.
    std::function<QWidget*(const QString& parameter, QWidget* parent)> make;
};

} // namespace warehouse
