/*
 * Converts variants to numbers, amounts, dates, booleans and text, and reads such values back from
 * Spanish-style text. Numeric conversions mostly go through numberOf, which maps a variant's type
 * to a double or raises. Text that isn't plain digits goes through normaliseRegional, which
 * rewrites it as a C-style decimal string for parseRegionalNumber and parseRegionalCurrency to
 * read. The parsers return nullopt for text of the wrong shape, which the conversions turn into a
 * type mismatch and IsNumeric and IsDate into false. Val stands apart: it reads "." as the decimal
 * point and takes the leading number instead of demanding that the whole text fit.
 */
#include "rtConvert.h"

#include "rtClock.h"
#include "rtError.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

double roundHalfEven(double value)
{
    return std::nearbyint(value);  // the default rounding mode rounds ties to even
}

namespace {
// Plain text of a real with `precision` significant digits (15 Double, 7 Single).
QString formatReal(double value, int precision)
{
    // Negative zero also compares equal to 0.0, so it prints as "0" without a sign.
    if (value == 0.0)
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', precision);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        // "1.5e+20" -> "1,5E+20"
        QString mantissa = text.left(e);
        QString exponent = text.mid(e + 1);
        const QChar sign = exponent.at(0) == QLatin1Char('-') ? QLatin1Char('-') : QLatin1Char('+');
        if (exponent.at(0) == QLatin1Char('-') || exponent.at(0) == QLatin1Char('+'))
            exponent.remove(0, 1);
        // Brings the exponent to at least two digits: "007" becomes "07", "5" becomes "05" and
        // "120" stays as it is.
        while (exponent.size() > 2 && exponent.startsWith(QLatin1Char('0')))
            exponent.remove(0, 1);
        if (exponent.size() < 2)
            exponent.prepend(QLatin1Char('0'));
        text = mantissa + QLatin1Char('E') + sign + exponent;
    }
    text.replace(QLatin1Char('.'), DecimalSeparator);
    return text;
}

// A "&H" / "&O" number: up to FFFF it is a 16-bit value, up to FFFFFFFF a 32-bit one,
// both signed ("&HFFFF" is -1); beyond that error 6.
double radixValue(const QString& digits, int base)
{
    // Reached from Val for a bare "&H" or one followed by no valid digit; normaliseRegional
    // rejects such text before calling here.
    if (digits.isEmpty())
        return 0.0;
    bool ok = false;
    // Digits too many even for 64 bits leave ok false, so they end in the same overflow as a value
    // just past 32 bits.
    const qulonglong number = digits.toULongLong(&ok, base);
    if (!ok || number > 0xFFFFFFFFULL)
        raise(err::Overflow);
    // The width follows from the value, not from the number of digits written: &H8000 is -32768,
    // but &H10000 is 65536 because it no longer fits 16 bits.
    if (number <= 0xFFFF)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(number));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(number));
}

// The digits of a "&H" / "&O" text as far as they are valid, and their base; base 0
// when the text has no such prefix.
std::pair<QString, int> radixDigits(const QString& text)
{
    if (!text.startsWith(QLatin1Char('&')) || text.size() < 2)
        return {{}, 0};
    const QChar kind = text.at(1).toUpper();
    if (kind != QLatin1Char('H') && kind != QLatin1Char('O'))
        return {{}, 0};
    const int base = kind == QLatin1Char('H') ? 16 : 8;
    auto isDigitOfBase = [base](QChar c) {
        const char16_t u = c.unicode();
        if (base == 8)
            return u >= '0' && u <= '7';
        return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
    };
    qsizetype end = 2;
    // Stops at the first invalid digit without failing, so "&HFG" gives "F". The callers decide
    // what a leftover means: Val ignores it, normaliseRegional refuses the text.
    while (end < text.size() && isDigitOfBase(text.at(end)))
        ++end;
    return {text.mid(2, end - 2), base};
}
}  // namespace

