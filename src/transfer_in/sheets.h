// The sheets of transfer-in notes: goods taken straight into stock from suppliers.
#pragma once

#include "documents/windows/kind.h"

namespace warehouse::transfer_in {

Sheets sheets(const Settings& settings);

} // namespace warehouse::transfer_in
