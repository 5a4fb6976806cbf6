// The kinds of stock document that the program keeps.
#pragma once

#include "documents/windows/kind.h"

namespace warehouse {

/// In the order of the menu.
std::vector<Kind> allKinds(const Settings& settings);

} // namespace warehouse
