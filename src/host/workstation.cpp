/*
 * Carries out what the other windows ask of their host: opening windows by name, exporting to
 * Excel, asking for print options and opening addresses. The window types are collected once, at
 * construction, and given to the main window. Dialogs and messages are attached to whichever
 * window is foremost.
 */
#include "host/workstation.h"

#include "documents/windows/window_types.h"
#include "host/attachment_window.h"
#include "host/files.h"
#include "host/kinds.h"
#include "host/mail_window.h"
#include "host/print_setup.h"
#include "host/spreadsheet.h"
#include "platform/messages.h"
#include "platform/saving.h"

#include <QDesktopServices>

namespace warehouse {
namespace {

std::vector<WindowType> allWindowTypes(Host& host)
{
    std::vector<WindowType> types;
    for (const Kind& kind : allKinds(host.settings()))
        std::ranges::move(windowTypesOf(host, kind), std::back_inserter(types));
    types.push_back(attachmentWindow(host));
    types.push_back(mailWindow(host));
    return types;
}

QString proposedName(const Worksheet& worksheet, const QString& name)
{
    constexpr int longest = 60; // of up to four bytes each, in a file name of at most 255
    return (name.isEmpty() ? QString() : name.left(longest) + '_') + worksheet.number + ".xlsx";
}

} // namespace

// The window types must exist before the main window, which receives them. Both get a host whose
// main window is not yet built, so nothing they run here may call a service that uses it.
Workstation::Workstation(Database& database, Settings settings)
    : Host(database, std::move(settings)), m_windowTypes(allWindowTypes(*this)),
      m_mainWindow(*this, m_windowTypes)
{
}

// The reference stays valid as long as the workstation, whose list never changes. The failure
// lists every name that would have worked.
const WindowType& Workstation::windowNamed(const QString& name) const
{
    const auto found = std::ranges::find(m_windowTypes, name, &WindowType::name);
    if (found != m_windowTypes.end())
        return *found;
    QStringList names;
    std::ranges::transform(m_windowTypes, std::back_inserter(names), &WindowType::name);
    throw Failure(QString("没有窗口“%1”。可以打开：%2").arg(name, names.join(' ')));
}

void Workstation::uf_dw_to_excelmc(const Worksheet& worksheet, const QString& name)
{
    QWidget* parent = m_mainWindow.foremost();
    const auto path =
        askWhereToSave(parent, "导出", proposedName(worksheet, name), "Excel 工作簿 (*.xlsx)");
    // The workbook is complete before writeFile() starts, so a failure in making it leaves the
    // chosen file untouched. Success is announced only if both steps worked.
    if (path && attempt(parent, {"导出失败！"}, [&] { writeFile(*path, xlsxOf(worksheet)); }))
        m_mainWindow.announce("已导出到 " + *path);
}

void Workstation::openWindow(const QString& name, const QString& parameter)
{
    m_mainWindow.open(windowNamed(name), parameter);
}

std::optional<QString> Workstation::w_print_setup()
{
    return askForPrintOptions(m_mainWindow.foremost());
}

void Workstation::openAddress(const QUrl& address)
{
    if (QDesktopServices::openUrl(address))
        return;
    // The address itself is shown only when it is not a mail address.
    warn(m_mainWindow.foremost(), address.scheme() == u"mailto"
                                      ? "无法启动邮件程序。"
                                      : "无法在浏览器中打开：\n" + address.toString());
}

} // namespace warehouse
