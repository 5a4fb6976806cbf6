// The sample's sales orders, each with the purchase order that serves it.
#include "core/orders.h"
#include "core/partner.h"
#include "host/sample/sample_books.h"

namespace warehouse::sample {
namespace {

// Reaches the tables field by field: particularsOf() copies the texts, while cost goes only to the
// purchase line and price only to the sales line.
struct Product {
    QString model;
    QString name;
    QString specification;
    QString unit;
    Decimal cost;
    Decimal price;
};

// One entry becomes a sales head, a purchase head and three detail rows for each size. Its age is
// counted in days, so addOrder() can turn it into a date through the books.
struct Order {
    QString po; ///< the customer's order number
    int daysAgo;
    Team team;
    QString customer;
    QString supplier;
    Value salesStatus;
    Value purchaseStatus;
    Product product;
    std::vector<std::pair<QString, int>> sizes;
};

/// The statuses are those to which sample_notes.cpp brings each order.
std::vector<Order> orders()
{
    using namespace status;
    const Product shirt{"CS-101", "男式牛津纺衬衫", "全棉 浅蓝", "件", {4250, 2}, {6800, 2}};
    const Product polo{"PL-205", "珠地网眼翻领衫", "棉氨 藏青", "件", {2860, 2}, {4650, 2}};
    const Product trousers{"KZ-310", "休闲直筒裤", "斜纹棉 卡其", "条", {5100, 2}, {8200, 2}};
    const Product jacket{"JK-420", "防风连帽夹克", "锦纶 松绿", "件", {11800, 2}, {18600, 2}};
    const Product hoodie{"WY-230", "加绒圆领卫衣", "棉涤 麻灰", "件", {4680, 2}, {7500, 2}};
    const Product dress{"LQ-515", "亚麻衬衫裙", "麻棉 米白", "件", {7350, 2}, {11900, 2}};
    // Two customers order this one, so its model alone does not tell their lines apart; dph does,
    // with "MM001" for one and "LY001" for the other.
    const Product tee{"TX-001", "基础款圆领T恤", "全棉 白色", "件", {1420, 2}, {2400, 2}};
    const Product scarf{"WJ-060", "羊毛格纹围巾", "羊毛 驼色", "条", {3200, 2}, {5500, 2}};

    // clang-format off
    return {
        {"QY-0318", 60, east,  "C001", "S001", completed,    completed,    shirt,    {{"M", 400}, {"L", 600}, {"XL", 300}}},
        {"LY-7702", 55, south, "C002", "S002", completed,    completed,    polo,     {{"S", 300}, {"M", 500}, {"L", 500}}},
        {"LY-7745", 45, south, "C002", "S002", received,     produced,     hoodie,   {{"M", 350}, {"L", 450}}},
        {"QY-0342", 42, east,  "C001", "S001", received,     produced,     trousers, {{"30", 200}, {"32", 350}, {"34", 250}}},
        {"YX-1126", 38, east,  "C003", "S003", received,     inProduction, jacket,   {{"M", 200}, {"L", 300}, {"XL", 100}}},
        {"MM-5081", 33, south, "C004", "S004", inProduction, inProduction, tee,      {{"M", 1000}, {"L", 1200}}},
        {"MM-5096", 30, south, "C004", "S004", inProduction, produced,     scarf,    {{"均码", 500}}},
        {"QY-0367", 25, east,  "C001", "S001", inProduction, inProduction, dress,    {{"S", 150}, {"M", 250}, {"L", 150}}},
        {"LY-7790", 21, south, "C002", "S002", inProduction, inProduction, tee,      {{"S", 200}, {"M", 300}}},
    };
    // clang-format on
}

// The result serves twice in addOrder(): as the base of the detail rows and as the particulars of
// the lot, so both agree.
Record particularsOf(const Order& order, const QString& size, int ordered, int spare)
{
    // Keyed by customer code. A code that is absent here yields an empty pz without any error, so
    // a new customer in orders() needs an entry too.
    const QMap<QString, QString> brands{
        {"C001", "栖云"}, {"C002", "浪屿"}, {"C003", "远岫"}, {"C004", "木棉里"}};
    const Product& product = order.product;
    // dph joins the first two characters of the order number to the last three of the model:
    // "QY-0318" and "CS-101" give "QY101".
    return {{"goodscode", product.model},
            {"goodsname", product.name},
            {"gg", product.specification},
            {"dw", product.unit},
            {"pz", brands[order.customer]},
            {"dph", order.po.left(2) + product.model.right(3)},
            {"cc", size},
            {"ddsl", ordered},
            {"mfypsl", spare},
            {"sfypsl", 0},
            {"zscsl", ordered + spare}};
}

// The keys are the same for suppliers and customers; the caller picks the side through `partner`.
// The name is looked up through the database of the books' own transaction.
Record partnerFields(Books& books, const Partner& partner, const QString& code)
{
    return {{"khcode", code}, {"khmc", partner.nameOf(books.transaction().database(), code)}};
}

// Inserts both heads, then the detail rows size by size, and returns what was inserted as a lot.
// The order within a size matters, because each row needs the value that the insert before it
// returned.
Lot addOrder(Books& books, const Order& order, int serial)
{
    const DateTime placed = books.orderTime(order.daysAgo);
    // The year, the month and the serial: an order placed in March 2024 with serial 101 gets
    // "2403101", hence XS2403101 for the sale and CG2403101 for the purchase.
    const QString digits = placed.date.toString("yyMM") + QString::number(serial);
    const QString sale = "XS" + digits;
    const QString purchase = "CG" + digits;

    const Record head{
        {"khbh", order.customer}, {"po", order.po}, {"zdrq", placed}, {"gstt", company}};
    books.insert("sorder", head | Record{{"lsh", sale}, {"ddzt", order.salesStatus}});
    // The purchase has a status of its own and points back to its sale through sh.
    books.insert("sordercg", head | Record{{"lsh", purchase},
                                           {"ddzt", order.purchaseStatus},
                                           {"sh", sale},
                                           {"gyscode", order.supplier},
                                           {"jhr", order.team.buyer},
                                           {"gdy", order.team.salesperson}});
    Lot lot;
    for (const auto& [size, ordered] : order.sizes) {
        // One spare piece for every fifty ordered, rounded down: 400 gives 8, and 49 would give
        // none.
        const Record particulars = particularsOf(order, size, ordered, ordered / 50);
        // Includes the spare pieces, so 400 ordered gives 408. Both detail rows and the lot use
        // this one value.
        const Value qty = particulars["zscsl"];
        // Lines count from 1. The lot grows only at the end of each pass, so its size is the
        // number of lines already done.
        const Record line =
            particulars | Record{{"line", lot.size() + 1}, {"qty", qty}, {"dhysl", 3}};
        // Shared by the first two detail rows. The purchase line leaves it out, since it takes
        // ztcx from the purchase status and sets no zt.
        const Record progress{{"ztcx", order.salesStatus}, {"zt", state::open}};

        // Inserted first because the sales line stores the returned value as its piid.
        const Value copy = books.insert("sorderdetailht", progress);
        const Value sold = books.insert("sorderdetail", line | progress |
                                                            Record{{"sbillno", sale},
                                                                   {"piid", copy},
                                                                   {"price", order.product.price},
                                                                   {"bizong", "人民币"}});
        // Its piid is the sales line, which completes the chain from purchase line to sales line
        // to sorderdetailht.
        const Value bought =
            books.insert("sorderdetailcg", line | Record{{"sbillno", purchase},
                                                         {"piid", sold},
                                                         {"price", order.product.cost},
                                                         {"ztcx", order.purchaseStatus}});
        // Each side carries its own partner, order number, line and price, so later records can be
        // made from either without reading the orders again.
        lot.push_back(
            {.particulars = particulars | Record{{"kh", order.po}, {"bizong", "人民币"}},
             .bought =
                 partnerFields(books, Partner::supplier(), order.supplier) |
                 Record{{"sbillno", purchase}, {"sbillno_id", bought}, {"dj", order.product.cost}},
             .sold = partnerFields(books, Partner::customer(), order.customer) |
                     Record{{"sbillno", sale}, {"sbillno_id", sold}, {"dj", order.product.price}},
             .team = order.team,
             .qty = qty});
    }
    return lot;
}

} // namespace

QMap<QString, Lot> addOrders(Books& books)
{
    // Keyed by the customer's order number, which must therefore be unique in orders(): a repeated
    // one would still be inserted, but only its last lot would be kept.
    QMap<QString, Lot> lots;
    // The serial runs on across all orders, here from 101 to 109, so the numbers differ even
    // between orders of the same month.
    for (int serial = 101; const Order& order : orders())
        lots[order.po] = addOrder(books, order, serial++);
    return lots;
}

} // namespace warehouse::sample
