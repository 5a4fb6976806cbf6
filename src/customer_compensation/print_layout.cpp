/*
 * Delegates the paper layout to compensationList over cp_ckpk, with settings.gsmc put before the
 * title.
 */
#include "customer_compensation/print_layout.h"

#include "documents/print_layout.h"

namespace warehouse::customer_compensation {

ReportLayout printLayout(const Settings& settings)
{
    return compensationList("d_cppkkh_print", "cp_ckpk", settings.gsmc + "客户赔款单");
}

} // namespace warehouse::customer_compensation
