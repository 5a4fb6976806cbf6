#include "host/main_window.h"

#include "platform/look.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTabBar>

namespace warehouse {
namespace {

const QString programTitle = "成品仓库管理";
const QString viewOnly = "visit";
const char* const viewOnlyMark = "viewOnly";

/// A tab for each document window, and a hint while there is none.
class Workspace final : public QMdiArea {
public:
    explicit Workspace(QWidget* parent) : QMdiArea(parent)
    {
        setViewMode(TabbedView);
        // Each tab is maximised once. Doing so at every switch would move its keyboard focus on.
        setOption(DontMaximizeSubWindowOnActivation);
        setDocumentMode(true);
        setTabsClosable(true);
        setTabsMovable(true);
        setBackground(palette().window());
        findChild<QTabBar*>()->setExpanding(false);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QMdiArea::paintEvent(event);
        QPainter(viewport())
            .drawText(viewport()->rect(), Qt::AlignCenter, "请从“单据”菜单打开一个窗口。");
    }
};

} // namespace

MainWindow::MainWindow(const Host& host, const std::vector<WindowType>& types)
    : m_workspace(new Workspace(this))
{
    setUpWindow(this, "w_main", programTitle, {6240, 3200});
    setCentralWidget(m_workspace);
    connect(m_workspace, &QMdiArea::subWindowActivated, this, &MainWindow::showTitle);

    QMenu* documents = addMenuOf(types, "单据(&D)", {});
    documents->addSeparator();
    documents->addAction("退出(&X)", this, &QWidget::close);
    addMenuOf(types, "查看(&V)", viewOnly);

    const User& user = host.user();
    statusBar()->setContentsMargins(0, 0, 6, 0);
    statusBar()->addPermanentWidget(
        makeLabel("st_user", QString("用户：%1 %2  ").arg(user.gs_userid, user.sys_user), this));
    statusBar()->addPermanentWidget(
        makeLabel("st_database", "数据库：" + host.database().location(), this));
}

/// The workspace goes after this object, and reports each window that it loses.
MainWindow::~MainWindow()
{
    m_workspace->disconnect(this);
}

QMenu* MainWindow::addMenuOf(const std::vector<WindowType>& types, const QString& title,
                             const QString& parameter)
{
    QMenu* menu = menuBar()->addMenu(title);
    for (const WindowType& type : types) {
        if (type.menuEntry.isEmpty())
            continue;
        menu->addAction(QString("&%1 %2").arg(menu->actions().size() + 1).arg(type.menuEntry), this,
                        [this, &type, parameter] { open(type, parameter); });
    }
    return menu;
}

void MainWindow::showTitle()
{
    const QMdiSubWindow* current = m_workspace->currentSubWindow();
    setWindowTitle(current ? current->windowTitle() + " - " + programTitle : programTitle);
}

void MainWindow::open(const WindowType& type, const QString& parameter)
{
    if (type.menuEntry.isEmpty())
        openDialog(type, parameter);
    else
        openDocument(type, parameter);
}

void MainWindow::openDocument(const WindowType& type, const QString& parameter)
{
    // A window open for viewing only is another one than the window of the same kind for use.
    const bool viewing = parameter == viewOnly;
    for (QMdiSubWindow* frame : m_workspace->subWindowList()) {
        if (frame->widget() && frame->widget()->objectName() == type.name &&
            frame->property(viewOnlyMark).toBool() == viewing) {
            m_workspace->setActiveSubWindow(frame);
            return;
        }
    }
    QWidget* window = type.make(parameter, m_workspace);
    QMdiSubWindow* frame = m_workspace->addSubWindow(window);
    frame->setProperty(viewOnlyMark, viewing);
    frame->setWindowTitle(viewing ? type.menuEntry + "（查看）" : type.menuEntry);
    frame->setSystemMenu(nullptr); // it would offer to shrink and move what a tab keeps maximised

    // "退出" closes the window itself, which would leave its tab behind.
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QObject::destroyed, frame, &QWidget::close, Qt::QueuedConnection);
    frame->showMaximized();
}

void MainWindow::openDialog(const WindowType& type, const QString& parameter)
{
    auto* dialog = findChild<QWidget*>(type.name);
    if (!dialog || !dialog->isVisible()) {
        dialog = type.make(parameter, foremost());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowModality(Qt::WindowModal);
        dialog->show();
    }
    dialog->raise();
    dialog->activateWindow();
}

QWidget* MainWindow::foremost()
{
    QWidget* dialog = QApplication::activeModalWidget();
    return dialog ? dialog : this;
}

void MainWindow::announce(const QString& text)
{
    constexpr int milliseconds = 10'000;
    statusBar()->showMessage(text, milliseconds);
}

} // namespace warehouse
