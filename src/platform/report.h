// A printed document: named objects in a header band and a detail band, and the rows they show.
#pragma once

#include "data/sheet.h"

namespace warehouse {

struct ReportLayout {
    SheetDefinition sheet;
};

/// A value, like its sheet: the print window adjusts a copy.
class Report {
public:
    explicit Report(const ReportLayout& layout) : m_sheet(layout.sheet) {}

    void retrieve(Database& database, const Sql& condition)
    {
        m_sheet.retrieve(database, condition);
    }
    const Sheet& sheet() const { return m_sheet; }

private:
    Sheet m_sheet;
};

} // namespace warehouse
