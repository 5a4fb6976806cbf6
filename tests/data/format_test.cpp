/*
 * Tests both directions between stored values and what a clerk sees: `formatted` turns a value
 * into text by a pattern, and `entered` turns typed text into a value of a column's type. Showing
 * never fails in these cases, whereas entry throws a Failure when the text is malformed or does
 * not fit. An optional mask narrows an entry further than its type does.
 */
#include "data/failure.h"
#include "data/format.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace warehouse::test {
namespace {

// Three decimal places; the entries below show the limit at twelve digits before the point.
constexpr Type quantity = Type::number(3);
const QDate day(2025, 5, 9);

TEST(Format, ShowsValuesByTheirPattern)
{
    const DateTime moment{day, QTime(8, 3, 7)};
    // Halves round away from zero, so 1234567.895 ends in .90 and 999.5 carries over to 1,000. A
    // number rounded to zero shows no minus, null shows nothing, and text passes through even
    // under a number pattern.
    const std::tuple<Value, QString, QString> cases[] = {
        {Decimal(1234567895, 3), "###,###,##0.00", "1,234,567.90"},
        {Decimal(-123456), "###,###.000", "-123,456.000"},
        {Decimal(9995, 1), format::pieces, "1,000"},
        {Decimal(-4, 3), "##0.00", "0.00"},
        {12345678, "###,###", "12,345,678"}, // wider than its picture, and not cut
        {1234, "0.0", "1234.0"},
        {Decimal(2500, 3), format::general, "2.5"},
        {Value(), "###,##0.00", ""},
        {"007", "###,###", "007"},
        {moment, format::date, "2025-05-09"},
        {moment, format::dateAndTime, "2025-05-09 08:03:07"}};
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(formatted(value, pattern), text);
}

TEST(Entry, TakesWhatAClerkTypes)
{
    // Full-width digits, signs and points count as their ASCII forms. Excess places are rounded,
    // so 2.5 becomes 3 in a whole-number column. A blank entry is null for numbers and dates, but
    // text keeps its blanks and an empty text stays empty.
    const std::tuple<QString, Type, Value> cases[] = {
        {" 1,234.5 ", quantity, Decimal(12345, 1)},
        {"－１２。５", quantity, Decimal(-125, 1)},
        {"-0.0005", quantity, Decimal(-1, 3)},
        {"999999999999.999", quantity, Decimal(999'999'999'999'999, 3)},
        {"2.5", Type::number(), 3},
        {" ", quantity, Value()},
        {"2025-5-9", Type::dateTime(), DateTime{day}},
        {"2025/05/09", Type::dateTime(), DateTime{day}},
        {"20250509", Type::dateTime(), DateTime{day}},
        {"", Type::dateTime(), Value()},
        {" 𠀀字", Type::text(3), " 𠀀字"}, // characters count, not code units
        {"", Type::text(3), ""}};
    for (const auto& [typed, type, value] : cases)
        EXPECT_EQ(entered(typed, type), value);
}

TEST(Entry, RefusesWhatTheColumnCannotHold)
{
    // A comma is accepted only where it groups thousands. 999999999999.9995 fits as typed but
    // rounds up to thirteen digits before the point. The trailing blank of "abc " counts as a
    // fourth character, since text is not trimmed.
    const std::pair<QString, Type> cases[] = {{"1,5", quantity},
                                              {"1e3", quantity},
                                              {"十", quantity},
                                              {"999999999999.9995", quantity},
                                              {QString(40, '9'), quantity},
                                              {"2025-02-29", Type::dateTime()},
                                              {"25-5-9", Type::dateTime()},
                                              {"0025-05-09", Type::dateTime()},
                                              {"2025-05-09x", Type::dateTime()},
                                              {"abc ", Type::text(3)}};
    for (const auto& [typed, type] : cases)
        EXPECT_THROW(entered(typed, type), Failure) << typed.toStdString();
}

TEST(Entry, AMaskLimitsPlacesAndDigits)
{
    EXPECT_EQ(entered("1.2449", quantity, "###.00"), Decimal(124, 2));
    // Rounded to two places this is 1000.00, one digit more than the mask has before its point.
    EXPECT_THROW(entered("999.995", quantity, "###.00"), Failure);
    // Rounding to the mask's three places first would give 1.245, and from that 1.25 instead of
    // 1.24.
    EXPECT_EQ(entered("1.2449", Type::number(2), "###.000"), Decimal(124, 2)); // rounded only once
}

} // namespace
} // namespace warehouse::test
