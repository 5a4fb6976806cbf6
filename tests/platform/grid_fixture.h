// A window with one grid of every sort of cell, between two text boxes.
#pragma once

#include "platform/grid.h"
#include "support/hands.h"
#include "support/message_boxes.h"
#include "support/test_database.h"

#include <QLineEdit>

#include <gmock/gmock.h>

namespace warehouse::test {

/// Three stored lines "A", "B" and "C"; the quantity of "B" is protected. Tab order: `qty`, `dw`,
/// `rkrq`, `djr`, `zt`, `khcode`, `shzt`.
class GridFixture : public testing::Test {
protected:
    GridFixture();

    Value value(int row, const QString& column) const { return grid->sheet().value(row, column); }
    QString shown(int row, const QString& column) const;
    /// The current cell as "row column".
    QString current() const;
    /// What stands in the open cell, if one has the keyboard.
    std::optional<QString> openText() const;
    /// The signals since the last call, each as "signal row column".
    QStringList takeSignals() { return std::exchange(m_signals, {}); }

    void key(Qt::Key code, Qt::KeyboardModifiers modifiers = {}) const;
    void type(const QString& text) const { test::type(*window, text); }
    void clickHeading(const QString& column) const;
    /// Clicks a row of the open drop-down list.
    void clickChoice(int row) const;

    TestDatabase database;
    MessageBoxes boxes;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLineEdit* before = new QLineEdit(window.get());
    Grid* grid;
    QLineEdit* after = new QLineEdit(window.get());

private:
    void noteSignals();

    QStringList m_signals;
};

} // namespace warehouse::test
