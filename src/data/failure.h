// The one exception of the program: something could not be done, and here is why.
#pragma once

#include <QStringList>

#include <stdexcept>

namespace warehouse {

/// A statement that the database refused, a conflict with another workstation, or a value that
/// does not fit. The reason is written for the user.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& reason) : std::runtime_error(reason.toStdString()) {}

    QString reason() const { return QString::fromUtf8(what()); }
};

/// A stored value that is not of its column's type, such as a date that another program left
/// empty.
struct Unreadable : Failure {
    Unreadable(const QString& stored, const QString& type, int at, QStringList texts)
        : Failure(QString("数据库中的“%1”不是%2").arg(stored, type)), text(stored), expected(type),
          column(at), row(std::move(texts))
    {
    }

    QString text;
    QString expected; ///< what it should have been: "日期" or "数字"
    int column;       ///< of the selection
    QStringList row;  ///< the texts of its row
};

} // namespace warehouse
