/*
 * Defines the four sheets that the return window works with: the list of notes, the lines of a
 * note, the printed form and the picker. `sheets` puts them together in the order that `Sheets`
 * expects. The list and the lines both describe `cp_tk`, while the picker reads the dispatch table
 * `cp_ck`, because a return line starts from a dispatched one. The picker offers fields such as
 * `lsh`, `id` and `dj` that the line sheet has as well.
 */
#include "returns/sheets.h"

#include "core/line_record.h"
#include "core/note.h"
#include "data/format.h"
#include "documents/sheets/customer_lines.h"
#include "documents/sheets/header_record.h"
#include "documents/sheets/print_layout.h"

namespace warehouse::returns {
namespace {

/// Nothing audits a return, so nothing would store its audit remark.
SheetDefinition list()
{
    const HeaderRecord header("cp_tk", Partner::customer());
    // Columns appear in the order in which they are added up. The reconciliation state starts as
    // open and can be entered only where the row is not audited.
    return header.sheet("d_cptk1", Columns{header("lsh").headed("退库单号"),
                                           header("khcode").enterable(10), header("khmc")} +
                                       header.shipment("退库日期", 20) +
                                       Columns{header("zt")
                                                   .choosing(reconciliationStates())
                                                   .initially(state::open)
                                                   .enterable(70)
                                                   .onlyWhere(std::not_fn(isAudited))} +
                                       header.audit(0, audit_state::notAudited) +
                                       Columns{header("a_b").initially("A").enterable(90)});
}

Choices warehouses()
{
    // Each choice pairs a text with the value it stands for. Here both come from the same
    // constant, so the user reads exactly what is stored.
    return {{finishedGoodsWarehouse.text(), finishedGoodsWarehouse},
            {scrapWarehouse.text(), scrapWarehouse}};
}

/// What the picker and the save fill in. It stands at the far right, under the fields' own names.
/// The save takes the partner and the courier from the header, and the dispatch line that `ckid`
/// names is the one picked: those are shown only.
Columns bookkeeping(const LineRecord& line)
{
    return {line("sbillno_id").headed("Cp Tk Sbillno Id"),
            line("id").headed("Cp Tk Id"),
            line("zt").headed("Cp Tk Zt").initially(state::open),
            line("lsh").headed("Cp Tk Lsh"),
            line("djr").headed("Cp Tk Djr"),
            line("rkrq").headed("Cp Tk Rkrq").shownAs(format::dateAndTime),
            line("khcode").headed("Cp Tk Khcode"),
            line("kd").headed("Cp Tk Kd"),
            line("dh").headed("Cp Tk Dh"),
            line("lx").headed("Cp Tk Lx").enterable(140),
            line("khmc").headed("Cp Tk Khmc"),
            line("jdr").headed("Jdr"),
            line("ckid").headed("Ckid"),
            line("gstt").headed("Gstt").enterable(180)};
}

SheetDefinition lines()
{
    const LineRecord line("cp_tk");
    // These are the columns the clerk fills in, apart from the last one. The quantity starts at 0,
    // and its input mask groups the digits in threes.
    const Columns keyed{
        line("qty")
            .headed("退库数量")
            .masked("###,###,###")
            .shownAs(format::pieces)
            .initially(0)
            .enterable(10),
        line("xh").enterable(20),
        line("jz").enterable(30),
        line("mz").enterable(40),
        line("tj").enterable(50),
        line("xg").enterable(60),
        line("bz").enterable(70),
        line("cpzt").headed("仓库").choosing(warehouses()).enterable(80),
        line("shgc"), // the header's, stamped by the save
    };
    // The price is made enterable before it is handed to `pricing`, which places it among the
    // money columns. The bookkeeping columns are added last to keep them at the far right.
    return line.sheet("d_cptk2", line.each({"sbillno", "kh"}) + line.product() +
                                     Columns{line("ddsl").shownAs(format::pieces)} +
                                     line.each({"mfypsl", "sfypsl", "zscsl"}) + keyed +
                                     line.pricing(line("dj").enterable(100)) + bookkeeping(line));
}

ReportLayout printLayout(const Settings& settings)
{
    // The shared delivery list is taken as a base and only what differs is changed. The objects
    // are looked up by name and used at once, so each name below must exist in that list.
    ReportLayout layout = deliveryList("d_cptk_print", "cp_tk", settings);
    layout.sheet.sortedBy = {"id"};
    layout.find("t_2")->content = "（" + settings.englishTradeName + " Return List）";
    layout.find("cp_tk_rkrq_t")->content = "Shipping Date 退货日期：";
    layout.find("t_8")->content = "退货数量";

    for (const char* name : {"cp_tk_lsh_t", "cp_tk_lsh"})
        layout.find(name)->isVisible = true;
    // The Chinese headings stand over the English ones.
    for (ReportObject& object : layout.header.objects) {
        // The boxed headings form two rows, and this swaps them: a box at 372 goes to 484, and one
        // at 484 goes to 372. A box at any other height would land at 372 too. Each object's
        // height is read before it is moved, so one pass is enough.
        if (object.isBoxed)
            object.place.moveTop(object.place.y() == 372 ? 484 : 372);
    }
    return layout;
}

/// The customer's dispatch lines that are not cancelled, returned before or not.
PickerView dispatchedLines()
{
    // Only the state limits the offer, so a dispatch line stays available after a return has been
    // made from it, which allows goods to come back in several parts.
    const CustomerLines line("cp_ck");
    PickerView view = line.continuedView(
        "d_kh_order_goods_tk",
        line.leading("出库日期") + line.each({"kh", "dph"}) + line.product() + Columns{line("dw")} +
            line.planned() + Columns{line("qty").headed("已出库数量").shownAs("############")} +
            line.packing() +
            line.each(
                {"lsh", "id", "sbillno", "sbillno_id", "dj", "kd", "dh", "jdr", "bizong", "gstt"}) +
            Columns{fixedText("lx", "1")},
        Sql("cp_ck.zt <> {}", state::cancelled));
    // Sorting by number first keeps the lines of one dispatch note together, and the id orders
    // them within it.
    view.sheet.sortedBy = {"lsh", "id"};
    return view;
}

} // namespace

Sheets sheets(const Settings& settings)
{
    return {list(), lines(), printLayout(settings), {"w_cptk_xz", dispatchedLines()}};
}

} // namespace warehouse::returns
