/*
 * Names the sheet and table for which the shared `arrivalList` builds the printed form.
 */
#include "transfer_in/print_layout.h"

#include "documents/print_layout.h"

namespace warehouse::transfer_in {

ReportLayout printLayout(const Settings& settings)
{
    return arrivalList("d_cprk_printzr", "cp_rkzr", settings);
}

} // namespace warehouse::transfer_in
