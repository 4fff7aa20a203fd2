/*
 * Checks clsValNumFijo, which takes a number of seven digits and a control letter, optionally
 * preceded by a type letter, and works out the letter it should have. Assigning the value runs the
 * analysis, and the getters then read its outcome. A wrong control letter is not a format error:
 * the format stays correct, the error stays 0 and the expected letter can be read.
 */
#include "clsValNumFijo.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* valor;
    bool autoFormato;
    const char* normalizado;
    bool formato;
    bool correcto;
    int error;
    const char* letra;
    const char* tipo;
};

TEST(clsValNumFijo, AnalysisTable)
{
    // The expected control letters belong to this province code, so the test stops here when it
    // differs.
    ASSERT_EQ(clsValNumFijo::strCodProvincia(), "01");
    // The rows fit one calculation: 1713 divided by 23 leaves 11 and 201 leaves 17, which are L
    // and R when A counts as 0. For 0001234 the letter P is 15, the remainder of 705. Error 1
    // marks too many digits, 2 a value that is too short and 5 a character that is not a digit.
    const Caso casos[] = {
        // Sums 17 and 13: n = 1713, remainder 11.
        {"1234567L", false, "1234567L", true, true, 0, "L", ""},
        {" 1234567l ", false, "1234567L", true, true, 0, "L", ""},
        {"1234567Z", false, "1234567Z", true, false, 0, "L", ""},
        {"U1234567L", false, "U1234567L", true, true, 0, "L", "U"},
        // Sums 2 and 1: n = 201.
        {"1000000R", false, "1000000R", true, true, 0, "R", ""},
        {"12345678L", false, "12345678L", false, false, 1, "", ""},
        {"123456L", false, "123456L", false, false, 2, "", ""},
        {"U12345678L", false, "U12345678L", false, false, 1, "", ""},
        {"12A4567L", false, "12A4567L", false, false, 5, "", ""},
        {"UA234567L", false, "UA234567L", false, false, 5, "", ""},
        // Padding only: 0001234 calls for the letter P.
        {"1234l", true, "0001234L", true, false, 0, "P", ""},
        {"1234p", true, "0001234P", true, true, 0, "P", ""},
        {"1234", true, "0001234", false, false, 2, "", ""},
        {"U1234L", true, "U0001234L", true, false, 0, "P", "U"},
        {"1234l", false, "1234L", false, false, 2, "", ""},
    };
    for (const Caso& caso : casos) {
        clsValNumFijo numero;
        // Set before the value, because setStrValor pads and analyses with the flag as it stands
        // at that moment.
        numero.setBooAutoFormato(caso.autoFormato);
        numero.setStrValor(caso.valor);
        SCOPED_TRACE(caso.valor);
        EXPECT_EQ(numero.strValor(), caso.normalizado);
        EXPECT_EQ(numero.booFmtCorrecto(), caso.formato);
        EXPECT_EQ(numero.booValCorrecto(), caso.correcto);
        EXPECT_EQ(numero.intError(), caso.error);
        EXPECT_EQ(numero.strLetraControl(), caso.letra);
        EXPECT_EQ(numero.strTipo(), caso.tipo);
    }
}

TEST(clsValNumFijo, EmptyValueClearsTheResultsAndAutoFormatAnalysesNothing)
{
    clsValNumFijo numero;
    EXPECT_FALSE(numero.booAutoFormato());
    numero.setStrValor("U1234567L");
    ASSERT_TRUE(numero.booValCorrecto());
    numero.setBooAutoFormato(true);
    // Turning the flag on leaves the stored value as it was.
    EXPECT_EQ(numero.strValor(), "U1234567L");
    // The previous value was correct, so leftovers of its letter U, its control letter or its
    // flags would show here.
    numero.setStrValor("");
    EXPECT_EQ(numero.strValor(), "");
    EXPECT_FALSE(numero.booFmtCorrecto());
    EXPECT_FALSE(numero.booValCorrecto());
    EXPECT_EQ(numero.strLetraControl(), "");
    EXPECT_EQ(numero.strTipo(), "");
    EXPECT_EQ(numero.intError(), 0);
}

}  // namespace
