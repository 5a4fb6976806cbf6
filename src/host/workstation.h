// The host of the running program: its main window, and the services behind the other windows.
#pragma once

#include "core/host.h"
#include "host/main_window.h"

namespace warehouse {

class Workstation final : public Host {
public:
    Workstation(Database& database, Settings settings);

    MainWindow& mainWindow() { return m_mainWindow; }
    /// Throws Failure if there is no such window.
    const WindowType& windowNamed(const QString& name) const;

    void uf_dw_to_excelmc(const Worksheet& worksheet, const QString& name) override;
    void openWindow(const QString& name, const QString& parameter) override;
    std::optional<QString> w_print_setup() override;
    void openAddress(const QUrl& address) override;

private:
    const std::vector<WindowType> m_windowTypes;
    MainWindow m_mainWindow;
};

} // namespace warehouse
