#include "receipts/sheets.h"

#include "core/line_record.h"
#include "documents/header_record.h"
#include "documents/purchase_lines.h"
#include "receipts/print_layout.h"

namespace warehouse::receipts {
namespace {

SheetDefinition list()
{
    const HeaderRecord header("cp_rk", Partner::supplier());
    return header.sheet(
        "d_cprk1",
        Columns{header.auditedNumber("入库单号"), header("gstt"),
                header("gsjhr").headed("采购制单人"), header("khcode").enterable(10),
                header("khmc")} +
            header.shipment("入库日期", 20) +
            Columns{header("zt").choosing(completionStates()).enterable(70).onlyWhere(isAudited)} +
            header.audit(80) + Columns{header("a_b").hidden()});
}

SheetDefinition lines()
{
    const LineRecord line("cp_rk");
    return line.sheet(
        "d_cprk2",
        Columns{line("sbillno").headed("采购订单编号"), line("kh").headed("销售订单编号")} +
            line.product() + Columns{line("ddsl").shownAs("###,###,###,###,###,##0.000")} +
            line.each({"mfypsl", "sfypsl", "zscsl"}) +
            Columns{line("qty").headed("入库数量").shownAs("###,###,###.000").enterable(10)} +
            line.each({"xh", "jz", "mz", "tj", "xg"}));
}

} // namespace

Sheets sheets(const Settings& settings)
{
    return {list(), lines(), printLayout(settings), {"w_cprk_xz", openPurchaseLines("compute_1")}};
}

} // namespace warehouse::receipts
