#pragma once
#include "core/host.h"
#include "platform/report.h"
namespace warehouse::returns {
inline ReportLayout printLayout(const Settings&)
{
    return {{.from = Sql("cp_tk"), .columns = {stored("lsh", "cp_tk.lsh")}}};
}
} // namespace warehouse::returns
