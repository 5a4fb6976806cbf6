// The tables. A text column is as wide as the widest source that is ever copied into it.
#include "data/schema.h"

namespace warehouse::schema {
namespace {

using Fields = std::vector<Field>;
using Indexes = std::vector<Index>;

constexpr Type whole = Type::number();
constexpr Type quantity = Type::number(3);
constexpr Type moment = Type::dateTime();
constexpr Type userId = Type::text(10);
constexpr Type partnerCode = Type::text(10);
constexpr Type orderNumber = Type::text(20);
constexpr Type status = Type::text(20);

template<class Item>
std::vector<Item> operator+(std::vector<Item> first, const std::vector<Item>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// What is being made and how many, as order lines and stock lines both record it.
Fields product(Type planned)
{
    return {
        {"goodscode", Type::text(100)}, // product model
        {"goodsname", Type::text(255)}, // product name
        {"gg", Type::text(255)},        // specification
        {"pz", Type::text(50)},         // brand
        {"cc", Type::text(50)},         // size
        {"dph", Type::text(100)},       // style number
        {"dw", Type::text(10)},         // unit
        {"bz", Type::text(254)},        // remark
        {"ddsl", planned},              // order quantity
        {"mfypsl", planned},            // spare quantity
        {"sfypsl", planned},            // charged spare quantity
        {"zscsl", planned},             // total production quantity
    };
}

/// A key that a table kept elsewhere need not have, since no row of it is ever pointed at.
Field ourKey()
{
    return {.name = "id", .type = whole, .isOurs = true};
}

/// A document has no header table: these values are repeated on each of its lines.
Fields header()
{
    return {
        {"lsh", Type::text(10)},      // document number
        {"rkrq", moment},             // document date
        {"khcode", partnerCode},      // supplier or customer
        {"khmc", Type::text(254)},    // its name
        {"djr", Type::text(20)},      // registrar
        {"zt", Type::text(10)},       // state: "0" is open for editing
        {"a_b", Type::text(10), "A"}, // collection mode
        {"kd", Type::text(20)},       // courier
        {"dh", Type::text(255)},      // waybill number
        {"jdr", Type::text(20)},      // sender
        {"shgc", Type::text(100)},    // receiving factory
        {"gstt", Type::text(200)},    // company title
    };
}

Fields audit()
{
    return {
        {"shzt", whole, 0},        // audit state
        {"shr", userId},           // auditor
        {"shsj", moment},          // audit time
        {"shbz", Type::text(100)}, // audit remark
    };
}

Table lineTable(const QString& name, const Fields& further, const Indexes& furtherIndexes = {},
                Type planned = whole)
{
    const Fields line{
        {"sbillno", Type::text(254)}, // order number; generated dispatch lines take it from kh
        {"sbillno_id", whole},        // order line
        {"kh", Type::text(254)},      // the customer's order number
        {"lx", Type::text(10)},       // line type
        {"qty", quantity},
        {"js", whole},              // pieces
        {"dj", Type::number(4)},    // unit price
        {"bizong", Type::text(20)}, // currency
        {"jsfs", Type::text(10)},   // settlement method
        {"xh", Type::text(10)},     // carton number
        {"jz", Type::number(2)},    // net weight
        {"mz", Type::number(2)},    // gross weight
        {"tj", Type::text(100)},    // volume
        {"xg", Type::text(100)},    // carton size
        {"quyu", userId},           // who keyed the line
    };
    // With the number alone, a note asked for by number and partner would be looked for among all
    // that its partner ever had.
    const Indexes indexes{{{"lsh", "khcode"}},
                          {{"rkrq"}},
                          {{"khcode", "rkrq"}},
                          {{"quyu", "rkrq"}},
                          {{"sbillno_id"}},
                          {.fields = {"dph"}, .onlyNulls = true},
                          {.fields = {"kh"}, .onlyNulls = true}};
    return {name, Fields{{"id", whole}} + header() + line + product(planned) + further,
            indexes + furtherIndexes};
}

std::vector<Table> lineTables()
{
    const Field rkid{"rkid", whole};            // the line that this one was made from
    const Field ckid{"ckid", whole};            // the same, in returns and clearances
    const Field pkje{"pkje", Type::number(2)};  // compensation amount
    const Field gsjhr{"gsjhr", Type::text(20)}; // purchasing clerk
    const Field cpzt{"cpzt", Type::text(40)};   // warehouse
    const Field fk{"fk", whole};                // paid: 1 or 0
    const Fields reconciled{{"dzsj", moment}, {"dzr", Type::text(20)}}; // when, and by whom

    return {
        lineTable("cp_rk", audit() + reconciled + Fields{gsjhr}, {{{"khmc"}}},
                  quantity),                                    // receipts
        lineTable("cp_ck", audit() + reconciled + Fields{rkid}, // dispatches
                  {{{"rkid"}}, {{"sbillno"}}, {{"goodscode", "lx"}}}),
        lineTable("cp_tk", audit() + Fields{ckid, cpzt}),                          // returns
        lineTable("cp_rkdh", audit()),                                             // inspections
        lineTable("cp_rkzr", audit() + Fields{fk}, {{{"khmc"}}, {{"goodscode"}}}), // transfers-in
        lineTable("cp_pk", {rkid, pkje}, {{{"rkid"}}}),                    // supplier compensation
        lineTable("cp_ckpk", {rkid, pkje}, {{{"rkid"}}}),                  // customer compensation
        lineTable("cp_fp", audit() + Fields{rkid, ckid}, {{{"sbillno"}}}), // clearances
    };
}

/// Quantities `sl` by size and brand `ccys` under the line `id1`.
Table subDetailTable(const QString& name)
{
    return {name,
            {{"id", whole}, {"ccys", Type::text(50)}, {"sl", whole}, {"id1", whole}},
            {{{"id1"}}}};
}

/// Pictures `tp`, taken at `sj`, of the document `lsh` of kind `lb`.
Table pictureTable(const QString& name)
{
    return {name,
            {{"id", whole},
             {"lsh", Type::text(20)},
             {"lb", whole},
             {"sj", moment},
             {"tp", Type::bytes()}},
            {{{"lsh"}}}};
}

std::vector<Table> satelliteTables()
{
    return {
        subDetailTable("rkmx"),  // under receipt and return lines
        subDetailTable("ckmx"),  // under dispatch lines
        pictureTable("rkcptp"),  // products
        pictureTable("rkzxtp"),  // packing
        pictureTable("rkshdtp"), // delivery notes
        pictureTable("rkkddtp"), // waybills
        pictureTable("rkhztp"),  // receipt slips
        {"sorder_file",          // attachments
         {{"id", whole},
          {"kind", Type::text(20)},
          {"lsh", Type::text(20)},
          {"filename", Type::text(255)},
          {"filesize", whole},
          {"added_by", userId},
          {"added_at", moment},
          {"content", Type::bytes()}},
         {{{"lsh"}}}},
        {"OptLog", // the operation log: user name, user id, time and sentence
         {ourKey(),
          {"actname", Type::text(50)},
          {"logid", userId},
          {"begtime", moment},
          {"nr", Type::text(200)}}},
    };
}

/// Made elsewhere in the business. We read them, and move their statuses.
std::vector<Table> orderTables()
{
    const Fields order{
        {"lsh", orderNumber},      {"ddzt", status}, {"khbh", partnerCode}, // customer
        {"po", Type::text(100)}, // the customer's order number
        {"zdrq", moment},        // order date
        {"gstt", Type::text(200)},
    };
    const Fields purchase{
        {"gyscode", partnerCode}, // supplier
        {"sh", orderNumber},      // the sales order that it serves
        {"jhr", userId},          // planner
        {"gdy", userId},          // merchandiser
    };
    const Fields line{
        {"id", whole},
        {"sbillno", orderNumber}, // its order
        {"line", whole},          // its place in that order
        {"piid", whole},          // a purchase line's sales line; a sales line's copy line
        {"ztcx", status},
        {"qty", quantity},
        {"dhysl", whole}, // bulk-sample quantity
        {"price", Type::number(7)},
    };
    const Fields progress{{"wcsj", moment}, {"zt", Type::text(10)}}; // completion time, and a state
    const Fields sale{{"bizong", Type::text(10)},
                      {"kcdj", Type::number(4)}}; // currency, stock price

    return {
        {"sorder", order, {{{"lsh"}}, {{"zdrq"}}}}, // sales orders
        {"sorderdetail",                            // their lines
         line + product(whole) + progress + sale,
         {{{"sbillno"}}, {{"piid"}}, {{"goodscode"}}}},
        {"sorderdetailht", Fields{{"id", whole}, {"ztcx", status}} + progress}, // copies of those
        // Purchase orders. An index that began with the supplier would lure a search for recent
        // receipts into going through all of that supplier's orders.
        {"sordercg", order + purchase, {{{"lsh"}}, {{"sh"}}, {{"zdrq", "gyscode"}}}},
        {"sorderdetailcg", line + product(quantity), {{{"sbillno"}}, {{"piid"}}}}, // their lines
    };
}

/// Also kept elsewhere, and only read here. No code is a unique key.
std::vector<Table> masterTables()
{
    const Field jc{"jc", Type::text(50)}; // short name
    constexpr Type name = Type::text(254);
    return {
        {"supplier",
         {{"suppliercode", partnerCode}, {"suppname", name}, {"suppname_py", name}, jc},
         {{{"suppliercode"}}}},
        {"customer", // yg is its salesperson
         {{"customerdode", partnerCode},
          {"customername", name},
          {"customername_py", name},
          jc,
          {"yg", userId}},
         {{{"customerdode"}}}},
        {"empoyee", // quyu is the region
         {{"empcode", userId}, {"empname", Type::text(20)}, {"quyu", Type::text(20)}},
         {{{"empcode"}}}},
        {"kd", {{"kd", Type::text(100)}}},       // couriers
        {"gsgl", {{"gsname", Type::text(200)}}}, // company titles
        {"danwei", {{"mc", Type::text(10)}}},    // units
        {"kpsq",                                 // invoice requests
         {ourKey(), {"sbillno_id", whole}, {"rkid", whole}, {"zt", Type::text(10)}},
         {{{"sbillno_id"}}}},
        {"dzgl", // reconciliation records
         {ourKey(), {"lx", Type::text(10)}, {"ckid", whole}},
         {{{"ckid"}}}},
    };
}

} // namespace

const std::vector<Table>& tables()
{
    static const auto all = lineTables() + satelliteTables() + orderTables() + masterTables();
    return all;
}

} // namespace warehouse::schema
