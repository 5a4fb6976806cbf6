// What a kind of document does to the database. No widgets, no messages.
#pragma once

#include "core/note.h"
#include "core/operation_log.h"
#include "core/partner.h"
#include "core/user.h"
#include "data/sheet.h"

namespace warehouse {

/// The list's column that is 1 on the rows of lines held elsewhere (see Rules::heldElsewhere).
inline const QString heldColumn = "held";

/// What keeps a note from being deleted.
struct DeleteGuard {
    /// Selects the rows of other tables that stand on the note.
    Sql (*dependants)(const Note& note);
    QString refusal;
};

/// What a delete finds out of step before it takes the write lock, by searching whole tables; under
/// the lock it looks at these again, and at its own note's.
struct Strays {
    Values salesLines; ///< whose copy lines differ
    Values subDetails; ///< whose line is gone
};

/// Only `table`, `partner` and `visibleTo` must be given.
struct Rules {
    /// Runs in the action's transaction, once the lines are written or gone. `before` holds `id`,
    /// `sbillno` and `sbillno_id` of the lines that were stored when the action began.
    using FollowUp = void (*)(Transaction& transaction, const Note& note, const Sheet& before);

    QString table;
    Partner partner;
    /// One number can hold the lines of several partners, and each partner's are a note of their
    /// own.
    bool splitsByPartner = false;
    /// Where some lines keep the number of a note of another table: the condition that a line is
    /// one of them. The list then tells them from the rest of their number by its column
    /// `heldColumn`, and each of the two is a note of its own.
    Sql (*heldElsewhere)() = nullptr;

    /// The lines that a user may see listed.
    Sql (*visibleTo)(const User& user) = nullptr;
    /// Tidies the table when the window opens, after its legacy nulls are cleared.
    void (*atOpening)(Transaction& transaction, const QString& table) = nullptr;

    /// What outlasts a deleted note under its number, which is then not drawn again.
    FiledUnder filedUnder = nullptr;

    bool keepsZeroLines = false;
    /// Writes into the lines what a save stores beyond number, date, state, partner and registrar.
    void (*stamp)(Sheet& lines, const Row& header, const User& user) = nullptr;
    FollowUp afterSave = nullptr;
    std::optional<LogWording> saveLog;

    std::optional<DeleteGuard> deleteGuard;
    Strays (*findStrays)(Database& database) = nullptr;
    void (*afterDelete)(Transaction& transaction, const Note& note, const Sheet& before,
                        const Strays& strays) = nullptr;
    std::optional<LogWording> deleteLog;
};

} // namespace warehouse
