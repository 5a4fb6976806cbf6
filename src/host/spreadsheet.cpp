/*
 * Turns a worksheet into the bytes of an Excel file with libxlsxwriter. xlsxOf() has addHeader()
 * and addRows() fill a Workbook that stands for a file in a temporary folder, closes it and reads
 * the file back. The Workbook keeps a current row and column, which add() and endRow() move, so
 * cells must be added in reading order and close() must come last. Errors that the library returns
 * become a Failure through check().
 */
#include "host/spreadsheet.h"

#include "data/failure.h"
#include "data/format.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <map>
#include <memory>

namespace warehouse {
namespace {

// Chooses font size, weight, alignment and border in style(), and is half of the key under which a
// format is kept.
enum class Look { Title, Field, Heading, Cell };

void check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw Failure(QString("无法生成工作簿：") + lxw_strerror(error));
}

/// Not our picture as it stands: Excel shows a zero under "###" as nothing.
QString excelFormat(const Value& value, const QString& pattern)
{
    if (value.is<DateTime>())
        return pattern == format::date ? "yyyy-mm-dd" : "yyyy-mm-dd hh:mm:ss";
    if (!value.is<Decimal>())
        return "@"; // stays a text even when edited
    // Covers the empty pattern too, so a number without a format appears as Excel sees fit.
    if (!pattern.contains('#') && !pattern.contains('0'))
        return "General";
    // Formatting a zero shows which digits always appear. If that gives "0.00", a pattern with a
    // comma becomes "#,##0.00" and one without becomes "0.00".
    return (pattern.contains(',') ? "#,##" : "") + formatted(0, pattern);
}

/// In the widths of a digit; a Chinese character takes two.
double widthOf(const QString& text)
{
    // Each character above 0xff counts once more: "款号A" has three characters and a width of 5.
    return text.size() + std::ranges::count_if(text, [](QChar c) { return c.unicode() > 0xff; });
}

/// A workbook of one sheet, written from top to bottom.
class Workbook {
public:
    explicit Workbook(const QString& path)
        : m_book(workbook_new(QFile::encodeName(path)), lxw_workbook_free),
          m_sheet(workbook_add_worksheet(m_book.get(), nullptr))
    {
        constexpr int a4 = 9;
        worksheet_set_paper(m_sheet, a4);
        worksheet_set_landscape(m_sheet);
        // One page wide and as many pages long as needed.
        worksheet_fit_to_pages(m_sheet, 1, 0);
    }

    void addTitle(const QString& title, int columns)
    {
        // The library refuses to merge a single cell, so a sheet of one column has its title over
        // two. The title does not pass through add(), so its length widens no column.
        check(worksheet_merge_range(m_sheet, m_row, 0, m_row, std::max(columns - 1, 1),
                                    title.toUtf8(), style(Look::Title, "@")));
        check(worksheet_set_row(m_sheet, m_row, 30, nullptr));
        endRow();
    }

    void add(const Value& value, Look look, const QString& pattern = {})
    {
        check(write(value, style(look, excelFormat(value, pattern))));
        // Measures the text as this program formats it, which is close to what Excel will show. A
        // column seen for the first time starts at 0.
        m_widths[m_column] = std::max(m_widths[m_column], widthOf(formatted(value, pattern)));
        ++m_column;
    }

    void endRow()
    {
        ++m_row;
        m_column = 0;
    }

    // Freezes what lies above the current row, so it must be called after the last heading and
    // before the first row of data.
    void keepRowsAboveInView() { worksheet_freeze_panes(m_sheet, m_row, 0); }

