#include "documents/sheets/export.h"

#include <QMap>

namespace warehouse {
namespace {

/// A field's label is the text that comes just before it in the header.
void addHeader(Worksheet& worksheet, const Report& report)
{
    QString label;
    for (const ReportObject& object : report.layout().header.objects) {
        if (!object.isVisible)
            continue;
        if (object.name == report.layout().title)
            worksheet.title = report.text(object, 0);
        else if (object.kind == ReportObject::Kind::Text)
            label = object.content;
        else if (object.kind == ReportObject::Kind::Field)
            worksheet.fields.push_back(
                {std::exchange(label, {}), report.sheet().value(0, object.name)});
    }
}

/// The two lowest objects of the header that are in line with `cell`, top to bottom.
QStringList headingsOver(const ReportObject& cell, const Band& header)
{
    QMap<int, QString> inLine;
    for (const ReportObject& object : header.objects) {
        if (object.place.x() == cell.place.x())
            inLine[object.place.y()] = object.content;
    }
    return inLine.values().last(2);
}

} // namespace

Worksheet worksheetOf(const Report& report)
{
    const Sheet& sheet = report.sheet();
    Worksheet worksheet{.number = sheet.value(0, "lsh").text()};
    addHeader(worksheet, report);

    worksheet.rows.resize(sheet.rowCount());
    for (const ReportObject& cell : report.layout().detail.objects) {
        const int column = sheet.indexOf(cell.name);
        worksheet.columns.push_back(
            {headingsOver(cell, report.layout().header), sheet.columns()[column].format});
        for (int row = 0; row < sheet.rowCount(); ++row)
            worksheet.rows[row].push_back(sheet.value(row, column));
    }
    return worksheet;
}

} // namespace warehouse
