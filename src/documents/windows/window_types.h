// The windows that a kind gives the host to open by name.
#pragma once

#include "documents/windows/kind.h"

namespace warehouse {

/// Its document window, its picker and its satellites.
std::vector<WindowType> windowTypesOf(Host& host, const Kind& kind);

} // namespace warehouse
