/*
 * Builds the sheets of an inspection note: the list of notes, the lines of a note, the printed
 * form and the picker of purchase lines. List and lines are both built on cp_rkdh, one through a
 * header record and the other through a line record. sheets() hands them over by position, so
 * their order must match the members of Sheets.
 */
#include "inspection/sheets.h"

#include "core/line_record.h"
#include "data/format.h"
#include "documents/sheets/header_record.h"
#include "documents/sheets/order_lines.h"
#include "documents/sheets/print_layout.h"

namespace warehouse::inspection {
namespace {

SheetDefinition list()
{
    const HeaderRecord header("cp_rkdh", Partner::supplier());
    return header.sheet("d_cprkdh1", Columns{header.auditedNumber("送样单号"),
                                             header("khcode").enterable(10), header("khmc")} +
                                         header.shipment("送样日期", 20) + header.progress(70));
}

SheetDefinition lines()
{
    // The numbers given to enterable rise in tens from pz (10) to dj (100), so a column put
    // between two others can take a number in between.
    const LineRecord line("cp_rkdh");
    return line.sheet(
        "d_cprkdh2",
        Columns{line("sbillno").headed("采购订单编号")} +
            line.each({"kh", "dph", "goodscode", "goodsname", "gg"}) +
            Columns{line("pz").enterable(10), line("cc").enterable(20), line("dw"),
                    line("ddsl").headed("采购数量").shownAs(format::pieces)} +
            line.each({"mfypsl", "sfypsl", "zscsl"}) +
            Columns{line("qty").headed("送检数量").shownAs("###,###,###").enterable(30),
                    line("xh").enterable(40), line("jz").enterable(50), line("mz").enterable(60),
                    line("tj").enterable(70), line("xg").enterable(80), line("bz").enterable(90)} +
            line.pricing(line("dj").enterable(100)));
}

ReportLayout printLayout(const Settings& settings)
{
    ReportLayout layout = arrivalList("d_cprk_printdh", "cp_rkdh", settings);
    // A reference into layout, so the two changes below reach what is returned. The arrival list
    // must contain this label, as the result of find is used unchecked.
    ReportObject& dateLabel = *layout.find("cp_rkdh_rkrq_t");
    dateLabel.content = "Shipping Date 日期：";
    dateLabel.place.setHeight(60);
    return layout;
}

PickerDefinition picker()
{
    PickerView view = openPurchaseLines("dhysl");
    view.copied << "gstt";
    return {"w_cprk_xzdh", view};
}

} // namespace

Sheets sheets(const Settings& settings)
{
    return {list(), lines(), printLayout(settings), picker()};
}

} // namespace warehouse::inspection
