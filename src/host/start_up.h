// What must be in order before a window opens. Each Failure names the file or database at fault.
#pragma once

#include "core/settings.h"
#include "data/database.h"
#include "host/options.h"

namespace warehouse {

/// Those of the named settings file, or of the user's own if there is one, under the options.
Settings settingsFor(const Options& options);

/// Opens a database that is ours, and changes nothing in it.
std::unique_ptr<Database> openDatabase(const QString& location, const QString& user = {});
/// Fails unless `database` can be written to, and changes nothing in it but the journal mode that
/// another program may have left a file in. So it comes after every other check of a start.
void refuseUnwritable(Database& database, const QString& location);

/// Sets up the tables and views, in a new file or in an empty database.
void createSchema(const QString& location, const QString& user = {});

} // namespace warehouse
