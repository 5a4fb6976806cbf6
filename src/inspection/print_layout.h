// How an inspection note looks on paper.
#pragma once

#include "core/settings.h"
#include "platform/report.h"

namespace warehouse::inspection {

ReportLayout printLayout(const Settings& settings);

} // namespace warehouse::inspection
