// The history is generated in the embedded database; bench/server copies it onto a server.
#include "bench/history.h"

#include "core/orders.h"
#include "data/schema.h"

#include <QCryptographicHash>
#include <QProcess>

#include <map>

namespace warehouse::bench {
namespace {

constexpr int regularPartners = 49; // so that each has four notes in any two weeks
// Lies outside the cycle of regular partners, so that its backlog is not mixed with finished
// lines.
constexpr int bulkPartner = regularPartners + 1;

/// By field name, an expression over the columns of the series that a table is filled from.
using Expressions = std::map<QString, Sql>;

// The right side wins: insert() leaves keys alone that are already there.
Expressions operator+(const Expressions& usual, Expressions differences)
{
    differences.insert(usual.begin(), usual.end());
    return differences;
}

// Bound as a parameter, not written into the text, which is why fingerprintOf() hashes parameters
// as well.
Sql constant(const Value& value)
{
    return Sql("{}", value);
}

/// The numbers `i` from `first` to `last`.
Sql series(int first, int last, int step = 1)
{
    // The recursion may step past the end, so the outer condition cuts it off: from 1 to 10 by 4
    // it makes 1, 5, 9 and 13, and drops 13.
    return Sql("(WITH RECURSIVE n(i) AS (SELECT {} UNION ALL SELECT i + {} FROM n WHERE i < {})"
               " SELECT i FROM n WHERE i <= {})",
               first, step, last, last);
}

/// Fills those fields of `table` for which there is an expression.
Sql fill(const QString& table, const Expressions& expressions, const Sql& from)
{
    // Names that the table lacks are passed over, so one set of expressions can serve several
    // tables; a misspelt name is passed over just as silently. Fields and values grow together and
    // must stay in the same order.
    QStringList fields;
    std::vector<Sql> values;
    for (const schema::Field& field : schema::table(table).fields) {
        if (expressions.contains(field.name)) {
            fields << field.name;
            values.push_back(expressions.at(field.name));
        }
    }
    return Sql("INSERT INTO {} ({}) SELECT {} FROM {}", Sql::name(table),
               Sql::name(fields.join(", ")), Sql::join(values, ", "), from);
}

/// Suppliers and customers have the same codes.
QString partnerCode(int partner)
{
    // Must give the same text as the printf('P%02d') in masters() and Batch::rows(), as the clerk
    // types this code to find the backlog.
    return QString::asprintf("P%02d", partner);
}

std::vector<Sql> masters()
{
    const Sql code("printf('P%02d', i)");
    const Sql name("{} || i", "往来单位");
    // Holds the fields of both tables; fill() takes from it what each one has. The series includes
    // the bulk partner.
    const Expressions partner{{"suppliercode", code},    {"suppname", name},
                              {"suppname_py", code},     {"jc", name},
                              {"customerdode", code},    {"customername", name},
                              {"customername_py", code}, {"yg", constant("0002")}};
    return {fill("supplier", partner, series(1, bulkPartner)),
            fill("customer", partner, series(1, bulkPartner)),
            fill("empoyee",
                 {{"empcode", Sql("printf('%04d', i)")},
                  {"empname", Sql("{} || i", "员工")},
                  {"quyu", Sql("IIF(i = 1, {}, {})", "总公司", "华东")}},
                 series(1, 30))};
}

Expressions product()
{
    return {{"id", Sql("i")},
            {"goodscode", Sql("printf('M%06d', (i - 1) / 200 * 10 + i % 10)")},
            {"goodsname", Sql("{} || (i / 200)", "男式衬衫")},
            {"gg", constant("全棉")},
            {"pz", constant("青禾")},
            {"cc", constant("L")},
            {"dph", Sql("'K' || (i / 200)")},
            {"dw", constant("件")},
            {"bz", constant("")},
            {"qty", constant(100)},
            {"ddsl", constant(95)},
            {"mfypsl", constant(3)},
            {"sfypsl", constant(2)},
            {"zscsl", constant(100)},
            {"bizong", constant("人民币")},
            {"gstt", constant("青禾外贸")}};
}

// Finished lines are closed and audited; those of a backlog are left open, so that they can still
// be picked.
Expressions stockLine(const QString& table, bool isFinished)
{
    // By prefix this takes in cp_rk, cp_rkdh and cp_rkzr; the other stock tables refer to the
    // sales order.
    const bool isPurchase = table.startsWith("cp_rk");
    // The note number is six digits of the day and four of the note: note 1234 ends in 0235. It
    // stays unique as long as a day has no more than 1000 notes. The three id fields point to the
    // order line with the same number.
    Expressions line =
        product() +
        Expressions{
            {"lsh", Sql("substr(strftime('%Y%m%d', day), 3) || printf('%04d', note % 1000 + 1)")},
            {"rkrq", Sql("day")},
            {"khcode", Sql("partner")},
            {"khmc", Sql("{} || partner", "往来单位")},
            {"sbillno", isPurchase ? Sql("purchase") : Sql("sale")},
            {"sbillno_id", Sql("i")},
            {"rkid", Sql("i")},
            {"ckid", Sql("i")},
            {"kh", Sql("'PO' || note")},
            {"lx", constant("1")},
            {"dj", constant(Decimal(125, 1))},
            {"kd", constant("云鹤快递")},
            {"dh", Sql("'YH' || note")},
            {"shgc", constant("一厂")},
            {"cpzt", constant("废品仓库")},
            {"zt", constant(isFinished ? state::closed : state::open)},
            {"shzt", constant(isFinished ? audit_state::audited : audit_state::notAudited)}};
    // The second employee that masters() creates.
    for (const char* clerk : {"djr", "quyu", "gsjhr"})
        line[clerk] = constant("0002");
    return line;
}

/// Written under another name first, so that an interrupted run leaves nothing to be trusted.
void generate(const QString& location, const std::vector<Sql>& recipe)
{
    const QString draft = location + ".draft";
    {
        // The braces close the database before its file is renamed.
        Database database(draft, Database::IfMissing::Create);
        // Speed at the price of durability, which a draft can do without: after a crash it is
        // never renamed. SQLite wants the journal and synchronous settings changed outside a
        // transaction, hence before it. A negative cache size is in KiB, here about 200 MB.
        for (const QString setting :
             {"journal_mode = OFF", "synchronous = OFF", "cache_size = -200000", "threads = 4"})
            database.rows(Sql("PRAGMA {}", Sql::name(setting)), {});
        Transaction transaction(database);
        for (const Sql& statement : recipe)
            transaction.execute(statement);
        transaction.commit();
    }
    QFile::rename(draft, location);
}

QString fingerprintOf(const std::vector<Sql>& recipe)
{
    // Sizes, days and schema all end up in text or parameters, so a change to any of them yields
    // another file name, and the history is generated anew.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const Sql& statement : recipe) {
        hash.addData(statement.text().toUtf8());
        for (const Value& parameter : statement.parameters())
            hash.addData(parameter.text().toUtf8());
    }
    return hash.result().toHex().left(12);
}

} // namespace