// A double that is the nearest to a number of whole cents below 10^13 prints as that
// number (it has at most 15 digits, which survive the round trip); it is written out
// directly, without the general conversion.
QString formatDouble(double value)
{
    // The bound keeps value * 100 below 10^15, well inside both long long and the whole numbers a
    // double holds exactly. NaN and infinity fail the comparison and go to formatReal.
    if (std::fabs(value) < 1e13) {
        const long long cents = std::llround(value * 100);
        // Dividing back must give the very same double, otherwise digits would be lost: 0.125
        // rounds to 13 cents, 0.13 differs, and formatReal prints "0,125". Zero is left to
        // formatReal as well.
        if (static_cast<double>(cents) / 100 == value && cents != 0) {
            const unsigned long long magnitude = cents < 0 ? 0ull - static_cast<unsigned long long>(cents)
                                                           : static_cast<unsigned long long>(cents);
            QString text = QString::number(magnitude / 100);
            if (const unsigned long long fraction = magnitude % 100; fraction != 0) {
                // Both digits are written for 5 cents (",05"), while 50 cents drops its trailing
                // zero (",5").
                text += DecimalSeparator;
                text += QChar(char16_t(u'0' + fraction / 10));
                if (fraction % 10 != 0)
                    text += QChar(char16_t(u'0' + fraction % 10));
            }
            return cents < 0 ? u'-' + text : text;
        }
    }
    return formatReal(value, 15);
}

namespace {

// Splits "  -1.234,5  " into sign and the plain digits "1234.5"; nullopt if no number.
std::optional<QString> normaliseRegional(const QString& input)
{
    QString text = input.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (const auto [digits, base] = radixDigits(text); base != 0) {
        // Unlike Val, this demands that the valid digits reach the end of the text: "&H" and
        // "&HFG" are no numbers. The result is written back as plain decimal digits, so "&HFFFF"
        // goes on as "-1".
        if (digits.isEmpty() || digits.size() != text.size() - 2)
            return std::nullopt;
        return QString::number(radixValue(digits, base), 'f', 0);
    }
    bool negative = false;
    // Parentheses mark a negative number, "(5)" being -5. A sign inside them flips the result
    // again, so "(-5)" reads as 5.
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'))) {
        negative = true;
        text = text.mid(1, text.size() - 2).trimmed();
    }
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))) {
        negative = negative != (text.at(0) == QLatin1Char('-'));
        // A trailing sign is looked for only when there is no leading one, so "12-" is -12 while
        // "-12-" keeps its last character and fails the shape test below.
        text = text.mid(1).trimmed();
    } else if (text.endsWith(QLatin1Char('-')) || text.endsWith(QLatin1Char('+'))) {
        negative = negative != text.endsWith(QLatin1Char('-'));
        text.chop(1);
        text = text.trimmed();
    }
    // Dots may stand anywhere after the first digit of the whole part, with no check of groups of
    // three: "1.5" reads as 15. As each part is optional, "," and "e5" also match here and are
    // turned down further on for having no digits.
    static const QRegularExpression shape(
        QStringLiteral("^(?:[0-9][0-9.]*)?(?:,[0-9]*)?(?:[eEdD][+-]?[0-9]+)?$"));
    if (text.isEmpty() || !shape.match(text).hasMatch())
        return std::nullopt;
    const qsizetype comma = text.indexOf(DecimalSeparator);
    // A plain search: a pattern built here would be compiled again on every conversion.
    const auto letter = std::find_if(text.cbegin(), text.cend(), [](QChar c) {
        return c == u'e' || c == u'E' || c == u'd' || c == u'D';
    });
    const qsizetype expAt = letter == text.cend() ? -1 : letter - text.cbegin();
    // The shape guarantees that a comma comes before the exponent letter, so the whole part ends
    // at whichever is found first and the fraction runs from the comma to the letter.
    QString whole = text.left(comma >= 0 ? comma : (expAt >= 0 ? expAt : text.size()));
    QString fraction = comma >= 0 ? text.mid(comma + 1, (expAt >= 0 ? expAt : text.size()) - comma - 1) : QString();
    QString exponent = expAt >= 0 ? text.mid(expAt + 1) : QString();
    whole.remove(ThousandsSeparator);
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    QString plain = (negative ? QStringLiteral("-") : QString()) + (whole.isEmpty() ? QStringLiteral("0") : whole);
    if (!fraction.isEmpty())
        plain += QLatin1Char('.') + fraction;
    if (!exponent.isEmpty())
        plain += QLatin1Char('e') + exponent;
    return plain;
}

