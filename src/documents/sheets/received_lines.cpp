/*
 * Builds the picker over receipt lines. The query follows a receipt line back through its
 * purchase-order line to the sales-order line behind it, adds what has been dispatched for that
 * one, and leaves out receipt lines already taken. The copy lists then carry the packing and order
 * data to the new line, with the key and price of the sales-order line and the outstanding
 * quantity as its proposed quantity.
 */
#include "documents/sheets/received_lines.h"

#include "core/drop_downs.h"
#include "data/format.h"

namespace warehouse {
namespace {

Column prefixed(const QString& field)
{
    return stored("cp_rk_" + field, "cp_rk." + field);
}

/// A receipt holds these with three places, and the lines made from it with none.
Column whole(const QString& field)
{
    return selected(field, Type::number(), Sql::name("cp_rk." + field));
}

Columns columns()
{
    // The sum belongs to the sales-order line, not to the receipt line: two receipt lines of one
    // order line, each with `zscsl` 100, both show 40 dispatched and 60 left. COALESCE gives 0
    // when nothing was dispatched and also when the joins found no sales-order line, whose id is
    // then null. The view is expected to have at most one row for an id.
    const Sql dispatched(
        "COALESCE((SELECT sum_qty FROM V_dusvdph WHERE V_dusvdph.id = sorderdetail.id), 0)");
    return {
        tickColumn().coloured(oliveOnceBegun),
        prefixed("rkrq").headed("入库日期").shownAs(format::date),
        prefixed("khcode").headed("加工商").choosing(drop_downs::supplierNames),
        prefixed("shgc").headed("收货工厂"),
        stored("sordercg_sbillno", "sordercg.sh").headed("销售订单编号"),
        prefixed("kh").headed("客户订单编号"),
        prefixed("dph").headed("款号"),
        prefixed("goodscode").headed("产品型号"),
        prefixed("goodsname").headed("产品名称"),
        prefixed("gg").headed("规格"),
        stored("pz", "cp_rk.pz").headed("品牌"),
        prefixed("cc").headed("尺寸"),
        stored("dw", "cp_rk.dw").headed("单位"),
        whole("ddsl").headed("订单数量"),
        whole("mfypsl").headed("备次数量"),
        whole("sfypsl").headed("收费备次数量"),
        whole("zscsl").headed("总生产数量"),
        prefixed("qty").headed("总采购数量"),
        selected("v_dd_cprk_sum_qty", Type::number(3), dispatched).headed("已出库数量"),
        notYetDispatched().coloured(oliveOnceBegun),
        prefixed("xh").headed("箱号"),
        prefixed("mz").headed("毛重(kg)"),
        prefixed("jz").headed("净重(kg)"),
        prefixed("tj").headed("体积"),
        prefixed("xg").headed("箱规CM"),
        prefixed("bz").headed("备注"),
        prefixed("id"),
        prefixed("kd"),
        prefixed("dh"),
        prefixed("jdr"),
        prefixed("gstt"),
        fixedText("lx", "1"),
        stored("sorderdetail_id", "sorderdetail.id"),
        stored("sorderdetail_dj", "sorderdetail.price"),
        stored("sorderdetail_bizong", "sorderdetail.bizong"),
    };
}

} // namespace

Column notYetDispatched()
{
    // Nothing limits the result at zero: 100 planned and 120 dispatched give -20.
    const auto remaining = [](const Row& row) { return row["zscsl"] - row["v_dd_cprk_sum_qty"]; };
    return computed("compute_1", Type::number(3), remaining).headed("未出库数量");
}

// A receipt line counts as taken while a line of `takenBy` holds its id in `rkid`, so it is
// offered again once that line is deleted. NOT EXISTS also copes with lines whose `rkid` is null,
// where NOT IN would then offer no rows at all.
PickerView receivedLines(const QString& name, const QString& takenBy, const QString& partnerColumn,
                         const Sql& inState)
{
    // The inner join drops receipt lines whose purchase order is not found. The outer joins keep
    // those without a purchase-order or sales-order line, and their copied `sbillno_id` and `dj`
    // are then null.
    return {
        .sheet = {.name = name,
                  .from = Sql("cp_rk JOIN sordercg ON sordercg.lsh = cp_rk.sbillno"
                              " LEFT JOIN sorderdetailcg ON sorderdetailcg.id = cp_rk.sbillno_id"
                              " LEFT JOIN sorderdetail ON sorderdetail.id = sorderdetailcg.piid"),
                  .columns = columns(),
                  .sortedBy = {"sordercg_sbillno", "cp_rk_khcode", "cp_rk_rkrq", "cp_rk_id"}},
        .searched = {.partner = partnerColumn,
                     .salesOrder = "sordercg.sh",
                     .customerOrder = "cp_rk.kh",
                     .model = "cp_rk.goodscode",
                     .product = "cp_rk.goodsname",
                     .date = "cp_rk.rkrq"},
        .candidates =
            allOf({inState, Sql("NOT EXISTS (SELECT 1 FROM {} taken WHERE taken.rkid = cp_rk.id)",
                                Sql::name(takenBy))}),
        .copied = {"kh", "lx",  "dph",  "goodscode", "goodsname", "gg",    "pz",
                   "cc", "dw",  "ddsl", "mfypsl",    "sfypsl",    "zscsl", "xh",
                   "jz", "mz",  "tj",   "xg",        "bz",        "shgc",  "kd",
                   "dh", "jdr", "gstt", "bizong"},
        .copiedFrom = {{"rkid", "cp_rk_id"},
                       {"sbillno", "sordercg_sbillno"},
                       {"sbillno_id", "sorderdetail_id"},
                       {"dj", "sorderdetail_dj"},
                       {"qty", "compute_1"}},
    };
}

} // namespace warehouse
