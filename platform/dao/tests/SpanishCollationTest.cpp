#include "TestDatabase.h"
#include "daoSpanishCollation.h"

using namespace dao;

TEST(SpanishCollation, IgnoresCaseAndAccentsAndPutsEnyeAfterN)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"alava", "ÁLAVA", 0},    {"Ávila", "avila", 0},   {"nz", "ña", -1}, {"ña", "o", -1},
        {"n", "ñ", -1},           {"peña", "pena", 1},     {"PEÑA", "peña", 0}, {"ü", "u", 0},
        {"Zamora", "ávila", 1},   {"", "a", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const int r = spanishCompare(QString::fromUtf8(c.a), QString::fromUtf8(c.b));
        EXPECT_EQ((r > 0) - (r < 0), c.sign);
    }
}

class SpanishOrderTest : public TestDatabase {};

TEST_F(SpanishOrderTest, OrderByNamesTheCollationOnEveryConnection)
{
    auto db = Engine::instance().openDatabase(create("S.MDB", R"(
        CREATE TABLE P (N TEXT COLLATE NOCASE);
        INSERT INTO P VALUES ('Ourense'); INSERT INTO P VALUES ('Navarra'); INSERT INTO P VALUES ('Ñandú');
        INSERT INTO P VALUES ('Álava'); INSERT INTO P VALUES ('albacete'); INSERT INTO P VALUES ('Zamora');
    )"));
    auto rs = db->openRecordset("SELECT N FROM P ORDER BY N COLLATE SPANISH");
    QStringList order;
    for (; !rs->eof(); rs->moveNext())
        order << rs->field(0).text();
    EXPECT_EQ(order, QStringList({"Álava", "albacete", "Navarra", "Ñandú", "Ourense", "Zamora"}));
}

namespace {

// The order's definition, spelled out the slow way: each character lower-cased, split
// into its canonical parts without their accents; "ñ" as "n" and a mark after every
// letter; the keys compared unit by unit.
QString referenceKey(const QString& text)
{
    QString key;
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

int referenceCompare(const QString& a, const QString& b)
{
    const int r = referenceKey(a).compare(referenceKey(b));
    return (r > 0) - (r < 0);
}

// Random texts over the characters where the order could go wrong: accents, "ñ", "ç",
// "ü", the letters of "ch" and "ll", capitals, blanks, punctuation, digits, the mark
// itself, a character above it in UTF-16 order only, a pair outside the basic plane and
// lone halves of one, a combining accent on its own, letters that change length when
// lower-cased or decomposed.
QStringList edgeTexts(int count)
{
    const QString alphabet = QStringLiteral("aAáÁàÀäâeÉèëiÍïoÓöuÚüÜnNñÑcCçÇhHlLyYzZ 09,.-'/&ºª·") +
                             QChar(0xFFFF) + QChar(0xE000) + QChar(0x0301) + QChar(0x0130) + QChar(0x1E9E) +
                             QChar(0xFB01) + QChar(0x0386) + QChar(0xD83D) + QChar(0xDE00);
    QStringList texts{QString(), QStringLiteral(" "), QStringLiteral("ch"), QStringLiteral("ll"),
                      QString(QChar(0xD83D)) + QChar(0xDE00)};
    std::uint32_t seed = 2008;
    const auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    while (texts.size() < count) {
        QString text;
        for (int n = int(next() % 6); n > 0; --n)
            text += alphabet[int(next() % alphabet.size())];
        texts << text;
    }
    return texts;
}

}  // namespace

TEST(SpanishCollation, GivesTheSameOrderAsItsDefinitionOverTheEdgeCases)
{
    const QStringList texts = edgeTexts(400);
    for (const QString& a : texts)
        for (const QString& b : texts) {
            const int r = spanishCompare(a, b);
            ASSERT_EQ((r > 0) - (r < 0), referenceCompare(a, b)) << qPrintable(a) << " / " << qPrintable(b);
        }
}

// The engine hands the collation UTF-8, also text that is not well formed; both order
// as the definition does on the text as read.
TEST_F(SpanishOrderTest, TheEngineComparesAsTheDefinitionAlsoOnIllFormedText)
{
    auto db = Engine::instance().openDatabase(create("C.MDB", "CREATE TABLE T (A TEXT COLLATE SPANISH, B TEXT)"));
    QStringList texts = edgeTexts(60);
    db->execute("BEGIN");
    for (const QString& a : texts)
        for (const QString& b : texts)
            db->execute(QStringLiteral("INSERT INTO T VALUES (%1, %2)")
                            .arg(QStringLiteral("X'") + a.toUtf8().toHex() + u'\'')
                            .arg(QStringLiteral("X'") + b.toUtf8().toHex() + u'\''));
    // Each ill-formed sequence alone, and between a beginning that is the same as or
    // differs from the other text's (in plain and accented letters) and an end.
    const QStringList principios{"", "61", "6162", "C3B1", "41C3A1"};
    const QStringList finales{"", "7A"};
    const QStringList otros{"'a'", "'ab'", "'abz'", "'ñ'", "'n'", "'Aá'"};
    for (const char* bad : {"C3", "C328", "E28228", "EFBBBF41", "F09F98", "EDA080", "C0AF", "FF"})
        for (const QString& principio : principios)
            for (const QString& final : finales)
                for (const QString& otro : otros)
                    db->execute(
                        QStringLiteral("INSERT INTO T VALUES (CAST(X'%1' AS TEXT), %2), (%2, CAST(X'%1' AS TEXT))")
                            .arg(principio + QLatin1String(bad) + final, otro));
    db->execute("UPDATE T SET A = CAST(A AS TEXT), B = CAST(B AS TEXT)");
    db->execute("COMMIT");
    auto rs = db->openRecordset("SELECT A, B, CASE WHEN A < B THEN -1 WHEN A = B THEN 0 ELSE 1 END FROM T");
    int rows = 0;
    for (; !rs->eof(); rs->moveNext(), ++rows) {
        const QString a = rs->field(0).text(), b = rs->field(1).text();
        ASSERT_EQ(rs->field(2).value().toLong(), referenceCompare(a, b)) << qPrintable(a) << " / " << qPrintable(b);
    }
    EXPECT_EQ(rows, 60 * 60 + 8 * 5 * 2 * 6 * 2);
}
