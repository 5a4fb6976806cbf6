// Who sees an inspection note, and what its save stores. It moves no order and no stock.
#pragma once

#include "documents/actions/rules.h"

namespace warehouse::inspection {

inline const LogWording logWording{"大货样检查单"};
/// What the attachments call an inspection note in `kind`, and the picture tables in `lb`.
inline const QString attachmentTag = "dhyfj";
inline const QString pictureKind = "1";

Rules rules();

} // namespace warehouse::inspection
