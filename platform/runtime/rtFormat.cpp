#include "rtFormat.h"

#include "rtConvert.h"
#include "rtError.h"

#include <QStringList>
#include <cmath>

namespace rt {

namespace {

// Decimal digits of a value: `digits` without a point, `pointAt` digits before it.
struct Decimal {
    bool negative = false;
    QString digits;  // no leading zeros beyond the first
    int pointAt = 0;
};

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
    default: {
        // 15 significant digits, as the original keeps before it rounds for display.
        const double d = CDbl(value);
        text = QString::number(d, 'g', 15);
        if (text.contains(QLatin1Char('e'))) {
            const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(d))));
            text = QString::number(d, 'f', std::max(0, 14 - exponent));
        }
    }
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

// Rounds half away from zero so that `decimals` digits stay after the point.
void roundTo(Decimal& d, int decimals)
{
    const int keep = d.pointAt + decimals;
    if (keep < 0) {
        d.digits = QStringLiteral("0");
        d.pointAt = 1;
        return;
    }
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
        if (i < 0) {
            kept.prepend(QLatin1Char('1'));
            d.pointAt += 1;
        }
    }
    d.digits = kept;
}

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

QString formatNumberSection(Decimal d, const QString& section)
{
    // Read the shape of the pattern.
    int integerSlots = 0, zeroIntegerSlots = 0, decimalSlots = 0, zeroDecimalSlots = 0;
    bool grouping = false, percent = false, seenPoint = false, seenDigit = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (c == QLatin1Char('\\')) {
            ++i;
        } else if (c == QLatin1Char('"')) {
            i = section.indexOf(QLatin1Char('"'), i + 1);
            if (i < 0)
                break;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            seenDigit = true;
            if (seenPoint) {
                ++decimalSlots;
                if (c == QLatin1Char('0'))
                    zeroDecimalSlots = decimalSlots;
            } else {
                ++integerSlots;
                if (c == QLatin1Char('0') || zeroIntegerSlots > 0)
                    ++zeroIntegerSlots;
            }
        } else if (c == QLatin1Char('.')) {
            seenPoint = true;
        } else if (c == QLatin1Char(',') && !seenPoint && seenDigit) {
            grouping = true;
        } else if (c == QLatin1Char('%')) {
            percent = true;
        }
    }
    if (percent)
        d.pointAt += 2;
    roundTo(d, decimalSlots);
    QString whole = d.digits.left(std::max(0, d.pointAt));
    QString fraction = d.digits.mid(std::max(0, d.pointAt));
    if (d.pointAt < 0)
        fraction = QString(-d.pointAt, QLatin1Char('0')) + d.digits;
    fraction = (fraction + QString(decimalSlots, QLatin1Char('0'))).left(decimalSlots);
    while (fraction.size() > zeroDecimalSlots && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    while (whole.size() > 0 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.size() < zeroIntegerSlots)
        whole = QString(zeroIntegerSlots - whole.size(), QLatin1Char('0')) + whole;
    if (grouping)
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, ThousandsSeparator);

    // Lay the digits into the pattern: all integer digits at the first digit slot.
    QString out;
    bool wholeWritten = false, pointWritten = false;
    int fractionIndex = 0;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (c == QLatin1Char('\\') && i + 1 < section.size()) {
            out += section.at(++i);
        } else if (c == QLatin1Char('"')) {
            const qsizetype end = section.indexOf(QLatin1Char('"'), i + 1);
            out += section.mid(i + 1, (end < 0 ? section.size() : end) - i - 1);
            i = end < 0 ? section.size() : end;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (!pointWritten) {
                if (!wholeWritten)
                    out += whole;
                wholeWritten = true;
            } else if (fractionIndex < fraction.size()) {
                out += fraction.at(fractionIndex++);
            }
        } else if (c == QLatin1Char('.')) {
            if (!wholeWritten) {
                out += whole;
                wholeWritten = true;
            }
            pointWritten = true;
            out += DecimalSeparator;
        } else if (c == QLatin1Char(',')) {
            continue;
        } else {
            out += c;
        }
    }
    return out;
}

QString formatNumber(const Variant& value, const QString& pattern)
{
    Decimal d = decimalOf(value);
    const QStringList sections = splitSections(pattern);
    QString section = sections.at(0);
    bool showSign = d.negative;
    if (d.negative && sections.size() > 1 && !sections.at(1).isEmpty()) {
        section = sections.at(1);
        showSign = false;
    }
    // The zero section applies when the value is zero once rounded for the first section.
    Decimal probe = d;
    QString probeText = formatNumberSection(probe, sections.at(0));
    bool zero = true;
    for (QChar c : probeText)
        if (c.isDigit() && c != QLatin1Char('0'))
            zero = false;
    if (zero && sections.size() > 2 && !sections.at(2).isEmpty())
        return formatNumberSection(Decimal{}, sections.at(2));
    QString text = formatNumberSection(d, section);
    if (showSign && !zero)
        text.prepend(QLatin1Char('-'));
    return text;
}

const QStringList& monthNames()
{
    static const QStringList names = {
        QStringLiteral("enero"),  QStringLiteral("febrero"),   QStringLiteral("marzo"),   QStringLiteral("abril"),
        QStringLiteral("mayo"),   QStringLiteral("junio"),     QStringLiteral("julio"),   QStringLiteral("agosto"),
        QStringLiteral("septiembre"), QStringLiteral("octubre"), QStringLiteral("noviembre"), QStringLiteral("diciembre")};
    return names;
}

const QStringList& dayNames()
{
    static const QStringList names = {QStringLiteral("lunes"),  QStringLiteral("martes"), QStringLiteral("miércoles"),
                                      QStringLiteral("jueves"), QStringLiteral("viernes"), QStringLiteral("sábado"),
                                      QStringLiteral("domingo")};
    return names;
}

QString formatDate(const Date& value, const QString& pattern)
{
    const QDate date = value.toQDate();
    const QTime time = value.toQTime();
    QString out;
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
            i += run;
            continue;
        } else if (c == QLatin1Char('n')) {
            out += run == 1 ? QString::number(time.minute()) : two(time.minute());
        } else if (c == QLatin1Char('s')) {
            out += run == 1 ? QString::number(time.second()) : two(time.second());
        } else if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            out += pattern.at(i + 1);
            run = 2;
        } else if (c == QLatin1Char('"')) {
            const qsizetype end = pattern.indexOf(QLatin1Char('"'), i + 1);
            out += pattern.mid(i + 1, (end < 0 ? pattern.size() : end) - i - 1);
            run = (end < 0 ? pattern.size() : end + 1) - i;
        } else {
            out += pattern.mid(i, run);
        }
        if (c != QLatin1Char(':') && c != QLatin1Char(' '))
            afterHour = afterHour && (c == QLatin1Char('m'));
        i += run;
    }
    return out;
}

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
    if (n == QLatin1String("short date"))
        return formatDate(CDate(value), QStringLiteral("dd/mm/yyyy"));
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

}  // namespace

QString Format(const Variant& value, const QString& pattern)
{
    if (value.isNull() || value.isEmpty())
        return {};
    if (pattern.isEmpty())
        return CStr(value);
    bool handled = false;
    const QString named = namedFormat(value, pattern, &handled);
    if (handled)
        return named;
    if (value.type() == VarType::Date || isDatePattern(pattern))
        return formatDate(CDate(value), pattern);
    if (value.type() == VarType::String && !IsNumeric(value))
        return value.stringValue();
    return formatNumber(value, pattern);
}

}  // namespace rt
