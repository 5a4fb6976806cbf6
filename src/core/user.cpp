/*
 * Works out who the configured user is and what the settings allow, then turns that into SQL
 * conditions on the rows the user may see. The conditions nest: ownership of a customer builds on
 * `isOwn`, and the last function combines customer and region.
 */
#include "core/user.h"

namespace warehouse {

User User::named(const Settings& settings, Database& database)
{
    const QString& id = settings.user;
    const Values names =
        database.column(Sql("SELECT empname FROM empoyee WHERE empcode = {}", id), Type::text(0));
    if (names.empty())
        throw Failure(QString("员工表中没有用户“%1”").arg(id));
    // Rights go by the exact text of the id: "1" is not "0001".
    return {.gs_userid = id,
            .sys_user = names.front().text(),
            .qbkh = settings.allCustomersUsers.contains(id),
            .isAdministrator = id == settings.administrator,
            .isSupervisor = settings.supervisors.contains(id),
            .seesAllInspections = settings.seeAllUsers.contains(id),
            .seesAllRegions = settings.allRegionsUsers.contains(id),
            .standsInFor = settings.delegations.value(id)};
}

// Even for everyone, a row with a null column is left out.
Sql isOwn(const QString& column, const User& user, bool everyone)
{
    return everyone ? Sql("{} IS NOT NULL", Sql::name(column))
                    : Sql("{} = {}", Sql::name(column), user.gs_userid);
}

Sql isOwnCustomer(const QString& column, const User& user, bool everyone)
{
    return Sql("EXISTS (SELECT 1 FROM customer WHERE customer.customerdode = {} AND {})",
               Sql::name(column), isOwn("customer.yg", user, everyone));
}

// The clerk named in `column` must have a region, even when `everywhere` is set. Otherwise the
// viewer's region must equal the clerk's or be "总公司", which opens them all.
Sql isInRegion(const QString& column, const User& user, bool everywhere)
{
    const Sql regionIsOpen("EXISTS (SELECT 1 FROM empoyee viewer"
                           " WHERE viewer.empcode = {} AND viewer.quyu IN ({}, clerk.quyu))",
                           user.gs_userid, "总公司");
    return Sql("{} IN (SELECT clerk.empcode FROM empoyee clerk WHERE {})", Sql::name(column),
               allOf({Sql("clerk.quyu IS NOT NULL"), everywhere ? Sql() : regionIsOpen}));
}

Sql registeredInRegion(const QString& table, const User& user)
{
    return isInRegion(table + ".djr", user, user.isAdministrator);
}

// Both conditions must hold: seeing all customers does not open other regions.
Sql forOwnCustomersInRegion(const QString& table, const User& user)
{
    return allOf({isOwnCustomer(table + ".khcode", user, user.seesAllCustomers()),
                  registeredInRegion(table, user)});
}

} // namespace warehouse
