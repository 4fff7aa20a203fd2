#include "daoSpanishCollation.h"

#include <sqlite3.h>

namespace dao {

namespace {

// The text's sort key: lower case, accents dropped, "ñ" as "n" followed by a mark
// that sorts after every letter, so "nz" < "ña" < "o".
QString sortKey(const QString& text)
{
    QString key;
    key.reserve(text.size());
    for (const QChar c : text) {
        const QChar lower = c.toLower();
        if (lower == u'ñ') {
            key += u'n';
            key += QChar(0xFFFF);
            continue;
        }
        for (const QChar part : QString(lower).normalized(QString::NormalizationForm_D))
            if (part.category() != QChar::Mark_NonSpacing)
                key += part.toLower();
    }
    return key;
}

int compareUtf8(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    return spanishCompare(QString::fromUtf8(static_cast<const char*>(a), lengthA),
                          QString::fromUtf8(static_cast<const char*>(b), lengthB));
}

}  // namespace

int spanishCompare(const QString& a, const QString& b)
{
    return sortKey(a).compare(sortKey(b));
}

void registerSpanishCollation(sqlite3* db)
{
    sqlite3_create_collation_v2(db, SpanishCollationName, SQLITE_UTF8, nullptr, compareUtf8, nullptr);
}

}  // namespace dao
