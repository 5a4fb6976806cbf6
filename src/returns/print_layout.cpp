#include "returns/print_layout.h"

#include "documents/print_layout.h"

namespace warehouse::returns {

ReportLayout printLayout(const Settings& settings)
{
    ReportLayout layout = deliveryList("d_cptk_print", "cp_tk", settings);
    layout.sheet.sortedBy = {"id"};
    layout.find("t_2")->content = "（" + settings.englishTradeName + " Return List）";
    layout.find("cp_tk_rkrq_t")->content = "Shipping Date 退货日期：";
    layout.find("t_8")->content = "退货数量";

    // The number is shown, clear of the title.
    for (const char* name : {"cp_tk_lsh_t", "cp_tk_lsh"}) {
        layout.find(name)->isVisible = true;
        layout.find(name)->place.translate(891, 116);
    }
    // The Chinese headings stand over the English ones.
    for (ReportObject& object : layout.header.objects) {
        if (object.isBoxed)
            object.place.moveTop(object.place.y() == 372 ? 484 : 372);
    }
    return layout;
}

} // namespace warehouse::returns
