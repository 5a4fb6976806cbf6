// The sample's notes of all eight kinds: what became of the goods of each order.
#include "core/line_record.h"
#include "core/note.h"
#include "host/sample/sample_books.h"

namespace warehouse::sample {
namespace {

/// The first lines of a lot, with these quantities.
Lot some(const Lot& lot, const QList<int>& quantities)
{
    // The lot must have at least as many lines as there are quantities. This is a copy, so the
    // caller's lot keeps its own.
    Lot part = lot.first(quantities.size());
    for (int line = 0; line < part.size(); ++line)
        part[line].qty = quantities[line];
    return part;
}

// `line` counts from zero: the first of three lines is marked "1/3". `mz` is `jz` plus a constant,
// whatever the quantity.
Record packed(const Goods& goods, int line, qsizetype lines)
{
    const Value net = goods.qty * Decimal(28, 2);
    return {{"xh", QString("%1/%2").arg(line + 1).arg(lines)},
            {"jz", net},
            {"mz", net + Decimal(45, 1)},
            {"tj", "0.48"},
            {"xg", "100*80*60"}};
}

/// Writes notes. Each step gives the goods as the new lines hold them, for the next to go on from.
class Clerk {
public:
    explicit Clerk(Books& books) : m_books(books) {}

    void inspect(int daysAgo, const Lot& ordered)
    {
        // Three pieces of each line, however many were ordered. The parentheses matter: braces
        // would make a list of two numbers.
        write("cp_rkdh", daysAgo, some(ordered, QList<int>(ordered.size(), 3)),
              [&](const Goods& goods, int) { return goods.bought | shipped("粤通速递"); });
        // Has to follow write, which sets the number and the time that the pictures take over.
        addPictures(m_books, m_note.lsh, m_time, ordered.front().particulars["goodsname"].text());
    }

    Lot receive(int daysAgo, const Lot& ordered)
    {
        // The lines returned carry their new ids, which dispatch and claim later store as `rkid`.
        return write("cp_rk", daysAgo, ordered, [&](const Goods& goods, int line) {
            return goods.bought | shipped("江南物流") | packed(goods, line, ordered.size()) |
                   Record{{"gsjhr", goods.team.buyer}};
        });
    }

    void transferIn(int daysAgo, const Lot& ordered)
    {
        write("cp_rkzr", daysAgo, ordered, [&](const Goods& goods, int line) {
            return goods.bought | shipped("自送") | packed(goods, line, ordered.size());
        });
        // One price is set for every order line with this code, so the lot should hold a single
        // model at a single price. It is taken from the first line.
        m_books.transaction().execute(Sql("UPDATE sorderdetail SET kcdj = {} WHERE goodscode = {}",
                                          ordered.front().bought["dj"],
                                          ordered.front().particulars["goodscode"]));
    }

    Lot dispatch(int daysAgo, const Lot& received)
    {
        // While the fields are put together, `goods.id` is still that of the received line; write
        // replaces it after the insertion.
        return write("cp_ck", daysAgo, received, [&](const Goods& goods, int line) {
            return goods.sold | shipped("迅达快运") | packed(goods, line, received.size()) |
                   Record{{"rkid", goods.id}};
        });
    }

    Lot takeBack(int daysAgo, const Lot& dispatched, const Values& warehouses, const QString& why)
    {
        // `warehouses` needs an entry for each line of the lot, in the same order.
        return write("cp_tk", daysAgo, dispatched, [&](const Goods& goods, int line) {
            return goods.sold | shipped("迅达快运") |
                   Record{{"ckid", goods.id}, {"cpzt", warehouses[line]}, {"bz", why}};
        });
    }

    void clear(int daysAgo, const Lot& scrapped)
    {
        // Here `ckid` takes the id of a line that takeBack wrote, while in takeBack itself it is
        // that of a dispatched line.
        write("cp_fp", daysAgo, scrapped, [](const Goods& goods, int) {
            return goods.sold | Record{{"ckid", goods.id}, {"bz", "无法返修"}};
        });
    }

    /// A claim is on the supplier, but names the sales order.
    void claim(int daysAgo, const Lot& received, Decimal amount, const QString& why)
    {
        // The supplier's `khcode` and `khmc` stand to the right of the sales order's fields and so
        // replace the customer's. Each line gets the full `amount`; it is not shared out.
        write("cp_pk", daysAgo, received, [&](const Goods& goods, int) {
            return goods.sold | Record{{"khcode", goods.bought["khcode"]},
                                       {"khmc", goods.bought["khmc"]},
                                       {"rkid", goods.id},
                                       {"pkje", amount},
                                       {"bz", why}};
        });
    }

    void grant(int daysAgo, const Lot& dispatched, Decimal amount, const QString& why)
    {
        // `rkid` holds the id of the dispatched line here, not of a received one.
        write("cp_ckpk", daysAgo, dispatched, [&](const Goods& goods, int) {
            return goods.sold | Record{{"rkid", goods.id}, {"pkje", amount}, {"bz", why}};
        });
    }

