// A real database of its own for each test.
#pragma once

#include "data/database.h"
#include "support/printers.h"
#include "support/test_server.h"

#include <QTemporaryDir>

#include <map>

namespace warehouse::test {

using Fields = std::map<QString, Value>;

/// Makes the tables that a company's own database would have: just the columns that the program
/// uses, of the plainest types.
void addCompanysTables(Database& database);

/// Starts with the schema and no rows: in a file or, in the tests labelled `server`, on the server.
/// With WAREHOUSE_TEST_COMPANY set, the schema is what --create-schema adds to a company's tables.
class TestDatabase {
public:
    enum class Start {
        WithSchema,
        WithCompanysTables, ///< and nothing else
    };

    explicit TestDatabase(Start start = Start::WithSchema);
    /// On a server that the test may stop, whatever its label.
    explicit TestDatabase(const OwnServer& server);
    ~TestDatabase();
    Q_DISABLE_COPY_MOVE(TestDatabase)

    bool isOnServer() const { return Database::isOnServer(m_other->location()); }

    /// The connection for the program under test.
    Database& connection() { return *m_connection; }

    // These go through a second connection, as another workstation would, and commit at once.

    /// Gives the new row's `id`, or null if the table has none.
    Value insert(const QString& table, const Fields& fields);
    void execute(const Sql& statement);
    /// One field of the rows that meet `condition`, or of all rows, by `id` where there is one.
    Values read(const QString& table, const QString& field, const Sql& condition = {});
    Database& otherConnection() { return *m_other; }

private:
    QString addFile();
    void connectTo(const QString& location);

    std::optional<TestServer> m_sharedServer;
    QTemporaryDir m_folder;
    std::unique_ptr<Database> m_connection;
    std::unique_ptr<Database> m_other;
};

} // namespace warehouse::test
