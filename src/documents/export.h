#pragma once
#include "core/host.h"
#include "platform/report.h"
namespace warehouse { inline Worksheet worksheetOf(const Report&){return {};} }
