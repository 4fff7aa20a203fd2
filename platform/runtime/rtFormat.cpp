/*
 * Turns a value into text under a number pattern such as "#,##0.00", a date pattern such as
 * "dd/mm/yyyy", a text pattern such as "@@@" or a format name. Format is the entry and picks the
 * branch from the facts that factsOf keeps for a pattern. Numbers become a Decimal, a string of
 * digits with a point position, so rounding and layout work on decimal digits and not on binary
 * fractions. A number pattern is split into sections, then tokens, then a shape, and the digits
 * are laid into the tokens. Text patterns are tested before named formats, and those before date
 * patterns.
 */
#include "rtFormat.h"

#include "rtConvert.h"
#include "rtError.h"
#include "rtStrings.h"

#include <QHash>
#include <QStringList>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace rt {

namespace {

// Decimal digits of a value: `digits` without a point, `pointAt` digits before it.
struct Decimal {
    bool negative = false;
    // 12.5 is held as "125" with pointAt 2, and 0.05 as "005" with pointAt 1. A default Decimal
    // has no digits and prints as zero.
    QString digits;  // no leading zeros beyond the first
    int pointAt = 0;
};

// The digits of a double, to `precision` significant digits as the original keeps them.
QString plainDigits(double d, int precision)
{
    QString text = QString::number(d, 'g', precision);
    // The 'g' form turns scientific below 0.0001 or once the exponent reaches the precision, and
    // an 'e' would break the split into digits. The 'f' form gets as many decimals as keep the
    // same significant digits: 0.00001234 has exponent -5, so precision 15 asks for 14 + 5 = 19
    // decimals. Zero prints as "0", so log10 never gets it.
    if (text.contains(QLatin1Char('e'))) {
        const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(d))));
        text = QString::number(d, 'f', std::max(0, precision - 1 - exponent));
    }
    return text;
}

// Prints the value with a point, in a way that fits its type, then splits that text at the sign
// and the point. Types without a case of their own, text among them, go through CDbl.
Decimal decimalOf(const Variant& value)
{
    QString text;
    switch (value.type()) {
    case VarType::Currency:
        text = value.currencyValue().toPlainText(4);
        break;
    case VarType::Integer:
    case VarType::Long:
    case VarType::Boolean:
        text = QString::number(CLng(value));
        break;
    case VarType::Single:
        // A Single widened to double would show noise at 15 digits, 0.1 as 0.100000001490116, so
        // it is printed with 7.
        text = plainDigits(value.singleValue(), 7);
        break;
    default:
        // 15 significant digits, as the original keeps before it rounds for display.
        text = plainDigits(CDbl(value), 15);
    }
    Decimal result;
    if (text.startsWith(QLatin1Char('-'))) {
        result.negative = true;
        text.remove(0, 1);
    }
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    QString whole = dot >= 0 ? text.left(dot) : text;
    const QString fraction = dot >= 0 ? text.mid(dot + 1) : QString();
    result.digits = whole + fraction;
    result.pointAt = static_cast<int>(whole.size());
    return result;
}

