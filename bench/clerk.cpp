/*
 * Works the real window through its buttons, fields and lists, and times each action with the
 * stopwatch. A clerk restores the history when it is built and then does one of three rounds, each
 * of which opens the window, starts a note and returns the steps taken. Checks stand between the
 * timed actions, outside the clock, and throw as soon as the window does not show what the history
 * must yield.
 */
#include "bench/clerk.h"

#include "platform/date_field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

#include <malloc.h>

#include <ranges>

namespace warehouse::bench {
namespace {

using namespace test;

// The expectation completes the sentence "expected ...". It is built even when the check holds,
// one more reason to keep checks out of timed work.
void require(bool holds, const QString& expectation)
{
    if (!holds)
        throw std::runtime_error("expected " + expectation.toStdString());
}

// More rows than asked for are accepted; fillNote() is the place that wants an exact number.
void requireRows(const Grid& grid, int least)
{
    require(grid.sheet().rowCount() >= least,
            QString("%1 rows in %2").arg(least).arg(grid.sheet().definition().name));
}

void chooseDays(const QWidget& window, const DateRange& days)
{
    control<DateField>(window, "uo_2").setDate(days.first);
    control<DateField>(window, "uo_3").setDate(days.last);
}

QWidget& shown(const QString& name)
{
    QWidget* window = openWindow(name);
    require(window != nullptr, name + " to open");
    return *window;
}

} // namespace

// The history is kept by reference and must outlive the clerk. The window is the last member, so
// it goes first, before the host, kind and database that it works with.
Clerk::Clerk(const History& history, const KindCase& kind, const Settings& settings)
    : m_history(history), m_case(kind), m_kind(kind.kind(settings)), m_database(history.location()),
      m_host(m_database, settings), m_stopwatch(m_database)
{
    history.restore();
    malloc_trim(0); // or a small note would find the memory that a large one had to ask for
}

Round Clerk::doDailyWork()
{
    const Backlog backlog = m_history.todaysBacklog();
    time("open", [&] { open(); });
    browse();

    time("new", [&] { startNote(backlog.partner); });
    searchPicker();
    fillNote(backlog);
    keyAmounts(1);
    complete("save", "保存");
    // Another amount than before, so that the second save finds changed lines.
    keyAmounts(2);
    complete("save_again", "保存");

    // Taken once the note is saved; the steps below find the note in the list by it. Their order
    // matters: unaudit takes back the audit, and delete comes last because the others need the
    // note.
    const QString number = m_host.ckdh;
    completeIfOffered("audit", "审核", number);
    completeIfOffered("generate", "生成发货", number);
    completeIfOffered("unaudit", "反审", number);
    completeIfOffered("delete", "删除", number);
    return m_stopwatch.round();
}

Round Clerk::pickAll(const Backlog& backlog)
{
    // Set before any step, since time() files each one under this number.
    m_lines = backlog.lines;
    open();
    startNote(backlog.partner);

    QWidget& picker = openPicker(backlog.days);
    const auto& list = control<Grid>(picker, "dw_1");
    time("pick_all", [&] { press(picker, "查询"); });
    time("scroll", [&] { list.verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum); });
    // Must directly follow the scrolling, as it looks at the step timed last.
    require(m_stopwatch.lastTimed().statements.empty(), "scrolling to read nothing");
    time("tick_all", [&] { press(picker, "全选"); });
    time("confirm", [&] { press(picker, "确认"); });
    requireRows(m_window->lines(), m_lines);
    return m_stopwatch.round();
}

Round Clerk::saveAll(const Backlog& backlog)
{
    m_lines = backlog.lines;
    open();
    startNote(backlog.partner);
    fillNote(backlog);
    keyAmounts(1);
    complete("save", "保存");
    requireRows(m_window->lines(), m_lines);
    preview();
    return m_stopwatch.round();
}

void Clerk::time(const QString& action, const std::function<void()>& work)
{
    m_stopwatch.time(action, m_lines, work);
}

void Clerk::open()
{
    m_window = std::make_unique<DocumentWindow>(m_host, m_kind, QString());
    show(*m_window);
}

