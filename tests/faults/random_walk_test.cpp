// A clerk who clicks and types at random, the same way in every run.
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

private:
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
};
FOR_EVERY_KIND(RandomWalk);

TEST_P(RandomWalk, LeavesEveryStoredLineWithANumberADateAndAKnownPartner)
{
    addNote("N1");
    addNote("N2");
    open();
    for (int step = 0; step < 400 && !HasFailure(); ++step)
        takeAStep();

    EXPECT_THAT(boxes.take(), testing::Contains(saved));
    EXPECT_THAT(stored("lsh"), Each(testing::Not(testing::Property(&Value::isBlank, true))));
    EXPECT_THAT(stored("rkrq"), Each(testing::Ne(Value())));
    EXPECT_THAT(stored("khcode"), Each(testing::AnyOf(partner(), otherPartner())));
}

} // namespace
} // namespace warehouse::test
