// A real database of its own for each test.
#pragma once

#include "data/database.h"
#include "support/printers.h"

#include <QTemporaryDir>

#include <map>

namespace warehouse::test {

using Fields = std::map<QString, Value>;

/// Starts with the schema and no rows.
class TestDatabase {
public:
    TestDatabase();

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
    QTemporaryDir m_folder;
    std::unique_ptr<Database> m_connection;
    std::unique_ptr<Database> m_other;
};

} // namespace warehouse::test
