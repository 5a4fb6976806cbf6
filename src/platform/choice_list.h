// The open list of a drop-down cell.
#pragma once

#include "data/choices.h"

#include <QListWidget>

namespace warehouse {

/// Lies over its window instead of being a pop-up of its own. So it never takes the keyboard from
/// the cell, where an input method may be composing, and never swallows a click beside it.
class ChoiceList final : public QListWidget {
    Q_OBJECT

public:
    explicit ChoiceList(QWidget* window);

    /// Opens below `cell`, or above if there is more room. Stays shut if there are no choices.
    void open(Choices choices, const QWidget* cell);
    /// Marks the first choice that `isMeant`; false if there is none.
    bool mark(const std::function<bool(const Choice&)>& isMeant);
    /// With nothing marked, one row down is the first.
    void moveMark(int rows);
    std::optional<Choice> marked() const;

private:
    void place(const QWidget* cell);

    Choices m_choices;
};

} // namespace warehouse
