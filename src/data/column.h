// One column of a sheet, declared once for the query, the grid, the update, the print and the
// export.
#pragma once

#include "data/choices.h"
#include "data/sql.h"

#include <functional>
#include <optional>

namespace warehouse {

class Row;

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(Rgb, Rgb) = default;
};

/// Begun with one of the functions below it, and told the rest in a chain:
///
///     stored("cp_rk_qty", "cp_rk.qty").headed("入库数量").shownAs("###,###.000").enterable(10)
struct Column {
    using Rule = std::function<bool(const Row&)>;
    using Colouring = std::function<std::optional<Rgb>(const Row&)>;

    /// Shows the column; one without a heading is only carried.
    Column headed(const QString& text) &&;
    /// Carried but not shown, heading or not.
    Column hidden() &&;
    /// Gives it a display format (see format.h).
    Column shownAs(const QString& pattern) &&;
    Column masked(const QString& editMask) &&;
    /// Lets the user key it; Tab visits a row's cells by rising `order`.
    Column enterable(int order) &&;
    /// Protects the cell on every row for which `rule` does not hold.
    Column onlyWhere(Rule rule) &&;
    Column choosing(Choices table) &&;
    Column choosing(DropDown list) &&;
    /// Takes any text, on its drop-down or not, and leaves it to the window to offer choices.
    Column typedFreely() &&;
    /// A check box: 1 when ticked, else 0.
    Column ticked() &&;
    Column coloured(Colouring rule) &&;
    Column inked(Rgb colour) &&;
    /// Summed in the totals row.
    Column totalled() &&;
    /// What a new row starts with.
    Column initially(const Value& value) &&;

    QString name;
    Type type;
    Sql source;    ///< what is selected; empty for a cell that the database does not supply
    QString field; ///< the table's own name for a stored column
    Value initial;
    std::function<Value(const Row&)> compute;

    QString heading;
    bool isShown = false;
    QString format;
    QString mask;
    int tabOrder = 0; ///< 0: cannot be entered
    Rule isOpen;
    Choices codeTable;
    std::optional<DropDown> dropDown;
    bool isTypedFreely = false;
    bool isCheckBox = false;
    Colouring background;
    std::optional<Rgb> ink;
    bool isTotalled = false;
};

using Columns = std::vector<Column>;

/// The column `source` ("table.field") of the schema, which gives it its type.
Column stored(const QString& name, const QString& source);
/// An expression that the database works out.
Column selected(const QString& name, Type type, const Sql& expression);
/// Worked out from the rest of its row whenever it is read.
Column computed(const QString& name, Type type, std::function<Value(const Row&)> compute);
/// A cell that lives only in the sheet, with `value` in every row at first.
Column local(const QString& name, Type type, const Value& value);
/// The same text in every row, such as a cell to click on.
Column fixedText(const QString& name, const QString& text);

/// Both runs of columns, one after the other.
Columns operator+(Columns first, const Columns& second);

} // namespace warehouse
