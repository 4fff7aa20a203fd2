#pragma once
#include <QString>
#include <compare>
#include <cstdint>

namespace rt {

// Fixed-point amount with four decimals, held as a count of ten-thousandths.
// Every operation that leaves the range raises error 6 (overflow).
class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t tenThousandths) { return Currency(tenThousandths); }
    static Currency fromLong(std::int64_t whole);
    // Rounded to four decimals, ties to even, as the original's conversion does.
    static Currency fromDouble(double value);

    constexpr std::int64_t raw() const { return m_value; }
    double toDouble() const { return static_cast<double>(m_value) / Scale; }
    // Plain text with "," as decimal separator, no grouping, no trailing zeros ("-12,5").
    QString toString() const;
    // Decimal text with "." and exactly `decimals` digits (0..4), cut, not rounded.
    QString toPlainText(int decimals) const;

    Currency operator-() const;
    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    Currency operator*(Currency other) const;   // rounded to four decimals, ties to even
    Currency operator*(std::int64_t factor) const;
    Currency operator/(Currency other) const;   // rounded to four decimals, ties to even
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }

    constexpr auto operator<=>(const Currency&) const = default;

private:
    constexpr explicit Currency(std::int64_t raw) : m_value(raw) {}
    std::int64_t m_value = 0;
};

}  // namespace rt
