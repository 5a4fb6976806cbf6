// The stored note behind a row of the list, and the check that it is still what the window read.
#pragma once

#include "core/note.h"
#include "data/sheet.h"

namespace warehouse {

/// An empty sheet for the ids and order links of a note's lines, and for all that `header` lists.
Sheet linksAndHeader(const QString& table, const Row& header);

/// That sheet, filled.
Sheet readStoredNote(Database& database, const Note& note, const Row& header);

/// The ids of those of `lines` that the list row `header` stands for, both as they were read: lines
/// struck since count, lines added since do not.
Values linesStoodFor(const Row& header, const Sheet& lines);
/// Whether the list row `header` stands for one of `lines`, both as they were read.
bool standsForOneOf(const Row& header, const Sheet& lines);

/// Every action on a stored note begins here: it fails unless the note is still what the window
/// read, `lines` being stored as they were read and the list row `header` standing for one of
/// them. Otherwise going on would undo or miss what another user did, or hit another note that now
/// has the number.
void refuseUnlessAsRead(Database& database, const Row& header, const Sheet& lines);

} // namespace warehouse
