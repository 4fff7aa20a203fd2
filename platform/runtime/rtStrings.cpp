/*
 * Puts 1-based string functions on top of QString. Positions lose 1 on the way into Qt and gain 1
 * on the way out, which also turns Qt's -1 for "not found" into 0. Invalid arguments leave through
 * raise, while lengths that reach past the end of a text are cut to it. Asc and Chr go through
 * cp1252, and Like translates its pattern into a regular expression. No state is kept between
 * calls.
 */
#include "rtStrings.h"

#include "rtCodePage.h"
#include "rtError.h"

#include <QRegularExpression>
#include <algorithm>

namespace rt {

namespace {
Qt::CaseSensitivity sensitivity(Compare compare)
{
    return compare == Compare::Text ? Qt::CaseInsensitive : Qt::CaseSensitive;
}
}  // namespace

QString LTrim(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

QString RTrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

QString Trim(const QString& s) { return LTrim(RTrim(s)); }
// One character for one character, as the original changes case ("ß" stays "ß"),
// so that fixed-width texts keep their length.
// A text already in the case asked for is given back as it is, without a copy.
template <class Change>
QString changedCase(const QString& s, Change change)
{
    const auto first = std::find_if(s.cbegin(), s.cend(), [&](QChar c) { return change(c) != c; });
    if (first == s.cend())
        return s;
    QString result = s;
    // The result shares its data with s until begin() detaches it. The characters before the first
    // change are already right, so the loop starts at that offset.
    for (auto c = result.begin() + (first - s.cbegin()); c != result.end(); ++c)
        *c = change(*c);
    return result;
}

QString UCase(const QString& s)
{
    return changedCase(s, [](QChar c) { return c.toUpper(); });
}

QString LCase(const QString& s)
{
    return changedCase(s, [](QChar c) { return c.toLower(); });
}
int Len(const QString& s) { return static_cast<int>(s.size()); }

QString Left(const QString& s, int length)
{
    if (length < 0)
        raise(err::InvalidCall);
    return s.left(length);
}

QString Right(const QString& s, int length)
{
    if (length < 0)
        raise(err::InvalidCall);
    return s.right(length);
}

QString Mid(const QString& s, int start, int length)
{
    if (start < 1 || length < -1)
        raise(err::InvalidCall);
    // A length of -1 makes Qt take the rest of the text; a start past the end gives an empty text.
    return s.mid(start - 1, length);
}

void MidAssign(QString& target, int start, const QString& replacement, int length)
{
    if (start < 1 || start > target.size())
        raise(err::InvalidCall);
    // The count is the smallest of the replacement's size, the room left in the target and the
    // length, if given. For "abcdef", start 5 and "XYZ" the room is 6 - 4 = 2, so the target
    // becomes "abcdXY".
    qsizetype count = std::min<qsizetype>(replacement.size(), target.size() - (start - 1));
    if (length >= 0)
        count = std::min<qsizetype>(count, length);
    target.replace(start - 1, count, replacement.left(count));
}

int InStr(const QString& s, const QString& find, Compare compare)
{
    return InStr(1, s, find, compare);
}

int InStr(int start, const QString& s, const QString& find, Compare compare)
{
    if (start < 1)
        raise(err::InvalidCall);
    // This comes before the test for an empty search text, so an empty s gives 0 even when find is
    // empty too.
    if (start > s.size())
        return 0;
    if (find.isEmpty())
        return start;
    return static_cast<int>(s.indexOf(find, start - 1, sensitivity(compare)) + 1);
}

int InStrRev(const QString& s, const QString& find, int start, Compare compare)
{
    if (start == 0 || start < -1)
        raise(err::InvalidCall);
    if (start == -1)
        start = static_cast<int>(s.size());
    if (start > s.size())
        return 0;
    if (find.isEmpty())
        return start;
    // A match must end at or before start, so its first character lies at least find.size() back.
    // In "abcabc" with "bc" and start 5, from is 3; the match at index 4 is out of reach and the
    // one at index 1 gives 2.
    const qsizetype from = start - find.size();
    // Qt would count a negative from back from the end of the text and could report a match beyond
    // start.
    if (from < 0)
        return 0;
    return static_cast<int>(s.lastIndexOf(find, from, sensitivity(compare)) + 1);
}

QString Replace(const QString& s, const QString& find, const QString& replacement, Compare compare)
{
    // For an empty find Qt would insert the replacement around each character.
    if (find.isEmpty())
        return s;
    QString result = s;
    return result.replace(find, replacement, sensitivity(compare));
}

QString Space(int count)
{
    return String(count, QLatin1Char(' '));
}

QString String(int count, QChar character)
{
    if (count < 0)
        raise(err::InvalidCall);
    return QString(count, character);
}

QStringList Split(const QString& s, const QString& delimiter)
{
    // Without these two checks Qt would return one empty element for an empty text and cut between
    // the characters for an empty delimiter.
    if (s.isEmpty())
        return {};
    if (delimiter.isEmpty())
        return {s};
    return s.split(delimiter);
}

QString Join(const QStringList& parts, const QString& delimiter)
{
    return parts.join(delimiter);
}

int StrComp(const QString& a, const QString& b, Compare compare)
{
    const int c = QString::compare(a, b, sensitivity(compare));
    // Qt promises only the sign of its result, so it is brought down to -1, 0 or 1.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int Asc(const QString& s)
{
    if (s.isEmpty())
        raise(err::InvalidCall);
    // Where char is signed, codes from 128 up would come out negative without the cast.
    return static_cast<unsigned char>(toCp1252(s.left(1)).at(0));
}

QString Chr(int code)
{
    if (code < 0 || code > 255)
        raise(err::InvalidCall);
    return fromCp1252(QByteArray(1, static_cast<char>(code)));
}

namespace {
// The characters of a "[...]" list as a regular-expression class; "-" between two
// characters is a range, anywhere else itself. An empty list matches no character.
QString characterClass(QString list)
{
    const bool negate = list.startsWith(QLatin1Char('!'));
    if (negate)
        list.remove(0, 1);
    // "[]" adds nothing to the expression, so "a[]b" matches "ab"; "[!]" stands for any one
    // character.
    if (list.isEmpty())
        return negate ? QStringLiteral(".") : QString();
    QString set;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QChar c = list.at(i);
        // Letters and digits must stay bare, as "\d" or "\w" would mean a whole class. Other
        // characters are escaped: "!a-z" becomes "[^a-z]", while the leading "-" of "-a" gives
        // "[\-a]".
        if ((c == QLatin1Char('-') && i > 0 && i + 1 < list.size()) || c.isLetterOrNumber())
            set += c;
        else
            set += QLatin1Char('\\') + c;
    }
    return QLatin1Char('[') + (negate ? QStringLiteral("^") : QString()) + set + QLatin1Char(']');
}
}  // namespace

bool Like(const QString& s, const QString& pattern, Compare compare)
{
    // The pattern is translated one character at a time: "A#*" becomes "^A[0-9].*$".
    QString expression = QStringLiteral("^");
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('*')) {
            expression += QStringLiteral(".*");
        } else if (c == QLatin1Char('?')) {
            expression += QLatin1Char('.');
        } else if (c == QLatin1Char('#')) {
            expression += QStringLiteral("[0-9]");
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0)
                raise(err::InvalidPattern);
            expression += characterClass(pattern.mid(i + 1, close - i - 1));
            // Continues at the "]", which the loop's own increment then passes.
            i = close;
        } else {
            // Escaping keeps characters such as "." or "+" literal, and also a "]" that closes no
            // list.
            expression += QRegularExpression::escape(QString(c));
        }
    }
    expression += QLatin1Char('$');
    // Without this option "*" and "?" would not match a line feed, which "." leaves out by
    // default.
    QRegularExpression re(expression, QRegularExpression::DotMatchesEverythingOption);
    if (compare == Compare::Text)
        re.setPatternOptions(re.patternOptions() | QRegularExpression::CaseInsensitiveOption);
    if (!re.isValid())  // a range written backwards ("[z-a]")
        raise(err::InvalidPattern);
    return re.match(s).hasMatch();
}

}  // namespace rt
