// A host that notes what the windows hand over to it.
#pragma once

#include "core/host.h"

namespace warehouse::test {

class TestHost final : public Host {
public:
    using Host::Host;

    void uf_dw_to_excelmc(const Worksheet& worksheet, const QString& name) override
    {
        exported.push_back(worksheet);
        exportName = name;
    }
    void openWindow(const QString& name, const QString& parameter) override
    {
        opened << name + ' ' + parameter;
    }
    std::optional<QString> w_print_setup() override { return printOptions; }
    void openAddress(const QUrl& address) override
    {
        opened << address.toString(QUrl::FullyEncoded);
    }

    std::vector<Worksheet> exported;
    QString exportName;
    QStringList opened; ///< addresses, and "name parameter" of windows
    std::optional<QString> printOptions;
};

} // namespace warehouse::test
