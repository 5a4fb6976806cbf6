// Exact numbers for quantities, prices and amounts.
#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace warehouse {

/// A whole number of units of 10^-scale: `Decimal(105, 2)` is 1.05. Arithmetic is exact and throws
/// Failure when the result does not fit; all rounding is half away from zero.
class Decimal {
public:
    static constexpr int maxScale = 18;

    constexpr Decimal() = default;
    constexpr Decimal(std::int64_t units, int scale = 0) : m_units(units), m_scale(scale) {}

    /// Reads "-12.345" to `scale` places; nothing if the text is not a plain number.
    static std::optional<Decimal> parse(std::string_view text, int scale);
    /// The number that a float was meant to be, to `scale` places.
    static Decimal fromDouble(double number, int scale);

    std::int64_t units() const { return m_units; }
    int scale() const { return m_scale; }
    bool isZero() const { return m_units == 0; }
    /// How many digits stand before the point; none for 0.5.
    int wholeDigits() const;

    Decimal rounded(int scale) const;
    Decimal withoutTrailingZeros() const;

    /// With all of its places: "1.50".
    QString toString() const;
    /// Only for handing over to what knows no better, such as a spreadsheet cell.
    double toDouble() const;

    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b);
    friend Decimal operator*(Decimal a, Decimal b);
    friend std::weak_ordering operator<=>(Decimal a, Decimal b);
    friend bool operator==(Decimal a, Decimal b) { return std::is_eq(a <=> b); }

private:
    std::int64_t m_units = 0;
    int m_scale = 0;
};

} // namespace warehouse
