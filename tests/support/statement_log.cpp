#include "support/statement_log.h"

#include <QFile>
#include <QSet>

namespace warehouse::test {
namespace {

/// All test processes share the file: a line is appended in one write.
void note(QString statement)
{
    QFile file(STATEMENT_LOG);
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered))
        qFatal("%s: %s", STATEMENT_LOG, qPrintable(file.errorString()));
    file.write(statement.replace('\n', ' ').toUtf8() + '\n');
}

} // namespace

void logStatementsOf(Database& database)
{
    // The dialect's own statements would never be sent in another.
    QSet<QString> seen{database.dialect().clock().text(), database.dialect().lock().text()};
    database.observe([seen](const Sql& statement) mutable {
        if (!seen.contains(statement.text()))
            note(*seen.insert(statement.text()));
    });
}

} // namespace warehouse::test
