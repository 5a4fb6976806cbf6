/*
 * Defines what a dispatch note shows and what can be added to it: the list of notes and their
 * lines, both kept in cp_ck, the printed form and two pickers. One picker offers received lines,
 * the other sales-order lines that stock can supply. The list also carries a hidden flag, from
 * which saving and deleting tell the generated part of a number from the keyed part.
 */
#include "dispatch/sheets.h"

#include "core/line_record.h"
#include "core/note.h"
#include "data/format.h"
#include "documents/actions/rules.h"
#include "documents/sheets/header_record.h"
#include "documents/sheets/order_lines.h"
#include "documents/sheets/print_layout.h"
#include "documents/sheets/received_lines.h"

namespace warehouse::dispatch {
namespace {

SheetDefinition list(const Settings& settings)
{
    const HeaderRecord header("cp_ck", Partner::customer());
    return header.sheet(
        "d_dusv1", {header("lsh").headed("出库单号"), header("khcode").enterable(10),
                    header("khmc"), header("gstt").enterable(20).initially(settings.companyTitle),
                    header("rkrq").headed("出库日期").enterable(30), header("djr"),
                    header("zt").choosing(reconciliationStates()), header("a_b").hidden(),
                    selected(heldColumn, Type::number(),
                             Sql("CASE WHEN {} THEN 1 ELSE 0 END", isGeneratedDispatchLine()))
                        .initially(0) // a new note is keyed
                        .hidden()});
}

SheetDefinition lines()
{
    const LineRecord line("cp_ck");
    return line.sheet("d_dusv2", line.each({"sbillno", "kh"}) + line.product() + line.planned() +
                                     Columns{line("qty")
                                                 .headed("出库数量")
                                                 .masked("###,###,###")
                                                 .shownAs(format::pieces)
                                                 .enterable(10),
                                             line("xh").enterable(20), line("jz"), line("mz"),
                                             line("shgc").enterable(30), line("tj").enterable(40),
                                             line("xg").enterable(50), line("bz")});
}

/// The customer's received lines that have not been dispatched. A receipt's own line is not
/// offered to a note of its number: it would be taken for one that the receipt's "生成发货" made,
/// and its un-audit would delete it.
PickerView orderView()
{
    PickerView view = receivedLines("d_kh_order_goods_ck", "cp_ck", "sordercg.khbh",
                                    Sql("cp_rk.zt <> {}", state::cancelled));
    // A receipt line without a number is compared as the empty text. With plain SQL, NULL <> '123'
    // is not true, and the line would drop out of the offer.
    view.offeredUnder = [](const QString& number) {
        return Sql("COALESCE(cp_rk.lsh, '') <> {}", number);
    };
    return view;
}

Value dispatchable(const Row& row)
{
    // With 100 in compute_1 and 30 in stock, 30 is offered. Null counts as zero, so a missing
    // figure does not fail.
    return std::min(row["compute_1"].number(), row["v_dusvdph_kcsl"].number());
}

/// Every customer's untouched sales-order lines whose product model is in stock.
PickerView stockView()
{
    const OrderLines line("V_dusvdph");
    // The dispatched quantity can be a constant 0, since the filter below admits only lines with
    // nothing dispatched. The fixed lx matters to the stock: v_zrkc subtracts only dispatch lines
    // with this very text, so lines added under another one would leave kcsl as it was.
    const Columns stock{
        stored("v_dusvdph_kcsl", "v_zrkc.kcsl").headed("现有库存数量"),
        local("v_dd_cprk_sum_qty", Type::number(3), 0).headed("已出库数量"),
        notYetDispatched(),
        computed("compute_3", Type::number(3), dispatchable).headed("可出库数量"),
        fixedText("lx", "出库存"),
    };
    // A line of 100 with 1 already dispatched is not offered here. One whose dispatches were all
    // cancelled is, because sum_qty leaves cancelled lines out.
    const Sql untouchedAndInStock(
        "V_dusvdph.khbh IS NOT NULL AND COALESCE(V_dusvdph.sum_qty, 0) = 0"
        " AND v_zrkc.kcsl > 0");
    PickerView view = line.view("d_kh_order_goods_kcck",
                                Columns{tickColumn()} + line.leading("销售单号") +
                                    Columns{line("dhysl").headed("大货样数量")} +
                                    line.trailing("总销售数量") + stock,
                                untouchedAndInStock, "compute_3");
    // v_zrkc has one row for each model, so the join does not repeat order lines. Models that were
    // never transferred in drop out.
    view.sheet.from = Sql("V_dusvdph JOIN v_zrkc ON v_zrkc.goodscode = V_dusvdph.goodscode");
    view.searched.salesOrder = "V_dusvdph.sbillno";
    return view;
}

ReportLayout printLayout(const Settings& settings)
{
    return deliveryList("d_dusv_print", "cp_ck", settings);
}

} // namespace

Sheets sheets(const Settings& settings)
{
    return {list(settings),
            lines(),
            printLayout(settings),
            {"w_dusv_xz", orderView(), {{"库存", stockView()}}}};
}

} // namespace warehouse::dispatch
