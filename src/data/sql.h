// SQL text with its parameters, put together so that a value can never become text.
#pragma once

#include "data/value.h"

#include <span>
#include <string_view>

namespace warehouse {

/// A statement or a part of one. The text must be a literal, and each `{}` in it is filled by an
/// argument: a value becomes a bound parameter, and another Sql is spliced in with its own.
///
///     Sql("DELETE FROM cp_ck WHERE lsh = {} AND rkid IN ({})", number, receiptLines)
class Sql {
public:
    /// A literal with exactly `holes` holes; any other count does not compile.
    template<std::size_t holes>
    struct Literal {
        consteval Literal(const char* literal) : text(literal)
        {
            std::size_t found = 0;
            for (auto at = text.find("{}"); at != text.npos; at = text.find("{}", at + 2))
                ++found;
            if (found != holes)
                throw "the statement needs as many {} as it has arguments";
        }
        std::string_view text;
    };

    Sql() = default;

    template<class... Arguments>
    explicit Sql(Literal<sizeof...(Arguments)> literal, const Arguments&... arguments)
    {
        std::string_view rest = literal.text;
        ((rest = appendUpToHole(rest), append(arguments)), ...);
        appendUpToHole(rest);
    }

    /// The name of a table or column, from our own descriptions. Never for what a user or a row
    /// supplies.
    static Sql name(const QString& identifier);
    /// "?, ?, ?", for IN and VALUES.
    static Sql list(std::span<const Value> values);
    /// The parts that are not empty, with `separator` between them.
    static Sql join(std::span<const Sql> parts, const char* separator);

    /// With a "?" for each parameter.
    const QString& text() const { return m_text; }
    const Values& parameters() const { return m_parameters; }
    bool isEmpty() const { return m_text.isEmpty(); }
    bool operator==(const Sql& other) const = default;

private:
    std::string_view appendUpToHole(std::string_view literal);
    void append(const Sql& part);
    void append(const Value& parameter);

    QString m_text;
    Values m_parameters;
};

/// Conditions joined by AND or by OR, in brackets. Empty ones are left out.
Sql allOf(const std::vector<Sql>& conditions);
Sql anyOf(const std::vector<Sql>& conditions);

/// Filters on a text column. They mind no case, "%" and "_" in `typed` are wildcards, and a null
/// never matches.
Sql contains(const QString& column, const QString& typed);
Sql startsWith(const QString& column, const QString& typed);

/// Whole days, both included.
struct DateRange {
    QDate first;
    QDate last;
};
Sql within(const QString& column, const DateRange& range);

/// Lists for IN that together hold `values`, each short enough for any server.
std::vector<Sql> listsOf(std::span<const Value> values);

} // namespace warehouse
