// Another workstation, as a process that a test can run many of and kill.
//
//     workstation DATABASE dispatch NOTES [STATEMENT]   saves notes of three lines, each line on an
//                                                       order of its own, and dies at that
//                                                       statement
//     workstation DATABASE generate RECEIPT             generates dispatch lines from a receipt
//     workstation DATABASE check                        prints the file's integrity check and its
//                                                       number of dispatch lines
//     workstation DATABASE keep-log                     opens the file as a program that keeps a
//                                                       write-ahead log; at each line "commit N"
//                                                       it commits N dispatch lines, and at any
//                                                       other line it leaves
//
//     workstation DATABASE listed TASK...               lists the dispatch lines when it reads a
//                                                       line, says so, and goes on with the task
//                                                       at the next
//
// It prints a line when it is ready, and starts when it has read one.
#include "dispatch/window.h"
#include "documents/actions/actions.h"
#include "receipts/rules.h"
#include "receipts/window.h"
#include "support/test_host.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <csignal>
#include <iostream>
#include <string>

using namespace warehouse;

namespace {

void addLineOnNewOrder(Database& database, Sheet& lines)
{
    Transaction transaction(database);
    const Value id =
        database.value(Sql("SELECT COALESCE(MAX(id), 0) + 1 FROM sorderdetail"), Type::number());
    const QString number = "XS" + id.text();
    transaction.execute(Sql("INSERT INTO sorder (lsh, ddzt) VALUES ({}, {})", number, "生产中"));
    transaction.execute(Sql("INSERT INTO sorderdetail (id, sbillno, ztcx) VALUES ({}, {}, {})", id,
                            number, "生产中"));
    transaction.commit();

    const int line = lines.append();
    lines.set(line, "sbillno", number);
    lines.set(line, "sbillno_id", id);
    lines.set(line, "qty", 1);
}

void dispatchNote(Host& host, const Kind& kind, int fatalStatement)
{
    Sheet header(kind.sheets.list);
    header.set(header.append(), "khcode", "C01");
    header.set(0, "rkrq", DateTime{QDate(2025, 5, 19)});
    Sheet lines(kind.sheets.lines);
    for (int line = 0; line < 3; ++line)
        addLineOnNewOrder(host.database(), lines);

    host.database().observe([sent = 0, fatalStatement](const Sql&) mutable {
        if (++sent == fatalStatement)
            std::raise(SIGKILL);
    });
    saveNote(host, kind.rules, header.row(0), lines);
}

void generate(Host& host, const QString& number)
{
    const Note receipt{"cp_rk", number};
    const Kind kind = receipts::kind(host.settings());
    Sheet list(kind.sheets.list);
    list.retrieve(host.database(), receipt.lines());
    Sheet lines(kind.sheets.lines);
    lines.retrieve(host.database(), receipt.lines());
    actOnNote(host, list.row(0), lines, receipts::logWording, "生成送货单",
              [&](Transaction& transaction) {
                  receipts::generateDispatch(transaction, receipt, receipts::Dispatched::All);
              });
}

void check(Database& database)
{
    std::cout << database.value(Sql("PRAGMA integrity_check"), Type::text(0)).text().toStdString()
              << ' ' << database.count(Sql("SELECT COUNT(*) FROM cp_ck")) << '\n';
}

/// Some other program, which holds a lock on the file for as long as it has it open.
void keepLog(const QString& path)
{
    QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE");
    other.setDatabaseName(path);
    QSqlQuery query(other.open() ? other : QSqlDatabase());
    if (!query.exec("PRAGMA journal_mode = WAL") || !query.next() || query.value(0) != "wal" ||
        !query.exec("SELECT COUNT(*) FROM cp_ck"))
        throw std::runtime_error("cannot keep a write-ahead log");
    std::cout << "holding\n" << std::flush;
    for (std::string line; std::getline(std::cin, line) && line.starts_with("commit ");) {
        other.transaction();
        for (int row = std::stoi(line.substr(7)); row > 0; --row) {
            if (!query.exec("INSERT INTO cp_ck (lsh, qty) VALUES ('W1', 1)"))
                throw std::runtime_error("cannot commit");
        }
        if (!other.commit())
            throw std::runtime_error("cannot commit");
        std::cout << "committed\n" << std::flush;
    }
}

} // namespace

int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(2) == u"keep-log") {
        std::cout << "ready\n" << std::flush;
        std::cin.get();
        keepLog(arguments.value(1));
        return 0;
    }
    Database database(arguments.value(1));
    test::TestHost host(database, {});
    const Kind kind = dispatch::kind(host.settings());

    std::cout << "ready\n" << std::flush;
    std::cin.get();

    QStringList task = arguments.mid(2);
    if (task.value(0) == u"listed") {
        std::cin.get();
        database.count(Sql("SELECT COUNT(*) FROM cp_ck"));
        std::cout << "listed\n" << std::flush;
        std::cin.get();
        task.removeFirst();
    }
    if (task.value(0) == u"generate") {
        generate(host, task.value(1));
    } else if (task.value(0) == u"check") {
        check(database);
    } else {
        for (int note = 0; note < task.value(1).toInt(); ++note)
            dispatchNote(host, kind, task.value(2).toInt());
    }
    return 0;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
