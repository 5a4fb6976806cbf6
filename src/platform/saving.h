// Writing a file for the user: all of it, or nothing in place of the earlier one.
#pragma once

#include <QByteArray>
#include <QString>

namespace warehouse {

/// Writes all of `content` and brings it to the disk, or throws Failure and leaves an earlier file
/// as it was.
void writeFile(const QString& path, const QByteArray& content);

} // namespace warehouse
