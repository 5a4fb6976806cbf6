// PostgreSQL servers for tests: the one that a whole run shares, and those that a test may stop.
#pragma once

#include "data/database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace warehouse::test {

/// A running server. Its data sources are in a private odbc.ini, which child processes inherit.
class TestServer {
public:
    enum class Contents { Schema, Nothing };

    /// The server that CTest has started for this test; none in a run on the embedded database.
    static std::optional<TestServer> shared();

    /// Gives the location of a new database.
    QString addDatabase(Contents contents = Contents::Schema) const;
    void dropDatabase(const QString& location) const;
    /// Another location for the same database, under another user and with no password.
    QString locationFor(const QString& user, const QString& location) const;

private:
    friend class OwnServer;
    explicit TestServer(QString folder) : m_folder(std::move(folder)) {}

    QString addDataSource(const QString& name, const QString& database, const QString& login) const;
    QString locationOf(const QString& database) const;
    void makeTemplate(Database& administration) const;

    QString m_folder;
};

/// Adds a data source with these "Key = value" lines to the private odbc.ini, and gives its
/// location. Drivers are known by the names "PostgreSQL" and "FreeTDS".
QString addDataSource(const QString& lines);

/// A server of one test's own, running from the start. It takes a second or two to set up.
class OwnServer {
public:
    OwnServer();
    ~OwnServer();
    Q_DISABLE_COPY_MOVE(OwnServer)

    TestServer server() const { return TestServer(m_folder.filePath("server")); }

    /// Without warning, as a crash would; what was committed stays.
    void stop() { ASSERT_TRUE(run("stop")); }
    void start() { ASSERT_TRUE(run("start")); }

private:
    bool run(const QString& command);

    QTemporaryDir m_folder;
};

} // namespace warehouse::test
