/*
 * Defines the list, the lines, the printed form and the picker of transfer-in notes. The first
 * three describe `cp_rkzr`; the picker offers open purchase-order lines, from which the lines of a
 * note are made.
 */
#include "transfer_in/sheets.h"

#include "core/line_record.h"
#include "data/format.h"
#include "documents/sheets/header_record.h"
#include "documents/sheets/order_lines.h"
#include "documents/sheets/print_layout.h"

namespace warehouse::transfer_in {
namespace {

SheetDefinition list(const Settings& settings)
{
    // A new note starts with the company title from the settings in `gstt`, and the clerk can
    // change it. The save later copies this header value to the lines.
    const HeaderRecord header("cp_rkzr", Partner::supplier());
    return header.sheet("d_cprkzr1",
                        Columns{header.auditedNumber("入库单号"),
                                header("gstt").initially(settings.companyTitle).enterable(10),
                                header("khcode").enterable(20), header("khmc")} +
                            header.shipment("入库日期", 30) + header.progress(80));
}

SheetDefinition lines()
{
    const LineRecord line("cp_rkzr");
    // Only the quantity, the payment tick and the price are made enterable here. Measures such as
    // `xh` and `jz` are added as plain columns, unlike on a return, where they can be typed in.
    return line.sheet(
        "d_cprkzr2",
        Columns{line("sbillno").headed("采购订单编号"), line("kh")} + line.product() +
            Columns{line("ddsl").shownAs(format::pieces)} +
            line.each({"mfypsl", "sfypsl", "zscsl"}) +
            Columns{line("qty").headed("入库数量").shownAs("###,###,###").enterable(10),
                    line("fk").headed("付款").ticked().initially(0).enterable(20)} +
            line.each({"xh", "jz", "mz", "tj", "xg", "bz"}) +
            line.pricing(line("dj").enterable(30)));
}

} // namespace

Sheets sheets(const Settings& settings)
{
    return {list(settings),
            lines(),
            arrivalList("d_cprk_printzr", "cp_rkzr", settings),
            {"w_cprk_xzzr", openPurchaseLines("compute_1")}};
}

} // namespace warehouse::transfer_in
