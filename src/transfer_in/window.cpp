/*
 * Describes the transfer-in window and decides when its notes can be changed. After loading,
 * `lockByStateAndAudit` allows or forbids changes to the note as a whole, and `isLineLocked` adds
 * a check for single lines. The audit buttons use the same log wording as the rules.
 */
#include "transfer_in/window.h"

#include "documents/sheets/header_record.h"
#include "documents/windows/document_window.h"
#include "transfer_in/rules.h"
#include "transfer_in/sheets.h"

namespace warehouse::transfer_in {
namespace {

/// A note without any audit state is locked too.
void lockByStateAndAudit(DocumentWindow& window, const Row& header)
{
    // An unaudited note and one whose audit was withdrawn count alike. A null state equals neither
    // value, so the result is false.
    const bool awaitsAudit =
        header["shzt"] == audit_state::notAudited || header["shzt"] == audit_state::withdrawn;
    // Both conditions must hold: an open note with a withdrawn audit can be changed, but an open
    // audited one or a closed unaudited one cannot.
    window.allowChanges(header["zt"] == state::open && awaitsAudit);
}

// The user plays no part here, so an administrator finds these lines locked as well.
bool isLineLocked(const DocumentWindow& window, const Row& line)
{
    return isAudited(line) || isClosedOrCancelledLine(window, line);
}

} // namespace

Kind kind(const Settings& settings)
{
    return {
        .name = "w_cprkzr",
        .title = "成品入库管理",
        .frame = "库存转入",
        .menuEntry = "库存转入", // the receipt window has the same title
        .designSize = {3493, 2664},
        .rules = rules(),
        .sheets = sheets(settings),
        .filters = {{numberFilter("入库单号：")}, "入库日期："},
        .buttons = {{buttons::newOrCancel(), buttons::save(), buttons::print(),
                     buttons::exportSheet("cb_13")},
                    {buttons::audit("cb_11", logWording, auditAndClose),
                     buttons::unaudit("cb_12", logWording, withdrawAndReopen),
                     buttons::remove().disabledAtFirst(), buttons::exit()}},
        .locks = {.afterLoading = lockByStateAndAudit, .isLineLocked = isLineLocked},
    };
}

} // namespace warehouse::transfer_in
