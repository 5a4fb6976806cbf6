// What dispatch notes do to the sales orders that they deliver.
#pragma once

#include "documents/actions/rules.h"

namespace warehouse::dispatch {

Rules rules();

/// The customers that a user may make a note for. The all-customers right does not widen them.
Sql customersOf(const User& user);

} // namespace warehouse::dispatch