// Expects a value that is already rounded. The range is tested before the cast because converting
// an out-of-range double or NaN to an integer is undefined.
std::int64_t checkedRange(double value, double low, double high)
{
    if (!std::isfinite(value) || value < low || value > high)
        raise(err::Overflow);
    return static_cast<std::int64_t>(value);
}

// The common route to a double: Empty counts as 0, True as -1, a date as its serial and text as
// whatever parseRegionalNumber reads. Null raises its own error, objects and unreadable text a
// type mismatch.
double numberOf(const Variant& value)
{
    switch (value.type()) {
    case VarType::Empty:
        return 0.0;
    case VarType::Null:
        raise(err::InvalidNull);
    case VarType::Integer:
        return value.integerValue();
    case VarType::Long:
        return value.longValue();
    case VarType::Single:
        return value.singleValue();
    case VarType::Double:
        return value.doubleValue();
    case VarType::Currency:
        return value.currencyValue().toDouble();
    case VarType::Date:
        return value.dateValue().serial();
    case VarType::Boolean:
        return value.booleanValue() ? -1.0 : 0.0;
    case VarType::String:
        if (auto number = parseRegionalNumber(value.stringValue()))
            return *number;
        raise(err::TypeMismatch);
    case VarType::Object:
        break;
    }
    raise(err::TypeMismatch);
}

}  // namespace

