// The main window: the menu, the workspace of the document windows, and the status bar.
#pragma once

#include "core/host.h"
#include "platform/window_type.h"

#include <QMainWindow>

class QMdiArea;

namespace warehouse {

class MainWindow final : public QMainWindow {
public:
    /// `types` must outlive it; those with a menu entry make up the menu.
    MainWindow(const Host& host, const std::vector<WindowType>& types);
    ~MainWindow() override;

    /// Opens a document window in the workspace, and any other as a dialog. A window that is open
    /// already in the same mode, for use or for viewing only, is raised as it is.
    void open(const WindowType& type, const QString& parameter);
    /// The window that the user is working in: the topmost dialog, or this one.
    QWidget* foremost();
    /// Shows `text` in the status bar for a while.
    void announce(const QString& text);

private:
    QMenu* addMenuOf(const std::vector<WindowType>& types, const QString& title,
                     const QString& parameter);
    void showTitle();
    void openDocument(const WindowType& type, const QString& parameter);
    void openDialog(const WindowType& type, const QString& parameter);

    QMdiArea* m_workspace;
};

} // namespace warehouse
