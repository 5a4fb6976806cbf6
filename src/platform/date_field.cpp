#include "platform/date_field.h"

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

} // namespace warehouse
