// What a spreadsheet takes from the shared print layouts.
#include "documents/sheets/export.h"
#include "documents/sheets/print_layout.h"
#include "receipts/sheets.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace warehouse::test {
namespace {

using testing::ElementsAre;

// The condition "1 = 1" holds for every row, so the report takes whatever the layout's tables
// contain. A test therefore stores exactly the rows it wants to see before calling this.
Worksheet exported(TestDatabase& database, const ReportLayout& layout)
{
    Report report(layout);
    report.retrieve(database.connection(), Sql("1 = 1"));
    return worksheetOf(report);
}

// Label and value are glued into one string, so a field without a value shows as its bare label
// and a field without a label as its bare value.
QStringList fieldsOf(const Worksheet& worksheet)
{
    QStringList fields;
    for (const auto& [label, value] : worksheet.fields)
        fields << label + value.text();
    return fields;
}

TEST(Export, AReceiptGivesItsLabelledHeaderAndEveryValueInPrintOrder)
{
    TestDatabase database;
    // M is stored before L but expected after it below, so the order has to come from the report
    // and not from insertion. L's spare quantity is null.
    for (const auto& [size, spare] : {std::pair<Value, Value>("M", 2), {"L", {}}}) {
        database.insert("cp_rk", {{"lsh", "N1"},
                                  {"gstt", "青禾"},
                                  {"kd", "顺丰"},
                                  {"djr", "none"},
                                  {"goodscode", "A1"},
                                  {"cc", size},
                                  {"mfypsl", 1},
                                  {"sfypsl", spare},
                                  {"qty", 5}});
    }
    const Worksheet worksheet = exported(database, receipts::sheets({}).print);

    EXPECT_EQ(worksheet.title, "青禾");
    // A label stays even when nothing follows it. The djr code "none" does not appear as text
    // after its label.
    EXPECT_THAT(fieldsOf(worksheet), ElementsAre("Shipping Date 发货日期：", "收货工厂：",
                                                 "快递公司：顺丰", "快递单号：", "开单人："));
    ASSERT_EQ(worksheet.columns.size(), 12);
    EXPECT_THAT(worksheet.columns[0].headings, ElementsAre("ORDER NR", "订单号"));
    ASSERT_EQ(worksheet.rows.size(), 2);
    // For size M, 3 agrees with mfypsl 1 plus sfypsl 2. For L the null spare leaves the cell null
    // and not 1.
    const auto modelSizeAndSpare = [](const Values& row) { return Values{row[1], row[4], row[6]}; };
    EXPECT_THAT(modelSizeAndSpare(worksheet.rows[0]), ElementsAre("A1", "L", Value()));
    EXPECT_THAT(modelSizeAndSpare(worksheet.rows[1]), ElementsAre("A1", "M", 3));
}

TEST(Export, ACompensationNoteGivesItsAmountAndItsRegistrarWithoutALabel)
{
    TestDatabase database;
    // The note stores only the code 0002; this row is what lets the expected field show a name
    // instead.
    database.insert("empoyee", {{"empcode", "0002"}, {"empname", "王芳"}});
    database.insert("cp_pk", {{"lsh", "N1"}, {"djr", "0002"}, {"pkje", Decimal(1250, 2)}});
    const Worksheet worksheet = exported(database, compensationForm("d", "cp_pk", "赔款单"));

    EXPECT_EQ(worksheet.title, "赔款单");
    EXPECT_THAT(fieldsOf(worksheet), ElementsAre("登记日期：", "王芳"));
    ASSERT_EQ(worksheet.columns.size(), 11);
    EXPECT_THAT(worksheet.columns[6].headings, ElementsAre("TOTAL", "赔款金额"));
    EXPECT_EQ(worksheet.rows.at(0).at(6), Decimal(1250, 2));
}

} // namespace
} // namespace warehouse::test