// The digits of a plain number text (a minus sign, digits, a decimal comma and digits:
// "-0012,50") with at most 15 digits from the first that counts and at most three zeros
// between the comma and that digit, as `decimalOf` gives them for the double the text
// reads as: 15 digits survive that round trip, so they are taken from the text itself.
std::optional<Decimal> plainDecimalOf(const QString& text)
{
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const qsizetype n = text.size();
    Decimal d;
    qsizetype i = 0;
    if (n > 0 && text.at(0) == u'-') {
        d.negative = true;
        ++i;
    }
    qsizetype first = i;
    while (i < n && isDigit(text.at(i)))
        ++i;
    const qsizetype wholeEnd = i;
    // A text such as ",5" or "-" has no whole digits and ends here. Returning no value means only
    // that this short way does not apply: Format then goes on to IsNumeric and the general
    // conversion.
    if (wholeEnd == first)
        return std::nullopt;
    qsizetype fractionStart = i, fractionEnd = i;
    if (i < n && text.at(i) == DecimalSeparator) {
        fractionStart = ++i;
        while (i < n && isDigit(text.at(i)))
            ++i;
        fractionEnd = i;
        if (fractionEnd == fractionStart)
            return std::nullopt;
    }
    // Anything left over, such as a blank or a thousands mark, also goes to the general
    // conversion.
    if (i != n)
        return std::nullopt;
    // Zeros that carry no value are dropped from both ends, so they do not count towards the 15
    // digits: "-0012,50" leaves "12" and "5", which become "125" with pointAt 2.
    while (first < wholeEnd && text.at(first) == u'0')
        ++first;
    while (fractionEnd > fractionStart && text.at(fractionEnd - 1) == u'0')
        --fractionEnd;
    const QStringView whole = QStringView(text).sliced(first, wholeEnd - first);
    const QStringView fraction = QStringView(text).sliced(fractionStart, fractionEnd - fractionStart);
    if (whole.size() + fraction.size() > 15)
        return std::nullopt;
    if (whole.isEmpty() && fraction.startsWith(u"0000"))
        return std::nullopt;  // printed in scientific form
    d.negative = d.negative && !(whole.isEmpty() && fraction.isEmpty());  // "-0" reads as 0
    // A whole part of zeros is written back as a single "0", the way QString::number prints it:
    // "0,05" gives "005" with pointAt 1.
    d.digits = whole.isEmpty() ? QStringLiteral("0") : whole.toString();
    d.digits += fraction;
    d.pointAt = whole.isEmpty() ? 1 : static_cast<int>(whole.size());
    return d;
}

// Rounds half away from zero so that `decimals` digits stay after the point.
void roundTo(Decimal& d, int decimals)
{
    // The digits before this index are kept and the one at it decides: 2.345 to two decimals has
    // keep 1 + 2 = 3, the digit there is 5, and "234" becomes "235". The sign is held apart, so
    // -2.345 gives -2.35 by the same steps.
    const int keep = d.pointAt + decimals;
    if (keep < 0) {
        d.digits = QStringLiteral("0");
        d.pointAt = 1;
        return;
    }
    // Shorter digits stay as they are; formatNumberSection fills the missing decimals with zeros.
    if (d.digits.size() <= keep)
        return;
    const bool up = d.digits.at(keep).unicode() >= '5';
    QString kept = d.digits.left(keep);
    if (up) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (kept[i] == QLatin1Char('9')) {
                kept[i] = QLatin1Char('0');
            } else {
                kept[i] = QChar(kept[i].unicode() + 1);
                break;
            }
        }
        // The carry ran through all the kept digits: 9.99 to one decimal goes from "99" to "00",
        // then to "100" with pointAt 2, which is 10.0.
        if (i < 0) {
            kept.prepend(QLatin1Char('1'));
            d.pointAt += 1;
        }
    }
    d.digits = kept;
}

bool isZero(const Decimal& d)
{
    for (QChar c : d.digits)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

// Cuts a pattern at each ";" that is neither quoted nor escaped. Quotes and backslashes stay in
// the sections, because tokenize has to read them again. The list has at least one section, even
// for an empty pattern, and callers rely on that when they take at(0).
QStringList splitSections(const QString& pattern)
{
    QStringList sections{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            sections.last() += c;
            sections.last() += pattern.at(++i);
            continue;
        }
        if (!quoted && c == QLatin1Char(';'))
            sections << QString();
        else
            sections.last() += c;
    }
    return sections;
}

// One element of a pattern: a character with a meaning, or literal text.
struct Token {
    // A quoted or escaped "0" has a null symbol, so it prints as a zero and never becomes a digit
    // slot. A plain character has both fields set, and one without a meaning is printed from its
    // text.
    QChar symbol;  // null for literal text
    QString text;
};

