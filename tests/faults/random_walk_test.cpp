// Clerks who click and type at random, the same way in every run: one alone, or two at two
// workstations.
#include "core/line_record.h"
#include "documents/windows/query_panel.h"
#include "platform/date_field.h"
#include "support/desk/kind_cases.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <deque>
#include <random>

namespace warehouse::test {
namespace {

/// What an action says when it finds that the note is no longer as the window read it.
bool isStaleRefusal(const QString& reason)
{
    return reason.contains("已被其他用户修改或删除") || reason.contains("明细行已被其他用户");
}

class RandomWalk : public KindDesk {
protected:
    /// Besides two plain notes, one of a single line, which can only be replaced, and notes whose
    /// lines differ in a listed column, so that each is listed twice.
    void addNotes()
    {
        addNote("N1");
        addNote("N2");
        addNote("N3", 1);
        const DateTime aSecondLater{QDate::currentDate(), QTime(0, 0, 1)};
        scene.addLine(kind().table, "N4", scene.addOrder());
        scene.addLine(kind().table, "N4", scene.addOrder(), {{"rkrq", aSecondLater}});
        if (kind().table == u"cp_rk") {
            scene.addLine("cp_rk", "N5", scene.addOrder());
            scene.addLine("cp_rk", "N5", scene.addOrder(), {{"gsjhr", "0003"}});
        }
    }

    /// Opens the kind's window, and another at a second workstation unless the clerk is `alone`,
    /// and takes 400 steps.
    void walk(bool alone)
    {
        addNotes();
        open();
        watch(*window, "A");
        if (!alone) {
            otherHost = std::make_unique<TestHost>(scene.otherConnection(), settings);
            otherWindow = std::make_unique<DocumentWindow>(*otherHost, kind().kind(settings), "");
            watch(*otherWindow, "B");
            show(*otherWindow);
        }
        m_stored = storedLines();
        for (m_step = 0; m_step < 400 && !HasFailure(); ++m_step)
            takeAStepAndCheckIt();
    }

    QStringList m_said;
    std::set<QString> m_reached; ///< the corrections that got as far as their last button

    /// The corrections that a walk at this kind's window should get through.
    std::set<QString> corrections() const
    {
        std::set<QString> all{"took every line out", "replaced every line",
                              "saved one row of a note listed twice"};
        if (hasVisible("删除"))
            all.insert("deleted and pressed on");
        return all;
    }

    /// The last steps, each with its workstation and the messages that it brought.
    std::string trace() const
    {
        std::string all = "the last steps:";
        for (const std::string& line : m_trace)
            all += "\n  " + line;
        return all;
    }

private:
    /// What the walk knows of a workstation: when it read what, and what it wrote when.
    struct Workstation {
        QString name;
        int listReadAt = -1;          ///< the last step whose query read the list
        std::map<Value, int> savedAt; ///< by number: the last step that saved the note and read it
        std::map<Value, int> wroteAt; ///< by number: the last step that changed its stored lines
    };

    /// Notes the steps at which the window reads its list: each press of "检索".
    void watch(DocumentWindow& watched, const QString& name)
    {
        m_workstations[&watched].name = name;
        for (auto* button : watched.findChildren<QPushButton*>()) {
            if (button->text() == u"检索")
                QObject::connect(button, &QAbstractButton::clicked, button, [this, &watched] {
                    m_workstations[&watched].listReadAt = m_step;
                });
        }
    }

