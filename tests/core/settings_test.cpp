/*
 * Feeds the settings reader with files written on the spot and checks both what it accepts and how
 * it refuses. A good file must yield values free of the quirks of editors and keep the defaults
 * for what it leaves out. A bad one must throw a Failure that tells the user where the trouble is.
 */
#include "core/settings.h"
#include "data/failure.h"
#include "support/printers.h"

#include <QTemporaryFile>

#include <gmock/gmock.h>

namespace warehouse::test {
namespace {

using testing::ElementsAre;

// The file is closed before reading so that its content is on disk, and it is removed when this
// function returns.
Settings settingsFrom(const QByteArray& content)
{
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(content);
    file.close();
    return Settings::read(file.fileName());
}

TEST(Settings, ReadsAFileAsAWindowsEditorSavesIt)
{
    // Covers a byte order mark, CRLF, a commented-out line, blanks around values, and a last line
    // without an end. Only the first equals sign separates, so the path keeps its second one.
    const Settings settings = settingsFrom("\xEF\xBB\xBF[workstation]\r\n"
                                           "; user = 0003\r\n"
                                           " user = 0002 \r\n"
                                           "database = /srv/a=b.db\r\n"
                                           "database_user = 仓库 clerk\r\n"
                                           "[rights]\r\n"
                                           "supervisors = 0004，0005, 0006\r\n"
                                           "[delegations]\r\n"
                                           "0002 = 0007 0008\r\n"
                                           "[company]\r\n"
                                           "english_trade_name = Garments Co., Ltd.");
    EXPECT_EQ(settings.user, "0002");
    EXPECT_EQ(settings.database, "/srv/a=b.db");
    EXPECT_EQ(settings.databaseUser, "仓库 clerk");
    // Lists split at ASCII and full-width commas as well as blanks, yet the comma in the trade
    // name below belongs to the text.
    EXPECT_THAT(settings.supervisors, ElementsAre("0004", "0005", "0006"));
    EXPECT_THAT(settings.delegations["0002"], ElementsAre("0007", "0008"));
    EXPECT_EQ(settings.englishTradeName, "Garments Co., Ltd.");
    EXPECT_EQ(settings.administrator, Settings().administrator);
}

TEST(Settings, WhatCannotBeUnderstoodIsRefusedAndNamed)
{
    const std::pair<QByteArray, const char*> cases[] = {
        {"[rights]\nsupervisor = 1", "第 2 行无法识别：supervisor"},
        {"user = 1", "第 1 行"},
        {"[workstation]\n\nuser", "第 3 行"},
        {"[company]\nname = \xC7\xE0\xBA\xCC\n", "UTF-8"}};
    for (const auto& refused : cases) {
        EXPECT_THAT([&] { settingsFrom(refused.first); },
                    testing::ThrowsMessage<Failure>(testing::HasSubstr(refused.second)));
    }
    EXPECT_THROW(Settings::read("/no/such/file.ini"), Failure);
    // A directory exists but cannot be read as a file.
    EXPECT_THROW(Settings::read("/"), Failure);
}

} // namespace
} // namespace warehouse::test
