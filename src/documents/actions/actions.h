// Saving and deleting a note, and the frame of every other action on one.
//
// Each is one transaction: it happens whole and is then logged, or it throws Failure and has
// changed nothing.
#pragma once

#include "documents/actions/rules.h"

namespace warehouse {

/// The clean-ups when a window opens. Unlike the others, this fails quietly.
void tidyTable(Database& database, const Rules& rules);
/// The date that the list's range ends on at first; null for today.
Value proposedLastDate(Database& database, const Rules& rules);

/// The stored note that a row of the list stands for.
Note noteOf(const Rules& rules, const Row& header);

/// Whether a save would drop this line.
bool isDroppedBySave(const Rules& rules, const Row& line);

struct SavedNote {
    Note note;
    Sheet lines;         ///< as they are now stored
    bool isHeld = false; ///< whether `note` is the part of its number held elsewhere
    /// The line that the saved row shows: the first that it stood for, or else one added under it.
    Value shownLine;
    /// The list's rows of the number, as a query under the list's filter shows them, and the row
    /// of `shownLine` all the same: also those of the number's other part, where the kind has one.
    Sheet listed;
};

/// Stores `lines` under the values of `header`. A header without a number makes a new note. Where
/// every stored line went to the number's other part, that part is the note saved.
/// Every action on a stored note fails unless the note is still as the window read it: see
/// refuseUnlessAsRead.
SavedNote saveNote(Host& host, const Rules& rules, const Row& header, Sheet lines,
                   const Sql& listFilter = {});

/// For Rules::stamp: the header's courier, waybill, sender and receiving factory.
void stampCourier(Sheet& lines, const Row& header);

/// Removes the stored lines, or gives false if the kind's guard forbids it.
[[nodiscard]] bool deleteNote(Host& host, const Rules& rules, const Row& header,
                              const Sheet& lines);

/// Does `work` on the note of the list row `header`, whose `lines` the window read, and logs it as
/// `action`.
void actOnNote(Host& host, const Row& header, const Sheet& lines, const LogWording& wording,
               const QString& action, const std::function<void(Transaction&)>& work);

} // namespace warehouse
