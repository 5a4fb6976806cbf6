// What auditing and un-auditing write on the lines of a note.
#pragma once

#include "core/note.h"

namespace warehouse {

/// Who audits or un-audits, when, and with what remark.
struct Audit {
    QString shr;
    DateTime shsj;
    Value shbz;
};

using AuditRule = void (*)(Transaction& transaction, const Note& note, const Audit& audit);

/// These two leave the state alone.
void markAudited(Transaction& transaction, const Note& note, const Audit& audit);
void markWithdrawn(Transaction& transaction, const Note& note, const Audit& audit);

void auditAndClose(Transaction& transaction, const Note& note, const Audit& audit);
/// Reopens only what an audit closed; any other state stays.
void withdrawAndReopen(Transaction& transaction, const Note& note, const Audit& audit);

} // namespace warehouse
