// How a clearance note looks on paper.
#pragma once

#include "core/settings.h"
#include "platform/report.h"

namespace warehouse::clearance {

ReportLayout printLayout(const Settings& settings);

} // namespace warehouse::clearance
