/*
 * Turns field names into picker columns for one table and assembles them into views. Every stored
 * column goes through operator(), which settles its name, source and heading, so the pickers agree
 * on all three. The group methods give ready sets of columns, from which a caller composes the
 * `columns` for view() or continuedView().
 */
#include "documents/sheets/customer_lines.h"

#include "data/format.h"

namespace warehouse {
namespace {

QString sharedHeading(const QString& field)
{
    static const QHash<QString, QString> headings{
        {"shgc", "收货工厂"},
        {"kh", "客户订单编号"},
        {"dph", "款号"},
        {"goodscode", "产品型号"},
        {"goodsname", "产品名称"},
        {"gg", "规格"},
        {"pz", "品牌"},
        {"cc", "尺寸"},
        {"dw", "单位"},
        {"ddsl", "订单数量"},
        {"mfypsl", "备次数量"},
        {"sfypsl", "收费备次数量"},
        {"zscsl", "总生产数量"},
        {"xh", "箱号"},
        {"mz", "毛重(kg)"},
        {"jz", "净重(kg)"},
        {"tj", "体积"},
        {"xg", "箱规"},
        {"bz", "备注"},
    };
    // An unlisted field such as `kd` gives an empty heading, which operator() takes to mean that
    // the column gets none.
    return headings.value(field);
}

/// These fields go by their own name, and the others by "<table>_<field>".
bool isBare(const QString& field)
{
    // Adding or removing a field here renames its column in every picker built with this class, so
    // whatever asks for that column by name must change too.
    static const QStringList bare{"dph",   "pz", "dw", "ddsl",   "mfypsl", "sfypsl",
                                  "zscsl", "tj", "xg", "bizong", "gstt"};
    return bare.contains(field);
}

} // namespace

Column CustomerLines::operator()(const QString& field) const
{
    // For the table `cp_ck`, `goodscode` becomes the column `cp_ck_goodscode`, while `dph` stays
    // `dph`. Only the name differs: both are read from `cp_ck`.
    Column column = stored(isBare(field) ? field : m_table + '_' + field, m_table + '.' + field);
    const QString heading = sharedHeading(field);
    return heading.isEmpty() ? column : std::move(column).headed(heading);
}

Columns CustomerLines::each(const QStringList& fields) const
{
    Columns columns;
    // The object itself is the function applied, so a column made here equals one from a single
    // call, and the order of `fields` is kept.
    std::ranges::transform(fields, std::back_inserter(columns), *this);
    return columns;
}

Columns CustomerLines::leading(const QString& dateHeading) const
{
    const auto& line = *this;
    // The date has no shared heading, because each picker names it in its own way.
    return {tickColumn(), line("rkrq").headed(dateHeading).shownAs(format::date), line("shgc")};
}

Columns CustomerLines::product() const
{
    return each({"goodscode", "goodsname", "gg", "pz", "cc"});
}

Columns CustomerLines::planned() const
{
    const auto& line = *this;
    // Only the order quantity is given the format in pieces; the other three keep their default.
    return Columns{line("ddsl").shownAs(format::pieces)} + each({"mfypsl", "sfypsl", "zscsl"});
}

Columns CustomerLines::packing() const
{
    return each({"xh", "mz", "jz", "tj", "xg", "bz"});
}

PickerView CustomerLines::view(const QString& name, const Columns& columns,
                               const Sql& candidates) const
{
    // Lines of the same date are ordered by id, which is not a bare field and therefore goes by
    // "<table>_id". The searched fields are qualified with the table instead, as they name
    // database columns.
    return {
        .sheet = {.name = name,
                  .from = Sql::name(m_table),
                  .columns = columns,
                  .sortedBy = {"rkrq", m_table + "_id"}},
        .searched = {.partner = m_table + ".khcode",
                     .salesOrder = m_table + ".sbillno",
                     .customerOrder = m_table + ".kh",
                     .model = m_table + ".goodscode",
                     .product = m_table + ".goodsname",
                     .date = m_table + ".rkrq"},
        .candidates = candidates,
        .copied = {"sbillno", "kh",   "lx",     "goodscode", "goodsname", "gg", "pz",  "cc",
                   "dw",      "ddsl", "mfypsl", "sfypsl",    "zscsl",     "xh", "jz",  "mz",
                   "tj",      "xg",   "bz",     "shgc",      "kd",        "dh", "jdr", "gstt"},
    };
}

PickerView CustomerLines::continuedView(const QString& name, const Columns& columns,
                                        const Sql& candidates) const
{
    // Starts from the plain view, so a field added to its copied list reaches this one as well.
    PickerView continued = view(name, columns, candidates);
    // `columns` must also hold these four fields and `id`, beyond what view() needs.
    continued.copied << "sbillno_id" << "dj" << "bizong" << "dph";
    // The new field comes first and its source second: picking the line with id 812 stores 812 in
    // `ckid`. Assigning loses nothing, as view() leaves this member unset.
    continued.copiedFrom = {{"ckid", "id"}};
    return continued;
}

} // namespace warehouse
