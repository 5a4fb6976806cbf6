// A start that cannot succeed ends in one message that names the thing, and changes nothing.
#include "data/database.h"
#include "data/schema.h"
#include "system/program.h"

#include <QScopeGuard>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace warehouse::test {
namespace {

class BadInput : public Program {
protected:
    BadInput() { environment.insert("QT_QPA_PLATFORM", "offscreen"); }

    void expectMessage(const QStringList& arguments, const QString& naming)
    {
        const auto [exitCode, output, errors] = run(arguments);
        SCOPED_TRACE(arguments.join(' ').toStdString() + " said " + errors.toStdString());
        EXPECT_EQ(exitCode, 1);
        EXPECT_EQ(output, "");
        EXPECT_EQ(errors.count('\n'), 1);
        EXPECT_TRUE(errors.contains(naming));
    }

    void expectRefusal(const QStringList& arguments, const QString& naming)
    {
        const auto before = homeContent();
        expectMessage(arguments, naming);
        EXPECT_EQ(homeContent().keys(), before.keys());
        EXPECT_TRUE(homeContent() == before);
    }

    /// The content of each file but a write-ahead log's index, which is only scratch.
    QMap<QString, QByteArray> contentButIndexes() const
    {
        auto content = homeContent();
        content.removeIf([](auto file) { return file.key().endsWith("-shm"); });
        return content;
    }

    /// Sets or clears a flag of a file or folder, such as FS_IMMUTABLE_FL, which binds root too.
    /// Gives whether the file system took it.
    static bool setFlag(const QString& path, int flag, bool set)
    {
        const int file = open(QFile::encodeName(path), O_RDONLY);
        int flags = 0;
        bool isSet = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
        flags = set ? flags | flag : flags & ~flag;
        isSet = isSet && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
        close(file);
        return isSet;
    }

    /// A program that keeps each file in WAL mode commits a row to it and is killed, which leaves
    /// its log and index beside it.
    static void leaveALogBeside(const QStringList& files)
    {
        const char* const killedProgram = R"py(
import os, sqlite3, sys
for path in sys.argv[1:]:
    db = sqlite3.connect(path)
    db.execute("PRAGMA journal_mode = WAL")
    db.execute("CREATE TABLE IF NOT EXISTS letter (text)")
    db.execute("INSERT INTO letter VALUES ('Dear Sir')")
    db.commit()
os._exit(0)
)py";
        ASSERT_EQ(QProcess::execute("/usr/bin/python3", QStringList{"-c", killedProgram} + files),
                  0);
    }
};

TEST_F(BadInput, Options)
{
    expectRefusal({"--databse", "x"}, "--databse");
    expectRefusal({"stray"}, "stray");
    expectRefusal({"--user"}, "--user");
    expectRefusal({"--database", ""}, "--database");
    expectRefusal({"--parameter", "visit"}, "--open");
    expectRefusal({"--print-schema", "oracle"}, "oracle");
    expectRefusal({"--create-schema"}, "--database");
}

TEST_F(BadInput, AnUnknownWindowOrUserLeavesNotEvenASample)
{
    expectRefusal({"--open", "w_nothing"}, "w_nothing");
    expectRefusal({"--user", "9999"}, "9999");

    const QString books = addDatabase("books.db");
    expectRefusal({"--database", books, "--open", "w_nothing"}, "w_nothing");
    expectRefusal({"--database", books, "--user", "000_"}, "000_");
}

TEST_F(BadInput, Settings)
{
    addFile("misspelt.ini", "[rights]\nadministrater = 0002\n");
    addFile("gbk.ini", "[company]\nname = \xc7\xe0\xba\xcc\n");
    ASSERT_EQ(mkfifo(QFile::encodeName(home.filePath("fifo.ini")), 0600), 0); // with no writer
    for (const QString name : {"missing.ini", "misspelt.ini", "gbk.ini", "/usr", "fifo.ini"})
        expectRefusal({"--settings", name}, name);
}

TEST_F(BadInput, AFileThatIsNotOurDatabase)
{
    addFile("letter.txt", QByteArray("Dear Sir, ").repeated(100));
    addFile("empty.db", "");
    {
        Database older(addDatabase("older.db"));
        Transaction transaction(older);
        transaction.execute(Sql("DROP TABLE dzgl"));
        transaction.commit();
    }
    ASSERT_EQ(mkfifo(QFile::encodeName(home.filePath("fifo.db")), 0600), 0);
    for (const QString name : {"missing.db", "letter.txt", "empty.db", "older.db", "/usr"})
        expectRefusal({"--database", name}, name);
    expectRefusal({"--database", "fifo.db"}, "无法使用数据库 fifo.db：不是普通文件");
    expectRefusal({"--database", "older.db"}, "不是本程序的数据库：缺少 dzgl");
    expectRefusal({"--create-schema", "--database", "letter.txt"}, "letter.txt");

    // It adds what is missing, and leaves what is there.
    EXPECT_EQ(run({"--create-schema", "--database", "older.db"}).exitCode, 0);
    Database older(home.filePath("older.db"));
    EXPECT_NO_THROW(schema::verify(older));
}

