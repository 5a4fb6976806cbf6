#pragma once
#include "core/host.h"
#include "platform/report.h"
namespace warehouse::clearance {
inline ReportLayout printLayout(const Settings&)
{
    return {{.from = Sql("cp_fp"), .columns = {stored("lsh", "cp_fp.lsh")}}};
}
} // namespace warehouse::clearance
