/*
 * Checks the conversions between text, amounts and dates against literal input and result pairs.
 * The tests share no data. The amount tests record message boxes instead of showing them, so that
 * a silent conversion can be told from one that reports a problem. The date tests go from
 * splitting a text into numbers, through checking it against the calendar, to rearranging its
 * characters.
 */
#include "FuncConversionYColeccionesObjetos.h"

#include "rtConvert.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>
#include <limits>

using namespace FuncConversionYColecciones;

TEST(ConversionesObjetos, AmountsFromTheirDatabaseText)
{
    // With several points the last one marks the decimals, and a letter is skipped, so "1e3" reads
    // as 13. Halves round away from zero: at two decimals 12.345 gives 12,35 and -0.125 gives
    // -0,13.
    const std::pair<QString, QString> casos[] = {
        {"1234.5", "1234,5"}, {"1.234.5", "1234,5"}, {"1234,5", "1234,5"}, {"12.345", "12,35"},
        {"-7", "-7"},         {"", "0"},             {"   ", "0"},        {" -0.125 ", "-0,13"},
        {"1e3", "13"},        {"12.34567", "12,35"},
    };
    rt::ScopedMsgBoxRecorder cajas;
    for (const auto& [texto, valor] : casos)
        EXPECT_EQ(curCurrencyBAS_MEM(texto, 2), rt::CCur(valor)) << texto.toStdString();
    EXPECT_EQ(curCurrencyBAS_MEM("-7.6", 0), rt::CCur(QString("-8")));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST(ConversionesObjetos, AmountBeyondTheRangeShowsTheLibraryBox)
{
    rt::ScopedMsgBoxRecorder cajas;
    rt::setApplicationTitle("Orvanda");
    // The whole part is beyond what a Currency can hold (about 922 billion thousands), so it is
    // lost and only the fraction ,5 comes back.
    EXPECT_EQ(curCurrencyBAS_MEM("9999999999999999.5", 2), rt::CCur(QString("0,5")));
    // The title is application-wide, so it is put back for the tests that follow.
    rt::setApplicationTitle({});
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, "Importe demasiado grande");
    EXPECT_EQ(cajas->calls()[0].title, "Orvanda");
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
}

TEST(ConversionesObjetos, DescomponerFecha)
{
    struct Caso {
        QString texto;
        int dia, mes, anio;
    };
    // Years up to 50 fall in 20xx and 51 to 99 in 19xx; a missing year gives 2000. Text without
    // separators is split only at six or eight digits, so the seven of "0102200" all go to the
    // day. Separators after the second are dropped: "3-4" becomes 34, then 2034.
    const Caso casos[] = {
        {"1/2/8", 1, 2, 2008},     {"010208", 1, 2, 2008},     {"01022008", 1, 2, 2008},
        {"31.12.99", 31, 12, 1999}, {"5-6", 5, 6, 2000},        {"ab", 0, 0, 2000},
        {"1-2-3-4", 1, 2, 2034},    {"d1-m2-a51", 1, 2, 1951}, {"01-02-0100", 1, 2, 100},
        {"1/2/50", 1, 2, 2050},     {"1/2/51", 1, 2, 1951},
        {"1/2/99999999999", 1, 2, std::numeric_limits<int>::max()},
        {"", 0, 0, 2000},           {"0102200", 102200, 0, 2000},
    };
    for (const auto& caso : casos) {
        // Starting from -1 shows that all three outputs are written, even for an empty text.
        int dia = -1, mes = -1, anio = -1;
        DescomponerFecha(caso.texto, dia, mes, anio);
        EXPECT_EQ(dia, caso.dia) << caso.texto.toStdString();
        EXPECT_EQ(mes, caso.mes) << caso.texto.toStdString();
        EXPECT_EQ(anio, caso.anio) << caso.texto.toStdString();
    }
}

TEST(ConversionesObjetos, NormalisedDatesAreCalendarDatesInMemoryForm)
{
    const std::pair<QString, QString> casos[] = {
        {"1/2/8", "01-02-2008"},     {"010208", "01-02-2008"},      {"01022008", "01-02-2008"},
        {"31.12.99", "31-12-1999"},  {"5-6", "05-06-2000"},         {"32-01-2008", ""},
        {"15-13-2008", ""},          {"ab", ""},                    {"", ""},
        {"  29/02/2008 ", "29-02-2008"}, {"29-02-2007", ""},        {"31-02-2008", ""},
        {"31-04-2008", ""},          {"1-1-10000", ""},             {"1-1-0100", "01-01-0100"},
        {"0-1-2008", ""},            {"1/1/99999999999", ""},       {"31-12-9999", "31-12-9999"},
    };
    for (const auto& [texto, fecha] : casos)
        EXPECT_EQ(strNormalizarFecha(texto), fecha) << texto.toStdString();
}

TEST(ConversionesObjetos, StrFormatearFecha)
{
    EXPECT_EQ(strFormatearFecha("01/02/2008"), "01-02-2008");
    EXPECT_EQ(strFormatearFecha("1-2-2008"), "01-02-2008");
    EXPECT_EQ(strFormatearFecha("30/02/2008"), "");
    EXPECT_EQ(strFormatearFecha("fecha"), "");
    EXPECT_EQ(strFormatearFecha(""), "");
}

TEST(ConversionesObjetos, StrFechaAAAAMMDDAndStrQuitarPuntoDecimal)
{
    // Characters move by position and need not be digits. The trimmed text must have eight of
    // them, so a date with separators gives an empty text.
    EXPECT_EQ(strFechaAAAAMMDD("31122008"), "20081231");
    EXPECT_EQ(strFechaAAAAMMDD(" 31122008 "), "20081231");
    EXPECT_EQ(strFechaAAAAMMDD("ab12cdef"), "cdef12ab");
    EXPECT_EQ(strFechaAAAAMMDD("31-12-2008"), "");
    EXPECT_EQ(strFechaAAAAMMDD(""), "");
    EXPECT_EQ(strQuitarPuntoDecimal("1234.50"), "123450");
    EXPECT_EQ(strQuitarPuntoDecimal("-0.50"), "-050");
    // Only the first point is removed; a text with no point gives an empty result.
    EXPECT_EQ(strQuitarPuntoDecimal("1.234.5"), "1234.5");
    EXPECT_EQ(strQuitarPuntoDecimal("1234"), "");
}
