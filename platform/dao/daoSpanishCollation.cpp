#include "daoSpanishCollation.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace dao {

namespace {

// The sort key of one UTF-16 code unit: lower case, accents dropped, "ñ" as "n" followed
// by a mark that sorts after every letter, so "nz" < "ña" < "o". A text's key is the
// keys of its code units one after the other.
QString unitKey(QChar c)
{
    QString key;
    const QChar lower = c.toLower();
    if (lower == u'ñ')
        return QStringLiteral("n") + QChar(0xFFFF);
    for (const QChar part : QString(lower).normalized(QString::NormalizationForm_D))
        if (part.category() != QChar::Mark_NonSpacing)
            key += part.toLower();
    return key;
}

// The keys of every code unit, worked out once: unit u's key is
// keys[start[u]] .. keys[start[u + 1] - 1].
struct KeyTable {
    std::vector<char16_t> keys;
    std::vector<std::uint32_t> start;

    KeyTable() : start(0x10001)
    {
        for (std::uint32_t u = 0; u <= 0xFFFF; ++u) {
            start[u] = std::uint32_t(keys.size());
            for (const QChar part : unitKey(QChar(char16_t(u))))
                keys.push_back(part.unicode());
        }
        start[0x10000] = std::uint32_t(keys.size());
    }

    void append(std::u16string& key, char16_t unit) const
    {
        const std::uint32_t from = start[unit], to = start[unit + 1];
        if (to == from + 1)
            key.push_back(keys[from]);
        else
            key.append(keys.data() + from, keys.data() + to);
    }

    const char16_t* begin(char16_t unit) const { return keys.data() + start[unit]; }
    const char16_t* end(char16_t unit) const { return keys.data() + start[unit + 1]; }
};

const KeyTable& keyTable()
{
    static const KeyTable table;
    return table;
}

void appendKey(std::u16string& key, QStringView text)
{
    const KeyTable& table = keyTable();
    key.clear();
    for (const QChar c : text)
        table.append(key, c.unicode());
}

// The key units of UTF-8 text, one at a time, without making a string; `End` after the
// last, `IllFormed` where the text stops being well-formed UTF-8.
class Utf8KeyReader {
public:
    static constexpr int End = -1;
    static constexpr int IllFormed = -2;

    Utf8KeyReader(const unsigned char* s, const unsigned char* end) : m_s(s), m_end(end) {}

    int next()
    {
        while (m_key == m_keyEnd) {
            char16_t unit = m_low;
            if (unit != 0) {
                m_low = 0;
            } else {
                if (m_s == m_end)
                    return End;
                char32_t cp = *m_s;
                if (cp < 0x80)
                    ++m_s;
                else if (!decode(cp))
                    return IllFormed;
                if (cp > 0xFFFF) {
                    unit = QChar::highSurrogate(cp);
                    m_low = QChar::lowSurrogate(cp);
                } else {
                    unit = char16_t(cp);
                }
            }
            m_key = m_table.begin(unit);
            m_keyEnd = m_table.end(unit);
        }
        return *m_key++;
    }

private:
    // The code point of the sequence of two to four bytes at m_s; false unless the bytes
    // are its shortest form and it is no half of a surrogate pair.
    bool decode(char32_t& cp)
    {
        const unsigned char b = *m_s;
        int extra = 0;
        char32_t minimum = 0;
        if ((b & 0xE0) == 0xC0)
            extra = 1, cp = b & 0x1F, minimum = 0x80;
        else if ((b & 0xF0) == 0xE0)
            extra = 2, cp = b & 0x0F, minimum = 0x800;
        else if ((b & 0xF8) == 0xF0)
            extra = 3, cp = b & 0x07, minimum = 0x10000;
        else
            return false;
        if (m_end - m_s <= extra)
            return false;
        for (int k = 1; k <= extra; ++k) {
            if ((m_s[k] & 0xC0) != 0x80)
                return false;
            cp = cp << 6 | (m_s[k] & 0x3F);
        }
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        m_s += extra + 1;
        return true;
    }

    const KeyTable& m_table = keyTable();
    const unsigned char* m_s;
    const unsigned char* m_end;
    const char16_t* m_key = nullptr;
    const char16_t* m_keyEnd = nullptr;
    char16_t m_low = 0;
};

bool startsWithByteOrderMark(const unsigned char* s, int length)
{
    return length >= 3 && s[0] == 0xEF && s[1] == 0xBB && s[2] == 0xBF;
}

// The key of UTF-8 text without making a QString; false for text that is not plain
// well-formed UTF-8 (or starts with a byte-order mark), which goes through QString instead.
bool appendUtf8Key(std::u16string& key, const unsigned char* s, int length)
{
    key.clear();
    key.reserve(std::size_t(length) + 4);
    if (startsWithByteOrderMark(s, length))
        return false;
    Utf8KeyReader units(s, s + length);
    int unit = 0;
    while ((unit = units.next()) >= 0)
        key.push_back(char16_t(unit));
    return unit == Utf8KeyReader::End;
}

void utf8Key(std::u16string& key, const void* text, int length)
{
    if (!appendUtf8Key(key, static_cast<const unsigned char*>(text), length))
        appendKey(key, QString::fromUtf8(static_cast<const char*>(text), length));
}

int sign(int n) { return (n > 0) - (n < 0); }

// Both texts' whole keys, built in buffers kept between calls.
int compareWholeKeys(int lengthA, const void* a, int lengthB, const void* b)
{
    thread_local std::u16string keyA, keyB;
    utf8Key(keyA, a, lengthA);
    utf8Key(keyB, b, lengthB);
    return sign(keyA.compare(keyB));
}

// Called by SQLite for every comparison. The keys are compared unit by unit as they are
// read and the comparison stops at the first difference, after skipping the ASCII bytes
// both texts share (the same bytes, the same keys). Up to the first ill-formed sequence
// a text reads as it does converted, so only a text that is not plain UTF-8 before the
// difference is found goes through its whole key.
int compareUtf8(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    const auto* s = static_cast<const unsigned char*>(a);
    const auto* t = static_cast<const unsigned char*>(b);
    if (startsWithByteOrderMark(s, lengthA) || startsWithByteOrderMark(t, lengthB))
        return compareWholeKeys(lengthA, a, lengthB, b);
    const int shared = std::min(lengthA, lengthB);
    int i = 0;
    while (i < shared && s[i] == t[i] && s[i] < 0x80)
        ++i;
    Utf8KeyReader keysA(s + i, s + lengthA), keysB(t + i, t + lengthB);
    for (;;) {
        const int unitA = keysA.next(), unitB = keysB.next();
        if (unitA == Utf8KeyReader::IllFormed || unitB == Utf8KeyReader::IllFormed)
            return compareWholeKeys(lengthA, a, lengthB, b);
        if (unitA != unitB)
            return unitA < unitB ? -1 : 1;
        if (unitA == Utf8KeyReader::End)
            return 0;
    }
}

}  // namespace

int spanishCompare(const QString& a, const QString& b)
{
    thread_local std::u16string keyA, keyB;
    appendKey(keyA, a);
    appendKey(keyB, b);
    return sign(keyA.compare(keyB));
}

void registerSpanishCollation(sqlite3* db)
{
    sqlite3_create_collation_v2(db, SpanishCollationName, SQLITE_UTF8, nullptr, compareUtf8, nullptr);
}

}  // namespace dao
