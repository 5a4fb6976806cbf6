/*
 * Builds the report layouts on which notes are printed. Each form goes through `listOf`, which
 * turns a table of columns into two rows of headings and one row of detail cells below the
 * letterhead it is given. The public functions differ in their letterhead and in the figures that
 * they put between size and carton. Objects are found again by name and by position, both here and
 * in the spreadsheet export, so names, left edges and the order of the letterhead all matter.
 */
#include "documents/sheets/print_layout.h"

#include "data/format.h"

namespace warehouse {
namespace {

constexpr int gap = 4; ///< between boxes, for the line that they share

/// The print window adjusts an object together with the heading named after it plus "_t", even
/// where that heading stands over another column.
struct PrintedColumn {
    struct Heading {
        QString name;
        QString text;
    };

    int x;
    int width;
    Heading english;
    Heading chinese;
    QString field;
};
using PrintedColumns = std::vector<PrintedColumn>;

/// The product, then `figures`, then the carton and the remark.
PrintedColumns columnsAround(const QString& table, const PrintedColumns& figures)
{
    // The fixed columns leave the span from 2505 to 3291 free for the figures of the form.
    // Neighbours stand 4 or 5 apart, and the remark ends at 4297 + 562 = 4859, the width that
    // `listOf` gives the layout.
    PrintedColumns columns{
        {27, 443, {"t_5", "ORDER NR"}, {table + "_kh_t", "订单号"}, "kh"},
        {475, 837, {"t_4", "Item Code"}, {table + "_goodscode_t", "产品型号"}, "goodscode"},
        {1317, 512, {"t_7", "ARTICLE "}, {"t_1", "款号"}, "goodsname"},
        {1833, 366, {"t_10", "Colour"}, {table + "_gg_t", "品牌"}, "pz"},
        {2203, 302, {"t_6", "Size"}, {table + "_cc_t", "尺码"}, "cc"},
        {3291, 270, {"t_14", "Carton #/Total"}, {table + "_qty_t", "总箱数\\箱号"}, "xh"},
        {3566, 361, {"t_16", "Net Weight(kg)"}, {"compute_1_t", "净重（公斤)"}, "jz"},
        {3931, 361, {"t_15", "Gross Weight(kg)"}, {"t_9", "毛重（公斤)"}, "mz"},
        {4297, 562, {"t_3", "REMARK"}, {table + "_bz_t", "备注(CM)"}, "bz"},
    };
    columns.insert(columns.end(), figures.begin(), figures.end());
    // The figures were appended after the remark; sorting by left edge brings them between size
    // and carton, so that the objects are made from left to right.
    std::ranges::sort(columns, {}, &PrintedColumn::x);
    return columns;
}

QString nameOf(const QString& table, const QString& field)
{
    // `bpsl` is a sum worked out by the query and not a column of the table, so it has no prefix.
    // Other fields do: `qty` of `cp_rk` is `cp_rk_qty`.
    return field == u"bpsl" ? field : table + '_' + field;
}

SheetDefinition printSheet(const QString& name, const QString& table, const GoodsTable& goods)
{
    const auto column = [&](const QString& field) {
        return stored(nameOf(table, field), table + '.' + field);
    };
    const QString whole = "###########";
    const Sql lines = Sql::name(table);

    Columns columns{
        column("rkrq").shownAs(format::dateAndTime),
        column("qty").shownAs(goods.quantityFormat),
        column("ddsl").shownAs(whole),
        // The spare quantity, free and charged together.
        selected("bpsl", Type::number(), Sql("{}.mfypsl + {}.sfypsl", lines, lines)).shownAs(whole),
        stored(table + "_empname", "empoyee.empname"),
    };
    for (const char* field : {"id", "lsh", "dh", "kh", "goodscode", "goodsname", "pz", "cc", "xh",
                              "jz", "mz", "bz", "js", "quyu", "dph", "bizong"})
        columns.push_back(column(field));
    // The outer join keeps lines whose registrar code matches no employee; they print without a
    // name. Sorting by model and size puts equal values on neighbouring lines, which the blanking
    // of repeats in `listOf` depends on.
    return {.name = name,
            .from = Sql("{} LEFT OUTER JOIN empoyee ON {}.djr = empoyee.empcode", lines, lines),
            .columns = columns,
            .sortedBy = {"goodscode", "cc", "id"}};
}

ReportLayout listOf(const QString& name, const QString& table, ReportObjects letterhead,
                    const GoodsTable& goods, const PrintedColumns& figures)
{
    static const QStringList printedOnce{"kh", "goodscode", "goodsname", "pz",
                                         "cc", "xh",        "jz",        "mz"};
    // With the default sizes the second row starts at 372 + 108 + 4 = 484, the header is 484 + 108
    // + 4 = 596 high, and each detail line takes 80 + 4 = 84.
    const int secondRow = goods.top + goods.headingHeight + gap;
    ReportLayout layout{.sheet = printSheet(name, table, goods),
                        .header = {secondRow + goods.headingHeight + gap, std::move(letterhead)},
                        .detail = {goods.lineHeight + gap},
                        .width = 4859,
                        .margins = {110, 96, 110, 96},
                        .title = "t_2"};

    for (const auto& [x, width, english, chinese, field] : columnsAround(table, figures)) {
        for (const auto& [heading, y] : {std::pair(english, goods.top), {chinese, secondRow}}) {
            // Both headings share the left edge of the detail cell below. The export finds a
            // column's headings by that edge and takes the lowest two, so moving only one of the
            // three would lose a heading there.
            const QRect place(x, y, width, goods.headingHeight);
            layout.header.objects.push_back(
                printedText(heading.name, heading.text, place).centred().boxed());
        }
        auto cell = noteField(table, field, {x, 0, width, goods.lineHeight}).centred().boxed();
        // Quantities, amounts and remarks are not in the list, so they are printed on each line
        // even when equal to the one above.
        cell.suppressesRepeats = printedOnce.contains(field);
        layout.detail.objects.push_back(cell);
    }
    return layout;
}

ReportObjects letterheadOf(const QString& table, const QString& title, const QString& dateLabel)
{
    // The order counts: the export takes the text just before a visible field as its label and
    // skips hidden objects. The registrar's name has no text before it and so gets an empty label.
    // It must stay last, because `deliveryList` inserts in front of the last object.
    return {
        printedPicture("p_1", "zozezed.jpg", {14, 12, 919, 284}), // the logo
        printedText("t_2", title, {1166, 4, 2322, 124}).sized(20).centred(),
        // To the right of the title, which a long company name fills from end to end.
        printedText(table + "_lsh_t", "单号：", {3500, 32, 315, 72}).rightAligned().hidden(),
        noteField(table, "lsh", {3825, 32, 457, 72}).hidden(),
        printedText(table + "_rkrq_t", dateLabel, {910, 148, 905, 60}).rightAligned(),
        noteField(table, "rkrq", {1851, 148, 754, 88}),
        noteField(table, "empname", {3945, 252, 352, 88}),
    };
}

} // namespace

ReportObject noteField(const QString& table, const QString& field, const QRect& place)
{
    static const QHash<QString, QString> tags{
        {"lsh", "入库单号"}, {"rkrq", "入库时间"}, {"kh", "生产单号"}, {"goodscode", "款号"},
        {"cc", "产品名称"},  {"qty", "数量"},      {"bz", "备注"},
    };
    // The object gets the name of the sheet's column, by which its value is looked up. A field
    // that is not in `tags` gets an empty tag.
    ReportObject object = printedField(nameOf(table, field), place);
    object.tag = tags.value(field);
    return object;
}

ReportLayout goodsList(const QString& name, const QString& table, ReportObjects letterhead,
                       const GoodsTable& goods)
{
    // The three figures fill the free span: the last ends at 3031 + 256 = 3287, just before the
    // carton at 3291.
    return listOf(name, table, std::move(letterhead), goods,
                  {{2510, 256, {"t_11", "Order Qty"}, {table + "_dw_t", "订单数量"}, "ddsl"},
                   {2770, 256, {"t_12", "Back-up Qty"}, {table + "_dj_t", "备品数量"}, "bpsl"},
                   {3031, 256, {"t_13", "Total Qty"}, {"t_8", "实发数量"}, "qty"}});
}

ReportLayout deliveryList(const QString& name, const QString& table, const Settings& settings)
{
    ReportObjects letterhead = letterheadOf(
        table, "（" + settings.englishTradeName + " Delivery List）", "Shipping Date 发货日期：");
    const auto registrar = std::prev(letterhead.end());
    // The label goes in directly before its field, so that the export pairs the two.
    letterhead.insert(
        registrar,
        {printedText("customer_customername_t", "快递单号：", {910, 252, 905, 60}).rightAligned(),
         noteField(table, "dh", {1851, 252, 1838, 88})});
    return goodsList(name, table, letterhead);
}

ReportLayout arrivalList(const QString& name, const QString& table, const Settings& settings)
{
    ReportLayout layout = deliveryList(name, table, settings);
    // The names must match those given in `letterheadOf` and `deliveryList`, since each result is
    // used at once. Only places change, so labels and fields keep their order for the export.
    layout.find("t_2")->place = {905, 12, 2322, 124};
    layout.find(table + "_rkrq_t")->place = {910, 148, 837, 88};
    layout.find(table + "_rkrq")->place = {1751, 148, 754, 88};
    layout.find("customer_customername_t")->place = {1129, 252, 357, 88};
    layout.find(table + "_dh")->place = {1504, 252, 2368, 88};
    return layout;
}

ReportLayout compensationForm(const QString& name, const QString& table, const QString& title)
{
    ReportLayout layout =
        listOf(name, table, letterheadOf(table, title, "登记日期："), {},
               {{2510, 334, {"t_13", "Total Qty"}, {"t_8", "产品数量"}, "qty"},
                {2848, 439, {"t_12", "TOTAL"}, {table + "_pkje_t", "赔款金额"}, "pkje"}});
    // `printSheet` does not select `pkje`, so the column is added here, under the same name that
    // `noteField` gave the cell. The two wider figures end at 2848 + 439 = 3287, as the three of a
    // goods list do.
    layout.sheet.columns.push_back(stored(table + "_pkje", table + ".pkje").shownAs("###,##0.00"));
    return layout;
}

} // namespace warehouse
