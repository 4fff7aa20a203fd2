/*
 * Checks the conversions between `Currency` amounts and their texts for screen, SQL and files,
 * together with the rounding, splitting and joining underneath them. Most tests run a table of
 * cases through one function. Screen texts use a decimal comma and points for thousands, while SQL
 * and file texts use a decimal point. An amount out of range does not throw: the function shows a
 * box and returns what is left, which the fixture's recorder and `esperarCaja` verify.
 */
#include "FuncConversionYColecciones.h"

#include "rtConvert.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>
#include <limits>

namespace rt {
// GoogleTest finds this printer through the namespace of the argument, so it has to stay in `rt`.
// With it a failed comparison shows the amount as text.
void PrintTo(const Currency& valor, std::ostream* os)
{
    *os << valor.toString().toStdString();
}
}  // namespace rt

using namespace FuncConversionYColecciones;
using rt::Currency;

namespace {

// An amount written the Spanish way, "-1234,5".
Currency importe(const char* texto)
{
    // An amount holds four decimals, so a fifth is already rounded here: "1,23456" becomes 1,2346
    // before the tested function sees it.
    return rt::CCur(QString::fromUtf8(texto));
}

// The raw value counts ten-thousandths, so the limits are 922337203685477,5807 and
// -922337203685477,5808.
const Currency maximo = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
const Currency minimo = Currency::fromRaw(std::numeric_limits<std::int64_t>::min());

class CurrencyConversions : public ::testing::Test {
protected:
    // The overflow box of the default mode carries this application title, so the expected titles
    // depend on it.
    void SetUp() override { rt::setApplicationTitle("Orvanda"); }
    rt::ScopedMsgBoxRecorder cajas;

    // Expects exactly one box since the start of the test or the last `clear`, so a test that
    // provokes several has to clear between them. The size is asserted first because the lines
    // after it read element 0.
    void esperarCaja(const QString& texto, const QString& titulo)
    {
        ASSERT_EQ(cajas->calls().size(), 1u) << cajas->prompts().join("|").toStdString();
        EXPECT_EQ(cajas->calls()[0].prompt, texto);
        EXPECT_EQ(cajas->calls()[0].title, titulo);
        EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
    }
};

}  // namespace

TEST_F(CurrencyConversions, Separators)
{
    EXPECT_EQ(strSeparadorDecimal(), ",");
    EXPECT_EQ(strSeparadorMiles(), ".");
}

