/*
 * Checks Format, which turns a value and a pattern into text with Spanish separators: a dot
 * between thousands and a decimal comma. Most tests are tables of value, pattern and expected text
 * run through one loop, grouped by number, date and text patterns. The last test has no fixed
 * answers: it generates number texts and compares the result for each text with the result for the
 * double it reads as.
 */
#include "rtConvert.h"
#include "rtFormat.h"

#include <gtest/gtest.h>

using namespace rt;

TEST(Format, NumberPatterns)
{
    // Zeros fill the places a number lacks, while surplus whole digits are kept: 123456 under 000
    // stays whole. Halves round away from zero on the decimal digits, so 2.675 gives 2,68 although
    // the double lies slightly below it. A negative value that rounds to zero loses its sign.
    struct Case {
        Variant value;
        // Semicolons part the sections for positive, negative and zero values. The negative
        // section supplies its own marks, so -3 under (0) gives (3) without a minus; zero takes
        // the third section.
        const char* pattern;
        const char* expected;
    } cases[] = {
        {5, "000", "005"},
        {-5, "000", "-005"},
        {123456, "000", "123456"},
        {1234.5, "##,##0.00", "1.234,50"},
        {0.0, "##,##0.00", "0,00"},
        {1234567.891, "###,###,###,##0.00", "1.234.567,89"},
        {2.675, "0.00", "2,68"},
        {-0.004, "0.00", "0,00"},
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {-1234, "###,###,##0", "-1.234"},
        {1234.4, "##,##0.", "1.234,"},
        {Currency::fromRaw(12345), "0.000", "1,235"},
        {0.25, "0%", "25%"},
        {3, "0;(0);\"cero\"", "3"},
        {-3, "0;(0);\"cero\"", "(3)"},
        {0, "0;(0);\"cero\"", "cero"},
        {"12", "0000", "0012"},
        {"abc", "0000", "abc"},
        {7.5, "#.##", "7,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.pattern << " " << CStr(c.value).toStdString();
}

TEST(Format, DatesAndNames)
{
    const Date d = Date::fromParts(2008, 3, 7, 14, 5, 9);
    EXPECT_EQ(Format(d, "dd/mm/yyyy"), "07/03/2008");
    EXPECT_EQ(Format(d, "yyyymmdd"), "20080307");
    // After hours, mm means minutes; in the date patterns above it means the month. The form nn
    // stands for minutes by itself.
    EXPECT_EQ(Format(d, "hh:mm:ss"), "14:05:09");
    EXPECT_EQ(Format(d, "hhnnss"), "140509");
    EXPECT_EQ(Format(d, "d mmmm yy"), "7 marzo 08");
    EXPECT_EQ(Format(d, "Short Date"), "07/03/2008");
    EXPECT_EQ(Format(1234.5, "Standard"), "1.234,50");
    // Null gives an empty text whatever digits the pattern demands.
    EXPECT_EQ(Format(Variant(Null), "000"), "");
    EXPECT_EQ(Format(12.5), "12,5");
}

TEST(Format, DigitsFillTheirSlotsFromTheRight)
{
    // A percent sign multiplies by 100 before rounding: 0.0125 becomes 1,25%. Digits are dealt
    // from the right around the literals, and the leftmost slot takes the surplus: 12345 under
    // 00-00 puts 45 after the dash and 123 before it.
    struct Case {
        Variant value;
        const char* pattern;
        // E+ writes the sign of the exponent in both directions, E- writes just a minus. Rounding
        // may carry into the exponent: 9.999 becomes 10.00 and is written 1,00E+01. A single
        // counts for seven significant digits, so a third shows seven threes and then zeros.
        const char* expected;
    } cases[] = {
        {0.5, "0%", "50%"},
        {5, "0%", "500%"},
        {0.0125, "0.00%", "1,25%"},
        {12345, "00-00", "123-45"},
        {5, "00-00", "00-05"},
        {48001, "\"CP \"00000", "CP 48001"},
        {-1234567, "#,##0 \"uds\"", "-1.234.567 uds"},
        {1234.5, "0.00E+00", "1,23E+03"},
        {0.00012345, "0.00E-00", "1,23E-04"},
        {1234.5, "0.00E-00", "1,23E03"},
        {9.999, "0.00E+00", "1,00E+01"},
        {0.0, "0.0E+0", "0,0E+0"},
        {1.0f / 3.0f, "0.0000000000", "0,3333333000"},
        {1234.5, "Scientific", "1,23E+03"},
        {-1234.5, "Currency", "-1.234,50 €"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.pattern << " " << CStr(c.value).toStdString();
}

TEST(Format, TextPlaceholders)
{
    // An @ with no character to show gives a blank, an & gives nothing. Slots fill from the right
    // unless the pattern has an exclamation mark: Nom under six @ gets three blanks in front, or
    // behind with the mark. Text longer than the slots is kept whole, and a second section serves
    // the empty text.
    struct Case {
        Variant value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"Nom", "@@@@@@!", "Nom   "},
        {"Nom", "@@@@@@", "   Nom"},
        {"Nombre largo", "@@@@@@!", "Nombre largo"},
        {"Nombre largo", "@@@@", "Nombre largo"},
        {12, "@@@@@@!", "12    "},
        {"ab", "&&&&!", "ab"},
        {"ab", ">@@@", " AB"},
        {"AB", "<@@@!", "ab "},
        {"", "@@;\"(vacío)\"", "(vacío)"},
        {"12345678", "@@@@-@@@@", "1234-5678"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.pattern << " " << CStr(c.value).toStdString();
}

TEST(Format, DatesOfAnyKindOfValue)
{
    const Date d = Date::fromParts(2008, 3, 7, 14, 5, 9);
    EXPECT_EQ(Format(d, "General Date"), "07/03/2008 14:05:09");
    EXPECT_EQ(Format(Date::fromParts(2008, 3, 7), "General Date"), "07/03/2008");
    // Under a number pattern a date is its serial, the days since 30 December 1899: 39514 for this
    // day, plus 50709 / 86400 = 0.587 for 14:05:09.
    EXPECT_EQ(Format(d, "0.00"), "39514,59");
    EXPECT_EQ(Format("sin fecha", "dd/mm/yyyy"), "sin fecha");
    EXPECT_EQ(Format("7/3/2008", "dd/mm/yyyy"), "07/03/2008");
    EXPECT_EQ(Format("7/3/2008", "Short Date"), "07/03/2008");
    // A text that looks like a date is converted for date patterns; a number pattern returns it as
    // it came.
    EXPECT_EQ(Format("7/3/2008", "0000"), "7/3/2008");
    EXPECT_EQ(Format("7/3/2008", "Standard"), "7/3/2008");
    EXPECT_EQ(Format(Date::fromParts(1899, 12, 28, 18), "dd/mm/yyyy hh:nn"), "28/12/1899 18:00");
}

// The amount pattern of the backup report over the values its rows hold (texts as read
// from the database, and numbers), edge values included; each value formatted twice, as a
// list formats many values with one pattern.
TEST(Format, AmountPatternOverEdgeValues)
{
    // In a text the dot groups thousands and is skipped wherever it stands: 12.25 reads as 1225
    // and 0.005 as 5. Decimals need the comma, as in 12,25.
    struct Case {
        Variant value;
        // An empty text and an empty Variant give an empty text, unlike the number 0, which gives
        // 0,00.
        const char* expected;
    } cases[] = {
        {QStringLiteral("0"), "0,00"},
        {QStringLiteral("0.0"), "0,00"},
        {QStringLiteral("-0"), "0,00"},
        {QStringLiteral("12.25"), "1.225,00"},
        {QStringLiteral("-12.25"), "-1.225,00"},
        {QStringLiteral("0.005"), "5,00"},
        {QStringLiteral("-0.005"), "-5,00"},
        {QStringLiteral("0.004"), "4,00"},
        {QStringLiteral("-0.004"), "-4,00"},
        {QStringLiteral("2.675"), "2.675,00"},
        {QStringLiteral("1.125"), "1.125,00"},
        {QStringLiteral("999.995"), "999.995,00"},
        {QStringLiteral("-999.995"), "-999.995,00"},
        {QStringLiteral("313156.5"), "3.131.565,00"},
        {QStringLiteral("1234567890123.45"), "123.456.789.012.345,00"},
        {QStringLiteral("-98765432109876.5"), "-987.654.321.098.765,00"},
        {QStringLiteral("1e20"), "100.000.000.000.000.000.000,00"},
        {QStringLiteral("1.5e-7"), "0,00"},
        {QStringLiteral("12,5"), "12,50"},
        {QStringLiteral("12,25"), "12,25"},
        {QStringLiteral("-12,25"), "-12,25"},
        {QStringLiteral("0,005"), "0,01"},
        {QStringLiteral("-0,005"), "-0,01"},
        {QStringLiteral("0,004"), "0,00"},
        {QStringLiteral("2,675"), "2,68"},
        {QStringLiteral("999,995"), "1.000,00"},
        {QStringLiteral("-999,995"), "-1.000,00"},
        {QStringLiteral("313156,5"), "313.156,50"},
        {QStringLiteral("1234567890123,45"), "1.234.567.890.123,45"},
        {QStringLiteral("-98765432109876,5"), "-98.765.432.109.876,50"},
        {QStringLiteral("1,5E-7"), "0,00"},
        {QStringLiteral("-0,00"), "0,00"},
        {QStringLiteral(" 7 "), "7,00"},
        {QStringLiteral("abc"), "abc"},
        {QStringLiteral(""), ""},
        {Variant(), ""},
        {0, "0,00"},
        {-1, "-1,00"},
        {0.5, "0,50"},
        {-0.005, "-0,01"},
        {1234567.891, "1.234.567,89"},
        {Currency::fromRaw(-12345), "-1,23"},
        {1e15, "1.000.000.000.000.000,00"},
    };
    for (const Case& c : cases)
        for (int vez = 0; vez < 2; ++vez)
            EXPECT_EQ(Format(c.value, QStringLiteral("##,##0.00")), QString::fromUtf8(c.expected))
                << qPrintable(CStr(c.value));
}

// A plain number text is formatted as the double it reads as, whatever its length, zeros,
// sign and decimals: each text against its double, over number patterns of every shape.
TEST(Format, PlainNumberTextsAsTheDoublesTheyReadAs)
{
    QStringList texts{"0", "-0", "-0,0", "00", "0,0001", "0,00001", "-0,00015", "0,0000", "1,5",
                      "999999999999999", "9999999999999999", "99999999999999,9", "0,999999999999999",
                      "0,9999999999999999", "1,000000000000000000001", "000000000000000012,5", "100000000000000,5",
                      "2,675", "-999,995", "0,125", "1,"};
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    std::uint32_t seed = 57;
    const auto next = [&](std::uint32_t n) { return seed = seed * 1103515245u + 12345u, ((seed >> 8) % n); };
    const auto digits = [&](std::uint32_t count) {
        QString text;
        // One draw in four forces a zero, so that runs of zeros at either end turn up often.
        while (count-- > 0)
            text += QChar(u'0' + (next(4) == 0 ? 0 : next(10)));
        return text;
    };
    while (texts.size() < 3000) {
        // One to 17 whole digits and up to eight decimals reach well past the 15 digits a double
        // surely holds.
        QString text = (next(3) == 0 ? QStringLiteral("-") : QString()) + digits(next(17) + 1);
        if (const std::uint32_t decimals = next(9); decimals > 0)
            text += DecimalSeparator + digits(decimals);
        texts << text;
    }
    for (const char* pattern : {"##,##0.00", "0", "0.000", "#.##", "0%", "0.00E+00", "0;(0)", "0;(0);\"cero\"", "#,##0.0000000"})
        for (const QString& text : texts) {
            if (!IsNumeric(text))
                continue;
            // Stops at the first difference, since there are some 27,000 comparisons to report on.
            ASSERT_EQ(Format(text, pattern), Format(CDbl(text), pattern)) << pattern << " " << qPrintable(text);
        }
}
