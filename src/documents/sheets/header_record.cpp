/*
 * Builds the columns of a document list by field name and groups them into the blocks that the
 * kinds of note share. The call operator is the base: it gives a field its heading, drop-down and
 * editing condition, and the group methods add tab order and first values to what it returns. The
 * row predicates are evaluated for one row at a time, so whether a cell can be changed or is
 * coloured depends on the note in that row.
 */
#include "documents/sheets/header_record.h"

#include "core/drop_downs.h"
#include "core/note.h"
#include "data/format.h"

namespace warehouse {
namespace {

// Only the words for open and closed differ between the two sets. Cancelled and partly reconciled
// are in both, so the completion list offers them too.
Choices statesCalled(const QString& open, const QString& closed)
{
    return {{open, state::open},
            {closed, state::closed},
            {"已取消", state::cancelled},
            {"部分对账", state::partlyReconciled}};
}

Choices auditStates()
{
    return {{"未审核", audit_state::notAudited},
            {"已审核", audit_state::audited},
            {"已反审", audit_state::withdrawn}};
}

bool isUnnumbered(const Row& row)
{
    return row["lsh"].isNull();
}

bool isOpen(const Row& row)
{
    return row["zt"] == state::open;
}

} // namespace

Choices completionStates()
{
    return statesCalled("未完成", "已完成");
}

Choices reconciliationStates()
{
    return statesCalled("未对账", "已对账");
}

bool isAudited(const Row& row)
{
    return row["shzt"] == audit_state::audited;
}

// A field without an entry is no error: it comes back as a plain stored column with an empty
// heading, as `lsh` does until `auditedNumber` gives it one.
Column HeaderRecord::operator()(const QString& field) const
{
    using namespace drop_downs;
    // Only the field asked for is looked up: not every table has the audit's.
    const auto headed = [&](const QString& heading) {
        return stored(field, m_table + '.' + field).headed(heading);
    };
    // Each entry wraps the column of the field asked for, not of its own key, so it is right only
    // when looked up under that key. This is why the hash is built anew on each call.
    const QHash<QString, Column> usual{
        {"khcode", headed(m_partner.word + "编号")
                       .choosing(m_partner.dropDown())
                       .typedFreely()
                       .onlyWhere(isUnnumbered)},
        {"khmc", headed(m_partner.word + "名称")},
        {"rkrq",
         headed("").masked(format::date).shownAs(format::dateAndTime).onlyWhere(isUnnumbered)},
        {"gstt", headed("公司名称").choosing(d_gsgl)},
        {"shgc", headed("收货工厂")},
        {"djr", headed("登记人").choosing(d_emloyee)},
        {"kd", headed("快递公司").choosing(d_kd)},
        {"jdr", headed("寄单人").choosing(employeeNames)},
        {"dh", headed("快递单号")},
        {"zt", headed("状态")},
        {"a_b", headed("收款方式").choosing(Choices{{"A", "A"}, {"B", "B"}}).onlyWhere(isOpen)},
        {"shzt", headed("审核状态").choosing(auditStates())},
        {"shr", headed("审核人")},
        {"shsj", headed("审核日期").shownAs(format::date)},
        {"shbz", headed("审核备注")},
    };
    return usual.value(field, headed(""));
}

Column HeaderRecord::auditedNumber(const QString& heading) const
{
    return (*this)("lsh").headed(heading).coloured([](const Row& row) {
        return isAudited(row) ? std::optional(Rgb{0, 255, 255}) : std::nullopt;
    });
}

Columns HeaderRecord::shipment(const QString& dateHeading, int tabOrder) const
{
    // From 10 the places are 10, 20, 30, 40 and 50; the registrar gets none.
    const auto& header = *this;
    return {header("shgc").enterable(tabOrder),
            header("rkrq").headed(dateHeading).enterable(tabOrder + 10),
            header("djr"),
            header("kd").enterable(tabOrder + 20),
            header("jdr").enterable(tabOrder + 30),
            header("dh").enterable(tabOrder + 40)};
}

Columns HeaderRecord::audit(int tabOrder, const Value& initialState) const
{
    const auto& header = *this;
    return {header("shzt").initially(initialState), header("shr"), header("shsj"),
            header("shbz").enterable(tabOrder)};
}

Columns HeaderRecord::progress(int tabOrder) const
{
    // From 100 the state gets 100, the audit remark 110 and the collection mode 120. The mode
    // keeps the open-only condition that the lookup gave it.
    const auto& header = *this;
    return Columns{header("zt")
                       .choosing(completionStates())
                       .initially(state::open)
                       .enterable(tabOrder)
                       .onlyWhere(isAudited)} +
           audit(tabOrder + 10, audit_state::notAudited) +
           Columns{header("a_b").initially("A").enterable(tabOrder + 20)};
}

SheetDefinition HeaderRecord::sheet(const QString& name, const Columns& columns) const
{
    // The table repeats the header values on each line of a note, and `distinct` folds them into
    // one row. A column whose value differs between the lines of one note would split that note
    // into several rows.
    return {.name = name,
            .from = Sql::name(m_table),
            .distinct = true,
            .columns = columns,
            .sortedBy = {"lsh", "khcode"}};
}

} // namespace warehouse
