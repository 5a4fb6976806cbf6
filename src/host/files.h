// Files that the program writes for the user.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace warehouse {

/// The path that the user chooses, or nothing. Whatever `proposal` holds, it is only a file's name
/// and never leads to another folder. With a `filter`, the path ends in the proposal's suffix.
std::optional<QString> askWhereToSave(QWidget* parent, const QString& title,
                                      const QString& proposal, const QString& filter = {});

} // namespace warehouse
