// The server goes down under an open window.
#include "receipts/window.h"
#include "support/desk/desk.h"

namespace warehouse::test {
namespace {

TEST(Outage, TheKeyedLinesStayAndAreSavedOnceTheServerIsBack)
{
    // Declared first and so destroyed last: the scene, the host and the window all depend on it.
    OwnServer server;
    Scene scene(server);
    scene.addLine("cp_rk", "R1", scene.addOrder());
    MessageBoxes boxes;
    TestHost host(scene.connection(), {});
    DocumentWindow window(host, receipts::kind(host.settings()), "");
    show(window);
    press(window, "检索");
    click(window.list(), {0, "lsh"});
    typeInto(window.lines(), {0, "qty"}, "7");

    server.stop();
    press(window, "保存");
    EXPECT_THAT(boxes.lastReason.toStdString(), testing::HasSubstr("数据库服务器"));
    // The failed query must leave the grid alone, or the keyed 7 would be lost before the server
    // is back.
    press(window, "检索");
    EXPECT_THAT(boxes.take(), ElementsAre(notSaved, "系统提示: 读取数据失败！"));
    EXPECT_THAT(valuesOf(window.lines(), "qty"), ElementsAre(7));

    server.start();
    // The same window and connection object are used again, without reopening. The single 7 read
    // below shows that the line was changed in place and not added twice.
    press(window, "保存");
    EXPECT_THAT(boxes.take(), ElementsAre(saved));
    EXPECT_THAT(scene.read("cp_rk", "qty"), ElementsAre(7));
}

} // namespace
} // namespace warehouse::test
