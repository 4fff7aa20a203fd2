#include "daoSpanishCollation.h"

#include <sqlite3.h>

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

// The key of UTF-8 text without making a QString; false for text that is not plain
// well-formed UTF-8 (or starts with a byte-order mark), which goes through QString instead.
bool appendUtf8Key(std::u16string& key, const unsigned char* s, int length)
{
    const KeyTable& table = keyTable();
    key.clear();
    key.reserve(std::size_t(length) + 4);
    if (length >= 3 && s[0] == 0xEF && s[1] == 0xBB && s[2] == 0xBF)
        return false;
    for (int i = 0; i < length;) {
        const unsigned char b = s[i];
        if (b < 0x80) {
            table.append(key, b);
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if ((b & 0xE0) == 0xC0) {
            extra = 1, cp = b & 0x1F, minimum = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, cp = b & 0x0F, minimum = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, cp = b & 0x07, minimum = 0x10000;
        } else {
            return false;
        }
        if (i + extra >= length)
            return false;
        for (int k = 1; k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            cp = cp << 6 | (s[i + k] & 0x3F);
        }
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
        if (cp <= 0xFFFF) {
            table.append(key, char16_t(cp));
        } else {
            table.append(key, QChar::highSurrogate(cp));
            table.append(key, QChar::lowSurrogate(cp));
        }
    }
    return true;
}

void utf8Key(std::u16string& key, const void* text, int length)
{
    if (!appendUtf8Key(key, static_cast<const unsigned char*>(text), length))
        appendKey(key, QString::fromUtf8(static_cast<const char*>(text), length));
}

int sign(int n) { return (n > 0) - (n < 0); }

// Called by SQLite for every comparison: the two keys go into buffers kept between calls.
int compareUtf8(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    thread_local std::u16string keyA, keyB;
    utf8Key(keyA, a, lengthA);
    utf8Key(keyB, b, lengthB);
    return sign(keyA.compare(keyB));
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
