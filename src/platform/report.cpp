/*
 * Builds report objects step by step and joins a layout to the rows that its fields show. An
 * object starts with a name, a kind and a place, and chained calls change its defaults before it
 * goes into a band. A Report copies the layout it is given, makes its sheet from the layout's
 * definition, and answers what an object says for a given row.
 */
#include "platform/report.h"

namespace warehouse {

ReportObject ReportObject::sized(int size) &&
{
    points = size;
    return std::move(*this);
}

ReportObject ReportObject::regular() &&
{
    isBold = false;
    return std::move(*this);
}

ReportObject ReportObject::centred() &&
{
    alignment = Qt::AlignHCenter;
    return std::move(*this);
}

ReportObject ReportObject::rightAligned() &&
{
    alignment = Qt::AlignRight;
    return std::move(*this);
}

ReportObject ReportObject::boxed() &&
{
    isBoxed = true;
    return std::move(*this);
}

ReportObject ReportObject::hidden() &&
{
    isVisible = false;
    return std::move(*this);
}

ReportObject printedText(const QString& name, const QString& text, const QRect& place)
{
    return {.name = name, .kind = ReportObject::Kind::Text, .content = text, .place = place};
}

ReportObject printedField(const QString& column, const QRect& place)
{
    return {.name = column, .kind = ReportObject::Kind::Field, .place = place};
}

ReportObject printedPicture(const QString& name, const QString& file, const QRect& place)
{
    return {.name = name, .kind = ReportObject::Kind::Picture, .content = file, .place = place};
}

// The header is searched first, so it wins where both bands use a name. The pointer leads into a
// band's vector and may dangle once that vector grows.
ReportObject* ReportLayout::find(const QString& name)
{
    for (Band* band : {&header, &detail}) {
        const auto found = std::ranges::find(band->objects, name, &ReportObject::name);
        if (found != band->objects.end())
            return &*found;
    }
    return nullptr;
}

Report::Report(const ReportLayout& layout)
    : m_layout(layout), m_sheet(std::make_shared<Sheet>(layout.sheet))
{
}

// Fills a new sheet and swaps it in last: a retrieval that throws leaves the old rows, and copies
// of this report keep theirs.
void Report::retrieve(Database& database, const Sql& condition, const Sheet* shown)
{
    auto rows = std::make_shared<Sheet>(m_layout.sheet);
    if (shown)
        rows->retrieve(database, condition, *shown);
    else
        rows->retrieve(database, condition);
    m_sheet = std::move(rows);
}

QString Report::text(const ReportObject& object, int row) const
{
    if (object.kind == ReportObject::Kind::Field)
        return sheet().text(row, sheet().indexOf(object.name));
    return object.content;
}

} // namespace warehouse
