// A document as it is handed to the spreadsheet export.
#pragma once

#include "data/value.h"

#include <QStringList>

namespace warehouse {

struct Worksheet {
    /// A value of the document's header, such as its date.
    struct Field {
        QString label;
        Value value;
    };
    struct Column {
        QStringList headings; ///< top to bottom; equally many in every column
        QString format;       ///< see data/format.h
    };

    QString number; ///< of the document, to propose a file name
    QString title;
    std::vector<Field> fields;
    std::vector<Column> columns;
    std::vector<Values> rows;
};

} // namespace warehouse
