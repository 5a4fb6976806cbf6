/*
 * Implements the chain in which a column is declared. A function such as stored() or local() makes
 * the Column, and each chained call sets its part and moves the column on to the next call. The
 * chained calls accept only an rvalue, so a named column must be moved before it can be changed.
 * Where two calls set the same member, the later one wins.
 */
#include "data/column.h"

#include "data/schema.h"

namespace warehouse {

Column Column::headed(const QString& text) &&
{
    heading = text;
    isShown = true;
    return std::move(*this);
}

Column Column::hidden() &&
{
    // The heading stays as it is; only the flag that headed() set is cleared.
    isShown = false;
    return std::move(*this);
}

Column Column::shownAs(const QString& pattern) &&
{
    format = pattern;
    return std::move(*this);
}

Column Column::masked(const QString& editMask) &&
{
    mask = editMask;
    return std::move(*this);
}

Column Column::enterable(int order) &&
{
    // An order of 0 would leave the column closed to entry, so real orders start above it.
    tabOrder = order;
    return std::move(*this);
}

Column Column::onlyWhere(Rule rule) &&
{
    isOpen = std::move(rule);
    return std::move(*this);
}

Column Column::choosing(Choices table) &&
{
    // This leaves dropDown alone, just as the other overload leaves codeTable alone: neither call
    // undoes the other.
    codeTable = std::move(table);
    return std::move(*this);
}

Column Column::choosing(DropDown list) &&
{
    dropDown = std::move(list);
    return std::move(*this);
}

Column Column::typedFreely() &&
{
    isTypedFreely = true;
    return std::move(*this);
}

Column Column::ticked() &&
{
    isCheckBox = true;
    return std::move(*this);
}

Column Column::coloured(Colouring rule) &&
{
    background = std::move(rule);
    return std::move(*this);
}

Column Column::inked(Rgb colour) &&
{
    ink = colour;
    return std::move(*this);
}

Column Column::totalled() &&
{
    isTotalled = true;
    return std::move(*this);
}

Column Column::initially(const Value& value) &&
{
    initial = value;
    return std::move(*this);
}

Column stored(const QString& name, const QString& source)
{
    // For "cp_rk.qty" the part after the first point, "qty", becomes the field, and "cp_rk" is the
    // table in which the schema looks up the type.
    const QString field = source.section('.', 1);
    return {.name = name,
            .type = schema::typeOf(source.section('.', 0, 0), field),
            .source = Sql::name(source),
            .field = field};
}

Column selected(const QString& name, Type type, const Sql& expression)
{
    // The field stays empty, which tells an expression from a column of a table.
    return {.name = name, .type = type, .source = expression};
}

Column computed(const QString& name, Type type, std::function<Value(const Row&)> compute)
{
    return {.name = name, .type = type, .compute = std::move(compute)};
}

Column local(const QString& name, Type type, const Value& value)
{
    // With no source and no compute, the initial value is all that the cell starts from.
    return {.name = name, .type = type, .initial = value};
}

Column fixedText(const QString& name, const QString& text)
{
    // The type is as wide as the text itself: "1" gives a text of length 1.
    return local(name, Type::text(static_cast<int>(text.size())), text);
}

Columns operator+(Columns first, const Columns& second)
{
    // `first` is the function's own copy, so the caller's run does not grow; a temporary is moved
    // in without copying.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace warehouse
