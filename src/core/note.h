// A stored stock document, its states, and the number that it is given.
#pragma once

#include "data/database.h"

#include <functional>

namespace warehouse {

/// The values of `zt`.
namespace state {
inline const Value open = "0";
inline const Value closed = "1"; ///< completed or reconciled
inline const Value cancelled = "2";
inline const Value partlyReconciled = "3";
} // namespace state

/// The values of `shzt`.
namespace audit_state {
inline const Value notAudited = 0;
inline const Value audited = 1;
inline const Value withdrawn = 2; ///< un-audited again
} // namespace audit_state

/// The lines of `table` that share the number `lsh`.
struct Note {
    QString table;
    QString lsh;
    /// Narrows the note to one partner's lines, where a number can hold those of several.
    std::optional<QString> khcode;
    /// Narrows it further, where some lines keep the number of a note of another table.
    Sql part;

    /// The condition that picks its lines.
    Sql lines() const;
    /// Selects one column of its lines, for use after IN.
    Sql select(const QString& column) const;
    /// Updates all of its lines.
    Sql update(const Sql& assignments) const;
};

/// Selects what else is filed under a number, such as a deleted note's attachments.
using FiledUnder = std::function<Sql(const QString& number)>;

/// The next number of `day` in `table`: "yymmdd" and a counter of four digits, under which nothing
/// is `filed`. It stays free until the transaction ends. Throws Failure when the day has none left.
QString drawNumber(Transaction& transaction, const QString& table, QDate day,
                   const FiledUnder& filed = {});

/// Selects the receipts that hold the number `lsh`. "生成发货" gives the dispatch lines that it
/// makes the number of their receipt, so a keyed dispatch note never draws one.
Sql receiptsNumbered(const Sql& lsh);
/// Of a line of `cp_ck`: "生成发货" made it from a line of the receipt with its number, whose `id`
/// it keeps in `rkid`. Its time may have changed since, and a keyed line has another number.
Sql isGeneratedDispatchLine();

} // namespace warehouse
