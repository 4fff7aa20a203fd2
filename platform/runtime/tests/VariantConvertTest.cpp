/*
 * Checks the Variant type codes and the conversions between numbers, amounts, dates and texts.
 * CLng, CDbl and the other C functions read Spanish texts, with a dot for groups and a decimal
 * comma, and raise an error for what they cannot read; Val reads a leading number with a decimal
 * point and gives 0 when there is none. Tables hold the ordinary cases, and errorOf reads the
 * number of each expected error. The last test compares CStr with Qt's own conversion over many
 * generated doubles.
 */
#include "ErrorOf.h"
#include "rtCollection.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtFormat.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace rt;

TEST(Variant, TypeCodes)
{
    EXPECT_EQ(Variant().varType(), 0);
    EXPECT_EQ(Variant(Null).varType(), 1);
    EXPECT_EQ(Variant(std::int16_t(1)).varType(), 2);
    EXPECT_EQ(Variant(1).varType(), 3);
    EXPECT_EQ(Variant(1.0f).varType(), 4);
    EXPECT_EQ(Variant(1.0).varType(), 5);
    EXPECT_EQ(Variant(Currency()).varType(), 6);
    EXPECT_EQ(Variant(Date()).varType(), 7);
    EXPECT_EQ(Variant("a").varType(), 8);
    EXPECT_EQ(Variant(Collection::create()).varType(), 9);
    EXPECT_EQ(Variant(true).varType(), 11);
    // The accessor does not convert: a text that CLng would accept is still a type mismatch, error
    // 13.
    EXPECT_EQ(errorOf([] { (void)Variant("1").longValue(); }), 13);
}

TEST(Convert, WholeNumbersRoundTiesToEven)
{
    // Halves go to the even neighbour, in texts and amounts as well: 12.5 gives 12, 13.5 gives 14,
    // and raw 35000, which is 3.5, gives 4. True counts as -1, and a minus may follow its number.
    struct Case {
        Variant in;
        int expected;
    } cases[] = {{12.5, 12}, {13.5, 14}, {-2.5, -2}, {"2,5", 2}, {"1.234,6", 1235}, {" 7 ", 7},
                 {Currency::fromRaw(35000), 4}, {true, -1}, {Variant(), 0}, {"12-", -12},
                 {"0", 0}, {"007", 7}, {"2147483647", 2147483647}, {"1.000", 1000}};
    for (const auto& c : cases)
        EXPECT_EQ(CLng(c.in), c.expected) << CStr(c.in).toStdString();
    EXPECT_EQ(CInt(Variant(32767.4)), 32767);
    // The range is checked after rounding: 32767.4 still fits, but 32767.5 rounds to 32768, one
    // past the 16-bit limit.
    EXPECT_EQ(errorOf([] { (void)CInt(Variant(32767.5)); }), 6);
    EXPECT_EQ(errorOf([] { (void)CLng(Variant(3e9)); }), 6);
    EXPECT_EQ(errorOf([] { (void)CLng(Variant("abc")); }), 13);
    // A numeric text that is too large is an overflow, error 6, while a text that is no number is
    // error 13.
    EXPECT_EQ(errorOf([] { (void)CLng(Variant("2147483648")); }), 6);
    EXPECT_EQ(errorOf([] { (void)CLng(Variant("9999999999999999")); }), 6);
    // Null cannot become a number and raises 94, whereas the empty Variant in the table gives 0.
    EXPECT_EQ(errorOf([] { (void)CLng(Variant(Null)); }), 94);
}