/// A run of order lines, and the stock lines on them. All of one order line share its id.
struct History::Batch {
    // Should be a multiple of noteLines; otherwise the next batch would begin in the middle of a
    // note.
    int count;
    // Order lines for each day, counted back from lastDay.
    int aDay;
    QDate lastDay;
    std::optional<int> partner; ///< a backlog's; the finished lines have none of their own
    Value status;
    // Each of these tables gets one stock line for every order line.
    QStringList lineTables;
    // Set by batches(); rows() and last() mean nothing before that.
    int first = 0;

    int last() const { return first + count - 1; }
    Sql rows(bool isOnServer, int step = 1) const;
    std::vector<Sql> orders() const;
    std::vector<Sql> satellites() const;
};

/// Partners and days count back from the end, so that the last weeks are the same at every size.
/// Only restore() runs on a server, and it needs no day.
Sql History::Batch::rows(bool isOnServer, int step) const
{
    const Sql owner = partner ? constant(*partner)
                              : Sql("({} - i) / {} % {} + 1", last(), noteLines, regularPartners);
    // Must number the orders exactly as the embedded form below does, or restore() would miss
    // them: note 7 is XS0000007 in both. LPAD cuts longer numbers, so notes must keep to seven
    // digits. The casts tell PostgreSQL the type of the bound numbers.
    if (isOnServer) {
        return Sql("(SELECT *, 'XS' || LPAD(CAST(note AS VARCHAR), 7, '0') AS sale,"
                   " 'CG' || LPAD(CAST(note AS VARCHAR), 7, '0') AS purchase FROM"
                   " (SELECT i, (i - 1) / {} AS note FROM generate_series(CAST({} AS BIGINT),"
                   " CAST({} AS BIGINT), CAST({} AS BIGINT)) AS n(i)) s) r",
                   noteLines, first, last(), step);
    }
    return Sql("(SELECT *, printf('XS%07d', note) AS sale, printf('CG%07d', note) AS purchase FROM"
               " (SELECT i, (i - 1) / {} AS note, printf('P%02d', {}) AS partner,"
               " datetime({}, -(({} - i) / {}) || ' days') AS day FROM {}))",
               noteLines, owner, DateTime{lastDay, QTime(9, 0)}, last(), aDay,
               series(first, last(), step));
}

