/*
 * Builds the printed dispatch note from the shared delivery list over cp_ck.
 */
#include "dispatch/print_layout.h"

#include "documents/print_layout.h"

namespace warehouse::dispatch {

ReportLayout printLayout(const Settings& settings)
{
    return deliveryList("d_dusv_print", "cp_ck", settings);
}

} // namespace warehouse::dispatch
