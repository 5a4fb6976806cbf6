// The signed-in user, and the rule of who sees what.
#pragma once

#include "core/settings.h"
#include "data/database.h"

namespace warehouse {

struct User {
    /// The employee that the settings name. Throws Failure if there is none.
    static User named(const Settings& settings, Database& database);

    QString gs_userid; ///< the user's id, an employee code
    QString sys_user;  ///< the user's name
    bool qbkh = false; ///< the all-customers right
    bool isAdministrator = false;
    bool isSupervisor = false;
    bool seesAllInspections = false;
    bool seesAllRegions = false; ///< of inspection notes
    QStringList standsInFor;     ///< purchasing clerks

    bool seesAllCustomers() const { return qbkh || isAdministrator; }
};

// Conditions on a column of the enclosing statement. Even a user who is let see everything sees no
// row whose link to a salesperson or a region is missing.

/// `column` holds the user's id or, if the user may see `everyone`'s, any id.
Sql isOwn(const QString& column, const User& user, bool everyone);
/// `column` holds the code of a customer whose salesperson is the user, or is anybody.
Sql isOwnCustomer(const QString& column, const User& user, bool everyone);
/// `column` holds the code of an employee of the user's region, or of any region for a user who
/// works at head office or may see `everywhere`.
Sql isInRegion(const QString& column, const User& user, bool everywhere);

/// The lines of `table` that were registered in the user's region.
Sql registeredInRegion(const QString& table, const User& user);
/// The lines of `table` that are for the user's customers and were registered in the user's region.
Sql forOwnCustomersInRegion(const QString& table, const User& user);

} // namespace warehouse