TEST(Convert, TextsTheSpanishWay)
{
    EXPECT_EQ(CStr(1234.5), "1234,5");
    // The sum is a little over 0.3 in binary; printing 15 significant digits hides the difference.
    EXPECT_EQ(CStr(0.1 + 0.2), "0,3");
    EXPECT_EQ(CStr(1e20), "1E+20");
    EXPECT_EQ(CStr(1.5e-7), "1,5E-07");
    EXPECT_EQ(CStr(Currency::fromRaw(10)), "0,001");
    EXPECT_EQ(CStr(Date::fromParts(2008, 3, 7)), "07/03/2008");
    EXPECT_EQ(CStr(Date::fromParts(2008, 3, 7, 9, 5, 1)), "07/03/2008 09:05:01");
    EXPECT_EQ(CStr(true), "Verdadero");
    EXPECT_EQ(CStr(Variant()), "");
    EXPECT_EQ(CDbl("1.234,5"), 1234.5);
    EXPECT_EQ(CCur("0,00005").raw(), 0);
    // The text falls midway between two ten-thousandths: 1.5 goes to the even 2, as 0.5 went to 0
    // above.
    EXPECT_EQ(CCur("0,00015").raw(), 2);
    EXPECT_EQ(CCur("-1.234,5678").raw(), -12345678);
}

TEST(Convert, ValReadsTheLeadingNumber)
{
    // Blanks inside the number are skipped and reading stops at the first character that cannot
    // belong to it: 12 34.5abc gives 1234.5, and 1,5 gives 1 because the comma ends it.
    struct Case {
        const char* in;
        double expected;
    } cases[] = {{" 12 34.5abc", 1234.5}, {"-1.5e2", -150}, {"abc", 0}, {"&HFF", 255}, {".5", 0.5},
                 {"1,5", 1}, {"", 0}, {"\t\n3", 3}, {"+007", 7}, {"-", 0}, {"+", 0}, {"--5", 0}, {"5-", 5},
                 {"999999999999999", 999999999999999.0}, {"12345678901234567", 12345678901234567.0},
                 {"-000000000000000000042", -42}, {" 1 2 3", 123}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(c.in), c.expected) << c.in;
    // Whole numbers read directly keep the sign of a negative zero, as the general reading does.
    EXPECT_TRUE(std::signbit(Val("-0")));
    // Negative and positive zero compare equal, so the sign bit has to be looked at directly.
    EXPECT_TRUE(std::signbit(Val("-0.0")));
    EXPECT_FALSE(std::signbit(Val("+0")));
}

