/*
 * Stamps the audit columns on a note's lines, always through one shared assignment list, so an
 * audit and its withdrawal differ in the value of `shzt` and in whether `zt` moves along with it.
 */
#include "documents/actions/audit.h"

namespace warehouse {
namespace {

Sql signedAs(const Value& auditState, const Audit& audit)
{
    return Sql("shzt = {}, shr = {}, shsj = {}, shbz = {}", auditState, audit.shr, audit.shsj,
               audit.shbz);
}

} // namespace

void markAudited(Transaction& transaction, const Note& note, const Audit& audit)
{
    transaction.execute(note.update(signedAs(audit_state::audited, audit)));
}

void markWithdrawn(Transaction& transaction, const Note& note, const Audit& audit)
{
    transaction.execute(note.update(signedAs(audit_state::withdrawn, audit)));
}

void auditAndClose(Transaction& transaction, const Note& note, const Audit& audit)
{
    transaction.execute(
        note.update(Sql("zt = {}, {}", state::closed, signedAs(audit_state::audited, audit))));
}

void withdrawAndReopen(Transaction& transaction, const Note& note, const Audit& audit)
{
    // This must run before markWithdrawn: the condition still looks for the audited `shzt`, and
    // once that is overwritten no line would match and none would reopen. The withdrawal itself is
    // then written without this condition.
    transaction.execute(Sql("{} AND zt = {} AND shzt = {}",
                            note.update(Sql("zt = {}", state::open)), state::closed,
                            audit_state::audited));
    markWithdrawn(transaction, note, audit);
}

} // namespace warehouse
