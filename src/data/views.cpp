// The views. Each total is a sub-selection of its own row, not a GROUP BY, so that listing twenty
// rows adds up the lines of those twenty and no others.
#include "data/schema.h"

namespace warehouse::schema {
namespace {

using ViewColumns = std::vector<View::Column>;

constexpr Type quantity = Type::number(3);

View::Column taken(const QString& name, const QString& table, const QString& field)
{
    const auto& fields = schema::table(table).fields;
    return {name, std::ranges::find(fields, field, &Field::name)->type,
            Sql::name(table + '.' + field)};
}

/// What the two order views share: each order line with the particulars of its order.
ViewColumns orderLine(const QString& lines, const QString& orders, const ViewColumns& further)
{
    ViewColumns columns;
    for (const char* field :
         {"id", "sbillno", "line", "ztcx", "goodscode", "goodsname", "gg", "pz", "cc", "dph", "dw",
          "bz", "qty", "ddsl", "mfypsl", "sfypsl", "zscsl", "dhysl"})
        columns.push_back(taken(field, lines, field));
    for (const char* field : {"khbh", "po", "zdrq", "gstt"})
        columns.push_back(taken(field, orders, field));
    columns.push_back(taken("dj", lines, "price"));
    columns.insert(columns.end(), further.begin(), further.end());
    return columns;
}

/// The quantity on the lines `counted` of `table` that meet `condition` and are not cancelled.
Sql total(const QString& table, const Sql& condition)
{
    return Sql("(SELECT COALESCE(SUM(counted.qty), 0) FROM {} counted"
               " WHERE {} AND COALESCE(counted.zt, '') <> '2')",
               Sql::name(table), condition);
}

/// Rounded, because the embedded database adds floats, and 0.1 + 0.2 - 0.3 is no stock.
View::Column quantityColumn(const QString& name, const Sql& expression)
{
    return {name, quantity, Sql("ROUND({}, 3)", expression)};
}

/// Purchase-order lines; `sum_qty` has been received or transferred in against each.
View purchaseLines()
{
    const Sql ofLine("counted.sbillno_id = sorderdetailcg.id");
    const Sql received("{} + {}", total("cp_rk", ofLine), total("cp_rkzr", ofLine));
    return {"V_cprkdph",
            orderLine("sorderdetailcg", "sordercg",
                      {taken("gyscode", "sordercg", "gyscode"), taken("ddbh", "sordercg", "sh"),
                       quantityColumn("sum_qty", received)}),
            Sql("sorderdetailcg JOIN sordercg ON sordercg.lsh = sorderdetailcg.sbillno")};
}

/// Sales-order lines; `sum_qty` has been dispatched against each.
View salesLines()
{
    const Sql dispatched = total("cp_ck", Sql("counted.sbillno_id = sorderdetail.id"));
    return {"V_dusvdph",
            orderLine("sorderdetail", "sorder",
                      {taken("ddbh", "sorder", "lsh"), quantityColumn("sum_qty", dispatched)}),
            Sql("sorderdetail LEFT JOIN sorder ON sorder.lsh = sorderdetail.sbillno")};
}

/// The stock on hand `kcsl` of each product model ever transferred in, whose first line stands for
/// it.
View stock()
{
    const Sql ofModel("counted.goodscode = cp_rkzr.goodscode");
    const Sql onHand("{} - {}", total("cp_rkzr", ofModel),
                     total("cp_ck", Sql("{} AND counted.lx = {}", ofModel, "出库存")));
    return {
        "v_zrkc",
        {taken("goodscode", "cp_rkzr", "goodscode"), quantityColumn("kcsl", onHand)},
        Sql("cp_rkzr WHERE cp_rkzr.id ="
            " (SELECT MIN(same.id) FROM cp_rkzr same WHERE same.goodscode = cp_rkzr.goodscode)")};
}

} // namespace

const std::vector<View>& views()
{
    static const std::vector<View> all{purchaseLines(), salesLines(), stock()};
    return all;
}

} // namespace warehouse::schema
