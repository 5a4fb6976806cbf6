// When the lines of a note may be changed.
#pragma once

#include "data/sheet.h"

namespace warehouse {

class DocumentWindow;

/// Only an open note can be changed or deleted.
void lockByState(DocumentWindow& window, const Row& header);

/// Lifts what the last save locked: the lines alone decide which of them may change.
void unlock(DocumentWindow& window, const Row& header);

/// The line is in state "1", or the window is view-only.
bool isClosedLine(const DocumentWindow& window, const Row& line);
/// The same, or the line is cancelled.
bool isClosedOrCancelledLine(const DocumentWindow& window, const Row& line);

struct Locks {
    /// Switch the line grid and the buttons for the note just loaded or saved. Either may be null.
    void (*afterLoading)(DocumentWindow& window, const Row& header) = lockByState;
    void (*afterSaving)(DocumentWindow& window, const Row& header) = lockByState;
    /// A click on a locked line only highlights it: its "×" does nothing.
    bool (*isLineLocked)(const DocumentWindow& window, const Row& line) = isClosedLine;
};

} // namespace warehouse