/// Another application's file, which its program left in WAL mode, and then our own file, which
/// such a program keeps open.
TEST_F(BadInput, AFileInWalMode)
{
    const char* const otherProgram = R"py(
import sqlite3, sys
letters = sqlite3.connect(sys.argv[1])
letters.execute("PRAGMA journal_mode = WAL")
letters.execute("CREATE TABLE letter (text)")
letters.commit()
letters.close()
books = sqlite3.connect(sys.argv[2])
books.execute("PRAGMA journal_mode = WAL")
books.execute("SELECT COUNT(*) FROM cp_ck").fetchall()
print("holding", flush=True)
sys.stdin.read()
)py";
    const QString books = addDatabase("books.db");
    QProcess other;
    other.start("/usr/bin/python3", {"-c", otherProgram, home.filePath("letters.db"), books});
    ASSERT_TRUE(other.waitForReadyRead(60'000)) << other.readAllStandardError().toStdString();
    expectMessage({"--database", "books.db"}, "正以预写日志方式打开");
    other.closeWriteChannel();
    ASSERT_TRUE(other.waitForFinished(60'000));

    expectRefusal({"--database", "letters.db"}, "不是本程序的数据库");
}

/// A program that keeps a write-ahead log and is killed leaves the log beside the file. A start
/// that is refused for its user or window leaves the file in that mode, with what the log held.
TEST_F(BadInput, AFileWithALogLeftBesideIt)
{
    constexpr int writeVersionAt = 18; // 2 for a write-ahead log, 1 for a rollback journal
    for (const QStringList& refused : {QStringList{"--user", "9999"}, {"--open", "w_nothing"}}) {
        for (const QString& name : homeContent().keys())
            QFile::remove(home.filePath(name));
        const QString books = addDatabase("books.db");
        leaveALogBeside({books});

        expectMessage(QStringList{"--database", "books.db"} + refused, refused.last());
        QFile file(books);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.read(writeVersionAt + 1).back(), 2) << refused.join(' ').toStdString();
        file.close();
        Database database(books);
        EXPECT_EQ(database.value(Sql("SELECT COUNT(*) FROM letter"), Type::number()), 1);
    }
}

TEST_F(BadInput, APasswordInPlaceOfADataSourceIsNotRepeated)
{
    const Outcome outcome = run({"--database", "odbc:DSN=books;PWD=secret"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_FALSE(outcome.errors.contains("secret"));
}

TEST_F(BadInput, AReadOnlyDatabase)
{
    // Permissions do not bind root. SQLite also only reads a file of a later write version.
    constexpr int writeVersionAt = 18;
    QFile file(addDatabase("books.db"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(writeVersionAt) && file.putChar(3));
    file.close();
    file.setPermissions(QFile::ReadOwner);

    expectRefusal({"--database", "books.db"}, "books.db");
}

/// Each save makes its journal beside the file.
TEST_F(BadInput, AFolderThatTakesNoNewFile)
{
    ASSERT_TRUE(QDir(home.path()).mkdir("shelf"));
    addDatabase("shelf/books.db");
    const QString shelf = home.filePath("shelf");
    const auto keepNewFilesOut = [&](bool keep) { // by the mode and, for root, by the flag
        QFile::setPermissions(shelf, keep ? QFile::ReadOwner | QFile::ExeOwner
                                          : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setFlag(shelf, FS_IMMUTABLE_FL, keep);
    };
    keepNewFilesOut(true);
    const auto restore = qScopeGuard([&] { keepNewFilesOut(false); });
    if (QFile probe(shelf + "/probe"); probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        GTEST_SKIP() << "this file system lets root add files to any folder";
    }

    expectRefusal({"--database", "shelf/books.db"}, "文件夹 " + shelf);
    expectRefusal({"--create-schema", "--database", "shelf/books.db"}, "文件夹 " + shelf);
    keepNewFilesOut(false);
    EXPECT_EQ(run({"--create-schema", "--database", "shelf/books.db"}).exitCode, 0);
}

/// A folder that takes new files and lets none go would keep the first save's journal, and with it
/// every workstation from reading the file until the folder is put right.
TEST_F(BadInput, AFolderThatKeepsEveryFile)
{
    ASSERT_TRUE(QDir(home.path()).mkdir("shelf"));
    addDatabase("shelf/books.db");
    const QString shelf = home.filePath("shelf");
    if (!setFlag(shelf, FS_APPEND_FL, true))
        GTEST_SKIP() << "only root may make a folder keep its files";
    const auto restore = qScopeGuard([&] { setFlag(shelf, FS_APPEND_FL, false); });

    expectRefusal({"--create-schema", "--database", "shelf/books.db"}, "文件夹 " + shelf);
    expectRefusal({"--database", "shelf/books.db"}, "文件夹 " + shelf);
}

/// Another user's program that kept a write-ahead log, and was killed, left its log and index.
TEST_F(BadInput, ACompanionThatIsReadOnly)
{
    leaveALogBeside({addDatabase("books.db")});
    for (const QString companion : {"books.db-wal", "books.db-shm"}) {
        const QString path = home.filePath(companion);
        const auto makeReadOnly = [&](bool readOnly) { // by the mode and, for root, by the flag
            QFile::setPermissions(path, readOnly ? QFile::ReadOwner
                                                 : QFile::ReadOwner | QFile::WriteOwner);
            setFlag(path, FS_IMMUTABLE_FL, readOnly);
        };
        makeReadOnly(true);
        const auto restore = qScopeGuard([&] { makeReadOnly(false); });
        if (QFile probe(path); probe.open(QIODevice::Append))
            GTEST_SKIP() << "this file system lets root write to any file";

        const auto before = contentButIndexes();
        expectMessage({"--database", "books.db"}, "文件 " + companion + " 是只读的");
        EXPECT_TRUE(contentButIndexes() == before) << companion.toStdString();
    }
}

TEST_F(BadInput, ALockedDatabase)
{
    // Only the message is checked: reading the files from this process would give up its lock.
    Database rival(addDatabase("books.db"));
    const Transaction held(rival);
    expectMessage({"--database", "books.db"}, "锁定");
}

TEST_F(BadInput, NoDisplay)
{
    environment.remove("QT_QPA_PLATFORM");
    expectRefusal({}, "DISPLAY");
    environment.insert("DISPLAY", ":4711");
    expectRefusal({}, ":4711");
}

} // namespace
} // namespace warehouse::test
