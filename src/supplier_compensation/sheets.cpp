/*
 * Builds the sheets of supplier claims, mostly from the layouts shared by compensation notes. The
 * list, the lines and the form all describe `cp_pk`, whereas the picker offers receipt lines from
 * `cp_rk`.
 */
#include "supplier_compensation/sheets.h"

#include "data/format.h"
#include "documents/sheets/compensation.h"
#include "documents/sheets/print_layout.h"
#include "documents/sheets/received_lines.h"
#include "supplier_compensation/rules.h"

namespace warehouse::supplier_compensation {
namespace {

SheetDefinition lines()
{
    const LineRecord line("cp_pk");
    return compensationLines("d_cppk2", line, line("dph"), line("qty"));
}

/// The open receipt lines of the supplier's purchase orders on which nothing has been claimed yet.
PickerView unclaimedLines()
{
    PickerView view = receivedLines("d_kh_order_goods_pk", "cp_pk", "sordercg.gyscode",
                                    Sql("cp_rk.zt = {}", state::open));
    // Lines of one purchase order stay together, in the order of their receipt ids.
    view.sheet.sortedBy = {"sordercg_sbillno", "cp_rk_id"};

    const QStringList quantities{"ddsl",      "mfypsl",    "sfypsl",           "zscsl",
                                 "cp_rk_qty", "compute_1", "v_dd_cprk_sum_qty"};
    // The view comes ready made, so its columns are adjusted afterwards. All of them get the same
    // background rule, but only those named above are formatted as pieces.
    for (Column& column : view.sheet.columns) {
        column.background = oliveOnceBegun;
        if (quantities.contains(column.name))
            column.format = format::pieces;
    }
    return view;
}

} // namespace

Sheets sheets(const Settings& settings)
{
    return {compensationList("d_cppk1", "cp_pk", Partner::supplier()),
            lines(),
            compensationForm("d_cppk_print", "cp_pk", settings.gsmc + noteName),
            {"w_cppk_xz", unclaimedLines()}};
}

} // namespace warehouse::supplier_compensation