    /// Takes a step at one workstation or the other, and holds it to what the step reported.
    void takeAStepAndCheckIt()
    {
        // A picker belongs to the window that opened it, so the clerks change over between notes.
        // Often the one who takes over loads the other's note, so that both work on it.
        if (otherWindow && m_plan.empty() && !openWindow(window->kind().sheets.picker.name) &&
            below(4) == 0)
            changeOver();
        noteWhatWasWritten(); // a query tidies the table first
        const auto note = [&] {
            const auto header = window->selectedNote();
            return header ? (*header)["lsh"] : Value();
        };
        const Value before = note();
        const Value shown = host->ckdh.isEmpty() ? Value() : Value(host->ckdh);
        const std::map<Value, Values> stored = m_stored;
        takeAStep();
        const QStringList said = boxes.take();
        const QStringList reasons = boxes.takeReasons();
        m_said += said;
        for (int box = 0; box < std::ssize(said); ++box)
            log("→ " + said[box] + (reasons.value(box).isEmpty() ? "" : " " + reasons[box]));
        noteWhatWasWritten();
        expectNoRefusalUnlessAnotherWrote(reasons, {before, shown});
        noteWhatWasRead(said, note());

        if (said.contains(notSaved)) {
            EXPECT_TRUE(isAlike(m_stored, stored)) << "a failure changed the lines\n" << trace();
        }
        const Value after = note();
        std::map<Value, Values> othersBefore = stored;
        std::map<Value, Values> othersAfter = m_stored;
        for (auto* lines : {&othersBefore, &othersAfter})
            std::erase_if(*lines, [&](const auto& line) {
                const Value& number = line.second[m_number];
                return number == before || number == after || !stored.contains(line.first);
            });
        EXPECT_TRUE(isAlike(othersAfter, othersBefore)) << "another note's lines changed\n"
                                                        << trace();
        if (said.contains(saved) && !window->lines().sheet().hasPendingChanges()) {
            EXPECT_NO_THROW(window->lines().sheet().refuseConflicts(scene.connection()))
                << "the grid shows other lines than are stored\n"
                << trace();
        }
    }

    void changeOver()
    {
        std::swap(window, otherWindow);
        std::swap(host, otherHost);
        log("takes over");
        const auto theOthers = otherWindow->selectedNote();
        const Value number = theOthers ? (*theOthers)["lsh"] : Value();
        const Values listed = theOthers && below(2) == 0 && isEnabled("检索") ? query() : Values();
        if (std::ranges::find(listed, number) != listed.end()) {
            log("loads the other's " + number.text());
            load(number.text());
        }
        m_said += boxes.take();
        boxes.takeReasons();
    }

    /// Credits the workstation in front with every change to the stored lines since the last look.
    void noteWhatWasWritten()
    {
        std::map<Value, Values> now = storedLines();
        std::map<Value, int>& wrote = m_workstations[window.get()].wroteAt;
        const auto credit = [&](const std::map<Value, Values>& lines,
                                const std::map<Value, Values>& others) {
            for (const auto& [id, line] : lines) {
                const auto other = others.find(id);
                if (other == others.end() || !isAlike(line, other->second))
                    wrote[line[m_number]] = m_step;
            }
        };
        credit(m_stored, now);
        credit(now, m_stored);
        m_stored = std::move(now);
    }

    /// A successful audit, un-audit or generation queries again, and a save reads its note back.
    void noteWhatWasRead(const QStringList& said, const Value& inHand)
    {
        static const QRegularExpression queriesAgain("(审核|反审|生成)成功！$");
        Workstation& self = m_workstations[window.get()];
        if (!said.filter(queriesAgain).isEmpty())
            self.listReadAt = m_step;
        if (said.contains(saved) && !inHand.isNull() && !window->lines().sheet().isEmpty())
            self.savedAt[inHand] = m_step;
    }

    /// Each refusal must be due to another workstation's write to a note that the action concerned,
    /// later than this one read it: a refusal names its note, or else concerns the one selected or
    /// the one shown. Alone, a clerk is never refused.
    void expectNoRefusalUnlessAnotherWrote(const QStringList& reasons, const Values& concerned)
    {
        static const QRegularExpression named("单据 (.+) 已被其他用户修改或删除");
        for (const QString& reason : reasons) {
            if (!isStaleRefusal(reason))
                continue;
            const auto match = named.match(reason);
            const Values notes = match.hasMatch() ? Values{match.captured(1)} : concerned;
            EXPECT_TRUE(std::ranges::any_of(notes,
                                            [&](const Value& number) {
                                                return !number.isNull() &&
                                                       isWrittenByAnotherSinceRead(number);
                                            }))
                << "refused, though no other workstation wrote the note after this one read it: "
                << reason.toStdString() << "\n"
                << trace();
        }
    }

