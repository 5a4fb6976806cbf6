// The text box that lies on the cell being keyed.
#pragma once

#include "data/column.h"
#include "platform/choice_list.h"

#include <QLineEdit>
#include <QPointer>

namespace warehouse {

/// Knows what its column accepts and, for a drop-down, narrows the list as one types.
class CellEditor final : public QLineEdit {
    Q_OBJECT

public:
    explicit CellEditor(QWidget* parent);
    ~CellEditor() override;

    /// Takes up a cell of `column`, for which `choices` are offered.
    void begin(const Column& column, Choices choices);
    /// Shows what the cell holds, ready to be typed over.
    void showContent(const Choice& content);
    void revert() { showContent(m_content); }
    bool isChanged() const;
    /// Commits what the input method is composing, or, if it keeps that to itself, takes back
    /// what was typed. Until then the text lacks what the user sees.
    void finishComposing();
    /// From the list, by hand, if only what the cell holds.
    bool isChosen() const { return m_isChosen; }
    /// What the text stands for. Throws Failure if the column does not accept it.
    Value value() const;

    bool hasList() const { return m_column.dropDown || !m_column.codeTable.empty(); }
    void openList();
    void closeList();
    /// Opens the list with other choices.
    void offer(Choices choices);
    /// Takes the keys that steer the list, and gives false for all others. Enter and Tab take the
    /// marked choice but are left to the grid as well.
    bool steerList(const QKeyEvent& key);

signals:
    /// A choice has been clicked and stands in the box.
    void chosen();

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    bool isListOpen() const { return m_list && !m_list->isHidden(); }
    Choices narrowed() const;
    void takeMarked();

    Column m_column;
    Choices m_choices;
    Choice m_content;
    /// What the text stands for until it is typed over: two choices may read alike.
    std::optional<Choice> m_taken;
    bool m_isChosen = false;
    QAction* m_arrow;
    bool m_isComposing = false;
    QPointer<ChoiceList> m_list; ///< a child of the window, so that the grid does not clip it
};

} // namespace warehouse