// Splits a pattern into its characters, with "\x" and "..." as literal text.
std::vector<Token> tokenize(const QString& section)
{
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (c == QLatin1Char('\\') && i + 1 < section.size()) {
            tokens.push_back({QChar(), QString(section.at(++i))});
        } else if (c == QLatin1Char('"')) {
            // An unclosed quote takes the rest of the section as literal text. Setting i to the
            // closing quote lets the loop step past it.
            const qsizetype end = section.indexOf(QLatin1Char('"'), i + 1);
            tokens.push_back({QChar(), section.mid(i + 1, (end < 0 ? section.size() : end) - i - 1)});
            i = end < 0 ? section.size() : end;
        } else {
            tokens.push_back({c, QString(c)});
        }
    }
    return tokens;
}

bool isDigitSlot(const Token& t) { return t.symbol == u'0' || t.symbol == u'#'; }
// An "E" counts only with an unquoted sign right after it; otherwise it is a plain letter of the
// text.
bool isExponent(const std::vector<Token>& tokens, size_t i)
{
    return (tokens[i].symbol == u'E' || tokens[i].symbol == u'e') && i + 1 < tokens.size() &&
           (tokens[i + 1].symbol == u'+' || tokens[i + 1].symbol == u'-');
}

// The shape of a number section: its digit placeholders, grouping, percent and exponent.
struct NumberShape {
    // For "#,##0.0#" these are 4, 1, 2 and 1: four slots before the point, one of them filled in
    // any case, then up to two decimals with at least one shown.
    int integerSlots = 0, zeroIntegerSlots = 0, decimalSlots = 0, zeroDecimalSlots = 0;
    int exponentZeros = 0;
    bool grouping = false, percent = false, exponent = false;
};

NumberShape shapeOf(const std::vector<Token>& tokens)
{
    NumberShape s;
    bool seenPoint = false, seenDigit = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        // Past the exponent sign only the zeros matter, as the least number of exponent digits.
        if (s.exponent) {
            if (t.symbol == u'0')
                ++s.exponentZeros;
        } else if (isDigitSlot(t)) {
            seenDigit = true;
            if (seenPoint) {
                ++s.decimalSlots;
                // The last "0" sets the minimum, so a "#" before it is shown as well: "0.#0" keeps
                // two decimals.
                if (t.symbol == u'0')
                    s.zeroDecimalSlots = s.decimalSlots;
            } else {
                ++s.integerSlots;
                // From the first "0" on, a "#" is filled too: "0##" prints 7 as "007".
                if (t.symbol == u'0' || s.zeroIntegerSlots > 0)
                    ++s.zeroIntegerSlots;
            }
        } else if (t.symbol == u'.') {
            seenPoint = true;
        } else if (t.symbol == u',' && !seenPoint && seenDigit) {
            s.grouping = true;
        } else if (t.symbol == u'%') {
            s.percent = true;
        } else if (isExponent(tokens, i)) {
            s.exponent = true;
            ++i;
        }
    }
    return s;
}

// Moves the point so that `integerSlots` digits stand before it; returns the exponent.
int toScientific(Decimal& d, const NumberShape& shape)
{
    qsizetype first = 0;
    while (first < d.digits.size() && d.digits.at(first) == QLatin1Char('0'))
        ++first;
    // Zero has no leading digit to scale by, so its exponent is 0.
    if (first == d.digits.size()) {
        d.digits = QStringLiteral("0");
        d.pointAt = 1;
        return 0;
    }
    // Under "0.00E+00", 1234.5 has digits "12345" and pointAt 4, so the exponent is 4 - 0 - 1 = 3
    // and the point moves to just after the 1. For 0.05, "005" with pointAt 1 gives 1 - 2 - 1 =
    // -2; the zeros in front stay, and formatNumberSection strips them later.
    const int exponent = d.pointAt - static_cast<int>(first) - shape.integerSlots;
    d.pointAt -= exponent;
    const int before = d.pointAt;
    roundTo(d, shape.decimalSlots);
    if (d.pointAt > before) {  // 9,99 rounded up to 10,0: one more power of ten
        d.pointAt -= 1;
        return exponent + 1;
    }
    return exponent;
}

