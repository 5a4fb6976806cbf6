/*
 * Tests the fixed-point number type and the nullable value built around it. A Decimal is written
 * as a whole number and a count of places, so Decimal(114, 2) is 1.14. The tests cover rounding,
 * parsing, exact arithmetic and the limits of 64 bits, where a Failure must replace a wrapped
 * result.
 */
#include "data/failure.h"
#include "data/value.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace warehouse::test {
namespace {

TEST(Decimal, RoundsHalfAwayFromZeroWhetherReadOrWorkedOut)
{
    // The double nearest to 1.005 lies slightly below it, so rounding its binary value would give
    // 1.00; all three routes must agree on 1.01. A negative that rounds to zero loses its sign.
    const std::pair<const char*, const char*> cases[] = {
        {"1.005", "1.01"},  {"-1.005", "-1.01"}, {"1.0049", "1.00"}, {"-0.004", "0.00"},
        {"9.995", "10.00"}, {"-.05", "-0.05"},   {"+7.", "7.00"},    {"0.125", "0.13"}};
    for (const auto& [text, rounded] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Decimal::parse(text, 2)->toString(), rounded);
        EXPECT_EQ(Decimal::parse(text, 6)->rounded(2).toString(), rounded);
        EXPECT_EQ(Decimal::fromDouble(QString(text).toDouble(), 2).toString(), rounded);
    }
}

TEST(Decimal, ReadsOnlyPlainNumbers)
{
    for (const char* text : {"", "-", ".", "1.2.3", "1e3", "--1", "1 2", "0x10", "1.5元"})
        EXPECT_EQ(Decimal::parse(text, 2), std::nullopt) << text;
}

TEST(Decimal, IsExactWhereFloatsAreNot)
{
    EXPECT_TRUE((Decimal(1, 1) + Decimal(20, 2) - Decimal(3, 1)).isZero());
    // 1.1970 equals 1.197: the number of places does not matter to equality.
    EXPECT_EQ(Decimal(114, 2) * Decimal(105, 2), Decimal(1197, 3));
    EXPECT_LT(Decimal(-15, 1), Decimal(-1));
    // Bringing both numbers to the same scale in 64 bits would overflow, so the comparison has to
    // manage without.
    EXPECT_GT(Decimal(std::numeric_limits<std::int64_t>::max()), Decimal(1, Decimal::maxScale));
}

TEST(Decimal, RefusesWhatDoesNotFit)
{
    const Decimal largest(std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(largest + 1, Failure);
    // The result would be one below the least 64-bit integer.
    EXPECT_THROW(Decimal(-2) - largest, Failure);
    EXPECT_THROW(largest * largest, Failure);
    // One more place means ten times the stored integer, which no longer fits.
    EXPECT_THROW(largest.rounded(1), Failure);
    EXPECT_THROW(Decimal::parse(std::string(60, '9'), 0), Failure);
    EXPECT_THROW(Decimal::fromDouble(1e300, 2), Failure);
    EXPECT_THROW(Decimal::fromDouble(std::numeric_limits<double>::infinity(), 2), Failure);
}

TEST(Value, NullZeroAndTheEmptyTextDifferAndNullSpreadsThroughArithmetic)
{
    EXPECT_NE(Value(), Value(0));
    EXPECT_NE(Value(), Value(QString()));
    EXPECT_NE(Value(0), Value("0"));
    // Null sorts before every number, negative ones included.
    EXPECT_LT(Value(), Value(-1));
    EXPECT_EQ(Value(2) * Value(), Value());
    EXPECT_EQ(Value() + Value(2), Value());
    EXPECT_EQ(Value(Decimal(1000, 1)).text(), "100");
}

} // namespace
} // namespace warehouse::test
