// The other party of a document: a supplier or a customer.
#pragma once

#include "data/choices.h"
#include "data/database.h"

#include <QStringList>

namespace warehouse {

/// One of the two master tables. A line holds the partner's code in `khcode`, its name in `khmc`.
struct Partner {
    static Partner supplier();
    static Partner customer();

    /// Only a code that exactly one row carries will do for a document.
    bool existsOnce(Database& database, const QString& partnerCode) const;
    /// The empty text for an unknown code.
    Value nameOf(Database& database, const QString& partnerCode) const;
    /// The partners whose pinyin name, name, short name or code contains `typed`.
    Sql matching(const QString& typed) const;
    /// "code:short name" of each partner that meets `condition`.
    QStringList filterItems(Database& database, const Sql& condition) const;
    /// The partners that have a line in `lineTable`.
    Sql occursIn(const QString& lineTable) const;
    /// Shows and stores the code, with the name beside it.
    DropDown dropDown() const { return {dropDownName, table, code, code, name}; }

    QString word; ///< what captions and messages call it
    QString table;
    QString code;
    QString name;
    QString pinyin;
    QString dropDownName;
};

} // namespace warehouse
