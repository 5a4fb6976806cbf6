// Real processes that work at the same moment, or are killed at the worst one.
#include "support/desk/desk.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <list>
#include <map>
#include <random>

namespace warehouse::test {
namespace {

class Processes : public testing::Test {
protected:
    /// Starts `count` workstations and lets them all go at once.
    std::list<QProcess> start(int count, const QStringList& task)
    {
        std::list<QProcess> workstations(count);
        for (QProcess& workstation : workstations) {
            workstation.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            workstation.start(QCoreApplication::applicationDirPath() + "/workstation",
                              QStringList(scene.connection().location()) + task);
        }
        for (QProcess& workstation : workstations)
            EXPECT_TRUE(workstation.waitForReadyRead(patienceMs));
        for (QProcess& workstation : workstations) {
            workstation.write("\n");
            workstation.waitForBytesWritten();
        }
        return workstations;
    }

    /// Reads what `workstation` prints until it prints `line`.
    static bool says(QProcess& workstation, const QByteArray& line)
    {
        while (workstation.canReadLine() || workstation.waitForReadyRead(patienceMs)) {
            if (workstation.canReadLine() && workstation.readLine().trimmed() == line)
                return true;
        }
        return false;
    }

    static bool succeeds(QProcess& workstation)
    {
        workstation.waitForFinished(patienceMs);
        return workstation.state() == QProcess::NotRunning &&
               workstation.exitStatus() == QProcess::NormalExit && workstation.exitCode() == 0;
    }

    /// Checks that each note has its three lines and that just their orders are completed. Gives
    /// the number of notes.
    std::size_t countWholeNotes()
    {
        Transaction settled(
            scene.otherConnection()); // a server may still be finishing a dead client's commit
        std::map<Value, int> linesOf;
        for (const Value& number : scene.read("cp_ck", "lsh"))
            ++linesOf[number];
        EXPECT_THAT(linesOf, Each(testing::Pair(testing::_, 3)));

        using testing::UnorderedElementsAreArray;
        EXPECT_THAT(scene.read("sorder", "lsh", Sql("ddzt = {}", "已完成")),
                    UnorderedElementsAreArray(scene.read("cp_ck", "sbillno")));
        EXPECT_THAT(scene.read("sorderdetail", "id", Sql("ztcx = {}", "已完成")),
                    UnorderedElementsAreArray(scene.read("cp_ck", "sbillno_id")));
        return linesOf.size();
    }

    /// What another process finds in the file: the integrity check and the number of dispatch
    /// lines.
    std::string checkedElsewhere()
    {
        auto checker = start(1, {"check"});
        EXPECT_TRUE(succeeds(checker.front()));
        return checker.front().readAllStandardOutput().split('\n').value(1).toStdString();
    }