    /// Audits the note just written, and leaves it in the state `zt`.
    void audit(const Value& zt)
    {
        // Must be called before the next note is written, since `m_note` and `m_time` then move
        // on. The audit bears the same time as the note.
        m_books.transaction().execute(
            m_note.update(Sql("zt = {}, shzt = {}, shr = {}, shsj = {}, shbz = {}", zt,
                              audit_state::audited, administrator, m_time, "核对无误")));
    }

private:
    // Works on a copy of the lot, so the caller's keeps its earlier ids. That is why `shirtsOut`
    // can serve both takeBack and grant. The lot must not be empty, as its first line names the
    // keeper.
    Lot write(const QString& table, int daysAgo, Lot lot,
              const std::function<Record(const Goods&, int line)>& ownFields)
    {
        m_time = m_books.noteTime(daysAgo);
        m_note = {table, drawNumber(m_books.transaction(), table, m_time.date)};
        // Raised once for each note, before its lines are made, so that all of them share one
        // number.
        m_waybill += 48'271;
        const QString keeper = lot.front().team.storekeeper;
        const Record header{{"lsh", m_note.lsh}, {"rkrq", m_time}, {"zt", state::open},
                            {"djr", keeper},     {"quyu", keeper}, {"gstt", company},
                            {"lx", "1"}};
        for (int line = 0; Goods & goods : lot) {
            // Where fields coincide the one further right wins, so a step's own fields override
            // the header, and the quantity overrides them all.
            goods.id = m_books.insert(table, header | goods.particulars | ownFields(goods, line++) |
                                                 Record{{"qty", goods.qty}});
        }
        return lot;
    }

    Record shipped(const QString& courier) const
    {
        return {{"kd", courier},
                {"dh", QString::number(m_waybill)},
                {"jdr", "周敏"},
                {"shgc", "青禾一厂"}};
    }

    Books& m_books;
    Note m_note; ///< the last one written
    DateTime m_time;
    qint64 m_waybill = 7'304'118'265;
};

/// Delivered, and partly sent back. Some of the scrap is still to be cleared.
void addShirtsAndPolos(Clerk& clerk, const Lot& shirts, const Lot& polos)
{
    clerk.inspect(18, shirts);
    // Audited but left open, unlike the receipt below, which the audit closes.
    clerk.audit(state::open);
    const Lot shirtsIn = clerk.receive(15, shirts);
    clerk.audit(state::closed);
    const Lot shirtsOut = clerk.dispatch(13, shirtsIn);
    // Of the 20 shirts taken back, 16 go to scrap and 4 to finished goods.
    const Lot stained =
        clerk.takeBack(8, some(shirtsOut, {6, 10, 4}),
                       {scrapWarehouse, scrapWarehouse, finishedGoodsWarehouse}, "领口污渍");
    clerk.grant(7, some(shirtsOut, {6}), 408, "领口污渍");
    // Clears the line of 6 shirts; the line of 10 stays in scrap.
    clerk.clear(5, stained.first(1));
    clerk.audit(state::closed);

    const Lot polosIn = clerk.receive(12, polos);
    clerk.audit(state::closed);
    const Lot polosOut = clerk.dispatch(10, polosIn);
    const Lot faded =
        clerk.takeBack(4, some(polosOut, {8, 5}), {scrapWarehouse, scrapWarehouse}, "色差");
    clerk.grant(3, some(polosOut, {8, 5}), {18650, 2}, "色差折让");
    // Clears the 8 polos of the first line, leaves the other 5, and is not audited.
    clerk.clear(1, faded.first(1));
}

} // namespace

void addNotes(Books& books, const QMap<QString, Lot>& orders)
{
    // One clerk writes all the notes, so the waybill numbers run on from order to order.
    Clerk clerk(books);
    // A key that addOrders did not supply would give an empty lot here, and write needs a first
    // line.
    addShirtsAndPolos(clerk, orders["QY-0318"], orders["LY-7702"]);

    // Received and waiting to be dispatched; the jackets only in part.
    clerk.receive(6, orders["LY-7745"]);
    clerk.audit(state::closed);
    const Lot trousers = clerk.receive(3, orders["QY-0342"]);
    clerk.claim(2, trousers.first(1), 350, "交期延误");
    clerk.inspect(9, orders["YX-1126"]);
    // The quantities replace those of the order, one for each of its first three lines.
    const Lot jackets = clerk.receive(0, some(orders["YX-1126"], {120, 180, 60}));
    clerk.claim(0, jackets.first(1), {12850, 2}, "吊牌错挂");

    // In stock, for any order of the same model.
    clerk.transferIn(11, orders["MM-5096"]);
    clerk.audit(state::closed);
    clerk.transferIn(2, some(orders["MM-5081"], {600, 800}));

    // Still being made.
    clerk.inspect(1, orders["QY-0367"]);
}

} // namespace warehouse::sample
