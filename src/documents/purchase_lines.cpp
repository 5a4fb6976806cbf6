/*
 * Describes a picker over the view `V_cprkdph`: its columns, the fields its filters search, the
 * lines it offers, and what a picked line hands to the new one. The caller chooses only which
 * column feeds the proposed quantity; everything else is fixed here.
 */
#include "documents/purchase_lines.h"

#include "core/orders.h"
#include "data/format.h"

namespace warehouse {
namespace {

// The column is named after the field alone, as in `dph`; prefixed() names it with the view in
// front, as in `v_cprkdph_goodscode`. Both read from the same view, and code that asks for a
// column by name must use the right form.
Column plain(const QString& field)
{
    return stored(field, "V_cprkdph." + field);
}

Column prefixed(const QString& field)
{
    return stored("v_cprkdph_" + field, "V_cprkdph." + field);
}

Value notYetReceived(const Row& row)
{
    // Counts against the total production quantity `zscsl`, not the purchased `qty`: 100 to
    // produce and 30 received leave 70. Nothing stops it at zero, so 120 received give -20. The
    // received sum is never null, because its column turns null into 0.
    return row["zscsl"] - row["v_dd_cprk_sum_qty"];
}

// The hidden quantities and the columns without a heading at the end are there for their values:
// `id` becomes the new line's link, `line` takes part in the sorting, and `lx` and `dj` are
// copied.
Columns columns()
{
    return {
        tickColumn().coloured(oliveOnceBegun),
        plain("zdrq").headed("下单日期").shownAs(format::date),
        prefixed("sbillno").headed("采购单号"),
        plain("ddbh").headed("销售订单编号"),
        prefixed("po").headed("客户订单编号"),
        plain("dph").headed("款号"),
        prefixed("goodscode").headed("产品型号"),
        prefixed("goodsname").headed("产品名称"),
        prefixed("gg").headed("规格"),
        plain("pz").headed("品牌"),
        prefixed("cc").headed("尺寸"),
        plain("dw").headed("单位"),
        plain("ddsl").headed("订单数量"),
        plain("dhysl").headed("大货样数量").enterable(20),
        plain("mfypsl").headed("备次数量"),
        plain("sfypsl").headed("收费备次数量"),
        plain("zscsl").headed("总生产数量"),
        prefixed("qty").headed("总采购数量"),
        prefixed("bz").headed("备注"),
        selected("v_dd_cprk_sum_qty", Type::number(3), Sql("COALESCE(V_cprkdph.sum_qty, 0)"))
            .headed("已入库数量")
            .hidden(),
        computed("compute_1", Type::number(3), notYetReceived).headed("未入库数量").hidden(),
        prefixed("id"),
        fixedText("lx", "1"),
        prefixed("dj"),
        prefixed("line"),
        plain("gstt"),
    };
}

} // namespace

PickerView openPurchaseLines(const QString& quantity)
{
    // In `copiedFrom` the new line's field stands first and its source here second, so the
    // purchase line's `id` lands in `sbillno_id` and its `po` in `kh`. With `compute_1` as
    // `quantity`, the line above would propose 70. A line whose `ztcx` is null is not offered
    // either, since SQL does not count null as different from a value.
    return {
        .sheet = {.name = "d_kh_order_goods_rk",
                  .from = Sql("V_cprkdph"),
                  .columns = columns(),
                  .sortedBy = {"sbillno", "line", "id"}},
        .searched = {.partner = "V_cprkdph.gyscode",
                     .purchaseOrder = "V_cprkdph.sbillno",
                     .salesOrder = "V_cprkdph.ddbh",
                     .customerOrder = "V_cprkdph.po",
                     .model = "V_cprkdph.goodscode",
                     .product = "V_cprkdph.goodsname",
                     .date = "V_cprkdph.zdrq"},
        .candidates = Sql("V_cprkdph.ztcx <> {}", status::completed),
        .copied = {"sbillno", "lx", "dph", "goodscode", "goodsname", "gg", "pz", "cc", "dw", "ddsl",
                   "mfypsl", "sfypsl", "zscsl", "dj", "bz"},
        .copiedFrom = {{"sbillno_id", "id"}, {"kh", "po"}, {"qty", quantity}},
    };
}

} // namespace warehouse
