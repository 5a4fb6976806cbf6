/*
 * Edits one grid cell as text and, where the column has a list, ties that text to a choice.
 * begin() sets the column and its choices, showContent() the cell's content; typing or picking
 * then changes the box, and value() turns the result into what is stored. m_taken links text and
 * choice: showing content or picking sets it, typing clears it. The list is created at the first
 * opening and steered from here, as the keyboard stays in the box.
 */
#include "platform/cell_editor.h"

#include "data/failure.h"
#include "data/format.h"

#include <QAction>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPainter>

namespace warehouse {
namespace {

QIcon downArrow()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::darkGray);
    painter.drawPolygon(QPolygon({{3, 6}, {13, 6}, {8, 11}}));
    return picture;
}

} // namespace

CellEditor::CellEditor(QWidget* parent)
    : QLineEdit(parent), m_arrow(addAction(downArrow(), TrailingPosition))
{
    setFocusPolicy(Qt::ClickFocus);
    setMaxLength(std::numeric_limits<int>::max()); // too long a text is refused, never cut
    hide();
    connect(m_arrow, &QAction::triggered, this,
            [this] { isListOpen() ? closeList() : openList(); });
    connect(this, &QLineEdit::textEdited, this, [this] {
        // Only typing sends textEdited; setText does not. So the choice that showContent or
        // takeMarked has just set survives their own change of the text.
        m_taken.reset();
        if (!m_column.isTypedFreely)
            openList();
    });
}

CellEditor::~CellEditor()
{
    // The list belongs to the window and would outlive this box. If the window has deleted it
    // first, the QPointer is null and nothing happens.
    delete m_list;
}

void CellEditor::begin(const Column& column, Choices choices)
{
    m_column = column;
    m_choices = std::move(choices);
    m_arrow->setVisible(hasList());
    const bool isFigure = column.type.kind == Type::Kind::Number && !hasList();
    setAlignment(isFigure ? Qt::AlignRight : Qt::AlignLeft);
}

void CellEditor::showContent(const Choice& content)
{
    m_taken = m_content = content;
    m_isChosen = false;
    closeList();
    setText(content.shown);
    selectAll();
}

bool CellEditor::isChanged() const
{
    // Equal text can still be a change, when another choice that reads the same was picked. Text
    // typed and then put back is none, since m_taken is empty by then.
    return text() != m_content.shown || (m_taken && m_taken->stored != m_content.stored);
}

void CellEditor::finishComposing()
{
    if (m_isComposing && hasFocus())
        QGuiApplication::inputMethod()->commit();
    // A commit that arrives during the call above has cleared the flag through inputMethodEvent.
    // If it is still set, the composition is dropped and the cell's content shown again.
    if (m_isComposing) {
        QGuiApplication::inputMethod()->reset();
        m_isComposing = false;
        revert();
    }
}

Value CellEditor::value() const
{
    // These cases take the text as it stands. An empty text in a column with only a code table
    // goes on to be looked up like any other.
    if (!hasList() || m_column.isTypedFreely || (m_column.dropDown && text().isEmpty()))
        return entered(text(), m_column.type, m_column.mask);

    const auto typed = std::ranges::find(m_choices, text(), &Choice::shown);
    if (!m_taken && typed == m_choices.end())
        throw Failure("请从列表中选择");
    // The taken choice comes first, because a search by text would find the first of two that read
    // alike. It also lets untouched content through that the list no longer offers.
    const Choice& choice = m_taken ? *m_taken : *typed;
    return entered(choice.stored.text(), m_column.type); // a list may be wider than its column
}

Choices CellEditor::narrowed() const
{
    // An untouched cell offers the whole list, not just the entry it already holds. After typing
    // "red", the choices "Red" and "Dark red" stay and "Blue" goes.
    if (m_column.isTypedFreely || !isChanged())
        return m_choices;
    Choices matching;
    std::ranges::copy_if(m_choices, std::back_inserter(matching), [&](const Choice& choice) {
        return choice.shown.contains(text().trimmed(), Qt::CaseInsensitive);
    });
    return matching;
}

void CellEditor::openList()
{
    if (!hasList())
        return;
    if (!m_list) {
        m_list = new ChoiceList(window());
        connect(m_list, &QListWidget::itemClicked, this, [this] {
            takeMarked();
            emit chosen();
        });
    }
    m_list->open(narrowed(), this);
    const auto isMeant = [this](const Choice& choice) {
        return m_taken ? choice.stored == m_taken->stored : choice.shown == text();
    };
    // Marks the first match of what was typed, so that Enter takes it. With a blank text nothing
    // is marked, and Enter or Tab leaves the cell empty.
    if (!m_list->mark(isMeant) && isChanged() && !text().trimmed().isEmpty())
        m_list->moveMark(1);
}

void CellEditor::closeList()
{
    if (m_list)
        m_list->hide();
}

void CellEditor::offer(Choices choices)
{
    m_choices = std::move(choices);
    openList();
}

void CellEditor::takeMarked()
{
    if (const auto choice = m_list->marked()) {
        m_taken = choice;
        m_isChosen = true;
        setText(choice->shown);
    }
    closeList();
}

bool CellEditor::steerList(const QKeyEvent& key)
{
    if (!isListOpen()) {
        const bool opens = key.key() == Qt::Key_F4 ||
                           (key.key() == Qt::Key_Down && key.modifiers().testFlag(Qt::AltModifier));
        if (opens)
            openList();
        return opens;
    }
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        m_list->moveMark(key.key() == Qt::Key_Up ? -1 : 1);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        m_list->moveMark(key.key() == Qt::Key_PageUp ? -10 : 10);
        return true;
    case Qt::Key_Escape:
    case Qt::Key_F4:
        closeList();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        takeMarked();
        return false;
    default:
        return false;
    }
}

void CellEditor::inputMethodEvent(QInputMethodEvent* event)
{
    QLineEdit::inputMethodEvent(event);
    m_isComposing = !event->preeditString().isEmpty();
}

void CellEditor::hideEvent(QHideEvent* event)
{
    closeList();
    QLineEdit::hideEvent(event);
}

void CellEditor::moveEvent(QMoveEvent* event)
{
    // The list is not a child of this box and would stay behind at the old place.
    closeList();
    QLineEdit::moveEvent(event);
}

} // namespace warehouse