// A section of a number pattern with its elements and shape, worked out once.
struct NumberSection {
    // An empty second section, as in "0;;0", makes formatDecimal use the first one for negative
    // values.
    bool empty = true;
    std::vector<Token> tokens;
    NumberShape shape;
};

NumberSection numberSection(const QString& section)
{
    NumberSection s{section.isEmpty(), tokenize(section), {}};
    s.shape = shapeOf(s.tokens);
    return s;
}

// Writes the magnitude only, as the minus sign is up to formatDecimal. The Decimal comes by value
// because scaling and rounding change it.
QString formatNumberSection(Decimal d, const NumberSection& section)
{
    const std::vector<Token>& tokens = section.tokens;
    const NumberShape& shape = section.shape;
    // A percentage moves the point two places before any rounding, and the digits are then filled
    // up to reach it: 0.5 is "05" with pointAt 1, then "050" with pointAt 3, which prints as 50.
    if (shape.percent)
        d.pointAt += 2;
    if (d.digits.size() < d.pointAt)
        d.digits += QString(d.pointAt - d.digits.size(), QLatin1Char('0'));
    const int exponent = shape.exponent ? toScientific(d, shape) : 0;
    if (!shape.exponent)
        roundTo(d, shape.decimalSlots);

    QString whole = d.digits.left(std::max(0, d.pointAt));
    QString fraction = d.digits.mid(std::max(0, d.pointAt));
    if (d.pointAt < 0)
        fraction = QString(-d.pointAt, QLatin1Char('0')) + d.digits;
    // The fraction is filled or cut to the number of decimal slots and then loses its optional
    // zeros: 2.5 under "0.0##" goes from "5" to "500" and back to "5", while 2 keeps the one "0"
    // that is required.
    fraction = (fraction + QString(shape.decimalSlots, QLatin1Char('0'))).left(shape.decimalSlots);
    while (fraction.size() > shape.zeroDecimalSlots && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    // Leading zeros all go first and only the required ones come back: 0.5 prints as ",5" under
    // "#.0" and as "0,5" under "0.0".
    while (whole.size() > 0 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.size() < shape.zeroIntegerSlots)
        whole = QString(shape.zeroIntegerSlots - whole.size(), QLatin1Char('0')) + whole;

    // Digits `from`..`to` of the whole part, with the thousands marks they carry.
    auto wholeDigits = [&](qsizetype from, qsizetype to) {
        QString out;
        for (qsizetype k = from; k < to; ++k) {
            out += whole.at(k);
            // Marks depend on the distance from the right end of the whole number, not of the
            // slice, so they fall in the same places whichever slot prints the digit.
            const qsizetype fromRight = whole.size() - k;
            if (shape.grouping && fromRight > 1 && (fromRight - 1) % 3 == 0)
                out += ThousandsSeparator;
        }
        return out;
    };

    // Lay the digits into the pattern: the whole part fills its placeholders from the right,
    // the first slot taking every digit left over.
    QString out;
    int integerSlot = 0, fractionIndex = 0;
    bool pointWritten = false, inExponent = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        // The exponent digits are written together with their sign, so the slots after it print
        // nothing more.
        if (inExponent) {
            if (!isDigitSlot(t))
                out += t.text;
        } else if (isDigitSlot(t) && !pointWritten) {
            // 1234567 under "#,##0" has 4 slots, so for the first one end is 7 - 3 = 4 and it
            // takes 1234 with its marks; the other three take one digit each. With 5, end rises
            // from -2 to 1 and only the last slot prints.
            const qsizetype slotsAfter = shape.integerSlots - integerSlot - 1;
            const qsizetype end = whole.size() - slotsAfter;
            const qsizetype begin = integerSlot == 0 ? 0 : end - 1;
            if (end > 0)
                out += wholeDigits(std::max<qsizetype>(0, begin), end);
            ++integerSlot;
        } else if (isDigitSlot(t)) {
            // A slot whose optional zero was dropped prints nothing.
            if (fractionIndex < fraction.size())
                out += fraction.at(fractionIndex++);
        } else if (t.symbol == u'.') {
            // A pattern such as ".00" has no slot before the point, so the whole part is written
            // here: 12.5 gives "12,50".
            if (shape.integerSlots == 0 && !pointWritten)
                out += wholeDigits(0, whole.size());
            pointWritten = true;
            // The separator follows the pattern even when no decimal is left, so 2 under "0.##"
            // prints "2,".
            out += DecimalSeparator;
        } else if (t.symbol == u',') {
            // The comma prints nothing at its own place; grouping marks come from wholeDigits.
            continue;
        } else if (isExponent(tokens, i)) {
            // "E+" shows the sign in both directions and "E-" only a minus: an exponent of 3
            // prints as "E+03" under "E+00" and as "E03" under "E-00".
            const bool plus = tokens[++i].symbol == u'+';
            QString digits = QString::number(std::abs(exponent));
            if (digits.size() < shape.exponentZeros)
                digits.prepend(QString(shape.exponentZeros - digits.size(), QLatin1Char('0')));
            out += t.text + (exponent < 0 ? QStringLiteral("-") : (plus ? QStringLiteral("+") : QString())) + digits;
            inExponent = true;
        } else {
            out += t.text;
        }
    }
    return out;
}

