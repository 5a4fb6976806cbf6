// How a supplier compensation note looks on paper.
#pragma once

#include "core/settings.h"
#include "platform/report.h"

namespace warehouse::supplier_compensation {

ReportLayout printLayout(const Settings& settings);

} // namespace warehouse::supplier_compensation
