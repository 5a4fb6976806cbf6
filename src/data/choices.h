// What a cell can be chosen from: a fixed code table, or a drop-down sheet read from a table.
#pragma once

#include "data/sql.h"

namespace warehouse {

class Database;

struct Choice {
    QString shown;
    Value stored;
    QString remark; ///< stands beside it in the open list, such as the name beside a code
};

using Choices = std::vector<Choice>;

/// A drop-down sheet: the text columns of `table` that are stored, shown and shown beside.
struct DropDown {
    QString name;
    QString table;
    QString stored;
    QString shown;
    QString remark;

    /// Whether a cell shows something other than what it holds.
    bool translates() const { return stored != shown; }
    /// Its distinct rows that meet `condition`, or all of them, in the order of what is stored.
    Choices read(Database& database, const Sql& condition = {}) const;
};

} // namespace warehouse
