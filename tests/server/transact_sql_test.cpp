// What a Transact-SQL server receives through its driver: the login, and the text of parameters.
#include "data/connection.h"
#include "data/schema.h"
#include "server/tds_peer.h"
#include "support/test_server.h"

#include <QScopeGuard>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace warehouse::test {
namespace {

using namespace testing;

QByteArray utf16(const QString& text)
{
    return {reinterpret_cast<const char*>(text.utf16()), text.size() * 2};
}

QString dataSourceFor(const TdsPeer& peer, const QString& more = {})
{
    return addDataSource(
        QString("Driver = FreeTDS\nServer = 127.0.0.1\nPort = %1\nTDS_Version = 7.4\n%2")
            .arg(peer.port())
            .arg(more));
}

class TransactSql : public Test {
protected:
    TdsPeer peer;
    QString location = dataSourceFor(peer);
};

TEST_F(TransactSql, LogsInWithTheNameAndThePasswordAsTheyAreGiven)
{
    const auto restore = qScopeGuard([] {
        qunsetenv("WAREHOUSE_DATABASE_USER");
        qunsetenv("WAREHOUSE_DATABASE_PASSWORD");
    });
    for (const char* password : {"plain", "a;b", "x}y", "} ;{=c}} d;", " 仓库 }; "}) {
        qputenv("WAREHOUSE_DATABASE_PASSWORD", password);
        const Database database(location, Database::IfMissing::Fail, "clerk");
        EXPECT_EQ(&database.dialect(), dialectNamed("tsql"));
        EXPECT_EQ(peer.user(), "clerk");
        EXPECT_EQ(peer.password(), password);
    }
    const struct {
        const char* environment;
        const char* setting;
        const char* user;
    } names[] = {
        {"仓管 1", "clerk", "仓管 1"}, // the environment overrides the settings
        {"", " clerk ", "clerk"},      // a blank one leaves them
        {"  ", "clerk", "clerk"},
    };
    for (const auto& name : names) {
        qputenv("WAREHOUSE_DATABASE_USER", name.environment);
        const Database database(location, Database::IfMissing::Fail, name.setting);
        EXPECT_EQ(peer.user(), name.user) << '"' << name.environment << '"';
    }
}

/// FreeTDS, given no name, gives up before it logs in and says only that it could not connect.
TEST_F(TransactSql, SaysWhereToGiveTheLoginNameOnlyIfNoneWasGiven)
{
    const auto refusal = [&](const QString& user) -> std::string {
        try {
            const Database database(location, Database::IfMissing::Fail, user);
        } catch (const Failure& failure) {
            return failure.what();
        }
        return "no refusal";
    };
    const auto where = HasSubstr("database_user 或环境变量 WAREHOUSE_DATABASE_USER");
    EXPECT_THAT(refusal(""),
                AllOf(HasSubstr("无法连接数据库服务器"), HasSubstr("没有给出登录名"), where));

    peer.refuseLogins();
    EXPECT_THAT(refusal("clerk"), AllOf(HasSubstr("Login failed for user"), Not(where)))
        << "a wrong password is no missing name";
    EXPECT_EQ(peer.user(), "clerk");
}

/// The PostgreSQL data source names its login with Username, and a clerk may copy the line into
/// the FreeTDS one, which never reads it: no name has been given then either.
TEST_F(TransactSql, SaysWhereToGiveTheLoginNameThoughTheDataSourceNamesOne)
{
    const QString named = dataSourceFor(peer, "Username = clerk\n");
    try {
        const Database database(named, Database::IfMissing::Fail, "");
        FAIL() << "no refusal";
    } catch (const Failure& failure) {
        EXPECT_THAT(failure.what(),
                    AllOf(HasSubstr("无法连接数据库服务器"),
                          HasSubstr("database_user 或环境变量 WAREHOUSE_DATABASE_USER")));
    }
    EXPECT_EQ(peer.user(), "") << "FreeTDS logged in under the data source's name";
}

TEST_F(TransactSql, SendsTextAsUtf16AtItsTrueLength)
{
    Database database(location, Database::IfMissing::Fail, "clerk");
    EXPECT_THAT(peer.batches(), Contains(QString("SET LOCK_TIMEOUT 3000"))) << "not as a cursor";
    for (const QString text : {"仓库", "𠮷䶮😀\u00A0x", ""}) {
        database.rows(Sql("SELECT {}", text), {});
        const std::vector<TdsPeer::Parameter> sent = peer.parameters();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().type, 0xE7) << "NVARCHAR";
        EXPECT_EQ(sent.back().value, utf16(text));
        const QString declared =
            QString("@P1 NVARCHAR(%1)").arg(std::max<qsizetype>(text.size(), 1));
        EXPECT_THAT(sent, Contains(Field(&TdsPeer::Parameter::value, utf16(declared))));
    }
}

