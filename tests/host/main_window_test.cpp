// The menu, the workspace and the small dialogs of the host.
#include "host/mail_program.h"
#include "host/office.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QUrlQuery>

namespace warehouse::test {
namespace {

class Workspace : public Office {
protected:
    // Both positions count from 0. The action is triggered directly, without opening the menu, and
    // settle() lets the pending events finish before a test looks at the result.
    void choose(int menu, int entry)
    {
        host->mainWindow().menuBar()->actions()[menu]->menu()->actions()[entry]->trigger();
        settle();
    }

    QMdiArea& area() { return *host->mainWindow().findChild<QMdiArea*>(); }
    QString current() { return area().currentSubWindow()->widget()->objectName(); }
};

TEST_F(Workspace, MenusOpenEachKindMaximisedForUseOrForViewing)
{
    // The names stand in the order of the menu entries, so a position serves both to choose the
    // entry and to look up the window expected from it. Menu 0 opens for use, menu 1 for viewing.
    const QStringList names{"w_cprk",   "w_dusv", "w_cptk",   "w_cprksh",
                            "w_cprkzr", "w_cppk", "w_cppkkh", "w_cpfp"};
    for (const int menu : {0, 1}) {
        for (int entry = 0; entry < names.size(); ++entry) {
            choose(menu, entry);
            ASSERT_EQ(current(), names[entry]);
            auto& window = control<DocumentWindow>(area(), names[entry]);
            EXPECT_EQ(window.isViewOnly(), menu == 1);
            // A window as large as the viewport is maximised with no frame around it.
            EXPECT_EQ(window.size(), area().viewport()->size());
            EXPECT_FALSE(area().currentSubWindow()->windowIcon().isNull());
            press(window, "退出");
            settle();
            EXPECT_THAT(area().subWindowList(), IsEmpty());
        }
    }
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(Workspace, AnOpenWindowIsRaisedWithWhatItHoldsByTheMenuOfItsMode)
{
    // The loaded note is the mark by which the window is known again: a newly made one would have
    // no lines.
    const DocumentWindow& receipts = openFirstNote("w_cprk");
    choose(0, 1);
    choose(0, 0);

    EXPECT_EQ(area().subWindowList().size(), 2);
    EXPECT_EQ(area().currentSubWindow()->widget(), &receipts);
    EXPECT_FALSE(receipts.lines().sheet().isEmpty());

    choose(1, 0);
    // Both windows of this kind bear the same name, so from here on they are told apart by address
    // and not by a lookup.
    const auto* viewing = qobject_cast<DocumentWindow*>(area().currentSubWindow()->widget());
    ASSERT_NE(viewing, &receipts);
    EXPECT_TRUE(viewing->isViewOnly());
    choose(0, 0);
    EXPECT_EQ(area().currentSubWindow()->widget(), &receipts);
    choose(1, 0);
    EXPECT_EQ(area().currentSubWindow()->widget(), viewing);
    EXPECT_EQ(area().subWindowList().size(), 3);
    // Closes the viewing window, then brings the receipts to the front and closes them too. That
    // leaves w_dusv, which must come forward still filling the area.
    area().closeActiveSubWindow();
    settle();
    choose(0, 0);

    area().closeActiveSubWindow();
    settle();
    EXPECT_EQ(current(), "w_dusv");
    EXPECT_EQ(area().currentSubWindow()->widget()->size(), area().viewport()->size());
}

TEST_F(Workspace, ATabKeepsItsKeyboardFocusWhileAnotherIsInFront)
{
    choose(0, 1);
    QWidget& exportButton = control(area(), "cb_8");
    exportButton.setFocus();
    choose(0, 0);
    choose(0, 1);

    // The main window's own focus widget is asked for, as it is remembered even when the window is
    // not the active one on the desktop.
    EXPECT_EQ(host->mainWindow().focusWidget(), &exportButton);
}

TEST_F(Workspace, AfterAnActionTheKeyboardGoesOnInTheCellWhereItWas)
{
    // A press on a button gives the keyboard to the tab, a message box takes it away. A save gives
    // it to 新增, for the next note, and 新增 to the partner of the new note.
    DocumentWindow& returns = openFirstNote("w_cptk");
    typeInto(returns.lines(), {1, "qty"}, "7");
    press(returns, "保存");
    EXPECT_EQ(boxes.take(), QStringList({"信息提示: 存盘成功！"}));
    const auto* next = qobject_cast<const QPushButton*>(host->mainWindow().focusWidget());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->text(), "新增");
    press(returns, "新增");
    // The keyboard sits in an editor inside the list, hence the test for an ancestor and not for
    // the grid itself.
    EXPECT_TRUE(returns.list().isAncestorOf(host->mainWindow().focusWidget()));

    // Where an action empties the lines, the keyboard waits in their grid.
    struct Emptying {
        QString window;
        int note;
        QString action;
        QStringList shown;
    };
    // The entries run in turn on one database, so each finds what the earlier ones stored.
    const std::vector<Emptying> emptyings{
        {"w_cprk", 0, "审核", {"系统提示: 是否确认审核此条记录？", "信息提示: 审核成功！"}},
        {"w_cprksh", 0, "反审", {"系统提示: 是否确认反审此条记录", "信息提示: 反审成功！"}},
        {"w_cprksh", 1, "检索", {}},
        {"w_cprksh", 2, "删除", {"系统提示: 是否确认删除此条记录", "信息提示: 存盘成功！"}},
    };
    for (const auto& [name, note, action, shown] : emptyings) {
        SCOPED_TRACE(action.toStdString());
        DocumentWindow& window = openFirstNote(name);
        click(window.list(), {note, "lsh"});
        click(window.lines(), {0, "qty"});
        // One answer serves for two boxes, since the first asks and the second just informs. 检索
        // shows none, and an answer queued for it would be left over.
        if (!shown.isEmpty())
            boxes.willAnswer({"确定"});
        press(window, action);
        EXPECT_EQ(boxes.take(), shown);
        // With no lines there is no cell to edit, so here the grid itself has the focus.
        EXPECT_EQ(host->mainWindow().focusWidget(), &window.lines());
    }
}

TEST_F(Workspace, APickerWithoutItsDocumentWindowOnlyLists)
{
    // A QPointer becomes null when its widget is destroyed, which is how the last check sees that
    // 退出 deletes the picker.
    QPointer picker = &open("w_cprk_xz", "S001A");
    press(*picker, "查询");

    EXPECT_TRUE(picker->isModal());
    for (const QWidget* window : {static_cast<QWidget*>(&host->mainWindow()), picker.data()})
        EXPECT_EQ(window->windowIcon().pixmap(16).toImage().pixelColor(1, 8), QColor(38, 84, 148));
    // One pixel of the icon, compared for both windows, shows that the picker bears the same icon
    // as the main window.
    EXPECT_FALSE(control<Grid>(*picker, "dw_1").sheet().isEmpty());
    EXPECT_FALSE(control(*picker, "cb_1").isEnabled());
    press(*picker, "退出");
    EXPECT_TRUE(picker.isNull());
}

TEST_F(Workspace, PrintOptionsComeBackAsModeRangeAndCopies)
{
    // The steps must be set up before the call, which returns its result after the dialog is
    // closed. Confirmed untouched, the dialog gives "1&&1": mode 1, no range and one copy, parted
    // by "&".
    inNextDialog([](QDialog& dialog) { press(dialog, "确定"); });
    EXPECT_EQ(host->w_print_setup(), "1&&1");

    inNextDialog([](QDialog& dialog) {
        press(dialog, "当前页");
        control<QSpinBox>(dialog, "em_copies").setValue(12);
    });
    EXPECT_EQ(host->w_print_setup(), "3&&12");

    inNextDialog([](QDialog& dialog) { press(dialog, "取消"); });
    // Cancelling gives no value at all, so a caller can tell it from confirming the defaults.
    EXPECT_EQ(host->w_print_setup(), std::nullopt);
}

TEST_F(Workspace, MailIsHandedOverWithNothingTakenForAHeader)
{
    MailProgram program;
    // The partner's name contains both separators, ":" and ",". It must be parted from the right:
    // the kind follows the last comma, the number the last colon, and what is left is
    // "C:1,&bcc=x".
    QWidget& mail = open("w_emialfs", "C:1,&bcc=x:2505190001,出库单");
    EXPECT_EQ(control<QLabel>(mail, "st_partner").text(), "C:1,&bcc=x");
    EXPECT_EQ(control<QLabel>(mail, "st_number").text(), "2505190001");
    EXPECT_EQ(control<QLabel>(mail, "st_kind").text(), "出库单");

    control<QLineEdit>(mail, "sle_to").setText("a+b@example.com");
    press(mail, "cb_send");

    const QUrlQuery fields(program.message);
    EXPECT_EQ(program.message.path(), "a+b@example.com");
    // Exactly a subject and a body. If the "&" of the partner's name went out unescaped, "bcc=x"
    // would be counted as a third field.
    EXPECT_EQ(fields.queryItems().size(), 2);
    EXPECT_EQ(fields.queryItemValue("subject"), "青禾服饰有限公司 出库单 2505190001");
    // Full decoding turns the escaped characters of the body back, so that the name can be
    // compared as it was given.
    EXPECT_TRUE(fields.queryItemValue("body", QUrl::FullyDecoded).contains("C:1,&bcc=x"));
}

TEST_F(Workspace, AnAddressThatNothingOpensIsReported)
{
    press(openFirstNote("w_cprk"), "图片审核"); // there is no browser without a display
    const QString shown = boxes.take().join('\n');
    EXPECT_TRUE(shown.contains("http://localhost:8088/cn/songhuo/Image?lsh=")) << qPrintable(shown);
}

} // namespace
} // namespace warehouse::test
