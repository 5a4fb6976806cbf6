/*
 * Passes its own sheet name, its table and a title starting with `gsmc` to `compensationList`.
 */
#include "supplier_compensation/print_layout.h"

#include "documents/print_layout.h"

namespace warehouse::supplier_compensation {

ReportLayout printLayout(const Settings& settings)
{
    return compensationList("d_cppk_print", "cp_pk", settings.gsmc + "供应商赔款单");
}

} // namespace warehouse::supplier_compensation