/// Babelfish gives its one catch-all number to all that it has no number of Transact-SQL for.
TEST_F(TransactSql, TellsALockTimeoutByTheServersNumber)
{
    Database database(location, Database::IfMissing::Fail, "clerk");
    const struct {
        int number;
        const char* text;
        const char* reported;
    } cases[] = {
        {33557097, "canceling statement due to lock timeout", "正被其他用户锁定"},
        {1222, "Lock request time out period exceeded.", "正被其他用户锁定"},
        {1205, "Transaction was deadlocked", "正被其他用户锁定"},
        {33557097, "column \"id\" does not exist", "column \"id\" does not exist"},
    };
    for (const auto& refusal : cases) {
        peer.refuseNextCall(refusal.number, refusal.text);
        EXPECT_THAT([&] { database.rows(Sql("SELECT {}", "x"), {}); },
                    ThrowsMessage<Failure>(HasSubstr(refusal.reported)))
            << refusal.number << ' ' << refusal.text;
    }
}

/// Babelfish has no number of Transact-SQL for a refusal of rights either.
TEST_F(TransactSql, TellsARefusalOfRightsFromAMissingTable)
{
    Database database(location, Database::IfMissing::Fail, "clerk");
    const struct {
        int number;
        const char* text;
        bool isAboutRights;
    } cases[] = {
        {33557097, "permission denied for table cp_rk", true},
        {229, "The SELECT permission was denied on the object 'cp_rk'", true},
        {33557097, "relation \"cp_rk\" does not exist", false},
        {208, "Invalid object name 'cp_rk'.", false},
    };
    for (const auto& refusal : cases) {
        peer.refuseNextCall(refusal.number, refusal.text);
        try {
            database.rows(Sql("SELECT 1 FROM cp_rk WHERE 1 = {}", 0), {});
            ADD_FAILURE() << "not refused: " << refusal.text;
        } catch (const Failure& failure) {
            EXPECT_EQ(dynamic_cast<const Forbidden*>(&failure) != nullptr, refusal.isAboutRights)
                << refusal.number << ' ' << refusal.text;
            EXPECT_THAT(failure.what(), HasSubstr(refusal.text));
            EXPECT_EQ(
                QString(failure.what()).contains("这个登录名无权这样做，请数据库管理员为它授权"),
                refusal.isAboutRights)
                << "a clerk is told in words of ours";
        }
    }
}

/// The catalog of a database with all of the program's tables and views, in which the columns
/// that `isNarrow` names hold no Chinese.
std::vector<QVariantList> catalog(const std::function<bool(const QString&)>& isNarrow)
{
    std::vector<QVariantList> rows;
    for (const schema::Table& table : schema::tables()) {
        for (const schema::Field& field : table.fields) {
            const QString name = table.name + '.' + field.name;
            rows.push_back({table.name, field.name, isNarrow(name) ? 0 : 1});
        }
    }
    for (const schema::View& view : schema::views()) {
        for (const schema::View::Column& column : view.columns)
            rows.push_back({view.name, column.name, 1});
    }
    return rows;
}

