#pragma once
#include "core/host.h"
#include "platform/report.h"
class QWidget;
namespace warehouse { inline void openPrintWindow(Host&, const Report&, QWidget*){} }