TEST_F(CurrencyConversions, AmountsIntoTexts)
{
    struct Caso {
        const char* valor;
        bool miles;
        int decimales;
        bool cero;
        QString texto;
    };
    // Decimals are held between 0 and 4: 9 gives "2,5000" and -3 gives "3". The blank for zero
    // looks at the amount before rounding: "0" gives an empty text, but "-0,004" rounds to "0,00",
    // without a sign.
    const Caso casos[] = {
        {"1234,5", true, 2, false, "1.234,50"},
        {"-1234,5", true, 2, false, "-1.234,50"},
        {"1234567,891", true, 2, false, "1.234.567,89"},
        {"1234,5", false, 0, false, "1235"},
        {"0", true, 2, false, ""},
        {"0", true, 2, true, "0,00"},
        {"-0,004", true, 2, false, "0,00"},
        {"2,5", false, 9, false, "2,5000"},
        {"2,5", false, -3, false, "3"},
        {"-999,995", true, 2, false, "-1.000,00"},
        {"123", true, 1, false, "123,0"},
        {"922337203685477,5807", true, 4, false, "922.337.203.685.477,5807"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(strCurrencyMEM_PAN(importe(caso.valor), caso.miles, caso.decimales, caso.cero), caso.texto)
            << caso.valor << " " << caso.decimales;
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(CurrencyConversions, SqlAndFileTextsUseThePoint)
{
    EXPECT_EQ(strCurrencyMEM_BAS(importe("1234,5"), 2), "1234.50");
    EXPECT_EQ(strCurrencyMEM_FIC(importe("1234,5"), 2), "1234.50");
    EXPECT_EQ(strCurrencyMEM_FIC(importe("-1234,5"), 2), "-1234.50");
    EXPECT_EQ(strCurrencyMEM_FIC(importe("1234567,5"), 0), "1234568");
    // Zero becomes an empty text here, not "0.00".
    EXPECT_EQ(strCurrencyMEM_FIC(importe("0"), 2), "");
    EXPECT_EQ(strCurrencyMEM_BAS(importe("0,001"), 7), "0.0010");
}

TEST_F(CurrencyConversions, ThousandsSeparators)
{
    // A minus moves behind the number, a plus is dropped and a lone sign gives nothing. Grouping
    // does not check for digits, as "abcd" shows.
    const std::pair<QString, QString> casos[] = {
        {"+1234", "1.234"}, {"-1234", "1.234-"}, {"123", "123"},   {"1234567", "1.234.567"},
        {"123456", "123.456"}, {" - 1234 ", "1.234-"}, {"", ""},  {"-", ""},
        {"abcd", "a.bcd"},
    };
    for (const auto& [digitos, texto] : casos)
        EXPECT_EQ(strPonerSeparadoresMiles(digitos), texto) << digitos.toStdString();
}

TEST_F(CurrencyConversions, SepararNumeroEnPartes)
{
    struct Caso {
        QString numero, separador;
        int maximo;
        QString signo, enteros, decimales;
    };
    // Decimals are cut, not rounded: "567" with a maximum of 2 gives "56", and a maximum of 0
    // means no cut. Only the first separator splits, so "1,2,3" gives "1" and "23". With a comma
    // as separator the point is dropped, turning "1234.5" into 12345. A minus counts only in
    // front, and missing parts come back as "0".
    const Caso casos[] = {
        {"-1.234,567", ",", 2, "-", "1234", "56"},
        {"", ",", 4, "", "0", "0"},
        {"+12,5", ",", 4, "", "12", "5"},
        {"1,2,3", ",", 0, "", "1", "23"},
        {"12-", ",", 4, "", "12", "0"},
        {" -  7 ", ",", 4, "-", "7", "0"},
        {"1234.5", ",", 4, "", "12345", "0"},
        {"1234.5", ".", 4, "", "1234", "5"},
        {"1,23456789", ",", 0, "", "1", "23456789"},
    };
    for (const auto& caso : casos) {
        // The outputs start as "x" to prove that they are overwritten, even for an empty number.
        QString signo = "x", enteros = "x", decimales = "x";
        SepararNumeroEnPartes(caso.numero, caso.separador, signo, enteros, decimales, caso.maximo);
        EXPECT_EQ(signo, caso.signo) << caso.numero.toStdString();
        EXPECT_EQ(enteros, caso.enteros) << caso.numero.toStdString();
        EXPECT_EQ(decimales, caso.decimales) << caso.numero.toStdString();
    }
}

TEST_F(CurrencyConversions, ScreenTextsIntoAmounts)
{
    struct Caso {
        QString texto;
        int decimales;
        const char* valor;
    };
    // The text is cut to four decimals before it is rounded, so "1,23456" gives 1,2345 and not
    // 1,2346. A point is always a thousands mark here, and a text without digits gives zero.
    const Caso casos[] = {
        {"1.234,5", 2, "1234,5"},
        {"1234.5", 2, "12345"},
        {"  -0,005  ", 2, "-0,01"},
        {"1,23456", 4, "1,2345"},
        {"sin cifras", 2, "0"},
        {"", 2, "0"},
        {"0,5", 0, "1"},
        {"-2,5", 0, "-3"},
        {"+3,14159", 9, "3,1415"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(curCurrencyPAN_MEM(caso.texto, caso.decimales), importe(caso.valor)) << caso.texto.toStdString();
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(CurrencyConversions, RoundingIsHalfAwayFromZero)
{
    struct Caso {
        const char* valor;
        int decimales;
        const char* resultado;
    };
    // Halves move away from zero on both sides: 2,5 gives 3 and -2,345 gives -2,35. Asking for 7
    // decimals leaves the four that an amount has.
    const Caso casos[] = {
        {"2,345", 2, "2,35"}, {"-2,345", 2, "-2,35"}, {"2,3449", 2, "2,34"}, {"0,5", 0, "1"},
        {"1,5", 0, "2"},      {"2,5", 0, "3"},        {"0,0005", 3, "0,001"}, {"9,9999", 3, "10"},
        {"0", 2, "0"},        {"1,23456", 7, "1,2346"}, {"-0,4", 0, "0"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(curRedondear(importe(caso.valor), caso.decimales), importe(caso.resultado))
            << caso.valor << " " << caso.decimales;
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(CurrencyConversions, FormarCurrency)
{
    // The decimals are read by position, so "05" adds five hundredths while " 5 ", once trimmed,
    // adds five tenths.
    EXPECT_EQ(curFormarCurrency("-", "12", "05"), importe("-12,05"));
    EXPECT_EQ(curFormarCurrency(" - ", " 12 ", " 5 "), importe("-12,5"));
    EXPECT_EQ(curFormarCurrency("+", "12", ""), importe("12"));
    EXPECT_EQ(curFormarCurrency("", "", "0001"), importe("0,0001"));
    EXPECT_EQ(curFormarCurrency("", "922337203685477", "5807"), maximo);
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(CurrencyConversions, FormarCurrencyOverflowInTheLibrariesKeepsTheFraction)
{
    // Only the integer part is lost when it does not fit; the fraction and its sign survive.
    EXPECT_EQ(curFormarCurrency("", "9999999999999999", "5"), importe("0,5"));
    esperarCaja("Importe demasiado grande", "Orvanda");
}

TEST_F(CurrencyConversions, FormarCurrencyOverflowInTheMainProgramShowsThePlatformText)
{
    EXPECT_EQ(curFormarCurrency("-", "9999999999999999", "5", Desbordamiento::Programa), importe("-0,5"));
    esperarCaja("Desbordamiento", "Formar Currency");
}

TEST_F(CurrencyConversions, FormarCurrencyOverflowOfTheSumGivesZero)
{
    // Both parts fit on their own, but 922337203685477 + 0,9 passes the ,5807 limit. The failure
    // comes at the sum, so nothing is kept.
    EXPECT_EQ(curFormarCurrency("", "922337203685477", "9", Desbordamiento::Programa), Currency());
    esperarCaja("Desbordamiento", "Formar Currency");
}

TEST_F(CurrencyConversions, FormarCurrencyReportsOtherErrorsUnderItsOwnTitle)
{
    // The title differs from the overflow box of this same mode, which uses the application title.
    EXPECT_EQ(curFormarCurrency("", "abc", "25"), importe("0,25"));
    esperarCaja("No coinciden los tipos", "Formar Currency");
}

TEST_F(CurrencyConversions, ScreenTextBeyondTheRangeKeepsTheFraction)
{
    EXPECT_EQ(curCurrencyPAN_MEM("99.999.999.999.999.999,75", 2), importe("0,75"));
    esperarCaja("Importe demasiado grande", "Orvanda");
    cajas->clear();
    // The fraction left over is still rounded: -0,75 to one decimal gives -0,8.
    EXPECT_EQ(curCurrencyPAN_MEM("-99999999999999999,75", 1, Desbordamiento::Programa), importe("-0,8"));
    esperarCaja("Desbordamiento", "Formar Currency");
}

TEST_F(CurrencyConversions, RoundingAtTheTopOfTheRangeGivesZero)
{
    // Rounding up would need 922337203685478, which is above the limit.
    EXPECT_EQ(curRedondear(maximo, 0), Currency());
    esperarCaja("Desbordamiento", "Redondear");
    cajas->clear();
    EXPECT_EQ(curRedondear(minimo, 2), Currency());
    esperarCaja("Desbordamiento", "Redondear");
    cajas->clear();
    // The overflow has already turned the amount into zero when it is formatted, and the text is
    // "0" although zeros were to be left blank.
    EXPECT_EQ(strCurrencyMEM_PAN(maximo, false, 0, false), "0");
    esperarCaja("Desbordamiento", "Redondear");
}