/// A text column whose code page has no Chinese stores it as "?", under "存盘成功！".
TEST_F(TransactSql, RefusesADatabaseWhoseTextColumnsCannotHoldChinese)
{
    const auto allTextsOf = [](const QString& table) {
        return [=](const QString& column) {
            return column.startsWith(table + '.') &&
                   schema::typeOf(table, column.section('.', 1)).kind == Type::Kind::Text;
        };
    };
    const struct {
        std::function<bool(const QString&)> isNarrow;
        const char* named; ///< null if nothing is
    } cases[] = {
        {[](const QString&) { return false; }, nullptr},
        {[](const QString& column) { return column == u"cp_rk.khmc"; }, "：cp_rk.khmc（"},
        {[&](const QString& column) { return allTextsOf("cp_ck")(column) || column == u"kd.kd"; },
         "：cp_ck、kd.kd（只写表名的，指它的所有文本列）"},
        {[](const QString& column) { return column == u"cp_rk.id" || column == u"cp_rk.qty"; },
         nullptr}, // not text: the server's answer is of no matter
    };
    for (const auto& each : cases) {
        peer.answerCallsHolding("INFORMATION_SCHEMA.COLUMNS", catalog(each.isNarrow));
        Database database(location, Database::IfMissing::Fail, "clerk"); // prepares it anew
        if (!each.named) {
            EXPECT_NO_THROW(schema::verify(database));
            continue;
        }
        EXPECT_THAT([&] { schema::verify(database); },
                    ThrowsMessage<Failure>(AllOf(HasSubstr("这些文本列存不下中文"),
                                                 HasSubstr(each.named), Not(HasSubstr("缺少")))));
    }
}

/// The options of this process's sockets that are connected to `port` on the loopback address.
std::vector<std::vector<int>> optionsOfSocketsTo(int port)
{
    const std::pair<int, int> options[] = {{SOL_SOCKET, SO_KEEPALIVE},
                                           {IPPROTO_TCP, TCP_KEEPIDLE},
                                           {IPPROTO_TCP, TCP_KEEPINTVL},
                                           {IPPROTO_TCP, TCP_KEEPCNT},
                                           {IPPROTO_TCP, TCP_USER_TIMEOUT}};
    std::vector<std::vector<int>> found;
    for (int descriptor = 0; descriptor < 1024; ++descriptor) {
        sockaddr_in address{};
        socklen_t size = sizeof(address);
        if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
            address.sin_family != AF_INET || ntohs(address.sin_port) != port)
            continue;
        std::vector<int>& values = found.emplace_back();
        for (const auto& [level, option] : options) {
            int value = -1;
            socklen_t length = sizeof(value);
            getsockopt(descriptor, level, option, &value, &length);
            values.push_back(value);
        }
    }
    return found;
}

/// FreeTDS gives up on a silent peer only after twice its Timeout, or after a minute without one.
/// Probed by the system, a peer behind a dead network is given up after some 15 s, one that still
/// answers is waited for however long a statement takes.
TEST(TransactSqlTimeout, TheConnectionGivesUpOnAPeerThatAnswersNoProbe)
{
    TdsPeer peer;
    const Database database(dataSourceFor(peer), Database::IfMissing::Fail, "clerk");
    const std::vector<int> probed{1, 5, 2, 3, 10'000}; // on, idle, interval, count, patience (ms)
    EXPECT_THAT(optionsOfSocketsTo(peer.port()), ElementsAre(probed));
}

/// FreeTDS's Timeout ends a statement that takes longer, and also one on a network gone dead.
TEST(TransactSqlTimeout, TellsASlowStatementFromADeadNetwork)
{
    using namespace std::chrono_literals;
    TdsPeer peer;
    Database database(dataSourceFor(peer, "Timeout = 1\n"), Database::IfMissing::Fail, "clerk");
    const auto select = [&] { database.rows(Sql("SELECT {}", "x"), {}); };

    peer.answerNextCallAfter(300ms);
    EXPECT_NO_THROW(select()) << "within the time";
    peer.answerNextCallAfter(5s);
    EXPECT_THAT(select, ThrowsMessage<TimedOut>(AllOf(HasSubstr("没有在数据源规定的时间"),
                                                      HasSubstr("什么也没有保存"))));
    EXPECT_NO_THROW(select()) << "the connection still serves";

    peer.fallSilent(); // and the new connection, tried in vain, is no news of its own
    EXPECT_THAT(select, ThrowsMessage<ConnectionLost>(HasSubstr("与数据库服务器的连接已中断")));
    EXPECT_THAT(select, ThrowsMessage<ConnectionLost>(HasSubstr("与数据库服务器的连接已中断")))
        << "nor on the next action";
}

} // namespace
} // namespace warehouse::test