TEST(Convert, IsNumericAndDates)
{
    EXPECT_TRUE(IsNumeric("1.234,5"));
    EXPECT_TRUE(IsNumeric(" -3 "));
    EXPECT_FALSE(IsNumeric(""));
    EXPECT_FALSE(IsNumeric("1,2,3"));
    EXPECT_FALSE(IsNumeric("12a"));
    EXPECT_TRUE(IsNumeric(Variant()));
    EXPECT_EQ(CDate("31/12/2008").toQDate(), QDate(2008, 12, 31));
    EXPECT_EQ(CDate("2008-02-29").toQDate(), QDate(2008, 2, 29));
    // The day comes first unless the text starts with a four-digit year, and the year 08 is taken
    // as 2008.
    EXPECT_EQ(CDate("5-6-08").toQDate(), QDate(2008, 6, 5));
    EXPECT_FALSE(IsDate("31/02/2008"));
    EXPECT_EQ(Date::fromParts(1899, 12, 30).serial(), 0.0);
    EXPECT_EQ(Date::fromParts(1900, 1, 1, 12).serial(), 2.5);
    // In a negative serial the whole part counts days back but the fraction still runs forward
    // from midnight: -1.25 is 29 December at 06:00, not 28 December at 18:00.
    EXPECT_EQ(Date(-1.25).toQDateTime(), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
}

TEST(Convert, TextsOfSinglesAndDates)
{
    // A single prints seven significant digits: 16777216 has eight and goes to exponent form,
    // while 1234567 fits and stays plain.
    EXPECT_EQ(CStr(16777216.0f), "1,677722E+07");
    EXPECT_EQ(CStr(1234567.0f), "1234567");
    EXPECT_EQ(CStr(0.1f), "0,1");
    EXPECT_EQ(CStr(1.0f / 3.0f), "0,3333333");
    EXPECT_EQ(CStr(123456789012345678.0), "1,23456789012346E+17");
    // Serial 0 prints as a time alone; a date whose time is midnight, as below, prints without
    // one.
    EXPECT_EQ(CStr(Date(0.0)), "00:00:00");
    EXPECT_EQ(CStr(Date(0.5)), "12:00:00");
    EXPECT_EQ(CStr(Date::fromParts(1899, 12, 29)), "29/12/1899");
}

TEST(Convert, HexadecimalAndOctalTexts)
{
    // Values up to 16 bits are read as signed 16-bit numbers: &HFFFF is -1 and &H8000 is -32768.
    // Wider ones are signed 32-bit, so &H10000 is 65536 and &HFFFFFFFF is -1 again. Octal follows
    // the same rule, and reading stops at the first digit that does not belong, so &h1g is 1.
    struct Case {
        const char* in;
        double expected;
    } cases[] = {{"&HFF", 255},       {"&HFFFF", -1},       {"&H7FFF", 32767},  {"&H8000", -32768},
                 {"&H10000", 65536},  {"&HFFFFFFFF", -1},   {"&O17", 15},       {"&O177777", -1},
                 {"&H", 0},           {"&h1g", 1},          {"&HZ", 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(c.in), c.expected) << c.in;
    EXPECT_EQ(errorOf([] { (void)Val("&H100000000"); }), 6);
    EXPECT_TRUE(IsNumeric(" &HFF "));
    // Val gives 0 for a bare prefix, but IsNumeric requires a complete number with nothing left
    // over.
    EXPECT_FALSE(IsNumeric("&H"));
    EXPECT_FALSE(IsNumeric("&HFG"));
    EXPECT_EQ(CLng("&H10"), 16);
    EXPECT_EQ(CLng("&HFFFF"), -1);
    EXPECT_DOUBLE_EQ(CDbl("&O10"), 8);
}

TEST(Convert, DatesOutsideTheYears100To9999)
{
    // A fraction on the last day is still inside the range; the next whole serial, 2958466, is the
    // first outside.
    EXPECT_EQ(CDate(Variant(2958465.5)).toQDate(), QDate(9999, 12, 31));
    EXPECT_EQ(CDate(Variant(-657434.0)).toQDate(), QDate(100, 1, 1));
    EXPECT_EQ(errorOf([] { (void)CDate(Variant(2958466.0)); }), 6);
    EXPECT_EQ(errorOf([] { (void)CDate(Variant("1E300")); }), 6);
    EXPECT_EQ(errorOf([] { (void)CDate(Variant(std::nan(""))); }), 6);
    // A Date can hold a serial outside the range: the conversion to QDate then gives an invalid
    // date, and Format raises overflow.
    EXPECT_FALSE(Date(std::numeric_limits<double>::infinity()).toQDate().isValid());
    EXPECT_EQ(errorOf([] { (void)Format(Date(1e300), "dd/mm/yyyy"); }), 6);
}

// Doubles print with 15 significant digits, their decimal comma and no trailing zeros, as
// the general conversion prints them: amounts in whole cents, whole numbers, their
// neighbours and values beside the limits.
TEST(Convert, DoublesPrintAsTheirFifteenDigits)
{
    // The reference text, or an empty one for exponent form, which CStr writes in its own way and
    // the loop below therefore skips.
    const auto general = [](double d) {
        QString text = QString::number(d, 'g', 15);
        return text.contains(u'e') ? QString() : text.replace(u'.', DecimalSeparator);
    };
    std::vector<double> values{0.01,  -0.01, 0.1,          0.5,        1,          -1,       12.25, 1000.5,
                               1e12, 9999999999999.99, -9999999999999.99, 1e13 - 1, 0.3 - 0.1, 2.675, 1e-3};
    std::uint32_t seed = 2008;
    const auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFFFF; };
    for (int i = 0; i < 20000; ++i) {
        // Whole cents of either sign, up to about 1.7e12, so that dividing by 100 gives amounts
        // with at most two decimals.
        const double cents = double(next()) * double(next() % 100000) * (next() % 2 ? 1 : -1);
        values.push_back(cents / 100);
        // The neighbouring double towards zero differs in its last bit, which must not make the
        // text differ from the reference.
        values.push_back(std::nextafter(cents / 100, 0.0));
        values.push_back(cents / 1000);
    }
    for (const double d : values) {
        const QString expected = general(d);
        if (!expected.isEmpty())
            ASSERT_EQ(CStr(d), expected) << expected.toStdString();
    }
}