using NumberPattern = std::vector<NumberSection>;

NumberPattern numberPattern(const QString& pattern)
{
    NumberPattern sections;
    for (const QString& section : splitSections(pattern))
        sections.push_back(numberSection(section));
    return sections;
}

QString formatDecimal(const Decimal& d, const NumberPattern& sections)
{
    const NumberSection* section = &sections.at(0);
    bool showSign = d.negative;
    // A negative section of its own replaces the minus sign, so -5 under "0;(0)" prints as "(5)".
    if (d.negative && sections.size() > 1 && !sections.at(1).empty) {
        section = &sections.at(1);
        showSign = false;
    }
    // The zero section applies when the value is zero once rounded for the first section.
    QString probeText = formatNumberSection(d, sections.at(0));
    // Judged by the printed text: 0.001 under "0.00" shows "0,00" and so counts as zero, and
    // -0.001 gets no minus sign there.
    bool zero = true;
    for (QChar c : probeText)
        if (c.isDigit() && c != QLatin1Char('0'))
            zero = false;
    // A true zero counts even when the first section prints some other digit as literal text, as
    // the quoted "m2" of an area would.
    zero = zero || isZero(d);
    // The zero section gets a fresh Decimal, so nothing left of a value such as 0.001 can show
    // under it.
    if (zero && sections.size() > 2 && !sections.at(2).empty)
        return formatNumberSection(Decimal{}, sections.at(2));
    // The probe already holds the text of the first section, so that section is not laid out
    // twice.
    QString text = section == &sections.at(0) ? std::move(probeText) : formatNumberSection(d, *section);
    if (showSign && !zero)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString formatNumber(const Variant& value, const NumberPattern& sections)
{
    return formatDecimal(decimalOf(value), sections);
}

// Splits the pattern on each call, which suits the fixed patterns of namedFormat; Format passes
// sections it has kept.
QString formatNumber(const Variant& value, const QString& pattern)
{
    return formatNumber(value, numberPattern(pattern));
}

// Looks at tokens and not at characters, so a quoted or escaped "@" does not make a text pattern.
bool isTextPattern(const QString& pattern)
{
    for (const Token& t : tokenize(pattern))
        if (t.symbol == u'@' || t.symbol == u'&')
            return true;
    return false;
}

// Text patterns: "@" a character or a blank, "&" a character or nothing, filled from
// the right unless "!" asks for the left; "<" lower case, ">" upper case. A second
// section applies to the empty text.
QString formatText(QString text, const QString& pattern)
{
    const QStringList sections = splitSections(pattern);
    const QString section = text.isEmpty() && sections.size() > 1 ? sections.at(1) : sections.at(0);
    const std::vector<Token> tokens = tokenize(section);
    int placeholders = 0;
    bool fromLeft = false;
    for (const Token& t : tokens) {
        if (t.symbol == u'@' || t.symbol == u'&')
            ++placeholders;
        else if (t.symbol == u'!')
            fromLeft = true;
        else if (t.symbol == u'<')
            text = LCase(text);
        else if (t.symbol == u'>')
            text = UCase(text);
    }
    // At most one of these two is above zero. "abcdef" under "@-@@" has 3 placeholders and extra
    // 3, so the first slot takes 4 characters and the result is "abcd-ef". "abc" under "@@@@@" has
    // missing 2, so two blanks come first.
    const qsizetype extra = std::max<qsizetype>(0, text.size() - placeholders);
    const qsizetype missing = std::max<qsizetype>(0, placeholders - text.size());
    QString out;
    int slot = 0;
    qsizetype next = 0;  // next character of the text to place
    for (const Token& t : tokens) {
        if (t.symbol == u'@' || t.symbol == u'&') {
            // The unfilled slots are the last ones when filling from the left and the first ones
            // otherwise.
            const bool empty = fromLeft ? slot >= text.size() : slot < missing;
            if (empty) {
                if (t.symbol == u'@')
                    out += QLatin1Char(' ');
            } else {
                const qsizetype count = (!fromLeft && next == 0) ? extra + 1 : 1;
                out += text.mid(next, count);
                next += count;
            }
            // From the left it is the last slot that takes the surplus: "abcdef" under "!@-@@"
            // gives "a-bcdef".
            if (fromLeft && slot == placeholders - 1) {
                out += text.mid(next);
                next = text.size();
            }
            ++slot;
        } else if (t.symbol != u'!' && t.symbol != u'<' && t.symbol != u'>') {
            out += t.text;
        }
    }
    return out;
}

const QStringList& monthNames()
{
    static const QStringList names = {
        QStringLiteral("enero"),  QStringLiteral("febrero"),   QStringLiteral("marzo"),   QStringLiteral("abril"),
        QStringLiteral("mayo"),   QStringLiteral("junio"),     QStringLiteral("julio"),   QStringLiteral("agosto"),
        QStringLiteral("septiembre"), QStringLiteral("octubre"), QStringLiteral("noviembre"), QStringLiteral("diciembre")};
    return names;
}

// Starts on Monday because QDate::dayOfWeek gives 1 for Monday, and formatDate takes one off it
// for the index.
const QStringList& dayNames()
{
    static const QStringList names = {QStringLiteral("lunes"),  QStringLiteral("martes"), QStringLiteral("miércoles"),
                                      QStringLiteral("jueves"), QStringLiteral("viernes"), QStringLiteral("sábado"),
                                      QStringLiteral("domingo")};
    return names;
}

// Walks the pattern in runs of one repeated character, whatever its case, and the length of the
// run picks the form: for a Monday the 5th, "d", "dd", "ddd" and "dddd" give 5, 05, lun and lunes.
// Characters without a meaning are copied.
QString formatDate(const Date& value, const QString& pattern)
{
    const QDate date = value.toQDate();
    // Has to come before the names are used: an invalid QDate has month 0, which would index them
    // at -1.
    if (!date.isValid())
        raise(err::Overflow);
    const QTime time = value.toQTime();
    QString out;
    // Tells the two meanings of "m" apart: in "dd/mm/yyyy hh:mm" the first "mm" is the month and
    // the second, after the hour, the minutes. Three or more stay a month name.
    bool afterHour = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i).toLower();
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run).toLower() == c)
            ++run;
        auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
        if (c == QLatin1Char('d')) {
            if (run == 1) out += QString::number(date.day());
            else if (run == 2) out += two(date.day());
            else if (run == 3) out += dayNames().at(date.dayOfWeek() - 1).left(3);
            else out += dayNames().at(date.dayOfWeek() - 1);
        } else if (c == QLatin1Char('m')) {
            if (afterHour && run <= 2) {
                out += run == 1 ? QString::number(time.minute()) : two(time.minute());
            } else if (run == 1) out += QString::number(date.month());
            else if (run == 2) out += two(date.month());
            else if (run == 3) out += monthNames().at(date.month() - 1).left(3);
            else out += monthNames().at(date.month() - 1);
        } else if (c == QLatin1Char('y')) {
            out += run <= 2 ? two(date.year() % 100) : QString::number(date.year());
        } else if (c == QLatin1Char('h')) {
            out += run == 1 ? QString::number(time.hour()) : two(time.hour());
            afterHour = true;
            // Steps on from here, because the end of the loop would clear the flag just set.
            i += run;
            continue;
        } else if (c == QLatin1Char('n')) {
            out += run == 1 ? QString::number(time.minute()) : two(time.minute());
        } else if (c == QLatin1Char('s')) {
            out += run == 1 ? QString::number(time.second()) : two(time.second());
        } else if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            out += pattern.at(i + 1);
            // The run counted above does not fit an escape or a quoted text, so both branches set
            // it to the length they have read, marks included.
            run = 2;
        } else if (c == QLatin1Char('"')) {
            const qsizetype end = pattern.indexOf(QLatin1Char('"'), i + 1);
            out += pattern.mid(i + 1, (end < 0 ? pattern.size() : end) - i - 1);
            run = (end < 0 ? pattern.size() : end + 1) - i;
        } else {
            out += pattern.mid(i, run);
        }
        // Colons, blanks and "m" leave the flag as it is and other characters clear it, so in
        // "hh:mm dd/mm" the last "mm" is a month again.
        if (c != QLatin1Char(':') && c != QLatin1Char(' '))
            afterHour = afterHour && (c == QLatin1Char('m'));
        i += run;
    }
    return out;
}

