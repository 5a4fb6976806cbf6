// How a transfer-in note looks on paper.
#pragma once

#include "core/settings.h"
#include "platform/report.h"

namespace warehouse::transfer_in {

ReportLayout printLayout(const Settings& settings);

} // namespace warehouse::transfer_in
