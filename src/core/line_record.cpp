/*
 * Builds grid columns from bare field names and assembles them, for one line table, into the sheet
 * that a window shows and updates. The call operator makes a single column with the help of the
 * lookups above it; `each` repeats that for a list, and the grouped methods and `sheet` build on
 * both. A caller joins the groups it wants and passes them to `sheet`, which adds the rest of the
 * table's fields. The two functions at the end change stored rows and do not use the class.
 */
#include "core/line_record.h"

#include "core/drop_downs.h"
#include "data/schema.h"

namespace warehouse {
namespace {

// A field that is not listed gets an empty heading.
QString usualHeading(const QString& field)
{
    static const QHash<QString, QString> headings{
        {"sbillno", "销售订单编号"},
        {"kh", "客户订单编号"},
        {"dph", "款号"},
        {"goodscode", "产品型号"},
        {"goodsname", "产品物料名称"},
        {"gg", "规格"},
        {"pz", "品牌"},
        {"cc", "尺码"},
        {"dw", "单位"},
        {"ddsl", "订单数量"},
        {"mfypsl", "备次数量"},
        {"sfypsl", "收费备次数量"},
        {"zscsl", "总生产数量"},
        {"xh", "箱号/总箱数"},
        {"jz", "净重（公斤)"},
        {"mz", "毛重（公斤)"},
        {"tj", "体积"},
        {"xg", "箱规CM"},
        {"bz", "备注"},
        {"shgc", "收货工厂"},
        {"dj", "单价"},
        {"bizong", "币种"},
        {"quyu", "入库人"},
        {"jsfs", "结算方式"},
    };
    return headings.value(field);
}

std::optional<DropDown> dropDownOf(const QString& field)
{
    using namespace drop_downs;
    // The values are optionals, so that `value` gives nullopt, and thus no drop-down, for a field
    // that is not listed.
    static const QHash<QString, std::optional<DropDown>> dropDowns{{"goodscode", d_cpkh},
                                                                   {"goodsname", d_cpmc},
                                                                   {"gg", d_cpgg},
                                                                   {"dw", d_danwei},
                                                                   {"quyu", d_emloyee}};
    return dropDowns.value(field);
}

/// In a line sheet these fields go by "<table>_<field>", and the others by their own name.
bool takesPrefix(const QString& field)
{
    static const QStringList prefixed{"id",  "lsh",       "rkrq", "khcode",  "khmc",       "djr",
                                      "zt",  "kd",        "dh",   "sbillno", "sbillno_id", "kh",
                                      "dph", "goodsname", "gg",   "dw",      "lx",         "ddsl",
                                      "qty", "dj",        "jsfs", "quyu",    "bz"};
    return prefixed.contains(field);
}

} // namespace

// For the table `cp_rk`, `goodsname` becomes the column `cp_rk_goodsname`, read from
// `cp_rk.goodsname`, while `pz` stays `pz`, read from `cp_rk.pz`. Heading and drop-down are looked
// up by the bare field, so the prefix does not affect them.
Column LineRecord::operator()(const QString& field) const
{
    Column column =
        stored(takesPrefix(field) ? m_table + '_' + field : field, m_table + '.' + field);
    column.dropDown = dropDownOf(field);
    return std::move(column).headed(usualHeading(field));
}

Columns LineRecord::each(const QStringList& fields) const
{
    Columns columns;
    for (const QString& field : fields)
        columns.push_back((*this)(field));
    return columns;
}

Columns LineRecord::product() const
{
    return each({"dph", "goodscode", "goodsname", "gg", "pz", "cc", "dw"});
}

Columns LineRecord::planned() const
{
    return each({"ddsl", "mfypsl", "sfypsl", "zscsl"});
}

Columns LineRecord::pricing(const Column& price) const
{
    // Reads `qty` and `dj` from the line, so the sheet has to carry both, shown or hidden. A
    // quantity of 12 at 2.50 gives 30.00.
    const auto amount = [](const Row& line) { return line["qty"] * line["dj"]; };
    return Columns{fixedText(subDetailCell, "入库明细").headed(""), price,
                   computed("compute_2", Type::number(2), amount)
                       .headed("金额")
                       .shownAs("###,###,###,##0.00")
                       .totalled()} +
           each({"bizong", "quyu", "jsfs"});
}

SheetDefinition LineRecord::sheet(const QString& name, const Columns& columns) const
{
    Columns all = Columns{fixedText(deleteCell, "×").headed("").inked({255, 0, 0})} + columns;
    // The comparison is by bare field, not by prefixed name, so a field already among `columns` is
    // not added a second time as a hidden one.
    for (const schema::Field& field : schema::table(m_table).fields) {
        if (std::ranges::find(columns, field.name, &Column::field) == columns.end())
            all.push_back((*this)(field.name).hidden());
    }
    return {.name = name,
            .from = Sql::name(m_table),
            .columns = all,
            .sortedBy = {"id"},
            .updates = m_table,
            .totalsLabel = "合计：",
            .filledWhenBlank = {"khmc"}}; // with the supplier's name, when a window opens
}

// One statement for each field, so that a line lacking only one of them keeps the other. A second
// run finds nothing left to change.
void clearLegacyNulls(Transaction& transaction, const QString& table)
{
    transaction.execute(Sql("UPDATE {} SET dph = '' WHERE dph IS NULL", Sql::name(table)));
    transaction.execute(Sql("UPDATE {} SET kh = '' WHERE kh IS NULL", Sql::name(table)));
}

// A name that is already there stays, even where the supplier's own name differs. A line whose
// code matches no supplier keeps its blank.
void fillSupplierNames(Transaction& transaction, const QString& table)
{
    transaction.execute(Sql("UPDATE {} SET khmc = supplier.suppname FROM supplier"
                            " WHERE supplier.suppliercode = khcode AND (khmc IS NULL OR khmc = '')",
                            Sql::name(table)));
}

} // namespace warehouse
