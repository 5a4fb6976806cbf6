// How a dispatch note looks on paper.
#pragma once

#include "core/settings.h"
#include "platform/report.h"

namespace warehouse::dispatch {

ReportLayout printLayout(const Settings& settings);

} // namespace warehouse::dispatch
