/*
 * Answers the choices and partner searches of the windows from one database.
 */
#include "core/host.h"

namespace warehouse {

// The user is looked up with `m_settings`, since `settings` has been moved from; `m_settings` must
// therefore be declared before `m_user`.
Host::Host(Database& database, Settings settings)
    : m_database(database), m_settings(std::move(settings)),
      m_user(User::named(m_settings, database))
{
}

Choices Host::uf_sql_free(const DropDown& dropDown, const Sql& condition) const
{
    return dropDown.read(m_database, condition);
}

QStringList Host::uf_auto2a(const Partner& partner, const QString& typed) const
{
    return partner.filterItems(m_database, partner.matching(typed));
}

} // namespace warehouse
