// A printed document: named objects in a header band and a detail band, and the rows they show.
#pragma once

#include "data/sheet.h"

#include <QMargins>
#include <QRect>

namespace warehouse {

/// Begun with one of the functions below it, and told the rest in a chain:
///
///     printedText("t_5", "ORDER NR", {27, 372, 443, 108}).centred().boxed()
struct ReportObject {
    enum class Kind { Text, Field, Picture };

    ReportObject sized(int size) &&;
    /// Not bold.
    ReportObject regular() &&;
    ReportObject centred() &&;
    ReportObject rightAligned() &&;
    ReportObject boxed() &&;
    /// Not printed until the user asks for it.
    ReportObject hidden() &&;

    QString name; ///< a field shows the column of this name, in that column's format
    Kind kind = Kind::Text;
    QString content; ///< the words of a text, the file of a picture
    QRect place;     ///< within its band, in layout units
    QString tag;     ///< what the print window lists it under

    int points = 10;
    bool isBold = true;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool isBoxed = false;
    bool isVisible = true;
    /// Leaves a value blank that equals the one above it on the same page.
    bool suppressesRepeats = false;
};

using ReportObjects = std::vector<ReportObject>;

ReportObject printedText(const QString& name, const QString& text, const QRect& place);
ReportObject printedField(const QString& column, const QRect& place);
/// `file` is looked for in the working folder, then beside the program. If it is in neither, its
/// place stays empty.
ReportObject printedPicture(const QString& name, const QString& file, const QRect& place);

struct Band {
    int height = 0;
    ReportObjects objects;
};

struct ReportLayout {
    /// The object called `name` in either band, or null.
    ReportObject* find(const QString& name);

    SheetDefinition sheet;
    Band header; ///< tops every page; its fields show the page's first row
    Band detail; ///< once for each row
    int width = 0;
    QMargins margins;
    QString title;        ///< the name of the header's object that titles the document
    QString documentName; ///< of its preview and its print jobs
};

/// A value, like its sheet: the print window adjusts a copy. Copies share their rows.
class Report {
public:
    explicit Report(const ReportLayout& layout);

    /// With `shown`, as Sheet::retrieve does with it.
    void retrieve(Database& database, const Sql& condition, const Sheet* shown = nullptr);
    const Sheet& sheet() const { return *m_sheet; }
    const ReportLayout& layout() const { return m_layout; }
    /// The object called `name`, to be adjusted, or null.
    ReportObject* find(const QString& name) { return m_layout.find(name); }

    /// What a text says, or what a field shows of `row`.
    QString text(const ReportObject& object, int row) const;

private:
    ReportLayout m_layout;
    std::shared_ptr<const Sheet> m_sheet;
};

} // namespace warehouse
