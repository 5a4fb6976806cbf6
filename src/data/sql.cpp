#include "data/sql.h"

#include <algorithm>

namespace warehouse {
namespace {

Sql bracketed(const Sql& condition)
{
    return condition.isEmpty() ? condition : Sql("({})", condition);
}

/// UPPER and an escape character of our own make LIKE mean the same on every database: left alone,
/// one minds case, one reads a backslash as an escape and one reads "[" as the start of a set.
Sql like(const QString& column, QString pattern)
{
    if (pattern.count('%') == pattern.size())
        return Sql("{} IS NOT NULL", Sql::name(column));
    pattern.replace('!', "!!").replace('[', "![");
    return Sql("UPPER({}) LIKE UPPER({}) ESCAPE '!'", Sql::name(column), pattern);
}

} // namespace

Sql Sql::name(const QString& identifier)
{
    Sql sql;
    sql.m_text = identifier;
    return sql;
}

Sql Sql::list(std::span<const Value> values)
{
    Sql sql;
    sql.m_text = QString("?, ").repeated(std::ssize(values));
    sql.m_text.chop(2);
    sql.m_parameters.assign(values.begin(), values.end());
    return sql;
}

Sql Sql::join(std::span<const Sql> parts, const char* separator)
{
    Sql sql;
    for (const Sql& part : parts) {
        if (!part.isEmpty() && !sql.isEmpty())
            sql.m_text += QLatin1String(separator);
        sql.append(part);
    }
    return sql;
}

std::string_view Sql::appendUpToHole(std::string_view literal)
{
    const std::string_view before = literal.substr(0, literal.find("{}"));
    m_text += QLatin1String(QByteArrayView(before));
    return literal.substr(std::min(before.size() + 2, literal.size()));
}

void Sql::append(const Sql& part)
{
    m_text += part.m_text;
    m_parameters.insert(m_parameters.end(), part.m_parameters.begin(), part.m_parameters.end());
}

void Sql::append(const Value& parameter)
{
    m_text += '?';
    m_parameters.push_back(parameter);
}

Sql allOf(const std::vector<Sql>& conditions)
{
    return bracketed(Sql::join(conditions, " AND "));
}

Sql anyOf(const std::vector<Sql>& conditions)
{
    return bracketed(Sql::join(conditions, " OR "));
}

Sql contains(const QString& column, const QString& typed)
{
    return like(column, '%' + typed + '%');
}

Sql startsWith(const QString& column, const QString& typed)
{
    return like(column, typed + '%');
}

Sql within(const QString& column, const DateRange& range)
{
    // Not up to 23:59:59, which would leave out the fractions of its last second.
    return Sql("{} >= {} AND {} < {}", Sql::name(column), DateTime{range.first}, Sql::name(column),
               DateTime{range.last.addDays(1)});
}

std::vector<Sql> listsOf(std::span<const Value> values)
{
    constexpr std::size_t longest = 500; // Transact-SQL takes 2,100 parameters in a statement
    std::vector<Sql> lists;
    for (std::size_t at = 0; at < values.size(); at += longest)
        lists.push_back(Sql::list(values.subspan(at, std::min(longest, values.size() - at))));
    return lists;
}

} // namespace warehouse
