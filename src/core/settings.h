// What an installation decides for itself. docs/settings.example.ini documents each entry.
#pragma once

#include <QHash>
#include <QStringList>

namespace warehouse {

struct Settings {
    /// The entries of an INI file, over the defaults below. Throws Failure if it cannot be read.
    static Settings read(const QString& path);

    QString database;     ///< empty: the sample database in the user's data folder
    QString databaseUser; ///< the login name on a server; empty: the data source's own
    QString user = "0001";

    QString administrator = "0001";
    QStringList allCustomersUsers; ///< hold the all-customers right, `qbkh`
    QStringList supervisors;       ///< may edit every receipt
    /// For each delegate, the purchasing clerks whose receipts the delegate may edit.
    QHash<QString, QStringList> delegations;
    QStringList seeAllUsers;     ///< see the inspection notes of every salesperson
    QStringList allRegionsUsers; ///< see the inspection notes of every region

    QString gsmc = "青禾服饰有限公司";            ///< the company's name
    QString companyTitle = "青禾服饰有限公司";    ///< the title that a new note starts with
    QString englishTradeName = "Qinghe Garments"; ///< in the titles of printed notes
    QString localhost = "localhost";              ///< the host of the picture page
};

} // namespace warehouse
