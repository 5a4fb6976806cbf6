// The sheets of clearance notes: returned goods written off from the scrap warehouse.
#pragma once

#include "documents/windows/kind.h"

namespace warehouse::clearance {

Sheets sheets(const Settings& settings);

} // namespace warehouse::clearance
