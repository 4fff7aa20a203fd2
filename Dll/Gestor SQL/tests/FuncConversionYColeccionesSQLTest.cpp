/*
 * Checks the conversions of values between database texts, memory and screen texts, along with the
 * date, time and digit helpers they need. Most tests run a table of inputs and expected results
 * through one function, so a new case is usually a new row. Bad input gives an empty or zero
 * result instead of an exception, and some functions also show a message box. For that reason the
 * fixture records the boxes, and several tests check that there were none or compare the exact
 * text.
 */
#include "FuncConversionYColeccionesSQL.h"

#include "rtConvert.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>
#include <limits>

using namespace FuncConversionYColecciones;

namespace {

// Each test starts with an empty recorder. The title set here is the one expected for boxes that
// bring no title of their own.
class ConversionesSQL : public ::testing::Test {
protected:
    void SetUp() override { rt::setApplicationTitle("Orvanda"); }
    rt::ScopedMsgBoxRecorder cajas;
};

}  // namespace

TEST_F(ConversionesSQL, DatabaseTextsIntoMemoryTexts)
{
    struct Caso {
        QString texto;
        int longitud;
        QString tipo, resultado;
    };
    // The text is trimmed, cut and trimmed again: "ab cdef" cut to 3 is "ab " and ends as "ab". A
    // length of 0 or less does not cut. Dates ignore the length, the type name may have blanks and
    // any case, and a type other than FEC is treated as plain text.
    const Caso casos[] = {
        {"  abcdef  ", 3, "TXT", "abc"},   {"  abcdef  ", 0, "TXT", "abcdef"},  {"ab cdef", 3, "TXT", "ab"},
        {" 2008-12-31 ", 0, "fec", "31-12-2008"}, {"2008-12-31", 3, " FEC ", "31-12-2008"},
        {"2008-02-30", 0, "FEC", ""},       {"abc", -1, "NUM", "abc"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(strStringBAS_MEM(caso.texto, caso.longitud, caso.tipo), caso.resultado) << caso.texto.toStdString();
}

TEST_F(ConversionesSQL, DatabaseTextsIntoWholeNumbersAndBooleans)
{
    // Halves go to the even number, so 12.5 gives 12 and 13.5 gives 14. Only the leading number of
    // a text is read: "12abc" is 12 and "abc" is 0, without a box. The last value is the largest
    // that fits.
    const std::pair<QString, std::int32_t> numeros[] = {
        {"12.5", 12}, {"13.5", 14}, {"", 0}, {"12abc", 12}, {" -7.51 ", -8}, {"abc", 0}, {"2147483647", 2147483647},
    };
    for (const auto& [texto, valor] : numeros)
        EXPECT_EQ(lngLongBAS_MEM(texto, 0), valor) << texto.toStdString();
    // The text is cut to 3 characters before it is converted, so digits are lost and the value is
    // not rounded.
    EXPECT_EQ(lngLongBAS_MEM("12345", 3), 123);
    // Only a single S, after trimming and in either case, is true; "SI" is false.
    const std::pair<QString, bool> logicos[] = {{" s ", true}, {"S", true}, {"SI", false}, {"N", false}, {"", false}};
    for (const auto& [texto, valor] : logicos)
        EXPECT_EQ(booBooleanBAS_MEM(texto), valor) << texto.toStdString();
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ConversionesSQL, WholeNumberBeyondTheRangeIsReportedAndGivesZero)
{
    // One more than the largest 32-bit value. The 0 returned looks like that of an empty text, so
    // only the box tells them apart, and its title is not the application's.
    EXPECT_EQ(lngLongBAS_MEM("2147483648", 0), 0);
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, "Desbordamiento");
    EXPECT_EQ(cajas->calls()[0].title, "(long) BAS -> MEM");
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
}

TEST_F(ConversionesSQL, MemoryValuesIntoFieldTexts)
{
    struct Caso {
        rt::Variant valor;
        int numero;
        QString texto;
    };
    // The number means something different for each type. Whole numbers ignore it, so 12345 with 3
    // stays complete. For currency it is the decimals, limited to the four that the type holds,
    // with a point as separator. For texts it is the length, and 0 means no cut. Zeros become
    // empty texts, and the apostrophe is not doubled here.
    const Caso casos[] = {
        {std::int32_t(0), 5, ""},
        {std::int32_t(-12), 0, "-12"},
        {std::int32_t(12345), 3, "12345"},
        {rt::CCur(QString("1234,5")), 2, "1234.50"},
        {rt::CCur(QString("1234,5")), 9, "1234.5000"},
        {rt::CCur(QString("0")), 2, ""},
        {QString("  ABCDE  "), 3, "ABC"},
        {QString("  ABCDE  "), 0, "ABCDE"},
        {QString("O'Neill"), 0, "O'Neill"},
        {true, 0, "S"},
        {false, 0, "N"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(strValorMEM_BAS(caso.valor, caso.numero), caso.texto) << caso.texto.toStdString();
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ConversionesSQL, OtherValueTypesAreRefusedWithTheirTypeNumber)
{
    // The number in the message is the Visual Basic VarType: 0 Empty, 1 Null, 2 Integer, 5 Double
    // and 7 Date. A 16-bit integer is refused even though a 32-bit one is accepted, so callers
    // must pass std::int32_t.
    const std::pair<rt::Variant, QString> casos[] = {
        {rt::Variant(1.5), "Variable de tipo no tratable '5'"},
        {rt::Variant(), "Variable de tipo no tratable '0'"},
        {rt::Variant(rt::Null), "Variable de tipo no tratable '1'"},
        {rt::Variant(std::int16_t(3)), "Variable de tipo no tratable '2'"},
        {rt::Variant(rt::Date::fromParts(2008, 1, 1)), "Variable de tipo no tratable '7'"},
    };
    for (const auto& [valor, texto] : casos) {
        // The count of exactly one box below holds for each case only if the earlier ones are
        // cleared.
        cajas->clear();
        EXPECT_EQ(strValorMEM_BAS(valor, 2), "");
        ASSERT_EQ(cajas->calls().size(), 1u);
        EXPECT_EQ(cajas->calls()[0].prompt, texto);
        EXPECT_EQ(cajas->calls()[0].title, "Orvanda");
        EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
    }
}

TEST_F(ConversionesSQL, MemoryTextsIntoScreenTexts)
{
    struct Caso {
        QString texto;
        int longitud;
        QString formato;
        bool relleno, derecha, izquierda;
        QString resultado;
    };
    // The three flags are relleno, derecha and izquierda. With both sides on, each side gets the
    // full two zeros, so "123" with length 5 becomes the seven characters "0012300". Only
    // non-empty texts made of digits are padded. A date with length 0 is returned unformatted,
    // while an impossible date gives an empty text.
    const Caso casos[] = {
        {"123", 5, "", true, false, true, "00123"},
        {"123", 5, "", true, true, false, "12300"},
        {"123", 5, "", true, true, true, "0012300"},
        {"123", 5, "", false, false, true, "123"},
        {"12A", 5, "", true, false, true, "12A"},
        {"123456", 4, "", false, false, false, "1234"},
        {" 12 ", 4, "", true, false, true, "0012"},
        {"", 3, "", true, false, true, ""},
        {"1/2/08", 10, "fecha", false, false, false, "01-02-2008"},
        {"1/2/08", 0, "fecha", false, false, false, "1/2/08"},
        {"30/2/08", 10, "FECHA", false, false, false, ""},
        {"9:5", 8, " hora ", false, false, false, "09:05:00"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(strStringMEM_PAN(caso.texto, caso.longitud, caso.formato, caso.relleno, caso.derecha,
                                   caso.izquierda),
                  caso.resultado)
            << caso.texto.toStdString() << " " << caso.longitud;
    EXPECT_EQ(strBooleanMEM_PAN(true), "S");
    EXPECT_EQ(strBooleanMEM_PAN(false), "N");
}

TEST_F(ConversionesSQL, BooSoloDigitos)
{
    EXPECT_TRUE(booSoloDigitos("0123456789"));
    // An empty text passes, so callers that need at least one digit must check for that
    // themselves.
    EXPECT_TRUE(booSoloDigitos(""));
    EXPECT_FALSE(booSoloDigitos("12 3"));
    EXPECT_FALSE(booSoloDigitos("-1"));
    // These are Arabic-Indic digits, which QChar::isDigit would accept; only 0 to 9 may pass.
    EXPECT_FALSE(booSoloDigitos("١٢"));
}

TEST_F(ConversionesSQL, WholeNumbersIntoScreenTexts)
{
    struct Caso {
        std::int32_t valor;
        int longitud;
        bool ceroTexto, miles, relleno;
        QString texto;
    };
    // Zero is empty unless ceroTexto is set. Padding drops the sign, so -45 becomes "0045", and a
    // number that is too long loses its last digits. With thousands the minus goes to the end, and
    // zeros are added before the grouping: 1234 to six digits is 001234, then "001.234". The
    // smallest value has no positive counterpart in 32 bits, so its absolute value needs a wider
    // type.
    const Caso casos[] = {
        {0, 3, false, false, true, ""},
        {0, 3, true, false, true, "000"},
        {0, 3, true, false, false, "0"},
        {-45, 4, false, false, true, "0045"},
        {-45, 4, false, false, false, "-45"},
        {12345, 3, false, false, true, "123"},
        {1234567, 0, false, true, false, "1.234.567"},
        {-1234, 0, false, true, false, "1.234-"},
        {1234, 6, false, true, true, "001.234"},
        {7, -2, false, false, true, "7"},
        {std::numeric_limits<std::int32_t>::min(), 12, false, false, true, "002147483648"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(strLongLNG_PAN(caso.valor, caso.longitud, caso.ceroTexto, caso.miles, caso.relleno), caso.texto)
            << caso.valor << " " << caso.longitud;
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ConversionesSQL, DatesBetweenMemoryAndDatabaseForms)
{
    // Memory dates may come with dashes, with slashes or as six bare digits; an impossible day
    // gives an empty text.
    const std::pair<QString, QString> haciaBase[] = {
        {"31-12-2008", "2008-12-31"}, {"311208", "2008-12-31"}, {"32-12-2008", ""},
        {"", ""},                     {"29/2/2008", "2008-02-29"},
    };
    for (const auto& [memoria, base] : haciaBase)
        EXPECT_EQ(strFechaMEM_BAS(memoria), base) << memoria.toStdString();
    // The parts are read at fixed positions, so the separators can be any character, but a
    // one-digit day or a date that starts with the day gives an empty text.
    const std::pair<QString, QString> desdeBase[] = {
        {"2008-12-31", "31-12-2008"}, {" 2008/12/31 ", "31-12-2008"}, {"2008x12y31", "31-12-2008"},
        {"2008-12-3", ""},            {"2008-02-30", ""},             {"31-12-2008", ""},
    };
    for (const auto& [base, memoria] : desdeBase)
        EXPECT_EQ(strFechaBAS_MEM(base), memoria) << base.toStdString();
}

TEST_F(ConversionesSQL, TimesNormalised)
{
    // Missing parts count as 0, but an empty text stays empty, while "a" becomes midnight.
    // Whatever follows the second colon is joined into the seconds, so "1:2:3:4" ends in 34. An
    // hour too large for an int gives an empty text instead of wrapping.
    const std::pair<QString, QString> casos[] = {
        {"9:5:7", "09:05:07"}, {"23:59:59", "23:59:59"}, {"24:00:00", ""}, {"12:60:00", ""},
        {"12:00:60", ""},      {"", ""},                 {" 7 ", "07:00:00"}, {"1:2:3:4", "01:02:34"},
        {"a", "00:00:00"},     {"99999999999:00:00", ""},
    };
    for (const auto& [texto, hora] : casos)
        EXPECT_EQ(strNormalizarHora(texto), hora) << texto.toStdString();
    // Starting from -1 proves that all three are written, even the seconds that the text does not
    // have. The letters after the numbers are ignored.
    int horas = -1, minutos = -1, segundos = -1;
    DescomponerHora("10h:5m", horas, minutos, segundos);
    EXPECT_EQ(horas, 10);
    EXPECT_EQ(minutos, 5);
    EXPECT_EQ(segundos, 0);
}
