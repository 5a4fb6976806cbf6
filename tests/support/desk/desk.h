// The fixture of the document windows' tests: a clerk at a real window over a real database.
#pragma once

#include "documents/windows/document_window.h"
#include "support/desk/scene.h"
#include "support/hands.h"
#include "support/message_boxes.h"
#include "support/test_host.h"

#include <gmock/gmock.h>

namespace warehouse::test {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

using KindMaker = Kind (*)(const Settings&);

inline const QString saved = "信息提示: 存盘成功！";
inline const QString notSaved = "入错提示: 存盘失败！";
inline const QString askedToDelete = "系统提示: 是否确认删除此条记录";

class Desk : public testing::Test {
protected:
    /// Opens the kind's window, in place of any that is open, for the user of `settings`.
    void open(KindMaker kind, const QString& parameter = {});

    Grid& list() const { return window->list(); }
    Grid& lines() const { return window->lines(); }
    void press(const QString& button) const { test::press(*window, button); }
    bool isEnabled(const QString& caption) const;

    /// Presses "检索" and gives the numbers listed.
    Values query() const;
    /// Presses "检索" and clicks the first row of this number.
    void load(const QString& number) const;
    /// Presses "新增" and keys the partner.
    void startNote(const QString& partner) const;
    /// Double-clicks below the lines, and presses "查询" in the picker that opens.
    QWidget& openPicker() const;
    /// Takes all that the picker offers.
    void pickAll() const;
    /// Keys `text` into the column `field` of every line.
    void keyEveryLine(const QString& field, const QString& text) const;

    /// Expects the grid to hold one line, with these values.
    void expectLine(const Fields& expected) const;
    /// Expects that line to have taken over all that it should of the line `id` of `table`.
    void expectLineContinuing(const QString& table, const Value& id);

    Scene scene;
    MessageBoxes boxes;
    Settings settings; ///< the administrator's, unless a test changes them before it opens a window
    std::unique_ptr<TestHost> host;
    std::unique_ptr<DocumentWindow> window;
};

} // namespace warehouse::test
