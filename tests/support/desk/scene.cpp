/*
 * Fills the test database with staff, partners, orders and document lines that fit together.
 * `addOrder` writes a sales order and the purchase made for it, and returns their numbers and ids
 * in an `Order`; `addLine` uses that to hang a document line of some table on the right side of
 * the order. Usual values are merged with the differences a test names, so a test states only what
 * matters to it. The status methods read and set the sales side of an order.
 */
#include "support/desk/scene.h"

namespace warehouse::test {
namespace {

Fields operator+(const Fields& usual, Fields differences)
{
    // Inserting into a map leaves existing keys alone, so the right operand wins: `qty` 100 on the
    // left and 1200 on the right give 1200. In a chain of sums the last one that names a field
    // decides.
    differences.insert(usual.begin(), usual.end());
    return differences;
}

Fields product(const Value& model)
{
    // The amounts agree with one another: `ddsl` 95, `mfypsl` 3 and `sfypsl` 2 make up the 100 of
    // `zscsl`. A test that overrides one of them gives up that sum.
    return {{"goodscode", model}, {"goodsname", "男式衬衫"},
            {"gg", "全棉"},       {"pz", "青禾"},
            {"cc", "L"},          {"dph", "K100"},
            {"dw", "件"},         {"bz", "加急"},
            {"qty", 100},         {"ddsl", 95},
            {"mfypsl", 3},        {"sfypsl", 2},
            {"zscsl", 100}};
}

Value today()
{
    return DateTime{QDate::currentDate()};
}

} // namespace

void Scene::addStaffAndPartners()
{
    // The column list travels with the table's name, so the values of each row have to stand in
    // the same order as those columns.
    const auto fill = [this](const char* tableAndFields, const std::vector<Values>& rows) {
        for (const Values& row : rows)
            execute(Sql("INSERT INTO {} VALUES ({})", Sql::name(tableAndFields), Sql::list(row)));
    };
    fill("empoyee (empcode, empname, quyu)",
         {{"0001", "管理员", "总公司"}, {"0002", "张华", "华东"}, {"0003", "李南", "华南"}});
    fill("supplier (suppliercode, suppname, suppname_py, jc)",
         {{"S01", "苏州织造", "szzz", "苏织"}, {"S02", "宁波成衣", "nbcy", "宁衣"}});
    // `yg` ties C01 to employee 0002 and C02 to 0003. Tests of who may see which customer's
    // documents depend on that split.
    fill(
        "customer (customerdode, customername, customername_py, jc, yg)",
        {{"C01", "北方百货", "bfbh", "北百", "0002"}, {"C02", "南方商贸", "nfsm", "南贸", "0003"}});
    fill("kd (kd)", {{"云鹤快递"}, {"长风速运"}});
    fill("gsgl (gsname)", {{"青禾服饰有限公司"}, {"青禾外贸"}});
}

Order Scene::addOrder(const QString& customer, const QString& supplier)
{
    // Each table counts in a range of its own, so that a join on the wrong id finds nothing.
    const int serial = ++m_orders;
    const auto numbered = [serial](const char* prefix) {
        return Value(prefix + QString::number(serial));
    };
    // Serial 7 gives XS7, CG7 and M7 with the ids 1007, 2007 and 3007. The ranges stay apart for
    // up to 1,000 orders in a scene.
    const Order order{customer,      supplier,       numbered("XS"), 1000 + serial,
                      2000 + serial, numbered("CG"), 3000 + serial,  numbered("M")};

    const Fields head{{"ddzt", "生产中"},
                      {"khbh", customer},
                      {"po", "PO-" + order.sales.text()},
                      {"zdrq", today()},
                      {"gstt", "青禾外贸"}};
    const Fields line =
        product(order.model) + Fields{{"ztcx", "生产中"}, {"line", 1}, {"dhysl", 2}};
    insert("sorder", head + Fields{{"lsh", order.sales}});
    // `piid` links the lines: the purchase line points to the sales line, and the sales line to
    // this copy.
    insert("sorderdetailht", {{"id", order.copyLine}, {"ztcx", "生产中"}});
    insert("sorderdetail", line + Fields{{"id", order.salesLine},
                                         {"sbillno", order.sales},
                                         {"piid", order.copyLine},
                                         {"price", 20},
                                         {"bizong", "人民币"}});
    insert("sordercg", head + Fields{{"lsh", order.purchase},
                                     {"sh", order.sales},
                                     {"gyscode", supplier},
                                     {"jhr", "0002"}});
    // Bought at 12.5 and sold at 20, so a price taken from the wrong side shows.
    insert("sorderdetailcg", line + Fields{{"id", order.purchaseLine},
                                           {"sbillno", order.purchase},
                                           {"piid", order.salesLine},
                                           {"price", Decimal(125, 1)}});
    return order;
}

Value Scene::addLine(const QString& table, const QString& number, const Order& order,
                     const Fields& differences)
{
    // The prefix also covers `cp_rkdh` and `cp_rkzr`. `cp_pk` is mixed: its partner is the
    // supplier, but its order number, line id and price are those of the sale.
    const bool isPurchase = table.startsWith("cp_rk");
    const bool isSupplier = isPurchase || table == u"cp_pk";
    Fields usual{{"lsh", number},
                 {"rkrq", today()},
                 {"khcode", isSupplier ? order.supplier : order.customer},
                 {"khmc", isSupplier ? "苏州织造" : "北方百货"},
                 {"djr", "0002"},
                 {"quyu", "0002"},
                 {"zt", "0"},
                 {"lx", "1"},
                 {"sbillno", isPurchase ? order.purchase : order.sales},
                 {"sbillno_id", isPurchase ? order.purchaseLine : order.salesLine},
                 {"kh", "PO-" + order.sales.text()},
                 {"dj", isPurchase ? Decimal(125, 1) : Decimal(20)}};
    if (table == u"cp_rk")
        usual["gsjhr"] = "0002";
    if (table == u"cp_tk")
        usual["cpzt"] = "废品仓库";
    // The caller's differences come last and so override both the product and the usual fields.
    // The result identifies the new row, for instance as the `rkid` of another line.
    return insert(table, product(order.model) + usual + differences);
}

Value Scene::addShippedLine(const QString& table, const QString& number, const Order& order)
{
    // `Desk::expectLineContinuing` compares all of these fields. Were they left unset in the
    // source line, a field lost on the way to the next document could go unnoticed.
    return addLine(table, number, order,
                   {{"xh", "1/4"},
                    {"jz", 11},
                    {"mz", 12},
                    {"tj", "0.1"},
                    {"xg", "60*40*40"},
                    {"shgc", "一厂"},
                    {"kd", "云鹤快递"},
                    {"dh", "YH1"},
                    {"jdr", "张华"},
                    {"bizong", "人民币"},
                    {"gstt", "青禾外贸"}});
}

Values Scene::salesStatuses(const Order& order)
{
    // Head, line and copy, in that order. `at(0)` throws if one of the rows is gone.
    return {read("sorder", "ddzt", Sql("lsh = {}", order.sales)).at(0),
            read("sorderdetail", "ztcx", Sql("id = {}", order.salesLine)).at(0),
            read("sorderdetailht", "ztcx", Sql("id = {}", order.copyLine)).at(0)};
}

void Scene::setSalesStatuses(const Order& order, const Value& status)
{
    // Writes the same status to all three places that `salesStatuses` reads; the purchase order
    // keeps its own.
    execute(Sql("UPDATE sorder SET ddzt = {} WHERE lsh = {}", status, order.sales));
    execute(Sql("UPDATE sorderdetail SET ztcx = {} WHERE id = {}", status, order.salesLine));
    execute(Sql("UPDATE sorderdetailht SET ztcx = {} WHERE id = {}", status, order.copyLine));
}

QString Scene::todaysNumber(int counter)
{
    // The counter is padded to four digits, so 12 ends the number with 0012. A longer counter is
    // not cut.
    return QDate::currentDate().toString("yyMMdd") +
           QString::number(counter).rightJustified(4, '0');
}

} // namespace warehouse::test
