// The window that keeps the size-and-brand breakdown of one saved line.
#pragma once

#include "core/host.h"
#include "platform/window_type.h"

namespace warehouse {

/// `w_<table>`, over `rkmx` or `ckmx`. It is opened with the line's `id`.
WindowType subDetailWindow(Host& host, const QString& table, const QString& title);

} // namespace warehouse
