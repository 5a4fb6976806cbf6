// Works the dialogs that a handler waits for.
#pragma once

#include <QDialog>

#include <functional>

namespace warehouse::test {

/// Has `fillIn` work the next dialog that opens, and confirms it unless `fillIn` has closed it.
void inNextDialog(const std::function<void(QDialog&)>& fillIn);
/// Keys `path` into the next file dialog, and confirms it.
void chooseNextFile(const QString& path);

} // namespace warehouse::test