// One date letter outside quotes and escapes is enough. Names such as "Currency" and "Fixed"
// contain such letters too, which is why isDateFormat leaves the number names out and Format tests
// named formats first.
bool isDatePattern(const QString& pattern)
{
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i).toLower();
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('\\'))
            ++i;
        else if (!quoted && QStringLiteral("dmyhns").contains(c))
            return true;
    }
    return false;
}

// Tells Format whether a text that reads as a date, but not as a number, is to be converted.
bool isDateFormat(const QString& pattern)
{
    static const QStringList namedDates = {QStringLiteral("general date"), QStringLiteral("short date"),
                                           QStringLiteral("long date"), QStringLiteral("short time"),
                                           QStringLiteral("long time")};
    if (namedDates.contains(pattern.toLower()))
        return true;
    static const QStringList namedNumbers = {
        QStringLiteral("general number"), QStringLiteral("currency"), QStringLiteral("fixed"),
        QStringLiteral("standard"),       QStringLiteral("percent"),  QStringLiteral("scientific"),
        QStringLiteral("yes/no"),         QStringLiteral("true/false"), QStringLiteral("on/off")};
    return !namedNumbers.contains(pattern.toLower()) && isDatePattern(pattern);
}

// The names namedFormat knows, in lower case.
bool isNamedFormat(const QString& pattern)
{
    // Must hold the same names as namedFormat: Format asks this list first, so a name added only
    // there would never be reached.
    static const QStringList names = {
        QStringLiteral("general number"), QStringLiteral("fixed"),      QStringLiteral("standard"),
        QStringLiteral("percent"),        QStringLiteral("scientific"), QStringLiteral("currency"),
        QStringLiteral("general date"),   QStringLiteral("short date"), QStringLiteral("long date"),
        QStringLiteral("short time"),     QStringLiteral("long time"),  QStringLiteral("yes/no"),
        QStringLiteral("true/false"),     QStringLiteral("on/off")};
    return names.contains(pattern.toLower());
}

