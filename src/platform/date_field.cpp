#include "platform/date_field.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace warehouse {

DateField::DateField(const QString& name, QWidget* parent) : QDateEdit(parent)
{
    setObjectName(name);
    setDisplayFormat("yyyy-MM-dd");
    setCalendarPopup(true);
    of_setdatetime({});
}

void DateField::of_setdatetime(const Value& moment)
{
    setDate(moment.isNull() ? QDate::currentDate() : moment.dateTime().date);
}

QDate DateField::of_getdate()
{
    interpretText();
    return date();
}

void DateField::keyPressEvent(QKeyEvent* event)
{
    // A complete year or month has already led on to the next part; its dash would skip that.
    if (event->key() == Qt::Key_Minus && lineEdit()->hasSelectedText())
        return;
    // Typing over the whole date starts at the year, whose digits Qt would silently drop.
    const bool isDigit = !event->text().isEmpty() && event->text().front().isDigit();
    if (isDigit && lineEdit()->selectedText() == text())
        setSelectedSection(YearSection);
    QDateEdit::keyPressEvent(event);
}

} // namespace warehouse
