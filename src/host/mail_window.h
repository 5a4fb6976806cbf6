// The window `w_emialfs`, which hands a message about a document to the user's mail program.
#pragma once

#include "core/host.h"
#include "platform/window_type.h"

namespace warehouse {

/// Its parameter is "<partner code>:<number>,<kind>".
WindowType mailWindow(Host& host);

} // namespace warehouse