QString namedFormat(const Variant& value, const QString& name, bool* handled)
{
    *handled = true;
    const QString n = name.toLower();
    if (n == QLatin1String("general number"))
        return formatDouble(CDbl(value));
    if (n == QLatin1String("fixed"))
        return formatNumber(value, QStringLiteral("0.00"));
    if (n == QLatin1String("standard"))
        return formatNumber(value, QStringLiteral("#,##0.00"));
    if (n == QLatin1String("percent"))
        return formatNumber(value, QStringLiteral("0.00%"));
    if (n == QLatin1String("scientific"))
        return formatNumber(value, QStringLiteral("0.00E+00"));
    if (n == QLatin1String("currency"))
        return formatNumber(value, QStringLiteral("#,##0.00 €"));
    if (n == QLatin1String("general date"))
        return CDate(value).toString();
    if (n == QLatin1String("short date"))
        return formatDate(CDate(value), QStringLiteral("dd/mm/yyyy"));
    // "de" is quoted in the pattern because a bare "d" would print the day.
    if (n == QLatin1String("long date"))
        return formatDate(CDate(value), QStringLiteral("dddd, d \"de\" mmmm \"de\" yyyy"));
    if (n == QLatin1String("short time"))
        return formatDate(CDate(value), QStringLiteral("hh:nn"));
    if (n == QLatin1String("long time"))
        return formatDate(CDate(value), QStringLiteral("h:nn:ss"));
    if (n == QLatin1String("yes/no"))
        return CDbl(value) != 0 ? QStringLiteral("Sí") : QStringLiteral("No");
    if (n == QLatin1String("true/false"))
        return CDbl(value) != 0 ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    if (n == QLatin1String("on/off"))
        return CDbl(value) != 0 ? QStringLiteral("Activado") : QStringLiteral("Desactivado");
    *handled = false;
    return {};
}

