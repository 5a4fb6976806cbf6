// How a customer compensation note looks on paper.
#pragma once

#include "core/settings.h"
#include "platform/report.h"

namespace warehouse::customer_compensation {

ReportLayout printLayout(const Settings& settings);

} // namespace warehouse::customer_compensation
