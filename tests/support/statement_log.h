// Collects what the program sends during the tests, for tests/tsql to parse afterwards.
#pragma once

#include "data/database.h"

namespace warehouse::test {

/// Notes each different statement that `database` sends, until it is given another observer.
void logStatementsOf(Database& database);

} // namespace warehouse::test