    static constexpr int patienceMs = 120'000;
    Scene scene;
};

TEST_F(Processes, KilledBeforeAnyStatementASaveLeavesNothingOfItself)
{
    int fatal = 0;
    while (countWholeNotes() == 0 && !HasFailure()) {
        ASSERT_LT(++fatal, 100);
        auto workstations = start(1, {"dispatch", "1", QString::number(fatal)});
        EXPECT_FALSE(succeeds(workstations.front()))
            << "it dies at the latest when it writes the log";
    }
    EXPECT_GT(fatal, 10);
}

TEST_F(Processes, KilledAtAnyMomentEveryNoteIsWholeOrAbsent)
{
    std::mt19937 random(19);
    for (std::size_t kills = 1; kills <= 12; ++kills) {
        const std::size_t linesBefore = scene.read("cp_ck", "id").size();
        auto workstations = start(1, {"dispatch", "500"});
        while (scene.read("cp_ck", "id").size() == linesBefore)
            ASSERT_FALSE(workstations.front().waitForFinished(5));
        QThread::usleep(random() % 30'000);
        workstations.front().kill();
        workstations.front().waitForFinished();
        EXPECT_GE(countWholeNotes(), kills);
    }
}

TEST_F(Processes, EightAtOnceDrawNoNumberTwice)
{
    for (QProcess& workstation : start(8, {"dispatch", "10"}))
        EXPECT_TRUE(succeeds(workstation));
    EXPECT_EQ(countWholeNotes(), 80);
    EXPECT_EQ(std::ranges::max(scene.read("cp_ck", "lsh")), "2505190080");
    EXPECT_EQ(scene.log().size(), 160);
}

TEST_F(Processes, GeneratingAtOnceCopiesEachLineOnce)
{
    const Order order = scene.addOrder();
    for (int line = 0; line < 40; ++line)
        scene.addLine("cp_rk", "R1", order);
    for (QProcess& workstation : start(4, {"generate", "R1"}))
        EXPECT_TRUE(succeeds(workstation));
    EXPECT_EQ(scene.read("cp_ck", "rkid"), scene.read("cp_rk", "id"));
}

/// A file dialog opens the files that it lists, to guess their types, and so does attaching a file.
/// Closing it drops every lock that the process holds on the file.
TEST_F(Processes, AGlanceAtTheFileLosesNoCommit)
{
    if (scene.isOnServer())
        GTEST_SKIP() << "the server's files are not ours to open";
    QFile glance(scene.connection().location());
    ASSERT_TRUE(glance.open(QIODevice::ReadOnly));
    glance.read(512);
    glance.close();

    EXPECT_TRUE(succeeds(start(1, {"dispatch", "1"}).front())); // saves and leaves
    scene.addLine("cp_ck", "D1", scene.addOrder());
    EXPECT_EQ(checkedElsewhere(), "ok 4");
    EXPECT_EQ(scene.read("cp_ck", "lsh").size(), 4);
}

/// Such a program, perhaps an earlier release on another workstation, keeps the file in WAL mode.
/// A connection opened meanwhile reads, but writes nothing until the file is switched back.
TEST_F(Processes, AFileThatAnotherProgramKeepsInWalModeIsWrittenOnlyOnceItIsSwitched)
{
    if (scene.isOnServer())
        GTEST_SKIP() << "the server keeps its own journal";
    const QString location = scene.connection().location();
    auto other = start(1, {"keep-log"});
    ASSERT_TRUE(says(other.front(), "holding"));

    Database opened(location);
    EXPECT_EQ(opened.count(Sql("SELECT COUNT(*) FROM cp_ck")), 0);
    EXPECT_THAT([&] { Transaction{opened}; },
                testing::ThrowsMessage<Failure>(testing::HasSubstr("正以预写日志方式打开")));
    other.front().write("\n");
    EXPECT_TRUE(succeeds(other.front()));

    Transaction(opened).commit();
    EXPECT_EQ(opened.value(Sql("PRAGMA journal_mode"), Type::text(0)).text(), "delete");
    scene.addLine("cp_ck", "D1", scene.addOrder());
    EXPECT_EQ(checkedElsewhere(), "ok 1");
}

/// A connection follows its file into WAL mode at its next transaction, and its locks would then
/// be lost to the next file dialog.
TEST_F(Processes, AFileThatAnotherProgramSwitchesToWalMeanwhileIsNotWrittenUntilSwitchedBack)
{
    if (scene.isOnServer())
        GTEST_SKIP() << "the server keeps its own journal";
    Database ours(scene.connection().location());
    auto other = start(1, {"keep-log"});
    ASSERT_TRUE(other.front().waitForReadyRead(patienceMs));

    EXPECT_THAT([&] { Transaction{ours}; },
                testing::ThrowsMessage<Failure>(testing::HasSubstr("正以预写日志方式打开")));
    other.front().write("\n");
    EXPECT_TRUE(succeeds(other.front()));

    Transaction(ours).commit();
    EXPECT_EQ(ours.value(Sql("PRAGMA journal_mode"), Type::text(0)).text(), "delete");
    scene.addLine("cp_ck", "D1", scene.addOrder());
    EXPECT_EQ(checkedElsewhere(), "ok 1");
}

/// The file dialog of an export or of a print to PDF opens the file and its companions, to guess
/// their types, while another program keeps the file in WAL mode. That program then leaves, comes
/// back, commits and is killed before it can move its log into the file.
TEST_F(Processes, AGlanceWhileAnotherProgramKeepsALogLosesNoneOfItsCommits)
{
    if (scene.isOnServer())
        GTEST_SKIP() << "the server keeps its own journal";
    const QString location = scene.connection().location();
    Database ours(location);
    auto first = start(1, {"keep-log"});
    ASSERT_TRUE(says(first.front(), "holding"));
    EXPECT_EQ(ours.count(Sql("SELECT COUNT(*) FROM cp_ck")), 0);
    for (const QString companion : {"", "-wal", "-shm"}) {
        QFile glance(location + companion);
        ASSERT_TRUE(glance.open(QIODevice::ReadOnly)) << companion.toStdString();
        glance.read(512);
    }
    first.front().write("\n");
    EXPECT_TRUE(succeeds(first.front()));

    auto second = start(1, {"keep-log"});
    ASSERT_TRUE(says(second.front(), "holding"));
    second.front().write("commit 20\n");
    ASSERT_TRUE(says(second.front(), "committed"));
    second.front().kill();
    second.front().waitForFinished();

    Transaction saved(ours);
    saved.execute(Sql("INSERT INTO cp_ck (lsh, qty) VALUES ({}, 1)", "D1"));
    saved.commit();
    EXPECT_EQ(checkedElsewhere(), "ok 21");
}

/// Workstations that read the file while another program kept it in WAL mode must not hold one
/// another off the switch back once that program has gone.
TEST_F(Processes, WorkstationsThatListedWhileAnotherProgramKeptALogSaveOnceItHasGone)
{
    if (scene.isOnServer())
        GTEST_SKIP() << "the server keeps its own journal";
    const QString location = scene.connection().location();
    Database ours(location);
    auto workstation = start(1, {"listed", "dispatch", "1"});
    auto other = start(1, {"keep-log"});
    ASSERT_TRUE(says(other.front(), "holding"));
    workstation.front().write("\n");
    ASSERT_TRUE(says(workstation.front(), "listed"));
    EXPECT_EQ(ours.count(Sql("SELECT COUNT(*) FROM cp_ck")), 0);
    other.front().write("\n");
    EXPECT_TRUE(succeeds(other.front()));

    EXPECT_NO_THROW({
        Database third(location);
        Transaction(third).commit();
    }) << "a third starts";
    workstation.front().write("\n");
    EXPECT_TRUE(succeeds(workstation.front()));
    Transaction saved(ours);
    saved.execute(Sql("INSERT INTO cp_ck (lsh, qty) VALUES ({}, 1)", "D1"));
    saved.commit();
    EXPECT_EQ(checkedElsewhere(), "ok 4");
}

} // namespace
} // namespace warehouse::test
