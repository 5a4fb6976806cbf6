/*
 * Shows choices as rows laid over the window, next to the cell they belong to. open() fills,
 * places and shows the list; mark() and moveMark() then move the current row, and marked() reads
 * it back. Row numbers serve as indexes into m_choices, so rows and choices must be filled
 * together and in the same order.
 */
#include "platform/choice_list.h"

#include <QScrollBar>

namespace warehouse {

ChoiceList::ChoiceList(QWidget* window) : QListWidget(window)
{
    setFocusPolicy(Qt::NoFocus);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setSpacing(2);
    hide();
}

void ChoiceList::open(Choices choices, const QWidget* cell)
{
    m_choices = std::move(choices);
    clear();
    for (const Choice& choice : m_choices)
        addItem(choice.remark.isEmpty() ? choice.shown : choice.shown + "  " + choice.remark);
    place(cell);
    raise();
    setVisible(!m_choices.empty());
}

void ChoiceList::place(const QWidget* cell)
{
    constexpr int mostRows = 12;
    constexpr int rowsMeasured = 100;
    const QRect anchor(cell->mapTo(parentWidget(), QPoint()), cell->size());
    const QRect room = parentWidget()->rect();

    int textWidth = 0;
    // Only the first 100 rows are measured, which keeps opening quick for a long list.
    for (int row = 0; row < std::min(count(), rowsMeasured); ++row)
        textWidth = std::max(textWidth, fontMetrics().horizontalAdvance(item(row)->text()));
    const int width =
        std::max(anchor.width(), textWidth + 2 * verticalScrollBar()->sizeHint().width());
    const int rowHeight = sizeHintForRow(0) + 2 * spacing();
    // With 20 choices, rows of 24 and a frame of 1 this gives 12 * 24 + 2 = 290.
    const int wanted = std::min(count(), mostRows) * rowHeight + 2 * frameWidth();

    const int below = room.bottom() - anchor.bottom();
    // If 290 are wanted with 100 below and 400 above, the list opens upwards in full. With only 60
    // above it stays below, cut to 100, and scrolls.
    const bool opensUp = wanted > below && anchor.top() > below;
    const int height = std::min(wanted, opensUp ? anchor.top() : below);
    // Moves the list left if it would pass the window's right edge, but never beyond the left one.
    setGeometry(std::max(0, std::min(anchor.left(), room.width() - width)),
                opensUp ? anchor.top() - height : anchor.bottom() + 1,
                std::min(width, room.width()), height);
}

bool ChoiceList::mark(const std::function<bool(const Choice&)>& isMeant)
{
    const auto found = std::ranges::find_if(m_choices, isMeant);
    if (found != m_choices.end())
        setCurrentRow(static_cast<int>(found - m_choices.begin()));
    return found != m_choices.end();
}

void ChoiceList::moveMark(int rows)
{
    if (count() > 0)
        setCurrentRow(std::clamp(currentRow() + rows, 0, count() - 1));
}

std::optional<Choice> ChoiceList::marked() const
{
    // A hidden list keeps its current row, which must not count as a choice.
    if (isHidden() || currentRow() < 0)
        return std::nullopt;
    return m_choices[currentRow()];
}

} // namespace warehouse
