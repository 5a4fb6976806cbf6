// What receipts do to the orders behind them, and how they become dispatch lines.
#pragma once

#include "documents/actions/audit.h"
#include "documents/actions/rules.h"

namespace warehouse::receipts {

inline const LogWording logWording{"入库单"};

Rules rules();

/// The lines whose audit state the text of the audit filter asks for.
Sql inAuditState(const QString& text);
/// The first customer order number on the note; empty if it has none.
QString firstOrderNumber(Database& database, const Note& note);

/// Opens the receipt again, takes back the dispatch lines generated from it and reopens its sales.
void unaudit(Transaction& transaction, const Note& note, const Audit& audit);

/// Whether some line brings more than 5 % above its total production quantity.
bool hasOverdelivery(Database& database, const Note& note);

enum class Dispatched { All, WithinTolerance };
/// Copies the lines that have not been dispatched yet into `cp_ck`, and completes the orders.
void generateDispatch(Transaction& transaction, const Note& note, Dispatched which);

} // namespace warehouse::receipts
