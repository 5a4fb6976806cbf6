// The one exception of the program: something could not be done, and here is why.
#pragma once

#include <QString>

#include <stdexcept>

namespace warehouse {

/// A statement that the database refused, a conflict with another workstation, or a value that
/// does not fit. The reason is written for the user.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& reason) : std::runtime_error(reason.toStdString()) {}

    QString reason() const { return QString::fromUtf8(what()); }
};

} // namespace warehouse
