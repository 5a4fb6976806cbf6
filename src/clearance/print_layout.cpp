/*
 * Prints a clearance note as the shared delivery list over the table `cp_fp`.
 */
#include "clearance/print_layout.h"

#include "documents/print_layout.h"

namespace warehouse::clearance {

ReportLayout printLayout(const Settings& settings)
{
    return deliveryList("d_cpfp_print", "cp_fp", settings);
}

} // namespace warehouse::clearance
