// The stored note behind a row of the list, and the checks that the row is not out of date.
#pragma once

#include "core/note.h"
#include "data/sheet.h"

namespace warehouse {

[[noreturn]] void failAsGone(const Note& note);

/// An empty sheet for the ids and order links of a note's lines, and for all that `header` lists.
Sheet linksAndHeader(const QString& table, const Row& header);

/// That sheet, filled. Fails if the note has been deleted, audited or closed since it was listed:
/// going on would undo what another user did.
Sheet readListedNote(Database& database, const Note& note, const Row& header);

/// Fails if the stamped `lines` would rewrite a header value that another user has changed since
/// it was listed, or would rewrite one and miss lines that another user has added.
void refuseStaleHeader(const Sheet& lines, const Row& header, const Sheet& stored);

} // namespace warehouse
