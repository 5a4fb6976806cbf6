// What the statements of an action cost by themselves, without the program.
#pragma once

#include "bench/history.h"
#include "bench/stopwatch.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <map>

namespace warehouse::bench {

/// A bare connection to the restored history. A round's steps must be sent again in their order.
class Floor {
public:
    /// What a statement costs on any machine.
    struct Effort {
        qint64 instructions; ///< of the embedded database's virtual machine
        qint64 rowsWritten;
    };

    explicit Floor(const History& history);
    ~Floor();
    Q_DISABLE_COPY_MOVE(Floor)

    /// The milliseconds that it takes to send the step's statements, prepared beforehand, and to
    /// read every value that they return.
    double time(const Step& step);
    Effort effortOf(const Sql& statement);

private:
    struct Call {
        QSqlQuery* query;
        QVariantList parameters;
        QSqlDatabase* transaction = nullptr; ///< to begin before the query, or to commit
        bool isBegin = true;

        void send() const;
    };

    Call prepare(const Sql& statement);
    Effort effortSoFar();

    bool m_isOnServer;
    QSqlDatabase m_driver;
    std::map<QString, QSqlQuery> m_prepared;
};

} // namespace warehouse::bench
