/*
 * Checks clsValFecha, which splits a typed date into day, month and year, judges format and value
 * separately, and renders the parts in several layouts. The objects get a fixed year in the
 * constructor, so the century of short years does not depend on the day the tests run. Setting the
 * value starts the analysis, and a change of order, separators or year bounds repeats it on the
 * stored value. The getters then read the result of the latest analysis.
 */
#include "clsValFecha.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

namespace {

// The year the two-digit pivot is taken from.
constexpr int Ano2008 = 2008;

// One row of the analysis table. A date can have a correct format and still be wrong, and then
// error is 10 or higher and the year can be read; with a wrong format the year reads 0.
struct Caso {
    const char* valor;
    bool formato;
    bool correcto;
    int error;
    int anoConSiglo;
};

TEST(clsValFecha, DayMonthYearTable)
{
    // Years of one or two digits up to 08 belong to 2000 and later ones to 1900, so 09 becomes
    // 1909. With three digits, 499 becomes 2499 and 500 becomes 1500. Errors 14 to 16 are days the
    // month lacks: 31, then 30 February, then 29 February in a common year. 1900 is not a leap
    // year, 2000 is.
    const Caso casos[] = {
        {"31/12/2008", true, true, 0, 2008},
        {"01022008", true, true, 0, 2008},
        {"1-2-08", true, true, 0, 2008},
        {"1-2-09", true, true, 0, 1909},
        {"1/1/5", true, true, 0, 2005},
        {"1/1/499", true, true, 0, 2499},
        {"1/1/500", true, true, 0, 1500},
        {"1.2.8", true, true, 0, 2008},
        {"29/02/2000", true, true, 0, 2000},
        {"29/02/2008", true, true, 0, 2008},
        {"29/02/1900", true, false, 16, 1900},
        {"29/02/2009", true, false, 16, 2009},
        {"30/02/2008", true, false, 15, 2008},
        {"31/02/2008", true, false, 14, 2008},
        {"31/04/2008", true, false, 14, 2008},
        {"31/07/2008", true, true, 0, 2008},
        {"31/08/2008", true, true, 0, 2008},
        {"00/01/2008", true, false, 10, 2008},
        {"32/01/2008", true, false, 10, 2008},
        {"01/13/2008", true, false, 11, 2008},
        {"01/01/2501", true, false, 12, 2501},
        {"01/01/1499", true, false, 13, 1499},
        {"31-12/2008", false, false, 2, 0},
        {"3112/2008", false, false, 2, 0},
        {"31", false, false, 2, 0},
        {"31/", false, false, 2, 0},
        {"31 12 2008", false, false, 1, 0},
        {"/12/2008", false, false, 1, 0},
        {"31/12/2008x", false, false, 3, 0},
        {"1122008x", false, false, 3, 0},
        {"31/12/20081", false, false, 4, 0},
        {"311220081", false, false, 4, 0},
    };
    for (const Caso& caso : casos) {
        // A new object for each row, so no setting or result carries over from the row before.
        clsValFecha fecha(Ano2008);
        fecha.setStrValor(caso.valor);
        SCOPED_TRACE(caso.valor);
        EXPECT_EQ(fecha.booFmt_Correcto(), caso.formato);
        EXPECT_EQ(fecha.booVal_Correcto(), caso.correcto);
        EXPECT_EQ(fecha.intError(), caso.error);
        EXPECT_EQ(fecha.intAno_con_siglo(), caso.anoConSiglo);
    }
}

TEST(clsValFecha, PartsAndRenderings)
{
    clsValFecha fecha(Ano2008);
    fecha.setStrValor("31/12/2008");
    EXPECT_EQ(fecha.strFecha(), "31122008");
    EXPECT_EQ(fecha.strFechaS(), "31/12/2008");
    EXPECT_EQ(fecha.strFechaS_aaaammdd("-"), "2008-12-31");
    EXPECT_EQ(fecha.strFecha_ddmmaa(), "311208");
    EXPECT_EQ(fecha.intAno(), 2008);
    EXPECT_EQ(fecha.intNum_Digitos_Ano(), 4);
    EXPECT_EQ(fecha.strSeparador(), "/");
    EXPECT_TRUE(fecha.booHay_Separador());

    fecha.setStrValor("01022008");
    EXPECT_FALSE(fecha.booHay_Separador());
    // A value without separators reports "0" here, not an empty text, so callers should ask
    // booHay_Separador first. strFechaS then falls back to "/".
    EXPECT_EQ(fecha.strSeparador(), "0");
    EXPECT_EQ(fecha.strFechaS(), "01/02/2008");

    fecha.setStrValor("1-2-08");
    // Day and month are padded and the year gets its century, but the separator stays the one that
    // was typed.
    EXPECT_EQ(fecha.strFechaS(), "01-02-2008");
    EXPECT_EQ(fecha.intAno(), 8);
    EXPECT_EQ(fecha.strAno(), "08");

    fecha.setStrValor("1.2.8");
    EXPECT_EQ(fecha.strFechaS_ddmmaaaa(), "01.02.2008");
    EXPECT_EQ(fecha.strFechaS_ddmmaa("-"), "01-02-08");
    // A blank or empty argument does not count as a separator: the one from the value, ".", is
    // used instead. The "-" above does replace it.
    EXPECT_EQ(fecha.strFechaS_ddmmaa(" "), "01.02.08");
    EXPECT_EQ(fecha.strFechaS_aammdd(""), "08.02.01");
    EXPECT_EQ(fecha.strFecha_aaaammdd(), "20080201");
    EXPECT_EQ(fecha.strFecha_aammdd(), rt::Variant("080201"));
    // strDia returns the digits as typed, and strDia_dd pads them to two.
    EXPECT_EQ(fecha.strDia(), "1");
    EXPECT_EQ(fecha.strDia_dd(), "01");
    EXPECT_EQ(fecha.strMes_mm(), "02");
    EXPECT_EQ(fecha.intNum_Digitos_Dia(), 1);
    EXPECT_EQ(fecha.strAno_aa(), "08");
    EXPECT_EQ(fecha.strAno_aaaa(), "2008");
}

TEST(clsValFecha, WrongFormatAndEmptyValueReadEmpty)
{
    clsValFecha fecha(Ano2008);
    fecha.setStrValor("31/12/2008x");
    // After a format error the parts read 0 or empty, while strValor still returns the text as it
    // was set.
    EXPECT_EQ(fecha.intDia(), 0);
    EXPECT_EQ(fecha.strFecha(), "");
    EXPECT_EQ(fecha.strFechaS_ddmmaaaa("-"), "");
    EXPECT_TRUE(fecha.strFecha_aammdd().isEmpty());
    EXPECT_EQ(fecha.strValor(), "31/12/2008x");

    fecha.setStrValor("");
    EXPECT_FALSE(fecha.booFmt_Correcto());
    // An empty value is not correct, yet it is no error either; intError alone cannot tell it from
    // a good date.
    EXPECT_EQ(fecha.intError(), 0);
    EXPECT_TRUE(fecha.strFecha_aammdd().isEmpty());
    EXPECT_EQ(fecha.strValor(), "");
}

TEST(clsValFecha, YearMonthDayOrder)
{
    clsValFecha fecha(Ano2008);
    fecha.setFormato(tipffaaaammdd);
    for (const char* valor : {"2008/12/31", "20081231"}) {
        fecha.setStrValor(valor);
        EXPECT_TRUE(fecha.booVal_Correcto()) << valor;
        EXPECT_EQ(fecha.strFecha(), "20081231");
        EXPECT_EQ(fecha.strFechaS(), "2008/12/31");
    }
    fecha.setStrValor("08/12/31");
    // The rule for short years also holds in this order: 08 is not above the 08 of 2008, so the
    // year is 2008.
    EXPECT_TRUE(fecha.booVal_Correcto());
    EXPECT_EQ(fecha.intAno_con_siglo(), 2008);
}

TEST(clsValFecha, ChangedSettingsAnalyseTheValueAgain)
{
    clsValFecha fecha(Ano2008);
    fecha.setStrValor("31/12/2008");
    ASSERT_TRUE(fecha.booVal_Correcto());
    // The stored text is analysed again with the year first. Read that way, "31/12/2008" has
    // digits left over after a two-digit day, which gives error 4.
    fecha.setFormato(tipffaaaammdd);
    EXPECT_EQ(fecha.intError(), 4);
    EXPECT_FALSE(fecha.booFmt_Correcto());

    // A number outside the enumeration is stored as it is, but no value has a correct format under
    // it, and intError stays 0.
    fecha.setFormato(static_cast<tipFormatoFecha>(7));
    EXPECT_EQ(fecha.Formato(), 7);
    EXPECT_FALSE(fecha.booFmt_Correcto());
    EXPECT_EQ(fecha.intError(), 0);
    EXPECT_EQ(fecha.strFecha(), "");

    clsValFecha blancos(Ano2008);
    blancos.setStrValor("31 12 2008");
    EXPECT_EQ(blancos.intError(), 1);
    // An empty list means that any separator is accepted, even a blank, which the default list
    // refuses with error 1.
    blancos.setStrSeparadores_Validos("");
    EXPECT_TRUE(blancos.booVal_Correcto());
    EXPECT_EQ(blancos.strSeparador(), " ");
}

TEST(clsValFecha, YearBoundsStayWithinTheirRangeAndOrder)
{
    clsValFecha fecha(Ano2008);
    // The bounds cannot leave the range from 1500 to 2500, whatever is passed.
    fecha.setIntAno_Mayor_Valido(3000);
    fecha.setIntAno_Menor_Valido(1400);
    EXPECT_EQ(fecha.intAno_Mayor_Valido(), 2500);
    EXPECT_EQ(fecha.intAno_Menor_Valido(), 1500);
    fecha.setStrValor("01/01/1899");
    EXPECT_TRUE(fecha.booVal_Correcto());
    // Raising the lower bound judges the stored date again, so 1899 turns from correct into error
    // 13.
    fecha.setIntAno_Menor_Valido(1900);
    EXPECT_EQ(fecha.intError(), 13);
    // An upper bound below the lower one is ignored. So is a lower bound equal to the upper one,
    // as the last lines show: the lower must stay strictly smaller.
    fecha.setIntAno_Mayor_Valido(1800);
    EXPECT_EQ(fecha.intAno_Mayor_Valido(), 2500);
    fecha.setIntAno_Menor_Valido(2500);
    EXPECT_EQ(fecha.intAno_Menor_Valido(), 1900);
}

TEST(clsValFecha, TheClockDecidesTheCenturyOfTwoDigitYears)
{
    // A short year not above the last two digits of the given year takes its century, otherwise
    // the one before. 15 is within 20 and gives 2015; 21 is within 99 and gives 1921.
    clsValFecha en2020(2020);
    en2020.setStrValor("1/1/15");
    EXPECT_EQ(en2020.intAno_con_siglo(), 2015);
    clsValFecha en1999(1999);
    en1999.setStrValor("1/1/21");
    EXPECT_EQ(en1999.intAno_con_siglo(), 1921);
}

TEST(clsValFecha, AnUnreadableSeparatorArgumentShowsTheBoxAndSetsError100)
{
    rt::ScopedMsgBoxRecorder cajas;
    clsValFecha fecha(Ano2008);
    fecha.setStrValor("31/12/2008");
    // A null cannot be turned into text, which raises error 94. The method catches it, shows it in
    // a box titled with its own name, returns an empty text and sets error 100, so nothing is
    // thrown to the caller.
    EXPECT_EQ(fecha.strFechaS_ddmmaa(rt::Variant(rt::Null)), "");
    EXPECT_EQ(fecha.intError(), 100);
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, "Get_strFechaS_ddmmaa");
    EXPECT_TRUE(cajas->calls()[0].prompt.startsWith("[94]:"));
}

}  // namespace
