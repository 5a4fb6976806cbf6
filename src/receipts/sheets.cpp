/*
 * Describes how receipts appear: the list of notes, the lines of one note and the printed form,
 * all based on `cp_rk`. `sheets` bundles them with the sheet from which purchase lines are picked.
 */
#include "receipts/sheets.h"

#include "core/line_record.h"
#include "documents/sheets/header_record.h"
#include "documents/sheets/order_lines.h"
#include "documents/sheets/print_layout.h"

namespace warehouse::receipts {
namespace {

SheetDefinition list()
{
    // The completion state can be changed only in rows that are audited.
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
    // Here `sbillno` is the purchase order and `kh` the sales order, whereas a dispatch line takes
    // its `sbillno` from `kh`.
    const LineRecord line("cp_rk");
    return line.sheet(
        "d_cprk2",
        Columns{line("sbillno").headed("采购订单编号"), line("kh").headed("销售订单编号")} +
            line.product() + Columns{line("ddsl").shownAs("###,###,###,###,###,##0.000")} +
            line.each({"mfypsl", "sfypsl", "zscsl"}) +
            Columns{line("qty").headed("入库数量").shownAs("###,###,###.000").enterable(10)} +
            line.each({"xh", "jz", "mz", "tj", "xg"}));
}

ReportLayout printLayout()
{
    const auto label = [](const QString& name, const QString& text, const QRect& place) {
        return printedText(name, text, place).sized(12).rightAligned().boxed();
    };
    const auto field = [](const QString& name, const QRect& place) {
        return noteField("cp_rk", name, place).sized(12).boxed();
    };
    // Places are x, y, width and height. Neighbouring boxes are 5 units apart: the first label
    // ends at 27 + 1001 = 1028 and its field starts at 1033. Rows are 4 apart: 140 + 128 = 268,
    // and the next starts at 272. That one ends at 400, hence the goods at 404. Whoever moves or
    // widens a box has to shift those after it.
    ReportLayout layout = goodsList(
        "d_cprk_print", "cp_rk",
        {
            // Centred on the page, with room on its right for the number.
            field("gstt", {980, 8, 2900, 128}).sized(18).centred(),
            printedText("cp_rk_lsh_t", "单号：", {3890, 32, 315, 72})
                .sized(12)
                .regular()
                .rightAligned()
                .hidden(),
            noteField("cp_rk", "lsh", {4215, 32, 457, 72}).sized(12).regular().hidden(),
            label("cp_rk_rkrq_t", "Shipping Date 发货日期：", {27, 140, 1001, 128}),
            field("rkrq", {1033, 140, 1993, 128}),
            label("t_2", "收货工厂：", {3031, 140, 530, 128}),
            field("shgc", {3566, 140, 1294, 128}),
            label("t_18", "快递公司：", {27, 272, 443, 128}),
            field("kd", {475, 272, 837, 128}),
            label("customer_customername_t", "快递单号：", {1317, 272, 512, 128}),
            field("dh", {1833, 272, 1193, 128}),
            label("t_17", "开单人：", {3031, 272, 530, 128}),
            field("empname", {3566, 272, 1294, 128}),
        },
        {.top = 404, .headingHeight = 132, .lineHeight = 100, .quantityFormat = "###########0.00"});
    // The title refers to a column that the loop below adds to the sheet, together with two others
    // shown in the boxes above.
    layout.title = "cp_rk_gstt";
    for (const QString name : {"gstt", "shgc", "kd"})
        layout.sheet.columns.push_back(stored("cp_rk_" + name, "cp_rk." + name));
    return layout;
}

} // namespace

Sheets sheets(const Settings& /*settings*/)
{
    return {list(), lines(), printLayout(), {"w_cprk_xz", openPurchaseLines("compute_1")}};
}

} // namespace warehouse::receipts
