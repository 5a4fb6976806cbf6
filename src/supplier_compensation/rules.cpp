#include "supplier_compensation/rules.h"

#include "documents/sheets/compensation.h"

namespace warehouse::supplier_compensation {
namespace {

/// A claim belongs to the salesperson of the customer for whom the goods were bought. The picker
/// gives a line the purchase order's sales-order number `sh`; older lines may hold the order's own.
Sql visibleTo(const User& user)
{
    const Sql ofOwnPurchase("EXISTS (SELECT 1 FROM sordercg"
                            " WHERE (sordercg.sh = cp_pk.sbillno OR sordercg.lsh = cp_pk.sbillno)"
                            " AND {})",
                            isOwnCustomer("sordercg.khbh", user, user.seesAllCustomers()));
    return allOf({ofOwnPurchase, registeredInRegion("cp_pk", user)});
}

} // namespace

Rules rules()
{
    return compensationRules(
        {.table = "cp_pk", .partner = Partner::supplier(), .visibleTo = visibleTo}, noteName);
}

} // namespace warehouse::supplier_compensation
