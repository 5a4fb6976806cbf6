/*
 * Builds a window with a text box, a grid and a second text box, backed by a test database with
 * three stock lines and four employees. The constructor fills the tables first, retrieves the
 * lines into the grid, shows the window and then connects the recorder, so signals from the set-up
 * are not recorded. From then on grid signals collect as short texts in `m_signals` until a test
 * takes them. The other helpers read back what the grid shows or holds open, and send keys and
 * clicks through the window as a user would.
 */
#include "platform/grid_fixture.h"

#include "core/drop_downs.h"
#include "data/format.h"
#include "platform/cell_editor.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QTest>

namespace warehouse::test {
namespace {

// The numbers given to `enterable` set the tab order, which differs from the order on screen: `dw`
// stands left of `qty`, yet `qty` (10) comes before `dw` (20). `dph` and `amount` have no such
// number and cannot be entered.
SheetDefinition everySortOfCell()
{
    const auto field = [](const QString& name) { return stored(name, "cp_rk." + name); };
    // Used as the entry rule of `qty`, so the middle line shows its quantity but never opens it.
    // Tests rely on it to see protected cells skipped.
    const auto isNotB = [](const Row& row) { return row["dph"] != "B"; };
    const auto amount = [](const Row& row) { return row["qty"] * 2; };
    // No value means no colour of its own, so an unticked line keeps the usual background.
    const auto cyanIfTicked = [](const Row& row) {
        return row["shzt"] == 1 ? std::optional(Rgb{0, 255, 255}) : std::nullopt;
    };
    const DropDown suppliers{"d_gysb", "supplier", "suppliercode", "suppliercode", "suppname"};
    return {
        .name = "d_lines",
        .from = Sql("cp_rk"),
        .columns = {field("id"), field("dph").headed("款号").coloured(cyanIfTicked),
                    field("dw").headed("单位").enterable(20),
                    field("qty")
                        .headed("数量")
                        .shownAs("###,###.000")
                        .totalled()
                        .enterable(10)
                        .onlyWhere(isNotB),
                    computed("amount", Type::number(2), amount)
                        .headed("金额")
                        .shownAs("###,##0.00")
                        .totalled(),
                    field("rkrq").headed("日期").shownAs(format::dateAndTime).enterable(30),
                    field("djr").headed("登记人").choosing(drop_downs::d_emloyee).enterable(40),
                    field("zt")
                        .headed("状态")
                        .choosing(Choices{{"未完成", "0"}, {"已完成", "1"}})
                        .enterable(50),
                    field("khcode").headed("供应商").choosing(suppliers).typedFreely().enterable(
                        60),
                    field("shzt").headed("选择").ticked().enterable(70)},
        .sortedBy = {"id"},
        .updates = "cp_rk",
        .totalsLabel = "合计："};
}

} // namespace

// Members are initialised in the order of their declaration, so the database and the window exist
// before the grid uses them. The text boxes and the grid are children of the window and are
// deleted with it; their raw pointers must not be used after the window is gone.
GridFixture::GridFixture()
    : grid(new Grid("dw_1", everySortOfCell(), database.connection(), window.get()))
{
    // Codes 02 and 03 share one name on purpose: a choice between them can be told apart by its
    // code but not by its text.
    for (const auto& [code, name] :
         {std::pair("01", "王芳"), {"02", "李伟"}, {"03", "李伟"}, {"04", "李娜"}})
        database.insert("empoyee", {{"empcode", code}, {"empname", name}});
    // The sheet is sorted by `id`, so the lines stand in rows 0, 1 and 2 in the order of
    // insertion, and the totals come in row 3. Tests address them by these numbers.
    for (const auto& [style, quantity] : {std::pair("A", 1000), {"B", 9}, {"C", 200}}) {
        database.insert("cp_rk", {{"dph", style},
                                  {"dw", "件"},
                                  {"qty", quantity},
                                  {"djr", "01"},
                                  {"zt", "0"},
                                  {"rkrq", DateTime{QDate(2025, 5, 19), QTime(8, 30)}}});
    }
    grid->retrieve(Sql("1 = 1"));

    auto* layout = new QVBoxLayout(window.get());
    for (QWidget* control : std::initializer_list<QWidget*>{before, grid, after})
        layout->addWidget(control);
    window->resize(900, 400);
    show(*window);
    noteSignals();
}

// Must run after the first retrieve and after the window is shown, or the tests' exact lists of
// signals would begin with those of the set-up.
void GridFixture::noteSignals()
{
    const auto noting = [this](const QString& signal) {
        return [=, this](const Cell& cell) {
            // A signal that carries just a row leaves the column empty; trimming then turns
            // "entered 0 " into "entered 0".
            m_signals << QString("%1 %2 %3").arg(signal).arg(cell.row).arg(cell.column).trimmed();
        };
    };
    QObject::connect(grid, &Grid::cellClicked, noting("clicked"));
    QObject::connect(grid, &Grid::cellDoubleClicked, noting("doubleClicked"));
    QObject::connect(grid, &Grid::itemFocusChanged, noting("opened"));
    QObject::connect(grid, &Grid::itemChanged, noting("changed"));
    // `noting` is copied into the handler, since this local is gone by the time the signal
    // arrives.
    QObject::connect(grid, &Grid::rowEntered, [=](int row) { noting("entered")({row}); });
    QObject::connect(grid, &Grid::deletePressed, [=](int row) { noting("delete")({row}); });
    QObject::connect(grid, &Grid::insertPressed, [this] { m_signals << "insert"; });
}

QString GridFixture::shown(int row, const QString& column) const
{
    // This is the display text, formatted as on screen, such as "1,014.000" for a total; `value`
    // gives the stored value instead.
    return grid->indexOf({row, column}).data().toString();
}

QString GridFixture::current() const
{
    // With no current cell Qt reports row -1, the comparison is skipped and the result is empty.
    // Otherwise the column is found by comparing the index of each column in that row with the
    // current one.
    const int row = grid->currentIndex().row();
    for (const Column& column : grid->sheet().columns()) {
        if (row >= 0 && grid->indexOf({row, column.name}) == grid->currentIndex())
            return QString("%1 %2").arg(row).arg(column.name);
    }
    return {};
}

std::optional<QString> GridFixture::openText() const
{
    // The window's focus widget is asked, not the application's, so an open cell still counts
    // while another window is active. A cell editor that is hidden or without the keyboard gives
    // no text.
    const auto* editor = qobject_cast<CellEditor*>(window->focusWidget());
    return editor && editor->isVisible() ? std::optional(editor->text()) : std::nullopt;
}

void GridFixture::key(Qt::Key code, Qt::KeyboardModifiers modifiers) const
{
    // The qualification is needed: inside the class a plain `key` would find this method and not
    // the helper of the namespace.
    test::key(*window, code, modifiers);
}

void GridFixture::clickHeading(const QString& column) const
{
    const QHeaderView* headings = grid->horizontalHeader();
    const int section = grid->indexOf({0, column}).column();
    // The section's position is relative to the viewport and so allows for sideways scrolling. The
    // point lies 15 pixels inside the left edge, away from the border where a press would start a
    // resize.
    QTest::mouseClick(headings->viewport(), Qt::LeftButton, {},
                      {headings->sectionViewportPosition(section) + 15, 8});
    settle();
}

void GridFixture::clickChoice(int row) const
{
    // The list must exist already, so a test first opens it by a click into the cell or by F4. The
    // row counts within the list, not within the grid.
    const auto* list = window->findChild<ChoiceList*>();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
    settle();
}

} // namespace warehouse::test
