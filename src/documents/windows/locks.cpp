/*
 * Rules that a kind can use as its locks: lockByState() and unlock() switch the whole note through
 * allowChanges(), the other two judge a single line.
 */
#include "documents/windows/locks.h"

#include "documents/windows/document_window.h"

namespace warehouse {

void lockByState(DocumentWindow& window, const Row& header)
{
    window.allowChanges(header["zt"] == state::open);
}

void unlock(DocumentWindow& window, const Row& /*header*/)
{
    // A view-only window still keeps its lines read-only, as allowChanges() tests for that itself.
    window.allowChanges(true);
}

bool isClosedLine(const DocumentWindow& window, const Row& line)
{
    return window.isViewOnly() || line["zt"] == state::closed;
}

bool isClosedOrCancelledLine(const DocumentWindow& window, const Row& line)
{
    return isClosedLine(window, line) || line["zt"] == state::cancelled;
}

} // namespace warehouse
