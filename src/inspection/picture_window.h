// The window that lists a note's pictures of one subject and shows the one that is clicked.
#pragma once

#include "core/host.h"
#include "inspection/pictures.h"
#include "platform/window_type.h"

namespace warehouse::inspection {

/// It is opened with "number,kind code".
WindowType pictureWindow(Host& host, const PictureList& list);

} // namespace warehouse::inspection
