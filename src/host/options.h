// The command line.
#pragma once

#include "data/dialect.h"

#include <QStringList>

#include <optional>

namespace warehouse {

struct Options {
    enum class Task { Work, Help, Version, CreateSchema, PrintSchema };

    /// `arguments` begin with the program's name. Throws Failure, naming what is wrong.
    static Options parse(const QStringList& arguments);
    static QString help();

    Task task = Task::Work;
    std::optional<QString> settingsFile;
    std::optional<QString> database;
    std::optional<QString> user;
    std::optional<QString> window;    ///< to open at the start
    QString parameter;                ///< for that window
    const Dialect* dialect = nullptr; ///< in which to print the schema
};

} // namespace warehouse
