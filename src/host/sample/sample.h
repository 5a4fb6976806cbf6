// The sample database, with which a newcomer can try the program.
#pragma once

#include "data/database.h"

namespace warehouse {

/// In the user's data folder.
QString samplePath();

/// Puts a whole sample database at `path`, unless a file is there by then. `approve` sees a draft
/// first; if it throws, nothing is left behind.
void makeSample(const QString& path, const std::function<void(Database& draft)>& approve);

/// Adds the sample's rows to empty tables, dated so that the date ranges which the windows propose
/// at the moment `now` show them all.
void fillWithSample(Transaction& transaction, const DateTime& now);

} // namespace warehouse
