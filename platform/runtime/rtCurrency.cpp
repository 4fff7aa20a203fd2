/*
 * Does exact arithmetic on amounts counted in ten-thousandths. The operators widen to 128 bits, so
 * intermediate results cannot overflow, round through divideHalfEven where digits must go, and
 * return to 64 bits through narrow, which raises overflow. Conversion from a double checks its
 * range in floating point instead, and the text functions work on whole and fractional parts
 * without using a double.
 */
#include "rtCurrency.h"

#include "rtError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

namespace {
using Wide = __int128;

std::int64_t narrow(Wide value)
{
    if (value > std::numeric_limits<std::int64_t>::max() || value < std::numeric_limits<std::int64_t>::min())
        raise(err::Overflow);
    return static_cast<std::int64_t>(value);
}

// Integer division rounded to nearest, ties to even.
Wide divideHalfEven(Wide numerator, Wide denominator)
{
    if (denominator == 0)
        raise(err::DivisionByZero);
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    Wide quotient = numerator / denominator;
    Wide remainder = numerator % denominator;
    // C++ division truncates towards zero, so this moves to the floor and makes the remainder
    // positive. For -25 / 10, -2 rest -5 becomes -3 rest 5, a tie that goes to the even -2.
    if (remainder < 0) {
        quotient -= 1;
        remainder += denominator;
    }
    const Wide twice = remainder * 2;
    if (twice > denominator || (twice == denominator && (quotient % 2 != 0)))
        quotient += 1;
    return quotient;
}
}  // namespace

Currency Currency::fromLong(std::int64_t whole)
{
    return Currency(narrow(static_cast<Wide>(whole) * Scale));
}

Currency Currency::fromDouble(double value)
{
    const double scaled = std::nearbyint(value * Scale);
    // The limit is 2^63 as a double. It does not fit 64 bits itself but -2^63 does, hence >= on
    // one side and < on the other.
    if (!std::isfinite(scaled) || scaled >= 9.2233720368547758e18 || scaled < -9.2233720368547758e18)
        raise(err::Overflow);
    return Currency(static_cast<std::int64_t>(scaled));
}

QString Currency::toString() const
{
    const Wide v = m_value;
    // Negated in 128 bits, because the lowest amount has no positive counterpart in 64.
    const Wide magnitude = v < 0 ? -v : v;
    const auto whole = static_cast<unsigned long long>(magnitude / Scale);
    const auto fraction = static_cast<int>(magnitude % Scale);
    QString text = QString::number(whole);
    if (fraction != 0) {
        // Padding keeps leading zeros: 500 becomes "0500", then "05", so 12.05 prints as "12,05".
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char(',') + digits;
    }
    return v < 0 ? QLatin1Char('-') + text : text;
}

QString Currency::toPlainText(int decimals) const
{
    decimals = std::clamp(decimals, 0, 4);
    const Wide v = m_value;
    const Wide magnitude = v < 0 ? -v : v;
    QString text = QString::number(static_cast<unsigned long long>(magnitude / Scale));
    if (decimals > 0) {
        const QString digits = QStringLiteral("%1").arg(static_cast<int>(magnitude % Scale), 4, 10, QLatin1Char('0'));
        text += QLatin1Char('.') + digits.left(decimals);
    }
    return v < 0 ? QLatin1Char('-') + text : text;
}

Currency Currency::operator-() const { return Currency(narrow(-static_cast<Wide>(m_value))); }
Currency Currency::operator+(Currency other) const { return Currency(narrow(static_cast<Wide>(m_value) + other.m_value)); }
Currency Currency::operator-(Currency other) const { return Currency(narrow(static_cast<Wide>(m_value) - other.m_value)); }
Currency Currency::operator*(std::int64_t factor) const { return Currency(narrow(static_cast<Wide>(m_value) * factor)); }

Currency Currency::operator*(Currency other) const
{
    // The raw product carries the scale twice: 15000 * 25000 / 10000 = 37500, so 1.5 * 2.5 is
    // 3.75.
    return Currency(narrow(divideHalfEven(static_cast<Wide>(m_value) * other.m_value, Scale)));
}

Currency Currency::operator/(Currency other) const
{
    // Scaling up first keeps four decimals: 1 / 3 gives 3333, that is 0.3333.
    return Currency(narrow(divideHalfEven(static_cast<Wide>(m_value) * Scale, other.m_value)));
}

}  // namespace rt
