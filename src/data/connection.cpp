/*
 * Gives the drivers two helpers: one refuses a statement whose text would be cut short, the other
 * saves memory in the rows read.
 */
#include "data/connection.h"

namespace warehouse {

void Connection::refuseNul(const Sql& statement)
{
    // Only bound text parameters are examined, not the wording of the statement.
    for (const Value& parameter : statement.parameters()) {
        if (parameter.is<QString>() && parameter.text().contains(QChar::Null))
            throw Failure("文本中不能含有空字符（NUL）。");
    }
}

void Connection::shareEqualTexts(Values& row, const Values& above)
{
    // `above` must have at least as many values as `row`, for it is indexed without a check.
    // Assigning an equal text lets both rows share one QString buffer.
    for (std::size_t column = 0; column < row.size(); ++column) {
        if (row[column].is<QString>() && row[column] == above[column])
            row[column] = above[column];
    }
}

} // namespace warehouse
