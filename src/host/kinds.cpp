/*
 * Builds the list of document kinds afresh on each call, giving the same settings to every one; a
 * new kind has to be entered here, at the place that it should have in the menu.
 */
#include "host/kinds.h"

#include "clearance/window.h"
#include "customer_compensation/window.h"
#include "dispatch/window.h"
#include "inspection/window.h"
#include "receipts/window.h"
#include "returns/window.h"
#include "supplier_compensation/window.h"
#include "transfer_in/window.h"

namespace warehouse {

std::vector<Kind> allKinds(const Settings& settings)
{
    return {
        receipts::kind(settings),
        dispatch::kind(settings),
        returns::kind(settings),
        inspection::kind(settings),
        transfer_in::kind(settings),
        supplier_compensation::kind(settings),
        customer_compensation::kind(settings),
        clearance::kind(settings),
    };
}

} // namespace warehouse