    bool isWrittenByAnotherSinceRead(const Value& number)
    {
        const Workstation& self = m_workstations[window.get()];
        const auto saved = self.savedAt.find(number);
        const int readAt =
            std::max(self.listReadAt, saved == self.savedAt.end() ? -1 : saved->second);
        return std::ranges::any_of(m_workstations, [&](const auto& workstation) {
            const auto wrote = workstation.second.wroteAt.find(number);
            return workstation.first != window.get() && wrote != workstation.second.wroteAt.end() &&
                   wrote->second > readAt;
        });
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
    static bool isAlike(const Values& a, const Values& b)
    {
        return std::ranges::equal(a, b, [](const Value& u, const Value& v) {
            return u == v || (u.isBlank() && v.isBlank());
        });
    }
    static bool isAlike(const std::map<Value, Values>& a, const std::map<Value, Values>& b)
    {
        return std::ranges::equal(a, b, [](const auto& x, const auto& y) {
            return x.first == y.first && isAlike(x.second, y.second);
        });
    }

    void log(const QString& what)
    {
        m_trace.push_back(QString("%1 %2 %3")
                              .arg(m_step)
                              .arg(m_workstations[window.get()].name, what)
                              .toStdString());
        if (m_trace.size() > 30)
            m_trace.pop_front();
    }

    void takeAStep()
    {
        boxes.willAnswer({below(4) == 0 ? kind().no : kind().yes});
        if (QWidget* preview = openWindow("w_mainprint"))
            preview->close(); // its buttons lead to the system's dialogs
        if (!m_plan.empty()) {
            const auto next = std::move(m_plan.front());
            m_plan.pop_front();
            return next();
        }
        QWidget* picker = openWindow(window->kind().sheets.picker.name);
        QWidget& front = picker ? *picker : *window;
        if (!front.isActiveWindow())
            show(front);

        switch (below(picker ? 9 : 12)) {
        case 0:
        case 1:
            return pressAButton(front);
        case 2:
        case 3:
        case 4:
            return useTheMouse(*oneOf(front.findChildren<Grid*>()));
        case 5:
        case 6: {
            const Qt::Key code = oneOf(keys);
            const bool withControl = below(8) == 0;
            log(QString("keys %1%2")
                    .arg(withControl ? "Ctrl+" : "", QKeySequence(code).toString()));
            return key(front, code, withControl ? Qt::ControlModifier : Qt::NoModifier);
        }
        case 7:
        case 8: {
            const QString text = oneOf(texts);
            log("types " + text);
            return type(front, text);
        }
        case 9:
            log("presses 保存");
            return press("保存");
        case 10:
            return keyAWholeNote();
        default:
            return correctAStoredNote();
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
        const auto* button =
            oneOf(front.findChildren<QAbstractButton*>(QRegularExpression("^cbx?_")));
        if (&front != window.get() || button->objectName() != u"cb_6") { // "退出" ends the walk
            log("presses " + button->text() + (&front == window.get() ? "" : " in the picker"));
            test::press(front, button->objectName());
        }
    }

    void useTheMouse(Grid& grid)
    {
        const int section = below(grid.model()->columnCount());
        Columns shown;
        std::ranges::copy_if(grid.sheet().columns(), std::back_inserter(shown), &Column::isShown);
        const int row = below(grid.sheet().rowCount() + 1);
        const Cell cell = row < grid.sheet().rowCount() ? Cell{row, shown[section].name} : Cell{};
        const QString where = grid.objectName() +
                              (grid.window() == window.get() ? "" : " of the picker") +
                              (cell.isInRow() ? QString(" %1 %2").arg(row).arg(cell.column)
                                              : QString(" below the rows"));

        const QHeaderView& headings = *grid.horizontalHeader();
        if (below(8) == 0) {
            log("clicks the heading " + shown[section].name + " of " + grid.objectName());
            QTest::mouseClick(headings.viewport(), Qt::LeftButton, {},
                              {headings.sectionViewportPosition(section) + 8, 8});
        } else if (below(4) == 0 && cell.column != deleteCell) {
            log("double-clicks " + where);
            // The first click may take the row away, as when it ends a refused edit.
            click(grid, cell);
            if (!cell.isInRow() || grid.indexOf(cell).isValid())
                doubleClick(grid, cell);
        } else {
            log("clicks " + where);
            click(grid, cell);
        }
    }

    /// Chance alone would seldom get as far as a note that can be saved.
    void keyAWholeNote()
    {
        log("keys a whole note");
        leaveTheNewNote();
        addSources(1);
        keyNote({"3"});
    }

    void leaveTheNewNote()
    {
        key(*window, Qt::Key_Escape);
        key(*window, Qt::Key_Escape);
        if (!isEnabled("检索"))
            press("取消");
    }

    /// Empties the filters that the walk typed into, and sets the dates as they were at opening.
    void clearTheFilters() const
    {
        auto& panel = *window->findChild<QueryPanel*>();
        for (auto* choice : panel.findChildren<QComboBox*>()) {
            choice->setCurrentIndex(-1);
            choice->setEditText("");
        }
        for (auto* box : panel.findChildren<QLineEdit*>()) {
            if (box->parent() == &panel)
                box->clear();
        }
        const QDate today = QDate::currentDate();
        control<DateField>(panel, "uo_2").of_setdatetime(DateTime{today.addDays(1 - today.day())});
        control<DateField>(panel, "uo_3").of_setdatetime(DateTime{today});
    }

    /// Nor would it correct a stored note as clerks do, a step at a time: take all its lines out
    /// and act on it, replace all its lines, save one of the rows that stand for it, or delete it
    /// and press on.
    void correctAStoredNote()
    {
        switch (below(4)) {
        case 0:
            if (loadARow())
                m_plan = {[this] { takeEveryLineOut(); },
                          [this] {
                              pressOneOf({"删除", "审核", "反审", "生成发货", "保存"});
                              m_reached.insert("took every line out");
                          },
                          [this] { pressOneOf({"删除", "审核", "反审", "生成发货", "保存"}); }};
            return;
        case 1:
            if (loadARow(Value("N3")) || loadARow()) // once the walk has deleted it, another
                m_plan = {[this] { takeEveryLineOut(true); }, [this] { pickOne(); },
                          [this] {
                              log("presses 保存");
                              press("保存");
                              m_reached.insert("replaced every line");
                          }};
            return;
        case 2:
            return saveOneRowOfANoteListedTwice();
        default:
            if (hasVisible("删除") && loadARow())
                m_plan = {[this] { pressOneOf({"删除"}); },
                          [this] {
                              pressOneOf({"删除", "审核"});
                              m_reached.insert("deleted and pressed on");
                          }};
        }
    }

    /// Leaves any new note, clears the filters and queries. Gives the rows whose number is wanted.
    std::vector<int>
    listedRows(const std::function<bool(const Values& listed, const Value&)>& isWanted)
    {
        leaveTheNewNote();
        clearTheFilters();
        log("clears the filters and presses 检索");
        const Values listed = query();
        std::vector<int> rows;
        for (int row = 0; row < std::ssize(listed); ++row) {
            if (isWanted(listed, listed[row]))
                rows.push_back(row);
        }
        return rows;
    }

    /// Loads a row of `number`, or of any note; false if none is listed.
    bool loadARow(const Value& number = {})
    {
        const std::vector<int> rows = listedRows([&](const Values&, const Value& listed) {
            return number.isNull() || listed == number;
        });
        if (rows.empty())
            return false;
        loadRow(rows[below(std::ssize(rows))]);
        return true;
    }

    void loadRow(int row)
    {
        log(QString("loads row %1, %2").arg(row).arg(list().sheet().value(row, "lsh").text()));
        click(list(), {row, "lsh"});
    }

    /// With "×", or by keying 0 where a save drops such lines.
    void takeEveryLineOut(bool strikes = false)
    {
        strikes = strikes || !kind().dropsZeroLines || below(2) == 0;
        log(strikes ? "strikes every line with ×" : "keys 0 into every " + kind().keyed);
        for (int row = lines().sheet().rowCount(); row-- > 0;) {
            if (strikes) {
                boxes.willAnswer({kind().yes});
                click(lines(), {row, deleteCell});
            } else {
                typeInto(lines(), {row, kind().keyed}, "0");
            }
        }
    }

    /// Ticks the first row that the picker offers, and takes it.
    void pickOne()
    {
        log("picks one line");
        if (window->kind().offersPicker)
            doubleClick(lines(), {});
        else
            window->openPicker();
        addSources(1);
        if (QWidget* picker = openWindow(window->kind().sheets.picker.name)) {
            test::press(*picker, "查询");
            auto& offered = control<Grid>(*picker, "dw_1");
            if (!offered.sheet().isEmpty())
                click(offered, {0, "xz"});
            test::press(*picker, "确认");
            show(*window);
        }
    }

    /// Saves a changed line from one row of such a note, then acts from the other row if the save
    /// left one (its lines may all have taken the saved row's values), or else from the saved row.
    void saveOneRowOfANoteListedTwice()
    {
        const std::vector<int> rows = listedRows([](const Values& listed, const Value& number) {
            return std::ranges::count(listed, number) > 1;
        });
        if (rows.empty())
            return;
        const int row = rows[below(std::ssize(rows))];
        const Value number = list().sheet().value(row, "lsh");
        loadRow(row);
        m_plan = {[this] {
                      log("keys 12 into the first line's " + kind().keyed);
                      if (!lines().sheet().isEmpty())
                          typeInto(lines(), {0, kind().keyed}, "12");
                  },
                  [this] {
                      log("presses 保存");
                      press("保存");
                  },
                  [this, number] {
                      const Values now = valuesOf(list(), "lsh");
                      const auto highlighted = list().highlightedRow();
                      for (int other = 0; other < std::ssize(now); ++other) {
                          if (now[other] == number && other != highlighted) {
                              loadRow(other);
                              return;
                          }
                      }
                      if (!highlighted || now[*highlighted] != number)
                          m_plan.clear();
                  },
                  [this] {
                      pressOneOf({"保存", "删除", "审核", "生成发货"});
                      m_reached.insert("saved one row of a note listed twice");
                  }};
    }

    bool hasVisible(const QString& caption) const
    {
        return std::ranges::any_of(window->findChildren<QPushButton*>(), [&](const auto* button) {
            return button->text() == caption && button->isVisible();
        });
    }

    /// Presses one of the buttons of these captions that the clerk can see, and agrees to all.
    void pressOneOf(const QStringList& captions)
    {
        QList<QPushButton*> seen;
        for (auto* button : window->findChildren<QPushButton*>()) {
            if (captions.contains(button->text()) && button->isVisible())
                seen << button;
        }
        if (seen.isEmpty())
            return;
        const QPushButton* chosen = oneOf(seen);
        log("presses " + chosen->text());
        boxes.willAnswer({kind().yes, kind().yes});
        test::press(*window, chosen->objectName());
    }

    const QList<Qt::Key> keys{Qt::Key_Tab,      Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Escape,
                              Qt::Key_Up,       Qt::Key_Down,    Qt::Key_Left,   Qt::Key_Right,
                              Qt::Key_PageDown, Qt::Key_End,     Qt::Key_Delete, Qt::Key_Insert,
                              Qt::Key_F4,       Qt::Key_F6};
    const QStringList texts{
        "0", "12", "-3.5", "S01", "C02", "2025-05-19", "已取消", "'", "99999999999999999999"};
    std::mt19937 m_random{2025};
    int m_number = 0;
    int m_step = 0;
    std::map<const DocumentWindow*, Workstation> m_workstations;
    std::map<Value, Values> m_stored;         ///< the lines as last looked at
    std::deque<std::function<void()>> m_plan; ///< the next steps of a correction
    std::deque<std::string> m_trace;

    std::unique_ptr<TestHost> otherHost;
    std::unique_ptr<DocumentWindow> otherWindow;
};
FOR_EVERY_KIND(RandomWalk);

TEST_P(RandomWalk, NeverLosesAnotherClerksWorkNorStoresALineWithoutNumberDateOrPartner)
{
    walk(false);

    EXPECT_THAT(m_said, testing::Contains(saved));
    EXPECT_THAT(stored("lsh"), Each(testing::Not(testing::Property(&Value::isBlank, true))));
    EXPECT_THAT(stored("rkrq"), Each(testing::Ne(Value())));
    EXPECT_THAT(stored("khcode"), Each(testing::AnyOf(partner(), otherPartner())));
}

TEST_P(RandomWalk, AloneIsNeverToldThatAnotherUserChangedTheNote)
{
    walk(true);

    EXPECT_THAT(m_said, testing::Contains(saved));
    if (!HasFailure()) {
        EXPECT_EQ(m_reached, corrections()) << trace();
    }
}

} // namespace
} // namespace warehouse::test
