// The print-preview window, `w_mainprint`, which every kind of note is printed from.
#pragma once

#include "core/host.h"
#include "platform/report.h"

class QWidget;

namespace warehouse {

/// Opens the window over `parent` with a copy of `report`, and returns at once. The copy, with all
/// that the user adjusts in it, goes when the window closes.
void openPrintWindow(Host& host, const Report& report, QWidget* parent);

} // namespace warehouse
