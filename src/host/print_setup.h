// The print-options dialog `w_print_setup`.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace warehouse {

/// Waits for the user. Gives "mode&range&copies", or nothing when cancelled. The mode is 1 for all
/// pages or 3 for the current one; the range stays empty, as the print window reads none.
std::optional<QString> askForPrintOptions(QWidget* parent);

} // namespace warehouse
