// The date entry field of the filters.
#pragma once

#include "data/value.h"

#include <QDateEdit>

namespace warehouse {

/// `u_vex_datetime`: a date with a calendar. It shows today until it is given another.
class DateField final : public QDateEdit {
    Q_OBJECT

public:
    DateField(const QString& name, QWidget* parent);

    /// Shows the date of `moment`, or today for a null.
    void of_setdatetime(const Value& moment);
    /// The date shown, even if it is still being typed.
    QDate of_getdate();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace warehouse
