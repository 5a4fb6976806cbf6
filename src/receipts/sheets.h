// The sheets of receipt notes: goods taken into stock from suppliers.
#pragma once

#include "documents/windows/kind.h"

namespace warehouse::receipts {

Sheets sheets(const Settings& settings);

} // namespace warehouse::receipts
