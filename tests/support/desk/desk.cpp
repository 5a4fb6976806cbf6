/*
 * Turns a clerk's actions at a document window into single calls, which the tests of the various
 * kinds share. `open` has to come first, since the other methods work on the window that it
 * builds. The compound actions rest on the simple ones: `load` searches through `query`, and
 * `pickAll` goes through `openPicker`. A missing button, number or picker throws, so that a test
 * fails there and not at some later expectation.
 */
#include "support/desk/desk.h"

#include <QPushButton>

namespace warehouse::test {

void Desk::open(KindMaker kind, const QString& parameter)
{
    // The old window was built on the old host, which the next line destroys, so the window has to
    // go first.
    window.reset();
    host = std::make_unique<TestHost>(scene.connection(), settings);
    window = std::make_unique<DocumentWindow>(*host, kind(settings), parameter);
    show(*window);
}

bool Desk::isEnabled(const QString& caption) const
{
    for (const auto* button : window->findChildren<QPushButton*>()) {
        if (button->text() == caption)
            return button->isEnabled();
    }
    // Returning false here would let a misspelt caption pass for a disabled button.
    throw std::out_of_range("no button " + caption.toStdString());
}

Values Desk::query() const
{
    press("检索");
    return valuesOf(list(), "lsh");
}

void Desk::load(const QString& number) const
{
    const Values listed = query();
    const auto found = std::ranges::find(listed, Value(number));
    if (found == listed.end())
        throw std::out_of_range(number.toStdString() + " is not listed");
    // The position among the listed numbers is the row to click: with P1 and P2 listed, P2 is row
    // 1. A number listed more than once is loaded from its first row.
    click(list(), {static_cast<int>(found - listed.begin()), "lsh"});
}

void Desk::startNote(const QString& partner) const
{
    press("新增");
    type(*window, partner);
    key(*window, Qt::Key_Return);
}

QWidget& Desk::openPicker() const
{
    // Kinds that do not offer the picker on a double click have it opened by a direct call.
    if (window->kind().offersPicker)
        doubleClick(lines(), {});
    else
        window->openPicker();
    QWidget* picker = openWindow(window->kind().sheets.picker.name);
    if (!picker)
        throw std::out_of_range("the picker has not opened");
    test::press(*picker, "查询");
    return *picker;
}

void Desk::pickAll() const
{
    QWidget& picker = openPicker();
    test::press(picker, "全选");
    test::press(picker, "确认");
    show(*window);
}

void Desk::keyEveryLine(const QString& field, const QString& text) const
{
    for (int row = 0; row < lines().sheet().rowCount(); ++row)
        typeInto(lines(), {row, field}, text);
}

void Desk::expectLine(const Fields& expected) const
{
    // A failed assertion leaves only this function, not the calling test, and keeps row 0 from
    // being read when there is none.
    ASSERT_EQ(lines().sheet().rowCount(), 1);
    for (const auto& [field, value] : expected)
        EXPECT_EQ(lines().sheet().value(0, field), value) << field.toStdString();
}

void Desk::expectLineContinuing(const QString& table, const Value& id)
{
    // The expected values are read from the source row at the time of the call, so a test need not
    // repeat them. `qty` is not among them and has to be checked separately.
    Fields expected{{"ckid", id}, {"lx", "1"}};
    for (const QString field :
         {"sbillno", "sbillno_id", "kh", "dph",  "goodscode", "goodsname", "gg",
          "pz",      "cc",         "dw", "ddsl", "mfypsl",    "sfypsl",    "zscsl",
          "dj",      "bizong",     "xh", "jz",   "mz",        "tj",        "xg",
          "bz",      "shgc",       "kd", "dh",   "jdr",       "gstt"})
        expected[field] = scene.read(table, field, Sql("id = {}", id)).at(0);
    expectLine(expected);
}

} // namespace warehouse::test
