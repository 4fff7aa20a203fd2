/*
 * Checks the text functions, whose positions start at 1 and whose searches give 0 when nothing is
 * found. It covers slicing, search, splitting, character codes, case changes and Like patterns.
 */
#include "ErrorOf.h"
#include "rtError.h"
#include "rtStrings.h"

#include <gtest/gtest.h>

using namespace rt;

TEST(Strings, TrimAndSlices)
{
    // Blanks alone are trimmed: the tab stays, and so does the blank it shields.
    EXPECT_EQ(Trim("  a b \t "), "a b \t");
    EXPECT_EQ(Mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(Mid("abc", 5), "");
    EXPECT_EQ(Left("abc", 10), "abc");
    EXPECT_EQ(Right("abc", 2), "bc");
    EXPECT_THROW(Mid("abc", 0), Error);
    QString s = "abcdef";
    // Overwrites in place and never lengthens the text: from position 5 there is room for XY, and
    // Z is dropped.
    MidAssign(s, 5, "XYZ");
    EXPECT_EQ(s, "abcdXY");
}

TEST(Strings, Search)
{
    EXPECT_EQ(InStr("abcabc", "c"), 3);
    EXPECT_EQ(InStr(4, "abcabc", "c"), 6);
    EXPECT_EQ(InStr("abc", ""), 1);
    EXPECT_EQ(InStr(5, "abc", "a"), 0);
    EXPECT_EQ(InStr("ABC", "b", Compare::Text), 2);
    // The search runs from the right, but the position still counts from the left.
    EXPECT_EQ(InStrRev("a\\b\\c", "\\"), 4);
    EXPECT_EQ(InStrRev("abc", "x"), 0);
    EXPECT_EQ(Replace("a'b'", "'", "''"), "a''b''");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Strings, SplitJoinAndCodes)
{
    // An empty text gives no parts at all, not one empty part; an empty separator, below, gives
    // the whole text as one part.
    EXPECT_TRUE(Split("").isEmpty());
    EXPECT_EQ(Split("a;;b", ";"), (QStringList{"a", "", "b"}));
    EXPECT_EQ(Split("a;b", ""), (QStringList{"a;b"}));
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(String(2, u'0'), "00");
    // Codes are those of code page 1252, not of Unicode, where the euro sign is 0x20AC.
    EXPECT_EQ(Asc("€"), 0x80);
    EXPECT_EQ(Asc("Ñ"), 0xD1);
    EXPECT_EQ(Chr(0x80), "€");
    EXPECT_TRUE(Like("A12", "A##"));
    EXPECT_TRUE(Like("x.TXT", "*.txt", Compare::Text));
    EXPECT_FALSE(Like("B", "[!A-C]"));
}

TEST(Strings, CaseChangesKeepTheLength)
{
    // Full upper-casing would turn the sharp s into SS; letters whose capital form is longer stay
    // as they are.
    EXPECT_EQ(UCase("ñandú straße"), "ÑANDÚ STRAßE");
    EXPECT_EQ(LCase("ÑANDÚ"), "ñandú");
    EXPECT_EQ(UCase("ﬁ"), "ﬁ");
    EXPECT_EQ(UCase("K_12 ÑA"), "K_12 ÑA");
    EXPECT_EQ(UCase("K_12 Ña"), "K_12 ÑA");
    EXPECT_EQ(LCase("abc ñ"), "abc ñ");
    EXPECT_EQ(UCase(QString()), QString());
}

// Every UTF-16 unit changes as QChar changes it alone, at the start, in the middle and
// at the end of a text, whether or not the rest of the text changes.
TEST(Strings, CaseChangesFollowQCharForEveryUnit)
{
    // The bound must be strict: a 16-bit counter would wrap to 0 after 0xFFFF and the loop would
    // not end.
    for (char16_t u = 0; u < 0xFFFF; ++u) {
        const QChar c(u);
        for (const QString& rest : {QStringLiteral("AB"), QStringLiteral("ab"), QString()}) {
            EXPECT_EQ(UCase(QString(c) + rest), QString(c.toUpper()) + rest.toUpper()) << int(u);
            EXPECT_EQ(LCase(rest + c + rest), rest.toLower() + c.toLower() + rest.toLower()) << int(u);
        }
    }
    const QString upper = QStringLiteral("YA EN MAYÚSCULAS");
    EXPECT_EQ(UCase(upper).constData(), upper.constData());  // shared, not copied
}

TEST(Strings, LikeSets)
{
    // An exclamation mark at the start negates a set, a dash at its edge is literal, and empty
    // brackets match no character. Signs special in regular expressions, such as the caret and
    // backslash, stand for themselves.
    struct Case {
        const char* s;
        const char* pattern;
        bool expected;
    } cases[] = {
        {"a-", "a[-]", true},    {"-", "[a-]", true},      {"b", "[!a]", true},     {"a", "[!a]", false},
        {"ab", "a[]b", true},    {"\\", "[\\]", true},     {"^", "[^]", true},      {"[", "[[]", true},
        {":", "[[:]", true},     {"x", "[a-cx-z]", true},  {"d", "[a-cx-z]", false}, {"*", "[*]", true},
        {"a", "[*]", false},     {"?", "[?]", true},       {"#", "[#]", true},      {"1", "[#]", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Like(c.s, c.pattern), c.expected) << c.s << " Like " << c.pattern;
    EXPECT_EQ(errorOf([] { (void)Like("a", "[a"); }), 93);
}
