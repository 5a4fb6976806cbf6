/*
 * Makes picker lists over a database view of order lines. An `OrderLines` derives column names
 * from the view, supplies the blocks that stand before and after a kind's own columns, and wraps
 * the result in a `PickerView` that says what is searched, offered and copied. The free function
 * at the end puts these together for purchase orders and adds the received and outstanding
 * quantities.
 */
#include "documents/sheets/order_lines.h"

#include "core/orders.h"
#include "data/format.h"

namespace warehouse {

Column OrderLines::operator()(const QString& field) const
{
    // These fields take the view's name in lower case as a prefix: over `V_cprkdph`, `qty` becomes
    // `v_cprkdph_qty`, while `ddbh` keeps its bare name.
    static const QStringList prefixed{"id", "sbillno", "line", "po", "goodscode", "goodsname",
                                      "gg", "cc",      "qty",  "dj", "bz"};
    return stored(prefixed.contains(field) ? m_view.toLower() + '_' + field : field,
                  m_view + '.' + field);
}

Columns OrderLines::leading(const QString& orderHeading) const
{
    const auto& line = *this;
    return {
        line("zdrq").headed("下单日期").shownAs(format::date),
        line("sbillno").headed(orderHeading),
        line("ddbh").headed("销售订单编号"),
        line("po").headed("客户订单编号"),
        line("dph").headed("款号"),
        line("goodscode").headed("产品型号"),
        line("goodsname").headed("产品名称"),
        line("gg").headed("规格"),
        line("pz").headed("品牌"),
        line("cc").headed("尺寸"),
        line("dw").headed("单位"),
        line("ddsl").headed("订单数量"),
    };
}

Columns OrderLines::trailing(const QString& quantityHeading) const
{
    // The last three have no heading. They are here because `view` copies `id` and `dj` and sorts
    // by `line` and `id`.
    const auto& line = *this;
    return {
        line("mfypsl").headed("备次数量"),
        line("sfypsl").headed("收费备次数量"),
        line("zscsl").headed("总生产数量"),
        line("qty").headed(quantityHeading),
        line("bz").headed("备注"),
        line("id"),
        line("dj"),
        line("line"),
    };
}

PickerView OrderLines::view(const QString& name, const Columns& columns, const Sql& candidates,
                            const QString& quantity) const
{
    // The partner and purchase-order filters stay empty here, so a caller that needs them sets
    // them on the result. The new line keeps the row's key as `sbillno_id`, and its `kh` comes
    // from the customer's order number `po`.
    return {
        .sheet = {.name = name,
                  .from = Sql::name(m_view),
                  .columns = columns,
                  .sortedBy = {"sbillno", "line", "id"}},
        .searched = {.salesOrder = m_view + ".ddbh",
                     .customerOrder = m_view + ".po",
                     .model = m_view + ".goodscode",
                     .product = m_view + ".goodsname",
                     .date = m_view + ".zdrq"},
        .candidates = candidates,
        .copied = {"sbillno", "lx", "dph", "goodscode", "goodsname", "gg", "pz", "cc", "dw", "ddsl",
                   "mfypsl", "sfypsl", "zscsl", "dj", "bz"},
        .copiedFrom = {{"sbillno_id", "id"}, {"kh", "po"}, {"qty", quantity}},
    };
}

PickerView openPurchaseLines(const QString& quantity)
{
    const OrderLines line("V_cprkdph");
    // With 100 to be produced and 30 received this gives 70. It is not limited at zero, so 110
    // received gives -10.
    const auto notYetReceived = [](const Row& row) {
        return row["zscsl"] - row["v_dd_cprk_sum_qty"];
    };
    // COALESCE turns the missing sum of a line without receipts into 0, which both the subtraction
    // above and the colour test of the tick column count on. `lx` is here because `view` copies
    // it.
    const Columns carried{
        selected("v_dd_cprk_sum_qty", Type::number(3), Sql("COALESCE(V_cprkdph.sum_qty, 0)"))
            .headed("已入库数量")
            .hidden(),
        computed("compute_1", Type::number(3), notYetReceived).headed("未入库数量").hidden(),
        fixedText("lx", "1"),
        line("gstt"),
    };
    PickerView view =
        line.view("d_kh_order_goods_rk",
                  Columns{tickColumn().coloured(oliveOnceBegun)} + line.leading("采购单号") +
                      Columns{line("dhysl").headed("大货样数量").enterable(20)} +
                      line.trailing("总采购数量") + carried,
                  Sql("V_cprkdph.ztcx <> {}", status::completed), quantity);
    view.searched.partner = "V_cprkdph.gyscode";
    view.searched.purchaseOrder = "V_cprkdph.sbillno";
    return view;
}

} // namespace warehouse
