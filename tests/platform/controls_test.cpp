// Message boxes, buttons and the date field.
#include "platform/date_field.h"
#include "platform/look.h"
#include "platform/messages.h"
#include "support/hands.h"
#include "support/message_boxes.h"
#include "support/test_database.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>

#include <gmock/gmock.h>

namespace warehouse::test {
namespace {

// Each call of `ask` uses up one prepared answer, so the four answers serve two pairs of
// questions: 确定 and 是 must come back as true, 取消 and 否 as false.
TEST(Messages, AQuestionSuggestsRefusalUnlessToldOtherwise)
{
    MessageBoxes boxes;
    boxes.willAnswer({"确定", "取消", "是", "否"});
    EXPECT_TRUE(ask(nullptr, {"删除？"}));
    EXPECT_FALSE(ask(nullptr, {"删除？"}));
    // The first question leaves `suggestsConsent` unset, so the button that Enter would press has
    // to be the refusing one; the second question sets it and gets 是.
    EXPECT_EQ(boxes.lastDefaultButton, "取消");

    const Question yesOrNo{
        .text = "保存？", .buttons = Question::Buttons::YesNo, .suggestsConsent = true};
    EXPECT_TRUE(ask(nullptr, yesOrNo));
    EXPECT_FALSE(ask(nullptr, yesOrNo));
    EXPECT_EQ(boxes.lastDefaultButton, "是");
}

TEST(Messages, AFailedAttemptShowsItsReasonAndLeavesNoWaitCursor)
{
    MessageBoxes boxes;
    // The cursor is checked inside the action because the wait cursor has to be up while it runs.
    // The throw then ends the action early, so the last check proves that the cursor is taken off
    // on the failing path too.
    EXPECT_FALSE(attempt(nullptr, saveFailed, [] {
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        throw Failure("磁盘已满");
    }));
    EXPECT_THAT(boxes.take(), testing::ElementsAre("入错提示: 存盘失败！"));
    EXPECT_EQ(boxes.lastReason, "磁盘已满");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Messages, APlainBoxShowsTheInformationIconAndOneButtonAQuestionItsOwn)
{
    MessageBoxes boxes;
    const std::function<void()> shows[] = {
        [] { warn(nullptr, "先选择记录"); },
        [] { inform(nullptr, "存盘成功！"); },
        [] { attempt(nullptr, saveFailed, [] { throw Failure("磁盘已满"); }); },
    };
    for (const auto& show : shows) {
        // Cleared before each round, so that a call which shows no box cannot pass on the icon of
        // the round before.
        boxes.lastIcon = QMessageBox::NoIcon;
        show();
        EXPECT_EQ(boxes.lastIcon, QMessageBox::Information) << qPrintable(boxes.take().join(""));
    }
    EXPECT_EQ(boxes.lastDefaultButton, "") << "no box had a second button";
    ask(nullptr, {"删除？"});
    EXPECT_EQ(boxes.lastIcon, QMessageBox::Question);
}

TEST(Look, WhereSongtiIsMissingFiguresReadOnScreenAndPrintoutsKeepItsMetrics)
{
    if (QFontDatabase::hasFamily(typeface))
        GTEST_SKIP() << "宋体 itself is installed";
    const QFontMetrics screen(QApplication::font());
    // These are heights in pixels of the font that stands in on the screen; the last check
    // concerns the printing font, which is chosen separately.
    EXPECT_GE(screen.xHeight(), 7) << qPrintable(QFontInfo(QApplication::font()).family());
    EXPECT_GE(screen.tightBoundingRect("0123456789").height(), 9);
    EXPECT_EQ(QFontInfo(printFont()).family(), "AR PL UMing CN");
}

TEST(Button, EnterPressesItOutsideADialogToo)
{
    // The parent is a plain widget on purpose: Qt makes a push button answer Return by default
    // only inside a dialog, so `makeButton` has to provide for it here.
    QWidget window;
    int presses = 0;
    QPushButton* button = makeButton("cb_1", "检索", &window, [&] { ++presses; });
    show(window);
    button->setFocus();
    key(window, Qt::Key_Return);
    EXPECT_EQ(presses, 1);
}

TEST(DateField, ShowsTodayUntilGivenOrTypedAnotherDate)
{
    // Read before the field exists, so the field's today is either this day or, if midnight passes
    // meanwhile, the next one.
    const QDate started = QDate::currentDate(); // midnight may pass
    const auto isToday = testing::AnyOf(started, started.addDays(1));
    DateField field("uo_1", nullptr);
    show(field);
    EXPECT_THAT(field.of_getdate(), isToday);

    // The last moment of 19 May must still read as the 19th and not slip to the 20th.
    field.of_setdatetime(DateTime::endOf({2025, 5, 19}));
    EXPECT_EQ(field.text(), "2025-05-19");

    const std::pair<QString, QDate> cases[] = {{"2024-02-29", {2024, 2, 29}},
                                               {"20231105", {2023, 11, 5}},
                                               {"2025-1-3", {2025, 1, 3}},
                                               {"2022-05-31", {2022, 5, 31}}};
    for (const auto& [typed, date] : cases) {
        // Ctrl+A marks the old date, so the typed text replaces it. Dashes and leading zeros may
        // be left out: "20231105" gives 2023-11-05 and "2025-1-3" gives 2025-01-03.
        key(field, Qt::Key_A, Qt::ControlModifier);
        type(field, typed);
        EXPECT_EQ(field.of_getdate().toString(Qt::ISODate), date.toString(Qt::ISODate));
    }

    // An empty date and time puts the field back to today and does not keep 2022-05-31 from the
    // last case.
    field.of_setdatetime({});
    EXPECT_THAT(field.of_getdate(), isToday);
}

} // namespace
} // namespace warehouse::test