    void close()
    {
        constexpr double widest = 50;
        // Two digits of margin, up to the limit: a width of 12 becomes 14, and one of 60 becomes
        // 50.
        for (const auto& [column, width] : m_widths)
            check(worksheet_set_column(m_sheet, column, column, std::min(width + 2, widest), {}));
        // Only this writes the file. It also frees the workbook, even when it fails, so the
        // pointer gives up ownership first; otherwise the workbook would be freed twice.
        check(workbook_close(m_book.release()));
    }

private:
    lxw_error write(const Value& value, lxw_format* format)
    {
        // Excel keeps numbers as doubles, so about 15 significant digits survive.
        if (value.is<Decimal>())
            return worksheet_write_number(m_sheet, m_row, m_column, value.number().toDouble(),
                                          format);
        if (value.is<DateTime>()) {
            const auto [date, time, stored] = value.dateTime();
            lxw_datetime moment{date.year(), date.month(),  date.day(),
                                time.hour(), time.minute(), static_cast<double>(time.second())};
            return worksheet_write_datetime(m_sheet, m_row, m_column, &moment, format);
        }
        // A text that begins with "=" stays a text in this call. One beyond Excel's limit for a
        // cell comes back as an error, which add() turns into a Failure.
        return worksheet_write_string(m_sheet, m_row, m_column, value.text().toUtf8(), format);
    }

    lxw_format* style(Look look, const QString& numberFormat)
    {
        // A new key yields a null pointer, and the reference lets the assignment below fill the
        // map. Cells of the same look and number format thus share one format, which the workbook
        // owns.
        lxw_format*& format = m_styles[{look, numberFormat}];
        if (format)
            return format;
        format = workbook_add_format(m_book.get());
        format_set_font_name(format, "宋体");
        format_set_font_size(format, look == Look::Title ? 18 : 10);
        format_set_num_format(format, numberFormat.toUtf8());
        if (look == Look::Title || look == Look::Heading) {
            format_set_bold(format);
            format_set_align(format, LXW_ALIGN_CENTER);
        }
        if (look == Look::Field)
            format_set_align(format, LXW_ALIGN_LEFT);
        if (look == Look::Heading || look == Look::Cell)
            format_set_border(format, LXW_BORDER_THIN);
        return format;
    }

    std::unique_ptr<lxw_workbook, void (*)(lxw_workbook*)> m_book;
    lxw_worksheet* m_sheet;
    std::map<std::pair<Look, QString>, lxw_format*> m_styles;
    std::map<lxw_col_t, double> m_widths;
    lxw_row_t m_row = 0;
    lxw_col_t m_column = 0;
};

void addHeader(Workbook& book, const Worksheet& worksheet)
{
    book.addTitle(worksheet.title, static_cast<int>(worksheet.columns.size()));
    for (const auto& [label, value] : worksheet.fields) {
        book.add(label, Look::Field);
        book.add(value, Look::Field);
        book.endRow();
    }
    // The first column decides how many tiers there are, so there must be a column, and the others
    // need at least as many headings.
    for (int tier = 0; tier < worksheet.columns.front().headings.size(); ++tier) {
        for (const Worksheet::Column& column : worksheet.columns)
            book.add(column.headings[tier], Look::Heading);
        book.endRow();
    }
    book.keepRowsAboveInView();
}

void addRows(Workbook& book, const Worksheet& worksheet)
{
    for (const Values& row : worksheet.rows) {
        // Values match columns by position, so a row must not be longer than the list of columns.
        // A shorter one leaves its last cells unwritten.
        for (std::size_t column = 0; column < row.size(); ++column)
            book.add(row[column], Look::Cell, worksheet.columns[column].format);
        book.endRow();
    }
}

} // namespace

// The library writes only to a file, and empties that file first; so it gets one of its own.
QByteArray xlsxOf(const Worksheet& worksheet)
{
    // Deletes the folder when it goes out of scope. Being declared first, it outlives both the
    // file and the workbook.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw Failure("无法建立临时文件夹：" + scratch.errorString());
    QFile file(scratch.filePath("export.xlsx"));

    Workbook book(file.fileName());
    addHeader(book, worksheet);
    addRows(book, worksheet);
    book.close();

    if (!file.open(QIODevice::ReadOnly))
        throw Failure(file.errorString());
    return file.readAll();
}

} // namespace warehouse
