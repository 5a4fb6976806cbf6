/*
 * Fills in the shared compensation rules for cp_ckpk; the visibility condition is built afresh for
 * whichever user is passed in.
 */
#include "customer_compensation/rules.h"

#include "documents/sheets/compensation.h"

namespace warehouse::customer_compensation {

Rules rules()
{
    return compensationRules(
        {.table = "cp_ckpk",
         .partner = Partner::customer(),
         .visibleTo = [](const User& user) { return forOwnCustomersInRegion("cp_ckpk", user); }},
        noteName);
}

} // namespace warehouse::customer_compensation