std::optional<double> parseRegionalNumber(const QString& text)
{
    // Plain digits, as the definition tables write counters and lengths, read directly: the
    // general reading below is many times slower, and a print run reads them by the thousand.
    constexpr qsizetype ExactDigits = 15;
    // The length limit keeps the sum far from overflowing 64 bits and the final cast exact. A
    // sign, blank or separator fails the digit test and leads to the general reading.
    if (!text.isEmpty() && text.size() <= ExactDigits &&
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        std::int64_t value = 0;
        for (const QChar c : text)
            value = value * 10 + (c.unicode() - u'0');
        return static_cast<double>(value);
    }
    const auto plain = normaliseRegional(text);
    if (!plain)
        return std::nullopt;
    bool ok = false;
    const double value = plain->toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<Currency> parseRegionalCurrency(const QString& text)
{
    const auto plain = normaliseRegional(text);
    if (!plain)
        return std::nullopt;
    // Text with an exponent goes through a double and is rounded by fromDouble, so it has a
    // double's precision rather than the exact decimal reading below.
    if (plain->contains(QLatin1Char('e'))) {
        bool ok = false;
        const double value = plain->toDouble(&ok);
        if (!ok)
            return std::nullopt;
        return Currency::fromDouble(value);
    }
    // Exact decimal reading: whole digits and fraction, the fifth decimal onwards rounded to even.
    const bool negative = plain->startsWith(QLatin1Char('-'));
    const QString digits = negative ? plain->mid(1) : *plain;
    const qsizetype dot = digits.indexOf(QLatin1Char('.'));
    const QString whole = dot >= 0 ? digits.left(dot) : digits;
    QString fraction = dot >= 0 ? digits.mid(dot + 1) : QString();
    __int128 raw = 0;
    for (QChar c : whole) {
        raw = raw * 10 + (c.unicode() - '0');
        // A coarse limit that stops a long run of digits from overflowing the 128-bit value. The
        // exact range can be tested only at the end, after scaling, rounding and sign.
        if (raw > static_cast<__int128>(std::numeric_limits<std::int64_t>::max()) * 2)
            raise(err::Overflow);
    }
    // Padding makes the fraction four digits, so "5" counts as 5000 ten-thousandths. Whatever lies
    // beyond the fourth decimal goes to rest and only affects rounding.
    const QString kept = (fraction + QStringLiteral("0000")).left(4);
    const QString rest = fraction.mid(4);
    raw = raw * Currency::Scale + kept.toInt();
    if (!rest.isEmpty()) {
        const int first = rest.at(0).unicode() - '0';
        const bool beyondHalf =
            std::any_of(rest.cbegin() + 1, rest.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
        // A tie goes to the even neighbour: "1,00005" stays at 10000, "1,00015" goes from 10001 to
        // 10002, and "1,000051" is past the half and gives 10001.
        if (first > 5 || (first == 5 && (beyondHalf || raw % 2 != 0)))
            raw += 1;
    }
    // The sign goes on before the range test because the negative side reaches one unit further:
    // "-922337203685477,5808" fits, the same amount without the sign overflows.
    if (negative)
        raw = -raw;
    if (raw > std::numeric_limits<std::int64_t>::max() || raw < std::numeric_limits<std::int64_t>::min())
        raise(err::Overflow);
    return Currency::fromRaw(static_cast<std::int64_t>(raw));
}

std::optional<Date> parseRegionalDate(const QString& input)
{
    const QString text = input.trimmed();
    // Date and time are each optional, so empty text would match and is refused separately. The
    // two date separators need not be the same.
    static const QRegularExpression dateTime(QStringLiteral(
        R"(^(?:(\d{1,4})[/\-.](\d{1,2})(?:[/\-.](\d{1,4}))?)?\s*(?:(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?$)"));
    const auto m = dateTime.match(text);
    if (text.isEmpty() || !m.hasMatch())
        return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    if (m.capturedLength(4) > 0) {
        hour = m.captured(4).toInt();
        minute = m.captured(5).toInt();
        second = m.captured(6).toInt();
        if (hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
    }
    // A time alone becomes a fraction of a day with no day part: "12:00" gives 0.5.
    if (m.capturedLength(1) == 0)
        return Date(QTime(hour, minute, second).msecsSinceStartOfDay() / 1000 / 86400.0);
    int day = 0, month = 0, year = 0;
    // Only a four-digit first group means year first. "24-03-05" is therefore read as 24 March
    // 2005.
    if (m.capturedLength(1) == 4) {  // yyyy-mm-dd
        year = m.captured(1).toInt();
        month = m.captured(2).toInt();
        day = m.captured(3).toInt();
        if (m.capturedLength(3) == 0)
            return std::nullopt;
    } else {
        day = m.captured(1).toInt();
        month = m.captured(2).toInt();
        // Without a year, "5/3" takes the current one from the runtime's clock, so the result
        // depends on when it is read.
        year = m.capturedLength(3) > 0 ? m.captured(3).toInt() : currentDateTime().date().year();
        // One- and two-digit years are placed between 1930 and 2029: 29 gives 2029, 30 gives 1930.
        // Years of three or four digits stay as written.
        if (m.capturedLength(3) > 0 && m.capturedLength(3) <= 2)
            year += year < 30 ? 2000 : 1900;
    }
    const QDate date(year, month, day);
    // Rejects days such as 31 April. Day and month are not swapped to rescue a date, so
    // "3/25/2024" is none.
    if (!date.isValid())
        return std::nullopt;
    return Date::fromQDateTime(QDateTime(date, QTime(hour, minute, second)));
}

QString CStr(const Variant& value)
{
    switch (value.type()) {
    case VarType::Empty:
        return {};
    case VarType::Null:
        raise(err::InvalidNull);
    case VarType::Integer:
        return QString::number(value.integerValue());
    case VarType::Long:
        return QString::number(value.longValue());
    case VarType::Single:
        // Widening a Single exposes digits past its precision: 0.1 becomes 0.100000001490116,
        // which seven digits bring back to "0,1".
        return formatReal(value.singleValue(), 7);
    case VarType::Double:
        return formatDouble(value.doubleValue());
    case VarType::Currency:
        return value.currencyValue().toString();
    case VarType::Date:
        return value.dateValue().toString();
    case VarType::String:
        return value.stringValue();
    case VarType::Boolean:
        return value.booleanValue() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    case VarType::Object:
        break;
    }
    raise(err::TypeMismatch);
}

std::int32_t CLng(const Variant& value)
{
    if (value.type() == VarType::Long)
        return value.longValue();
    // Rounding comes before the range test, so 2147483647.5 rounds up to 2147483648 and overflows,
    // while -2147483648.5 rounds to the even lower limit and is accepted.
    return static_cast<std::int32_t>(checkedRange(roundHalfEven(numberOf(value)), -2147483648.0, 2147483647.0));
}

std::int16_t CInt(const Variant& value)
{
    return static_cast<std::int16_t>(checkedRange(roundHalfEven(numberOf(value)), -32768.0, 32767.0));
}

double CDbl(const Variant& value)
{
    return numberOf(value);
}

Currency CCur(const Variant& value)
{
    switch (value.type()) {
    case VarType::Currency:
        return value.currencyValue();
    case VarType::Integer:
        return Currency::fromLong(value.integerValue());
    case VarType::Long:
        return Currency::fromLong(value.longValue());
    case VarType::String:
        // Text is read as decimal digits rather than through numberOf, so "922337203685477,5807"
        // keeps its last decimals, which a double could not hold.
        if (auto amount = parseRegionalCurrency(value.stringValue()))
            return *amount;
        raise(err::TypeMismatch);
    default:
        return Currency::fromDouble(numberOf(value));
    }
}

bool CBool(const Variant& value)
{
    if (value.type() == VarType::Boolean)
        return value.booleanValue();
    // The Spanish words that CStr writes and their English forms are tried first. Other text must
    // be a number: "2" is true, "0" is false and "abc" raises a type mismatch.
    if (value.type() == VarType::String) {
        const QString text = value.stringValue().trimmed();
        if (text.compare(QStringLiteral("Verdadero"), Qt::CaseInsensitive) == 0 ||
            text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QStringLiteral("Falso"), Qt::CaseInsensitive) == 0 ||
            text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return numberOf(value) != 0.0;
}

namespace {
// A number as a date: days 1 January 100 (-657434) to 31 December 9999; error 6 beyond.
Date dateOfSerial(double serial)
{
    // The upper bound is exclusive because the fraction carries the time: 2958465.75 still falls
    // on the last day allowed.
    if (!std::isfinite(serial) || serial < -657434.0 || serial >= 2958466.0)
        raise(err::Overflow);
    return Date(serial);
}
}  // namespace

Date CDate(const Variant& value)
{
    switch (value.type()) {
    case VarType::Date:
        return value.dateValue();
    case VarType::String:
        // The date reading goes first, and its order matters because some texts fit both: "12.5"
        // becomes 12 May of the current year, not the number 125. "12,5" is no date and is taken
        // as a serial.
        if (auto date = parseRegionalDate(value.stringValue()))
            return *date;
        if (auto number = parseRegionalNumber(value.stringValue()))
            return dateOfSerial(*number);
        raise(err::TypeMismatch);
    default:
        return dateOfSerial(numberOf(value));
    }
}

double Val(const QString& text)
{
    QString compact;
    // Blanks are dropped inside the number too, so "1 234 m" reads as 1234.
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            compact += c;
    if (const auto [digits, base] = radixDigits(compact); base != 0)
        return radixValue(digits, base);
    // A sign and a few digits, the usual case, read directly: the same value exactly, as
    // every whole number of up to 15 digits is a double.
    if (const qsizetype sign = compact.startsWith(u'-') || compact.startsWith(u'+') ? 1 : 0;
        compact.size() > sign && compact.size() - sign <= 15 &&
        std::all_of(compact.cbegin() + sign, compact.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        double value = 0;
        for (qsizetype i = sign; i < compact.size(); ++i)
            value = value * 10 + (compact[i].unicode() - u'0');
        return compact.startsWith(u'-') ? -value : value;
    }
    static const QRegularExpression leading(QStringLiteral(R"(^[+-]?(\d*\.?\d*)([eEdD][+-]?\d+)?)"));
    const auto m = leading.match(compact);
    // The pattern matches at the start of whatever text it gets, even with nothing to take, so the
    // digits have to be checked: ".", "-" and "e5" give 0. An exponent letter without digits is
    // left out, and "1e" reads as 1.
    if (m.captured(1).remove(QLatin1Char('.')).isEmpty())
        return 0.0;
    QString number = m.captured(0);
    number.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    const double value = number.toDouble();
    if (!std::isfinite(value))
        raise(err::Overflow);
    return value;
}

bool IsNumeric(const Variant& value)
{
    if (value.type() == VarType::String)
        return parseRegionalNumber(value.stringValue()).has_value();
    // Other types are left to the variant's own test; for text the answer agrees with CDbl, so
    // "(5)" and "&HFF" count as numeric.
    return value.isNumeric();
}

bool IsDate(const Variant& value)
{
    if (value.type() == VarType::Date)
        return true;
    // Narrower than CDate: numbers, and texts such as "45000", are not dates here although CDate
    // converts them as serials.
    return value.type() == VarType::String && parseRegionalDate(value.stringValue()).has_value();
}

}  // namespace rt
