// The window `w_sorder_file`, which lists, adds, saves out and removes a document's attachments.
#pragma once

#include "core/host.h"
#include "platform/window_type.h"

namespace warehouse {

/// Its parameter is "edit,<tag of the kind>,<number>"; any other first word allows no change.
WindowType attachmentWindow(Host& host);

} // namespace warehouse
