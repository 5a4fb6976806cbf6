// Two clerks at two workstations who click and type at random, the same way in every run.
#include "core/line_record.h"
#include "support/desk/kind_cases.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include <random>

namespace warehouse::test {
namespace {

class RandomWalk : public KindDesk {
protected:
    /// Takes a step at one workstation or the other, and holds it to what the step reported.
    void takeAStepAndCheckIt()
    {
        // A picker belongs to the window that opened it, so the clerks change over between notes.
        // Often the one who takes over loads the other's note, so that both work on it.
        if (!openWindow(window->kind().sheets.picker.name) && below(4) == 0) {
            std::swap(window, otherWindow);
            std::swap(host, otherHost);
            const auto theOthers = otherWindow->selectedNote();
            const Value number = theOthers ? (*theOthers)["lsh"] : Value();
            const Values listed =
                theOthers && below(2) == 0 && isEnabled("检索") ? query() : Values();
            if (std::ranges::find(listed, number) != listed.end())
                load(number.text());
            m_said += boxes.take();
        }
        const auto note = [&] {
            const auto header = window->selectedNote();
            return header ? (*header)["lsh"] : Value();
        };
        const Value before = note();
        const std::map<Value, Values> stored = storedLines();
        takeAStep();
        const QStringList said = boxes.take();
        m_said += said;

        if (said.contains(notSaved)) {
            EXPECT_TRUE(isAlike(storedLines(), stored)) << "a failure changed the lines";
        }
        const Value after = note();
        std::map<Value, Values> othersBefore = stored;
        std::map<Value, Values> othersAfter = storedLines();
        for (auto* lines : {&othersBefore, &othersAfter})
            std::erase_if(*lines, [&](const auto& line) {
                const Value& number = line.second[m_number];
                return number == before || number == after || !stored.contains(line.first);
            });
        EXPECT_TRUE(isAlike(othersAfter, othersBefore)) << "another note's lines changed";
        if (said.contains(saved) && !window->lines().sheet().hasPendingChanges()) {
            EXPECT_NO_THROW(window->lines().sheet().refuseConflicts(scene.connection()))
                << "the grid shows other lines than are stored";
        }
    }

    /// All lines of the kind's table, by id.
    std::map<Value, Values> storedLines()
    {
        Sheet all(LineRecord(kind().table).sheet("all", {}));
        all.retrieve(scene.connection(), Sql("1 = 1"));
        m_number = all.indexOf("lsh");
        std::map<Value, Values> lines;
        for (int row = 0; row < all.rowCount(); ++row) {
            Values& line = lines[all.value(row, "id")];
            for (int column = 0; column < std::ssize(all.columns()); ++column)
                line.push_back(all.value(row, column));
        }
        return lines;
    }

    /// Null and the empty text count as the same, as the clean-ups turn one into the other.
    static bool isAlike(const std::map<Value, Values>& a, const std::map<Value, Values>& b)
    {
        return std::ranges::equal(a, b, [](const auto& x, const auto& y) {
            return x.first == y.first &&
                   std::ranges::equal(x.second, y.second, [](const Value& u, const Value& v) {
                       return u == v || (u.isBlank() && v.isBlank());
                   });
        });
    }

    std::unique_ptr<TestHost> otherHost =
        std::make_unique<TestHost>(scene.otherConnection(), settings);
    std::unique_ptr<DocumentWindow> otherWindow =
        std::make_unique<DocumentWindow>(*otherHost, kind().kind(settings), "");
    QStringList m_said;

private:
    void takeAStep()
    {
        boxes.willAnswer({below(4) == 0 ? kind().no : kind().yes});
        if (QWidget* preview = openWindow("w_mainprint"))
            preview->close(); // its buttons lead to the system's dialogs
        QWidget* picker = openWindow(window->kind().sheets.picker.name);
        QWidget& front = picker ? *picker : *window;
        if (!front.isActiveWindow())
            show(front);

        switch (below(picker ? 9 : 11)) {
        case 0:
        case 1:
            return pressAButton(front);
        case 2:
        case 3:
        case 4:
            return useTheMouse(*oneOf(front.findChildren<Grid*>()));
        case 5:
        case 6:
            return key(front, oneOf(keys), below(8) == 0 ? Qt::ControlModifier : Qt::NoModifier);
        case 7:
        case 8:
            return type(front, oneOf(texts));
        case 9:
            return press("保存");
        default:
            return keyAWholeNote();
        }
    }

    int below(qsizetype limit) { return static_cast<int>(m_random() % limit); }
    template<class Item>
    Item oneOf(const QList<Item>& items)
    {
        return items[below(items.size())];
    }

    void pressAButton(QWidget& front)
    {
        const QString name =
            oneOf(front.findChildren<QAbstractButton*>(QRegularExpression("^cbx?_")))->objectName();
        if (&front != window.get() || name != u"cb_6") // "退出" would end the walk
            test::press(front, name);
    }

    void useTheMouse(Grid& grid)
    {
        const int section = below(grid.model()->columnCount());
        Columns shown;
        std::ranges::copy_if(grid.sheet().columns(), std::back_inserter(shown), &Column::isShown);
        const int row = below(grid.sheet().rowCount() + 1);
        const Cell cell = row < grid.sheet().rowCount() ? Cell{row, shown[section].name} : Cell{};

        const QHeaderView& headings = *grid.horizontalHeader();
        if (below(8) == 0)
            QTest::mouseClick(headings.viewport(), Qt::LeftButton, {},
                              {headings.sectionViewportPosition(section) + 8, 8});
        else if (below(4) == 0 && cell.column != u"compute_1")
            doubleClick(grid, cell);
        else
            click(grid, cell);
    }

    /// Chance alone would seldom get as far as a note that can be saved.
    void keyAWholeNote()
    {
        key(*window, Qt::Key_Escape);
        key(*window, Qt::Key_Escape);
        if (!isEnabled("检索"))
            press("取消");
        addSources(1);
        keyNote({"3"});
    }

    const QList<Qt::Key> keys{Qt::Key_Tab,      Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Escape,
                              Qt::Key_Up,       Qt::Key_Down,    Qt::Key_Left,   Qt::Key_Right,
                              Qt::Key_PageDown, Qt::Key_End,     Qt::Key_Delete, Qt::Key_Insert,
                              Qt::Key_F4,       Qt::Key_F6};
    const QStringList texts{
        "0", "12", "-3.5", "S01", "C02", "2025-05-19", "已取消", "'", "99999999999999999999"};
    std::mt19937 m_random{2025};
    int m_number = 0;
};
FOR_EVERY_KIND(RandomWalk);

TEST_P(RandomWalk, NeverLosesAnotherClerksWorkNorStoresALineWithoutNumberDateOrPartner)
{
    addNote("N1");
    addNote("N2");
    open();
    show(*otherWindow);
    for (int step = 0; step < 400 && !HasFailure(); ++step)
        takeAStepAndCheckIt();

    EXPECT_THAT(m_said, testing::Contains(saved));
    EXPECT_THAT(stored("lsh"), Each(testing::Not(testing::Property(&Value::isBlank, true))));
    EXPECT_THAT(stored("rkrq"), Each(testing::Ne(Value())));
    EXPECT_THAT(stored("khcode"), Each(testing::AnyOf(partner(), otherPartner())));
}

} // namespace
} // namespace warehouse::test
