#include "support/test_server.h"

#include "data/schema.h"

#include <QProcess>
#include <QUuid>

namespace warehouse::test {
namespace {

QString contentsOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure("The test server is not there: " + path);
    return file.readAll().trimmed();
}

void append(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::Append) || file.write(text.toUtf8()) < 0)
        throw Failure(file.errorString());
}

/// One for the whole process, because the driver manager asks only once where it is.
struct OdbcConfiguration {
    OdbcConfiguration()
    {
        append(folder.filePath("odbcinst.ini"),
               "[PostgreSQL]\nDriver = psqlodbcw.so\n[FreeTDS]\nDriver = libtdsodbc.so\n");
        qputenv("ODBCSYSINI", folder.path().toLocal8Bit());
        qputenv("ODBCINI", dataSources.toLocal8Bit());
    }

    QTemporaryDir folder;
    QString dataSources = folder.filePath("odbc.ini");
};

/// Short enough for a data source.
QString newName()
{
    return "test_" + QUuid::createUuid().toString(QUuid::Id128).right(16);
}

/// A database's first data source has its name.
QString databaseAt(const QString& location)
{
    return location.section(':', 1);
}

QString addNamedDataSource(const QString& name, const QString& lines)
{
    static const OdbcConfiguration configuration;
    append(configuration.dataSources, QString("[%1]\n%2\n").arg(name, lines));
    return "odbc:" + name;
}

} // namespace

QString addDataSource(const QString& lines)
{
    return addNamedDataSource(newName(), lines);
}

std::optional<TestServer> TestServer::shared()
{
    const QString folder = qEnvironmentVariable("WAREHOUSE_TEST_SERVER");
    return folder.isEmpty() ? std::nullopt : std::optional(TestServer(folder));
}

QString TestServer::addDatabase(Contents contents) const
{
    Database administration(locationOf("postgres"));
    if (contents == Contents::Schema)
        makeTemplate(administration);
    const QString name = newName();
    administration.rows(Sql("CREATE DATABASE {} TEMPLATE {} STRATEGY FILE_COPY", Sql::name(name),
                            contents == Contents::Schema ? Sql("with_schema") : Sql("template0")),
                        {});
    return locationOf(name);
}

void TestServer::dropDatabase(const QString& location) const
{
    Database administration(locationOf("postgres"));
    administration.rows(Sql("DROP DATABASE {} WITH (FORCE)", Sql::name(databaseAt(location))), {});
}

QString TestServer::locationFor(const QString& user, const QString& location) const
{
    return addDataSource(newName(), databaseAt(location), "Username = " + user);
}

QString TestServer::locationOf(const QString& database) const
{
    return addDataSource(database.startsWith("test_") ? database : newName(), database,
                         "Username = warehouse\nPassword = " + contentsOf(m_folder + "/password"));
}

QString TestServer::addDataSource(const QString& name, const QString& database,
                                  const QString& login) const
{
    // The driver gives up on a network that drops everything: once the server has not acknowledged
    // what was sent for 10 s, or has not answered a keepalive for 11 s.
    return addNamedDataSource(name, QString("Driver = PostgreSQL\nServername = 127.0.0.1\n"
                                            "Port = %1\nDatabase = %2\n%3\n"
                                            "pqopt = keepalives_idle=5 keepalives_interval=2"
                                            " tcp_user_timeout=10000\n")
                                        .arg(contentsOf(m_folder + "/port"), database, login));
}

/// Copying a database is quicker than making its tables. The first test to come makes the one that
/// is copied, and the others wait for it.
void TestServer::makeTemplate(Database& administration) const
{
    administration.rows(Sql("SET lock_timeout = 0"), {});
    administration.rows(Sql("SELECT pg_advisory_lock(1)"), {});
    if (!administration.exists(Sql("SELECT 1 FROM pg_database WHERE datname = 'with_schema'"))) {
        const QString location = addDatabase(Contents::Nothing);
        {
            Database database(location);
            Transaction transaction(database);
            schema::create(transaction);
            transaction.commit();
        }
        administration.rows(
            Sql("ALTER DATABASE {} RENAME TO with_schema", Sql::name(databaseAt(location))), {});
    }
    administration.rows(Sql("SELECT pg_advisory_unlock(1)"), {});
}

OwnServer::OwnServer()
{
    if (!run("create"))
        throw Failure("The test server did not start");
}

OwnServer::~OwnServer()
{
    EXPECT_TRUE(run("remove"));
}

bool OwnServer::run(const QString& command)
{
    return QProcess::execute(POSTGRES_SCRIPT, {command, m_folder.filePath("server")}) == 0;
}

} // namespace warehouse::test
