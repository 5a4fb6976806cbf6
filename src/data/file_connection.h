// The embedded database: SQLite, in a file.
#pragma once

#include "data/database.h"
#include "data/qt_sql_connection.h"

namespace warehouse {

class FileConnection final : public QtSqlConnection {
public:
    FileConnection(const QString& path, Database::IfMissing ifMissing);
    ~FileConnection() override;
    Q_DISABLE_COPY_MOVE(FileConnection)

    /// Whether `path` names a file that a connection in this process has open, or one of the
    /// companions that SQLite keeps beside it: its rollback journal, write-ahead log and index.
    static bool isInUse(const QString& path);

    const Dialect& dialect() const override { return embeddedDialect(); }

    std::vector<Values> select(const Sql& selection, const std::vector<Type>& types) override;
    int execute(const Sql& statement) override;
    void begin() override;
    void commit() override;
    void rollBack() noexcept override;

private:
    /// Opens the file again if it was closed to let go of a write-ahead log.
    void open();
    /// Does `work`, and then closes the connection if it found the file in write-ahead-log mode.
    auto holdingNoLogAfter(const auto& work);
    void letGoOfLog() noexcept;
    QString journalMode();
    /// Switches the file back to a rollback journal, or throws.
    void leaveLog();
    bool switchedBack();
    void takeLock();
    void diagnose(const QSqlError& error) override;
    bool waitedForTurn(const QSqlError& error, std::chrono::steady_clock::time_point sent) override;
    bool lockWithin(std::chrono::milliseconds patience);
    /// Changes whenever another connection commits, and is nothing while one is committing.
    std::optional<qint64> version();

    QString m_file;
    bool m_inTransaction = false;
};

} // namespace warehouse
