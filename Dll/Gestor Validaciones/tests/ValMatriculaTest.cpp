/*
 * Checks clsValMatricula, which splits a number plate into prefix, digits and suffix and then
 * looks for a known plate type. Setting the value or the accepted separators runs the analysis,
 * and the getters read its result. Format and validity are separate answers, and intError speaks
 * for the format alone: a well-formed plate of no known type is incorrect with error 0.
 */
#include "clsValMatricula.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the value, the two verdicts, the error, the code of the plate type, the
// province and the plate written with separators.
struct Caso {
    const char* valor;
    bool formato;
    bool correcto;
    int error;
    const char* codigo;
    const char* provincia;
    const char* conSeparadores;
};

TEST(clsValMatricula, AnalysisTable)
{
    // A province of one letter needs a blank after it: "M 1234AB" is correct, "M-1234-AB" is only
    // well formed. An unknown province such as XX keeps the type code but is incorrect. The second
    // separator must equal the first, so "MA-1234/AB" fails. Lower case letters are refused, not
    // converted.
    const Caso casos[] = {
        {"1234KLM", true, true, 0, "2N", "", "1234-KLM"},
        {"E1234KLM", true, true, 0, "2E", "", "E-1234-KLM"},
        {"R1234KLM", true, true, 0, "2R", "", "R-1234-KLM"},
        {"C1234KLM", true, true, 0, "2C", "", "C-1234-KLM"},
        {"MA1234KLM", true, false, 0, "", "", "MA-1234-KLM"},
        {"MA-1234-AB", true, true, 0, "11", "MA", "MA-1234-AB"},
        {"M 1234AB", true, true, 0, "11", "M", "M -1234-AB"},
        {"M-1234-AB", true, false, 0, "", "", "M-1234-AB"},
        {"XX1234AB", true, false, 0, "11", "", "XX-1234-AB"},
        {"MA12345VE", true, true, 0, "14", "MA", "MA-12345-VE"},
        {"MA12345R", true, true, 0, "15", "MA", "MA-12345-R"},
        {"MA12345A", true, true, 0, "12", "MA", "MA-12345-A"},
        {"MA123456", true, true, 0, "13", "MA", "MA-123456"},
        {"C 123456", true, true, 0, "13", "C", "C -123456"},
        {"M 1234 AB", true, false, 0, "", "", "M -1234- AB"},
        {"MA1234567", false, false, 3, "", "", ""},
        {"1234-KLM", false, false, 3, "", "", ""},
        {"1234KLMN", false, false, 4, "", "", ""},
        {"MAB1234", false, false, 2, "", "", ""},
        {"MA/1234/AB", false, false, 1, "", "", ""},
        {"MA-1234/AB", false, false, 3, "", "", ""},
        {"ma1234ab", false, false, 1, "", "", ""},
        {"-1234KLM", false, false, 1, "", "", ""},
        {"  -1234", false, false, 1, "", "", ""},
    };
    for (const Caso& caso : casos) {
        clsValMatricula matricula;
        matricula.setStrValor(caso.valor);
        SCOPED_TRACE(caso.valor);
        EXPECT_EQ(matricula.booFmt_Correcto(), caso.formato);
        EXPECT_EQ(matricula.booVal_Correcto(), caso.correcto);
        EXPECT_EQ(matricula.intError(), caso.error);
        EXPECT_EQ(matricula.strFormato(), caso.codigo);
        EXPECT_EQ(matricula.strProvincia(), caso.provincia);
        EXPECT_EQ(matricula.strMatriculaS(), caso.conSeparadores);
    }
}

TEST(clsValMatricula, PartsOfAWellFormedPlate)
{
    clsValMatricula matricula;
    matricula.setStrValor("1234KLM");
    EXPECT_EQ(matricula.strMatricula(), "1234KLM");
    // "0" stands for a plate without separators; a plate with a wrong format returns an empty text
    // instead, as the end of this test shows.
    EXPECT_EQ(matricula.strSeparador(), "0");
    EXPECT_FALSE(matricula.booHay_Separador());
    EXPECT_EQ(matricula.intNum_Car_Prefijo(), 0);
    EXPECT_EQ(matricula.intNum_Digitos(), 4);
    EXPECT_EQ(matricula.intNum_Car_Sufijo(), 3);

    matricula.setStrValor("M 1234AB");
    // The prefix keeps its blank, whereas strProvincia in the table above gives "M" without it.
    EXPECT_EQ(matricula.strPrefijo(), "M ");
    EXPECT_TRUE(matricula.booHay_Espacio_Prefijo());
    EXPECT_EQ(matricula.strDigitos(), "1234");
    EXPECT_EQ(matricula.strSufijo(), "AB");

    // The same object held a good plate before, so this also shows that a failed analysis leaves
    // no old parts behind.
    matricula.setStrValor("MA1234567");
    EXPECT_EQ(matricula.strMatricula(), "");
    EXPECT_EQ(matricula.strPrefijo(), "");
    EXPECT_EQ(matricula.intNum_Digitos(), 0);
    EXPECT_EQ(matricula.strSeparador(), "");
}

TEST(clsValMatricula, AnySeparatorOnceTheSettingIsEmpty)
{
    clsValMatricula matricula;
    EXPECT_EQ(matricula.strSeparadores_Validos(), "-");
    matricula.setStrValor("MA/1234/AB");
    // Makes sure the default setting refuses "/", since otherwise the success below would prove
    // nothing about the change.
    ASSERT_EQ(matricula.intError(), 1);
    // Analyses the stored plate again, now with any separator allowed. The separator found is used
    // again by strMatriculaS and left out by strMatricula.
    matricula.setStrSeparadores_Validos("");
    EXPECT_TRUE(matricula.booVal_Correcto());
    EXPECT_EQ(matricula.strSeparador(), "/");
    EXPECT_TRUE(matricula.booHay_Separador());
    EXPECT_EQ(matricula.strMatriculaS(), "MA/1234/AB");
    EXPECT_EQ(matricula.strMatricula(), "MA1234AB");
}

TEST(clsValMatricula, EmptyValueReadsEmpty)
{
    clsValMatricula matricula;
    EXPECT_EQ(matricula.strValor(), "");
    EXPECT_FALSE(matricula.booFmt_Correcto());
    matricula.setStrValor("MA-1234-AB");
    // Set after a correct plate, so that the empty value must wipe the earlier result and not just
    // leave a new object untouched.
    matricula.setStrValor("");
    EXPECT_EQ(matricula.strValor(), "");
    EXPECT_FALSE(matricula.booVal_Correcto());
    EXPECT_EQ(matricula.strMatriculaS(), "");
    EXPECT_EQ(matricula.intError(), 0);
}

}  // namespace