// What a pattern is, worked out once for each pattern: a list formats many values with
// one pattern.
struct PatternFacts {
    bool text = false, named = false, date = false, dateFormat = false;
    NumberPattern number;
};

const PatternFacts& factsOf(const QString& pattern)
{
    // Each thread has its own table, so no lock is needed. The returned reference holds only until
    // a later call with a new pattern on the same thread, which may clear the table or move its
    // entries.
    static thread_local QHash<QString, PatternFacts> known;
    if (const auto it = known.constFind(pattern); it != known.cend())
        return *it;
    // Bounds the table: once 256 patterns are held, a new one empties it and it fills again.
    if (known.size() >= 256)
        known.clear();
    return *known.insert(pattern, {isTextPattern(pattern), isNamedFormat(pattern), isDatePattern(pattern),
                                   isDateFormat(pattern), numberPattern(pattern)});
}

}  // namespace

QString Format(const Variant& value, const QString& pattern)
{
    // Null and empty values give no text, whatever the pattern.
    if (value.isNull() || value.isEmpty())
        return {};
    if (pattern.isEmpty())
        return CStr(value);
    const PatternFacts& facts = factsOf(pattern);
    // Comes before the number and date handling, so "@" works on the text of a number or a date as
    // well.
    if (facts.text)
        return formatText(CStr(value), pattern);
    // A text is formatted as the number it reads as, or with a date pattern as the date it
    // reads as; any other text stays as it is.
    if (value.type() == VarType::String && !facts.named && !facts.date)
        if (const auto decimal = plainDecimalOf(value.stringValue()))
            return formatDecimal(*decimal, facts.number);
    Variant subject = value;
    // Numeric text skips this block and goes on unchanged; the conversions further down read the
    // number from it.
    if (value.type() == VarType::String && !IsNumeric(value)) {
        if (!IsDate(value) || !facts.dateFormat)
            return value.stringValue();
        subject = CDate(value);
    }
    if (facts.named) {
        bool handled = false;
        const QString named = namedFormat(subject, pattern, &handled);
        if (handled)
            return named;
    }
    if (facts.date)
        return formatDate(CDate(subject), pattern);
    // The kept sections spare splitting the pattern again for each value.
    return formatNumber(subject, facts.number);
}

}  // namespace rt
