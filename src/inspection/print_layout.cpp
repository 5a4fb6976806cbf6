/*
 * Takes the arrival list's paper layout and changes only the wording and height of its date label,
 * leaving the rest as it comes.
 */
#include "inspection/print_layout.h"

#include "documents/print_layout.h"

namespace warehouse::inspection {

ReportLayout printLayout(const Settings& settings)
{
    ReportLayout layout = arrivalList("d_cprk_printdh", "cp_rkdh", settings);
    ReportObject& dateLabel = *layout.find("cp_rkdh_rkrq_t");
    dateLabel.content = "Shipping Date 日期：";
    dateLabel.place.setHeight(60);
    return layout;
}

} // namespace warehouse::inspection
