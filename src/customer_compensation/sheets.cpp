/*
 * Builds the four sheets of the compensation window: the list, the editable lines, the printed
 * form and a picker of dispatch lines. The picker reads cp_ck and says which of its columns fill a
 * new cp_ckpk line. The rkid filled that way is also what the picker's condition looks for, so a
 * dispatch line drops out once a note line refers to it.
 */
#include "customer_compensation/sheets.h"

#include "core/drop_downs.h"
#include "customer_compensation/rules.h"
#include "documents/sheets/compensation.h"
#include "documents/sheets/customer_lines.h"
#include "documents/sheets/print_layout.h"

namespace warehouse::customer_compensation {
namespace {

SheetDefinition lines()
{
    const LineRecord line("cp_ckpk");
    // hidden() has to come after headed(), which would switch the column back on.
    return compensationLines("d_cppkkh2", line, line("dph").headed("吊牌号").hidden(),
                             line("qty").masked("###,###,###").enterable(10));
}

Column prefixed(const QString& field)
{
    // For example, "tj" gives a column named cp_ck_tj that reads cp_ck.tj.
    return stored("cp_ck_" + field, "cp_ck." + field);
}

Columns goods(const CustomerLines& line)
{
    return line.leading("出库日期") + Columns{line("sbillno").headed("销售订单编号"), line("kh")} +
           line.product() + Columns{line("dw")} + line.planned() +
           Columns{line("qty").headed("总出库数量").shownAs("############")} +
           line.each({"xh", "mz", "jz"}) +
           Columns{prefixed("tj").headed("体积"), prefixed("xg").headed("箱规CM"), line("bz"),
                   line("khcode").headed("加工商").choosing(drop_downs::supplierNames),
                   local("compute_1", Type::number(), {}).headed("未出库数量")};
}

/// What the new line takes along. The clerk may overwrite most of it before confirming.
Columns carried()
{
    // The two sorderdetail columns need the join that uncompensatedLines() sets, and are null for
    // a dispatch line without an order line. The names given here are the ones copiedFrom refers
    // to.
    return {stored("sorderdetail_id", "sorderdetail.id").headed("Sorderdetail Id").enterable(20),
            prefixed("id").headed("V Dusvdph Id"),
            prefixed("dw").headed("V Dusvdph Dw"),
            fixedText("lx", "1").headed("Lx"),
            stored("sorderdetail_dj", "sorderdetail.price").headed("Sorderdetail Dj").enterable(30),
            prefixed("kd").headed("Cp Rk Kd").enterable(40),
            prefixed("dh").headed("Cp Rk Dh").enterable(50),
            prefixed("jdr").headed("Cp Rk Jdr").enterable(60),
            prefixed("gstt").headed("Cp Ck Gstt").enterable(70)};
}

/// The customer's dispatch lines, in whatever state, on which nothing has been granted yet.
PickerView uncompensatedLines()
{
    const CustomerLines line("cp_ck");
    // The condition asks for no particular state of the cp_ckpk line, so a single one with this
    // rkid is enough to exclude the dispatch line.
    PickerView view =
        line.view("d_kh_order_goods_pkkh", goods(line) + carried(),
                  Sql("NOT EXISTS (SELECT 1 FROM cp_ckpk WHERE cp_ckpk.rkid = cp_ck.id)"));
    // A left join keeps dispatch lines whose sbillno_id matches no order line; an inner join would
    // drop them from the picker.
    view.sheet.from = Sql("cp_ck LEFT JOIN sorderdetail ON sorderdetail.id = cp_ck.sbillno_id");
    // Each pair has the new line's field first and the picker's column second: dj starts from
    // sorderdetail_dj.
    view.copiedFrom = {
        {"rkid", "cp_ck_id"}, {"sbillno_id", "sorderdetail_id"}, {"dj", "sorderdetail_dj"}};
    return view;
}

} // namespace

Sheets sheets(const Settings& settings)
{
    return {compensationList("d_cppkkh1", "cp_ckpk", Partner::customer()),
            lines(),
            compensationForm("d_cppkkh_print", "cp_ckpk", settings.gsmc + noteName),
            {.name = "w_cppk_xzkh",
             .view = uncompensatedLines(),
             .buttons = {"cb_3", "cb_1", "cb_4", "cb_2"}}};
}

} // namespace warehouse::customer_compensation