void Clerk::browse()
{
    auto& partners = control<QComboBox>(*m_window, "ddlb_3");
    // Moves the focus away first: a box that already had it would get no focus event, and the
    // timed step would measure nothing.
    m_window->list().setFocus();
    time("filter_list", [&] { partners.setFocus(Qt::TabFocusReason); });
    require(partners.count() > 1, "partners to filter by");

    chooseDays(*m_window, m_history.lastTwoWeeks());
    partners.setCurrentIndex(1);
    time("query_partner", [&] { press(*m_window, "检索"); });
    requireRows(m_window->list(), 1);

    // Entry 0 lifts the partner filter again. It stays so for the later searches in
    // completeIfOffered(), which must list the new note.
    partners.setCurrentIndex(0);
    time("query", [&] { press(*m_window, "检索"); });
    requireRows(m_window->list(), 2);

    time("load", [&] { click(m_window->list(), {0, "lsh"}); });
    requireRows(m_window->lines(), noteLines);
}

void Clerk::startNote(const QString& partner)
{
    press(*m_window, "新增");
    type(*m_window, partner);
    key(*m_window, Qt::Key_Return);
}

QWidget& Clerk::openPicker(const DateRange& days)
{
    // Sets the days but does not search; the caller presses the button, timed or not.
    m_window->openPicker();
    QWidget& picker = shown(m_kind.sheets.picker.name);
    chooseDays(picker, days);
    return picker;
}

void Clerk::searchPicker()
{
    QWidget& picker = openPicker(m_history.lastTwoWeeks());
    const auto search = [&](const QString& action) {
        time(action, [&] { press(picker, "查询"); });
        requireRows(control<Grid>(picker, "dw_1"), noteLines);
    };
    search("pick");
    // Only kinds whose picker has a second source offer the check box; for the others there is no
    // pick_stock result.
    if (m_kind.sheets.picker.alternative) {
        control<QCheckBox>(picker, "cbx_1").click();
        search("pick_stock");
    }
    // Leaves without taking anything, so fillNote() opens a picker of its own.
    press(picker, "退出");
}

void Clerk::fillNote(const Backlog& backlog)
{
    QWidget& picker = openPicker(backlog.days);
    for (const QString button : {"查询", "全选", "确认"})
        press(picker, button);
    show(*m_window);
    // Exact, because the results are filed under the backlog's size: a surplus line would make the
    // time that of another note.
    require(m_window->lines().sheet().rowCount() == backlog.lines, "the backlog to be picked");
}

void Clerk::keyAmounts(int amount)
{
    // All lines are set within one change, both the quantity and the field that this kind has
    // keyed.
    m_window->lines().change([&](Sheet& lines) {
        lines.setAll("qty", amount);
        lines.setAll(m_case.keyed, amount);
    });
}

void Clerk::complete(const QString& action, const QString& button)
{
    time(action, [&] { press(*m_window, button); });
    // Only the last message decides; questions or notices before it are allowed. No message at all
    // counts as failure.
    const QStringList messages = m_boxes.take();
    require(!messages.isEmpty() && messages.back().contains("成功"),
            QString("%1 to succeed: %2 %3").arg(action, messages.join(" / "), m_boxes.lastReason));
}

void Clerk::completeIfOffered(const QString& action, const QString& button, const QString& number)
{
    // The buttons come in groups and are searched as one sequence. A kind without the button
    // simply gets no result for the action.
    auto buttons = m_kind.buttons | std::views::join;
    if (std::ranges::find(buttons, button, &Button::caption) == buttons.end())
        return;

    // Lists anew and loads the note by its number, all outside the clock; only the button itself
    // is timed.
    press(*m_window, "检索");
    const Values listed = valuesOf(m_window->list(), "lsh");
    const auto row = std::ranges::find(listed, Value(number));
    require(row != listed.end(), number + " to be listed");
    click(m_window->list(), {static_cast<int>(row - listed.begin()), "lsh"});
    complete(action, button);
}

void Clerk::preview()
{
    time("preview", [&] { press(*m_window, "打印"); });
    // Checks that the preview did open, then closes it.
    shown("w_mainprint").close();
}

bool deleteReachesAllOrders(const KindCase& kind)
{
    return QStringList{"cp_rk", "cp_ck", "cp_rkzr", "cp_fp"}.contains(kind.table);
}

} // namespace warehouse::bench
