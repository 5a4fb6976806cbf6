#pragma once
#include "core/host.h"
#include "platform/report.h"
namespace warehouse::dispatch {
inline ReportLayout printLayout(const Settings&)
{
    return {{.from = Sql("cp_ck"), .columns = {stored("lsh", "cp_ck.lsh")}}};
}
} // namespace warehouse::dispatch
