// Values as the user reads them and as the user types them.
#pragma once

#include "data/value.h"

namespace warehouse {

/// The patterns for date-times. A number's pattern is a picture such as "###,###,##0.00": a comma
/// groups the thousands, and the digits after the point are its places.
namespace format {
inline const QString date = "yyyy-mm-dd";
inline const QString dateAndTime = "[shortdate] [time]";
inline const QString general = "[general]"; ///< the value as it is; so does an empty pattern
inline const QString pieces = "###,###,###,###,###,###";
} // namespace format

QString formatted(const Value& value, const QString& pattern);

/// The value that typed text stands for in a column of `type` with the edit mask `mask`, if it has
/// one. Surplus places are rounded; a number or date left empty is null. Throws Failure, saying
/// why, for text that is no number, no date, or more than the column holds.
Value entered(const QString& typed, Type type, const QString& mask = {});

} // namespace warehouse
