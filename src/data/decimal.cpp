/*
 * Keeps decimal arithmetic exact by working in 128 bits and bringing results back to 64-bit units
 * through one range check, which throws Failure instead of wrapping. Parsing sends each digit
 * through the same check, and floats are parsed from their text. Comparison stays in the wide
 * type, so it needs no check.
 */
#include "data/decimal.h"

#include "data/failure.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace warehouse {
namespace {

// Holds the product of any two numbers, and any number at any scale.
__extension__ using Wide = __int128;

[[noreturn]] void overflow()
{
    throw Failure("数值太大");
}

Wide powerOfTen(int exponent)
{
    Wide power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

// The lowest 64-bit value is refused too, so that a result can still be negated, as subtraction
// does with `b * -1`.
Decimal narrowed(Wide units, int scale)
{
    constexpr auto largest = std::numeric_limits<std::int64_t>::max();
    if (units > largest || units < -largest || scale > Decimal::maxScale)
        overflow();
    return {static_cast<std::int64_t>(units), scale};
}

Wide unitsAt(Decimal number, int scale)
{
    return number.units() * powerOfTen(scale - number.scale());
}

bool isDigits(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::optional<Decimal> Decimal::parse(std::string_view text, int scale)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    const auto whole = text.substr(0, text.find('.'));
    // Without a point, whole.size() + 1 lies past the end, where substr would throw; the minimum
    // gives empty places instead. A second point stays in the places and fails isDigits.
    const auto places = text.substr(std::min(whole.size() + 1, text.size()));
    if ((whole.empty() && places.empty()) || !isDigits(whole) || !isDigits(places))
        return std::nullopt;

    const auto place = [&](std::size_t index) {
        return index < places.size() ? places[index] : '0';
    };
    std::int64_t units = 0;
    const auto append = [&](char digit) {
        units = narrowed(Wide(units) * 10 + digit - '0', 0).units();
    };
    std::ranges::for_each(whole, append);
    for (int index = 0; index < scale; ++index)
        append(place(index));
    // The first dropped digit alone decides: 1.005 to two places gathers 100, then meets the 5 and
    // gives 101.
    const Wide rounded = Wide(units) + (place(scale) >= '5' ? 1 : 0);
    return narrowed(negative ? -rounded : rounded, scale);
}

Decimal Decimal::fromDouble(double number, int scale)
{
    // By way of the shortest text that gives this float: 1.005 is stored as 1.00499999999999989.
    std::array<char, 400> text;
    const auto end = std::to_chars(text.begin(), text.end(), number, std::chars_format::fixed).ptr;
    const auto parsed = parse({text.begin(), end}, scale);
    // Infinity and NaN are written as words, which parse refuses.
    if (!parsed)
        overflow();
    return *parsed;
}

int Decimal::wholeDigits() const
{
    int digits = 0;
    for (auto rest = m_units; rest != 0; rest /= 10)
        ++digits;
    // 0.05 is 5 units at scale 2, where 1 - 2 would be negative.
    return std::max(0, digits - m_scale);
}

Decimal Decimal::rounded(int scale) const
{
    if (scale >= m_scale)
        return narrowed(unitsAt(*this, scale), scale);
    const Wide divisor = powerOfTen(m_scale - scale);
    // Division cuts toward zero, so the half takes the number's sign: -1.25 to one place is (-125
    // - 5) / 10 = -13, or -1.3.
    const Wide half = m_units < 0 ? -divisor / 2 : divisor / 2;
    return narrowed((m_units + half) / divisor, scale);
}

Decimal Decimal::withoutTrailingZeros() const
{
    Decimal result = *this;
    while (result.m_scale > 0 && result.m_units % 10 == 0)
        result = {result.m_units / 10, result.m_scale - 1};
    return result;
}

QString Decimal::toString() const
{
    // Padded so that a digit stands before the point: 5 units at scale 2 become 005, then 0.05.
    QString digits = QString::number(m_units).remove('-').rightJustified(m_scale + 1, '0');
    if (m_scale > 0)
        digits.insert(digits.size() - m_scale, '.');
    return m_units < 0 ? '-' + digits : digits;
}

double Decimal::toDouble() const
{
    return static_cast<double>(m_units) / static_cast<double>(powerOfTen(m_scale));
}

Decimal operator+(Decimal a, Decimal b)
{
    const int scale = std::max(a.m_scale, b.m_scale);
    return narrowed(unitsAt(a, scale) + unitsAt(b, scale), scale);
}

Decimal operator-(Decimal a, Decimal b)
{
    return a + b * -1;
}

Decimal operator*(Decimal a, Decimal b)
{
    // The scales add up, so a product can fail on its places alone, however small it is.
    return narrowed(Wide(a.m_units) * b.m_units, a.m_scale + b.m_scale);
}

std::weak_ordering operator<=>(Decimal a, Decimal b)
{
    const int scale = std::max(a.m_scale, b.m_scale);
    return unitsAt(a, scale) <=> unitsAt(b, scale);
}

} // namespace warehouse
