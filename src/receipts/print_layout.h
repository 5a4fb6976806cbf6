// How a receipt looks on paper.
#pragma once

#include "core/settings.h"
#include "platform/report.h"

namespace warehouse::receipts {

ReportLayout printLayout(const Settings& settings);

} // namespace warehouse::receipts