std::vector<Sql> History::Batch::orders() const
{
    // Customer and supplier are both the partner, which works because the two share their codes.
    const Expressions order =
        product() +
        Expressions{{"ddzt", constant(status)},  {"ztcx", constant(status)},
                    {"khbh", Sql("partner")},    {"gyscode", Sql("partner")},
                    {"po", Sql("'PO' || note")}, {"zdrq", Sql("day")},
                    {"sh", Sql("sale")},         {"jhr", constant("0002")},
                    {"gdy", constant("0002")},   {"line", Sql("(i - 1) % {} + 1", noteLines)},
                    {"piid", Sql("i")},          {"dhysl", constant(2)},
                    {"price", constant(20)},     {"kcdj", constant(12)}};
    const Expressions sale = order + Expressions{{"lsh", Sql("sale")}, {"sbillno", Sql("sale")}};
    const Expressions purchase =
        order + Expressions{{"lsh", Sql("purchase")}, {"sbillno", Sql("purchase")}};
    return {fill("sorder", sale, rows(false, noteLines)), fill("sorderdetail", sale, rows(false)),
            fill("sorderdetailht", sale, rows(false)),
            fill("sordercg", purchase, rows(false, noteLines)),
            fill("sorderdetailcg", purchase, rows(false))};
}

/// Sub-details, invoice requests, reconciliations and log entries, for every fifth line.
std::vector<Sql> History::Batch::satellites() const
{
    // No id is given, so the database numbers these rows itself; they refer to their order line by
    // the other fields.
    const Expressions row{{"id1", Sql("i")},        {"ccys", constant("L")}, {"sl", constant(100)},
                          {"sbillno_id", Sql("i")}, {"rkid", Sql("i")},      {"ckid", Sql("i")},
                          {"lx", constant("退库")}, {"begtime", Sql("day")}};
    std::vector<Sql> statements;
    for (const char* table : {"rkmx", "ckmx", "kpsq", "dzgl", "OptLog"})
        statements.push_back(fill(table, row, rows(false, 5)));
    return statements;
}

History::History(const QDir& folder, int lines, int bulkADay, const QString& server)
    : m_lines(lines), m_bulkADay(bulkADay)
{
    // Depends on the sizes set above, and is needed even if the file exists, for its fingerprint.
    const std::vector<Sql> statements = recipe();
    const QString prefix = QString("history-%1-").arg(lines);
    const QString fingerprint = fingerprintOf(statements);
    m_location = folder.absoluteFilePath(prefix + fingerprint + ".db");
    if (!QFile::exists(m_location)) {
        // Also clears away a draft left by an interrupted run, as its name begins alike. The dash
        // that ends the prefix keeps 10000 from matching 1000000. Histories in one folder need
        // different line counts, or they would remove each other.
        for (const QFileInfo& outdated : folder.entryInfoList({prefix + '*'}))
            QFile::remove(outdated.filePath());
        generate(m_location, statements);
    }
    // The embedded file is only the source of the copy; from here on, all work goes to the server.
    if (!server.isEmpty())
        m_location = copyToServer(server, QString("history_%1_%2").arg(lines).arg(fingerprint));
}

/// A marker in the server's folder says that the copy was finished.
QString History::copyToServer(const QString& server, const QString& name) const
{
    const QString marker = QDir(server).filePath(name + ".loaded");
    if (!QFile::exists(marker)) {
        QProcess load;
        load.setProcessChannelMode(QProcess::ForwardedChannels);
        load.start(SERVER_SCRIPT, {"load", server, name, m_location, PROGRAM});
        // Waits without a time limit, as loading may take long. It also returns false if the
        // script could not be started. Without a marker, the next run tries again.
        if (!load.waitForFinished(-1) || load.exitCode() != 0)
            throw Failure("The history could not be copied onto the server: " + name);
        QFile(marker).open(QIODevice::WriteOnly);
    }
    return "odbc:" + name;
}

Backlog History::todaysBacklog() const
{
    // Describes the last two batches and must match them exactly, since the clerk checks the
    // number of picked lines. Finished lines end the day before, so none of partner 1's fall on
    // this day.
    return {partnerCode(1), {m_today, m_today}, noteLines};
}

Backlog History::bulkBacklog(int days) const
{
    // Counts back from the last bulk day, both ends included: 10 days start 9 days earlier and
    // hold 10,000 lines at 1,000 a day. At most bulkDays exist, and none at all if the history was
    // made with 0 a day.
    return {partnerCode(bulkPartner),
            {lastBulkDay().addDays(1 - days), lastBulkDay()},
            days * m_bulkADay};
}

