// The start of every test program: an application with the program's look, and no display needed.
#include "platform/look.h"

#include <QApplication>

#include <gmock/gmock.h>

/// What the font and graphics libraries keep until the process ends, and what PostgreSQL's driver
/// loses when it cannot prepare a statement.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libfreetype\nleak:psqlodbc\n";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    warehouse::applyLook();
    return RUN_ALL_TESTS();
}
