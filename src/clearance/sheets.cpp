/*
 * Describes the sheets of a clearance note: the list of notes and the lines of one, both on
 * `cp_fp`, the printed list, and the picker, which offers return lines from `cp_tk`. What a picked
 * line hands to the new clearance line is set out in carried().
 */
#include "clearance/sheets.h"

#include "core/drop_downs.h"
#include "core/line_record.h"
#include "core/note.h"
#include "data/format.h"
#include "documents/sheets/customer_lines.h"
#include "documents/sheets/header_record.h"
#include "documents/sheets/print_layout.h"

namespace warehouse::clearance {
namespace {

SheetDefinition list(const Settings& settings)
{
    // Calling the record with a column name gives that column, which the chained calls then adjust
    // for this sheet. The reconciliation state can be chosen only on audited notes.
    const HeaderRecord header("cp_fp", Partner::customer());
    const Columns columns{
        header.auditedNumber("清除单号"),
        header("khcode").enterable(10),
        header("khmc"),
        header("gstt").headed("公司台头").initially(settings.companyTitle),
        header("rkrq").headed("清库日期").enterable(20),
        header("djr"),
        header("zt").choosing(reconciliationStates()).onlyWhere(isAudited),
        header("shzt"),
        header("shr").choosing(drop_downs::d_emloyee),
        header("shsj").headed("审核时间"),
        header("shbz").enterable(30),
        header("a_b").hidden(),
    };
    return header.sheet("d_cpfp1", columns);
}

// Overwrites the format of every column it is given, so pass it quantities only. It works on a
// copy and leaves the caller's columns alone.
Columns asPieces(Columns quantities)
{
    for (Column& quantity : quantities)
        quantity.format = format::pieces;
    return quantities;
}

SheetDefinition lines()
{
    const LineRecord line("cp_fp");
    const Column cleared = line("qty").headed("清除数量").masked("###,###,###").enterable(10);
    // Planned and cleared quantities go through asPieces() together and so get the same format;
    // the columns added outside that call keep their own.
    return line.sheet("d_cpfp2", line.each({"sbillno", "kh"}) + line.product() +
                                     asPieces(line.planned() + Columns{cleared}) +
                                     Columns{line("xh").enterable(20), line("jz"), line("mz"),
                                             line("shgc").enterable(30), line("tj").enterable(40),
                                             line("xg").enterable(50), line("bz")});
}

/// What the new line takes along. The clerk may overwrite most of it before confirming.
Columns carried(const CustomerLines& line)
{
    // `sbillno` and `sbillno_id` tie the new line to its sales order and order line: the rules for
    // deleting match them against `sorder.lsh` and `sorderdetail.id`. `khcode` holds a supplier's
    // code here, and its drop-down shows the name.
    return {line("sbillno").headed("Cp Ck Sbillno").enterable(20),
            line("dj").headed("Cp Ck Dj").enterable(30),
            line("sbillno_id").headed("Cp Ck Sbillno Id").enterable(40),
            line("khcode").headed("加工商").choosing(drop_downs::supplierNames),
            line("id").headed("V Dusvdph Id"),
            stored("cp_tk_dw", "cp_tk.dw").headed("V Dusvdph Dw"),
            fixedText("lx", "1").headed("Lx"),
            line("kd").headed("Cp Rk Kd").enterable(50),
            line("dh").headed("Cp Rk Dh").enterable(60),
            line("jdr").headed("Cp Rk Jdr").enterable(70),
            line("bizong").headed("Bizong").enterable(80),
            line("gstt").headed("Gstt").enterable(90)};
}

/// The customer's return lines in the scrap warehouse that are not cancelled, cleared before or
/// not.
PickerView scrappedLines()
{
    // The view is built on the return lines, not on `cp_fp`. In SQL a comparison with NULL is not
    // true, so a return line without a `zt` or a `cpzt` is not offered.
    const CustomerLines line("cp_tk");
    return line.continuedView(
        "d_kh_order_goods_fp",
        line.leading("退库日期") + line.each({"kh", "dph"}) + line.product() +
            asPieces(line.planned() + Columns{line("qty").headed("已退库数量")}) + line.packing() +
            carried(line),
        Sql("cp_tk.zt <> {} AND cp_tk.cpzt = {}", state::cancelled, scrapWarehouse));
}

} // namespace

Sheets sheets(const Settings& settings)
{
    // The order matters: the list and the lines have the same type, so the compiler would not
    // notice if they were swapped. printLayout() passes the same names for the printed list;
    // change both together.
    return {list(settings),
            lines(),
            deliveryList("d_cpfp_print", "cp_fp", settings),
            {"w_cpfp_xz", scrappedLines()}};
}

} // namespace warehouse::clearance