QDate History::lastBulkDay() const
{
    // Twenty days before the finished lines begin: if those fill 100 days, they reach back to 100
    // days ago and the bulk ends 120 days ago. So it never shows up in a search of the last weeks.
    return m_today.addDays(-m_lines / linesADay - 20);
}

std::vector<History::Batch> History::batches() const
{
    std::vector<Batch> all;
    // A backlog has a half that is still to be dispatched, and a half that has been sent back.
    const auto addBacklog = [&](int count, int aDay, QDate lastDay, int partner) {
        // Both halves have the full count, so a kind finds the same number of lines whichever half
        // it picks from.
        all.push_back({count, aDay, lastDay, partner, status::inProduction, {"cp_rk", "cp_rkzr"}});
        all.push_back({count, aDay, lastDay, partner, status::completed, {"cp_ck", "cp_tk"}});
    };
    if (m_bulkADay > 0)
        addBacklog(bulkDays * m_bulkADay, m_bulkADay, lastBulkDay(), bulkPartner);
    // The one batch without a partner; recipe() and restore() know the finished lines by that.
    all.push_back({m_lines,
                   linesADay,
                   m_today.addDays(-1),
                   std::nullopt,
                   status::completed,
                   {"cp_rk", "cp_ck", "cp_tk", "cp_rkdh", "cp_rkzr", "cp_pk", "cp_ckpk", "cp_fp"}});
    // Stays last, as restore() takes the end of the last batch for the highest generated id.
    addBacklog(noteLines, noteLines, m_today, 1);

    // Hands out ids without gaps, from 1: a first batch of 50,000 lines is followed by one that
    // starts at 50,001.
    for (int next = 1; Batch & batch : all)
        batch.first = std::exchange(next, next + batch.count);
    return all;
}

/// The indexes come last: that takes a fraction of the time.
std::vector<Sql> History::recipe() const
{
    std::vector<Sql> statements;
    std::vector<Sql> indexes;
    const auto add = [&](const std::vector<Sql>& more) {
        statements.insert(statements.end(), more.begin(), more.end());
    };
    // Tables are created at once, while index definitions are held back until the rows are in.
    for (const QString& definition : schema::definition(embeddedDialect()))
        (definition.startsWith("CREATE INDEX") ? indexes : statements)
            .push_back(Sql::name(definition));

    add(masters());
    for (const Batch& batch : batches()) {
        add(batch.orders());
        // A batch without a partner is a finished one, and only that has satellites.
        for (const QString& table : batch.lineTables)
            add({fill(table, stockLine(table, !batch.partner), batch.rows(false))});
        if (!batch.partner)
            add(batch.satellites());
    }
    add(indexes);
    return statements;
}

void History::restore() const
{
    Database database(m_location);
    const bool isOnServer = Database::isOnServer(m_location);
    Transaction transaction(database);
    // Generated rows have ids up to this one; whatever the work adds lies above it, thanks to the
    // counters set below.
    const int lastId = batches().back().last();
    for (const Batch& batch : batches()) {
        if (!batch.partner) {
            // The finished batch names every stock table that the backlogs use, so one pass
            // removes all new notes. Its orders are not reset.
            for (const QString& table : batch.lineTables + QStringList{"OptLog"})
                transaction.execute(Sql("DELETE FROM {} WHERE id > {}", Sql::name(table), lastId));
            continue;
        }
        // The batch's status is given both as the exception and as the goal. Headers are found by
        // order number, one for each note, and lines by id.
        const auto reset = [&](const OrderTable& table, const Sql& key, int step) {
            table.moveUnless(transaction,
                             Sql("SELECT {} FROM {}", key, batch.rows(isOnServer, step)),
                             {batch.status}, batch.status);
        };
        reset(salesOrders, Sql("sale"), noteLines);
        reset(purchaseOrders, Sql("purchase"), noteLines);
        for (const OrderTable& lines :
             {salesLines, purchaseLines, {"sorderdetailht", "id", "ztcx"}})
            reset(lines, Sql("i"), 1);
    }
    // New ids continue after lastId in every round. The next restore() can then tell them apart,
    // and a Floor that sends recorded statements again meets the same ids as the program did.
    if (!isOnServer) {
        transaction.execute(Sql("UPDATE sqlite_sequence SET seq = {}", lastId));
    } else {
        for (const schema::Table& table : schema::tables()) {
            // Only tables that begin with an id have a counter to set. As a SELECT that returns a
            // value, it goes through rows().
            if (!table.fields.empty() && table.fields.front().name == u"id")
                transaction.database().rows(
                    Sql("SELECT setval(pg_get_serial_sequence({}, 'id'), {})", table.name.toLower(),
                        lastId),
                    {});
        }
    }
    transaction.commit();
}

} // namespace warehouse::bench
