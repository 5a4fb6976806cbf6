// Rules that several kinds of customer document share.
#pragma once

#include "documents/actions/rules.h"

namespace warehouse {

/// For PartnerChoice::offeredTo: the user's own customers, or all with the all-customers right.
/// Being the administrator does not widen them.
Sql customersByRight(const User& user);

/// For Rules::afterSave: completes the note's sales orders and lines that are in production.
void completeSalesInProduction(Transaction& transaction, const Note& note, const Sheet& before);

/// Select a dispatch line that refers to `sorder.lsh`, directly or through one of its lines, or to
/// `sorderdetail.id`: what keeps a sale completed. Lines generated from a receipt name their order
/// only through its line.
Sql dispatchesOfOrder();
Sql dispatchesOfLine();

/// For a DeleteGuard: the invoice requests `kpsq`, which name a line of the note in `sbillno_id`.
Sql invoiceRequestsOn(const Note& note);

} // namespace warehouse
