/*
 * Checks clsValNumero, which splits a text into sign, integer digits, separator and decimal digits
 * and converts it to a number. Assigning the value or the list of accepted separators runs the
 * analysis, and the getters read what it left. A text that fails leaves an error code, zero counts
 * and empty parts. Grouping by thousands is worked out on request from the integer part, without
 * its sign.
 */
#include "clsValNumero.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

namespace {

// Expected results for one text. Leading zeros are counted in `ceros` and left out of `enteros`
// and `entero`: "007" gives 2, 1 and "7".
struct Caso {
    const char* valor;
    bool correcto;
    int error;
    int enteros;
    int decimales;
    const char* entero;
    const char* decimal;
    int ceros;
    double numerico;
};

TEST(clsValNumero, AnalysisTable)
{
    // The error tells where reading stopped: 1 at the first character, 2 in the integer part, 3
    // after the separator. A separator cannot come first, so ".5" fails, but "+.5" passes because
    // the sign precedes it. "000" keeps one zero as its integer part and counts the other two.
    const Caso casos[] = {
        {"1234,56", true, 0, 4, 2, "1234", "56", 0, 1234.56},
        {"-0,05", true, 0, 1, 2, "0", "05", 0, -0.05},
        {"007", true, 0, 1, 0, "7", "", 2, 7},
        {"000", true, 0, 1, 0, "0", "", 2, 0},
        {"+12", true, 0, 2, 0, "12", "", 0, 12},
        {" 12", true, 0, 2, 0, "12", "", 0, 12},
        {"-", true, 0, 0, 0, "", "", 0, 0},
        {"+", true, 0, 0, 0, "", "", 0, 0},
        {" ", true, 0, 0, 0, "", "", 0, 0},
        {"5.", true, 0, 1, 0, "5", "", 0, 5},
        {"+.5", true, 0, 0, 1, "", "5", 0, 0.5},
        {"100,50", true, 0, 3, 2, "100", "50", 0, 100.5},
        {".5", false, 1, 0, 0, "", "", 0, 0},
        {"a12", false, 1, 0, 0, "", "", 0, 0},
        {"12a", false, 2, 0, 0, "", "", 0, 0},
        {"1 000", false, 2, 0, 0, "", "", 0, 0},
        {"1.2.3", false, 3, 0, 0, "", "", 0, 0},
        {"1,5x", false, 3, 0, 0, "", "", 0, 0},
        {"1.234,56", false, 3, 0, 0, "", "", 0, 0},
    };
    for (const Caso& caso : casos) {
        clsValNumero numero;
        numero.setStrValor(caso.valor);
        SCOPED_TRACE(caso.valor);
        EXPECT_EQ(numero.booFmt_Correcto(), caso.correcto);
        EXPECT_EQ(numero.booVal_Correcto(), caso.correcto);
        EXPECT_EQ(numero.intError(), caso.error);
        EXPECT_EQ(numero.intNum_Enteros(), caso.enteros);
        EXPECT_EQ(numero.intNum_Decimales(), caso.decimales);
        EXPECT_EQ(numero.strValor_Entero(), caso.entero);
        EXPECT_EQ(numero.strValor_Decimal(), caso.decimal);
        EXPECT_EQ(numero.intNum_Ceros_Izquierda(), caso.ceros);
        // The comparison allows the few last-place units by which a computed double may differ
        // from the literal.
        EXPECT_DOUBLE_EQ(numero.dblValor_Numerico(), caso.numerico);
    }
}

TEST(clsValNumero, SignSeparatorAndZeroFlags)
{
    clsValNumero numero;
    numero.setStrValor("1234,56");
    EXPECT_EQ(numero.strSeparador_Decimal(), ",");
    // The decimal digits are read as a whole number, so "56" gives 56 and, further down, "05"
    // gives 5. The position of the digits is lost here; dblValor_Numerico keeps it.
    EXPECT_DOUBLE_EQ(numero.dblValor_Decimal(), 56);
    EXPECT_DOUBLE_EQ(numero.dblValor_Entero(), 1234);
    EXPECT_EQ(numero.strEntero_con_miles(), "1.234");
    EXPECT_EQ(numero.strEntero_con_miles(","), "1,234");
    EXPECT_EQ(numero.strSigno(), "");
    EXPECT_FALSE(numero.booTiene_Signo());
    EXPECT_TRUE(numero.booPositivo());

    numero.setStrValor("-0,05");
    EXPECT_TRUE(numero.booNegativo());
    EXPECT_FALSE(numero.booPositivo());
    EXPECT_EQ(numero.strSigno(), "-");
    EXPECT_FALSE(numero.booEs_Cero());
    EXPECT_DOUBLE_EQ(numero.dblValor_Decimal(), 5);

    numero.setStrValor("000");
    EXPECT_TRUE(numero.booEs_Cero());
    EXPECT_FALSE(numero.booEs_Decimal());
    // Without a separator the getter returns one blank, not an empty string.
    EXPECT_EQ(numero.strSeparador_Decimal(), " ");

    numero.setStrValor(" 12");
    // A leading blank takes the place of the sign and counts as positive.
    EXPECT_EQ(numero.strSigno(), " ");
    EXPECT_TRUE(numero.booPositivo());

    // A lone sign is a valid value: negative and zero at once.
    numero.setStrValor("-");
    EXPECT_TRUE(numero.booNegativo());
    EXPECT_TRUE(numero.booEs_Cero());

    // The separator alone makes the value decimal, even with no digits after it.
    numero.setStrValor("5.");
    EXPECT_TRUE(numero.booEs_Decimal());

    numero.setStrValor("12a");
    EXPECT_FALSE(numero.booPositivo());
    EXPECT_EQ(numero.strEntero_con_miles(), "");
}

TEST(clsValNumero, ThousandsGrouping)
{
    // An empty variant selects the default point, while an empty string turns grouping off. Of a
    // longer separator the first character is used, so " x" groups with blanks, and a digit such
    // as "1" leaves the number ungrouped. "123456" shows that no separator is put before the first
    // group.
    const struct {
        const char* valor;
        rt::Variant separador;
        const char* resultado;
    } casos[] = {
        {"1234567", {}, "1.234.567"}, {"123", {}, "123"},          {"-1234567", {}, "1.234.567"},
        {"1234567", "", "1234567"},   {"1234567", " x", "1 234 567"}, {"1234", "1", "1234"},
        {"123456", {}, "123.456"},
    };
    for (const auto& caso : casos) {
        clsValNumero numero;
        numero.setStrValor(caso.valor);
        EXPECT_EQ(numero.strEntero_con_miles(caso.separador), caso.resultado) << caso.valor;
    }
}

TEST(clsValNumero, ChangedSeparatorsAnalyseTheValueAgain)
{
    clsValNumero numero;
    numero.setStrValor("12x5");
    EXPECT_EQ(numero.intError(), 2);
    // An empty list accepts any character that is not a digit as separator, so the stored "12x5"
    // becomes 12.5 without being assigned again.
    numero.setStrSeparadores_Decimales_Validos("");
    EXPECT_TRUE(numero.booVal_Correcto());
    EXPECT_EQ(numero.strSeparador_Decimal(), "x");
    EXPECT_DOUBLE_EQ(numero.dblValor_Numerico(), 12.5);

    numero.setStrValor("12.5");
    // The point is no longer accepted, so it now counts as a bad character of the integer part.
    numero.setStrSeparadores_Decimales_Validos(",");
    EXPECT_EQ(numero.intError(), 2);
    EXPECT_FALSE(numero.booFmt_Correcto());
}

TEST(clsValNumero, EmptyValue)
{
    clsValNumero numero;
    numero.setStrValor("12");
    // An empty text is not correct but carries no error either, unlike a single blank, which
    // passes the analysis.
    numero.setStrValor("");
    EXPECT_FALSE(numero.booFmt_Correcto());
    EXPECT_EQ(numero.intError(), 0);
    EXPECT_EQ(numero.intNum_Enteros(), 0);
    EXPECT_EQ(numero.intNum_Decimales(), 0);
    EXPECT_EQ(numero.strValor(), "");
}

}  // namespace

namespace {

TEST(clsValNumero, AnUnreadableSeparatorArgumentShowsTheBoxAndSetsError100)
{
    // Captures the boxes shown while it is in scope, so it has to exist before the call that
    // fails.
    rt::ScopedMsgBoxRecorder cajas;
    clsValNumero numero;
    numero.setStrValor("1234");
    // A Null cannot be converted to a separator text. The method handles the failure itself: the
    // caller gets an empty string and error 100, while the box carries error number 94.
    EXPECT_EQ(numero.strEntero_con_miles(rt::Variant(rt::Null)), "");
    EXPECT_EQ(numero.intError(), 100);
    // Stops the test when no box was recorded, because the next lines read element 0.
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, "[ValNumero]strEntero_con_miles");
    EXPECT_EQ(cajas->calls()[0].style, 10);
    EXPECT_TRUE(cajas->calls()[0].prompt.startsWith("[94]:"));
}

}  // namespace
