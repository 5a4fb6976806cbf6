// How a return note looks on paper.
#pragma once

#include "core/settings.h"
#include "platform/report.h"

namespace warehouse::returns {

ReportLayout printLayout(const Settings& settings);

} // namespace warehouse::returns
