// Chinese keyed in the real executable through a real pinyin input method.
#include "data/database.h"
#include "system/display.h"

#include <QDeadlineTimer>
#include <QThread>

namespace warehouse::test {
namespace {

constexpr int patienceMs = 90'000;

/// Pinyin is the input method that the hot key, or `fcitx5-remote -o`, switches on.
const QByteArray pinyinProfile = "[Groups/0]\n"
                                 "Name=Default\n"
                                 "Default Layout=us\n"
                                 "DefaultIM=pinyin\n"
                                 "[Groups/0/Items/0]\n"
                                 "Name=keyboard-us\n"
                                 "Layout=\n"
                                 "[Groups/0/Items/1]\n"
                                 "Name=pinyin\n"
                                 "Layout=\n"
                                 "[GroupOrder]\n"
                                 "0=Default\n";

/// fcitx5 on a message bus of its own, for the program on the display.
class ThroughPinyin : public OnADisplay {
protected:
    void SetUp() override
    {
        OnADisplay::SetUp();
        addFile(".config/fcitx5/profile", pinyinProfile);
        m_bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(m_bus.waitForReadyRead(patienceMs));
        environment.insert("DBUS_SESSION_BUS_ADDRESS", QString(m_bus.readLine()).trimmed());
        environment.insert("QT_IM_MODULE", "fcitx");
        environment.insert("XMODIFIERS", "@im=fcitx");

        m_inputMethod.setProcessEnvironment(environment);
        // Nothing that reaches for the network or a tray.
        m_inputMethod.start("fcitx5", {"--disable=cloudpinyin,notificationitem,kimpanel"});
        ASSERT_TRUE(m_inputMethod.waitForStarted(patienceMs));
    }

    void TearDown() override
    {
        for (QProcess* process : {&m_inputMethod, &m_bus}) {
            process->terminate();
            process->waitForFinished();
        }
        OnADisplay::TearDown();
    }

    /// Switches pinyin on for the text box that has the keyboard, once fcitx5 is ready for it.
    void switchPinyinOn()
    {
        const QDeadlineTimer deadline(patienceMs);
        while (outputOf("fcitx5-remote", {}).trimmed() != "2") {
            if (deadline.hasExpired())
                throw std::runtime_error("fcitx5 never took the keyboard");
            outputOf("fcitx5-remote", {"-o"});
            QThread::msleep(200);
        }
    }

    /// Each letter goes through the input method, which answers it over the bus: the text that it
    /// composes reaches the program a moment after the last key.
    void typeSlowly(const QString& letters)
    {
        outputOf("xdotool", {"type", "--delay", "60", letters});
        QThread::msleep(1500);
    }

    QString sampleDatabase() const { return home.filePath(".local/share/warehouse/sample.db"); }

private:
    QProcess m_bus;
    QProcess m_inputMethod;
};

TEST_F(ThroughPinyin, ASubDetailIsKeyedInChineseAndAClickOnSaveEndsTheComposition)
{
    // 保存 is clicked low, below the candidates that fcitx5 shows under the cell being composed.
    const QPoint add(-53, 25), save(-53, 98), leave(-53, 121), firstSize(57, 50);
    start({"--open", "w_rkmx", "--parameter", "1"}); // the first line of the sample's return
    waitFor("入库明细");
    click(add);
    switchPinyinOn();
    typeSlowly("lanse ");
    keys({"Tab"});
    typeSlowly("3");
    click(save);
    waitFor("信息提示");
    keys({"Return"});
    waitFor("入库明细");

    click(firstSize);
    typeSlowly("hongse");
    click(save); // while 红色 is still being composed
    waitFor("信息提示");
    keys({"Return"});
    waitFor("入库明细");
    click(leave);
    waitFor("成品仓库管理");
    ASSERT_EQ(quit().exitCode, 0);

    Database sample(sampleDatabase());
    const auto stored = sample.rows(Sql("SELECT ccys, sl FROM rkmx WHERE id1 = 1"),
                                    {Type::text(0), Type::number(0)});
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0][1], 3);
    EXPECT_EQ(stored[0][0], "蓝色"); // fcitx5 keeps to itself what it is asked to commit
}

TEST_F(ThroughPinyin, AClickInTheMiddleOfACompositionKeepsTheRawPinyinOutOfTheNote)
{
    // In the returns window, maximised on the screen.
    const QPoint query(165, 223), firstNote(282, 135), firstQuantity(1112, 344), save(-148, 137);
    start({"--open", "w_cptk"});
    waitFor("成品退库管理");
    for (const QPoint point : {query, firstNote, firstQuantity}) {
        click(point);
        QThread::msleep(1000);
    }
    keys({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "End"}); // to the remark 备注
    switchPinyinOn();
    typeSlowly("lanse"); // the cell shows "领口污渍lan se"
    click(save);
    waitFor("信息提示");
    keys({"Return"});
    waitFor("成品退库管理");
    ASSERT_EQ(quit().exitCode, 0);

    Database sample(sampleDatabase());
    EXPECT_EQ(sample.rows(Sql("SELECT bz FROM cp_tk WHERE id = 1"), {Type::text(0)}),
              std::vector<Values>{{"领口污渍"}});
}

} // namespace
} // namespace warehouse::test
