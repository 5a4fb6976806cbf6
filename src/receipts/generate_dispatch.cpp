// The rules behind "生成发货".
#include "core/line_record.h"
#include "core/orders.h"
#include "receipts/rules.h"

namespace warehouse::receipts {
namespace {

/// The most that a line may bring without a question. In SQL, floats would misjudge the boundary.
Value tolerated(const Value& zscsl)
{
    // The factor is 1.05: for a `zscsl` of 200 the limit is 210, which is itself still within the
    // tolerance.
    return zscsl * Decimal(105, 2);
}

/// A line that lacks either quantity is neither above the tolerance nor within it.
bool isWithinTolerance(const Value& qty, const Value& zscsl)
{
    return !qty.isNull() && !zscsl.isNull() && qty <= tolerated(zscsl);
}

// Not the opposite of `isWithinTolerance`: with a null quantity both are false. Such a line raises
// no question in `hasOverdelivery`, yet it is left out when only lines within the tolerance are
// dispatched.
bool isAboveTolerance(const Value& qty, const Value& zscsl)
{
    return !qty.isNull() && !zscsl.isNull() && qty > tolerated(zscsl);
}

/// Receipt lines as the dispatch lines they become: each column has the name of its `cp_ck` field.
SheetDefinition asDispatchLines()
{
    // MIN keeps the subquery to a single value even if several customers share a code.
    const Sql customerName(
        "(SELECT MIN(customername) FROM customer WHERE customerdode = sorder.khbh)");
    // `rkid` ties a dispatch line to its receipt line; the check against copying twice and
    // `unaudit` both go by it. `sbillno_id` changes its meaning on the way: in `cp_rk` it is the
    // id of a purchase line, in `cp_ck` that of the sales line. `completeOrders` relies on this.
    Columns columns{
        stored("rkid", "cp_rk.id"),
        stored("sbillno", "cp_rk.kh"),
        stored("sbillno_id", "sorderdetail.id"),
        stored("khcode", "sorder.khbh"),
        selected("khmc", Type::text(254), customerName),
        stored("dj", "sorderdetail.price"),
        stored("djr", "cp_rk.gsjhr"),
        stored("jdr", "cp_rk.gsjhr"),
    };
    for (const QString field :
         {"qty",  "zt",        "bz",     "lsh",   "rkrq", "quyu", "lx",  "js",     "kd",
          "dh",   "goodsname", "gg",     "ddsl",  "dw",   "dph",  "kh",  "bizong", "goodscode",
          "cc",   "mfypsl",    "sfypsl", "zscsl", "pz",   "shzt", "shr", "shsj",   "shbz",
          "shgc", "xh",        "jz",     "mz",    "dzsj", "dzr",  "tj",  "xg",     "gstt"})
        columns.push_back(stored(field, "cp_rk." + field));

    // These are inner joins, so a receipt line without a purchase line, sales line or sales order
    // behind it yields no dispatch line.
    return {.from = Sql("cp_rk JOIN sorderdetailcg ON sorderdetailcg.id = cp_rk.sbillno_id"
                        " JOIN sorderdetail ON sorderdetail.id = sorderdetailcg.piid"
                        " JOIN sorder ON sorder.lsh = sorderdetail.sbillno"),
            .columns = columns,
            .sortedBy = {"rkid"}};
}

void copyLines(Transaction& transaction, const Note& note, Dispatched which)
{
    Sheet source(asDispatchLines());
    // Lines that already have a dispatch line are passed over, so a second run adds only what is
    // missing.
    source.retrieve(
        transaction.database(),
        allOf({note.lines(), Sql("NOT EXISTS (SELECT 1 FROM cp_ck WHERE cp_ck.rkid = cp_rk.id)")}));
    if (which == Dispatched::WithinTolerance)
        source.removeIf(
            [](const Row& line) { return !isWithinTolerance(line["qty"], line["zscsl"]); });

    // Starts without rows, so each appended row has the same index as its source row.
    Sheet dispatched(LineRecord("cp_ck").sheet("d_dusv2", {}));
    for (int row = 0; row < source.rowCount(); ++row) {
        dispatched.append();
        for (const Column& column : source.columns())
            dispatched.set(row, column.name, source.value(row, column.name));
    }
    dispatched.update(transaction);
}

void completeOrders(Transaction& transaction, const Note& note)
{
    const Values underWay{status::produced, status::inProduction, status::newOrder};
    // The purchase side covers every line of the note, including those that the tolerance kept
    // back.
    const Sql purchased = note.select("sbillno_id");
    purchaseLines.move(transaction, purchased, underWay, status::completed);
    purchaseOrders.move(transaction,
                        Sql("SELECT sbillno FROM sorderdetailcg WHERE id IN ({})", purchased),
                        underWay, status::completed);

    const Values ready{status::inProduction, status::received};
    // The sales side covers only lines that now have a row in `cp_ck`, which is why the copying
    // has to come first. The ids found here are those of sales lines and need no detour through
    // the purchase.
    const Sql sold = Sql("SELECT sbillno_id FROM cp_ck WHERE cp_ck.lsh = {} AND cp_ck.rkid IN ({})",
                         note.lsh, note.select("id"));
    salesOrders.move(transaction, salesOrdersOf(sold), ready, status::completed);
    salesLines.move(transaction, sold, ready, status::completed);
}

} // namespace

bool hasOverdelivery(Database& database, const Note& note)
{
    const auto lines = database.rows(Sql("SELECT qty, zscsl FROM cp_rk WHERE {}", note.lines()),
                                     std::vector(2, Type::number(3)));
    return std::ranges::any_of(
        lines, [](const Values& line) { return isAboveTolerance(line[0], line[1]); });
}

void generateDispatch(Transaction& transaction, const Note& note, Dispatched which)
{
    copyLines(transaction, note, which);
    completeOrders(transaction, note);
}

} // namespace warehouse::receipts
