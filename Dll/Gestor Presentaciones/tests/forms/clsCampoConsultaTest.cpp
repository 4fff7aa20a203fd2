/*
 * Checks how a query column is loaded from a configuration row and then gives a table field,
 * padded display text and an SQL literal. Rows come from filaCampo, which takes the fields that
 * differ from its default row; booCargar reads them, and the later calls work on the loaded
 * members. The language comes from the owning manager in the normal form and from the column
 * itself in the CopiaSeguridad form, so it has to be set before the load. Message boxes are
 * recorded, so a test can tell a silent load from one that reported something.
 */
#include "PruebasPresentacion.h"
#include "TestApplication.h"
#include "clsCampoConsulta.h"
#include "clsGesPresentacion.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

using PruebasPresentacion::filaCampo;

namespace {

struct Caso {
    const char* nombre;
    QMap<QString, QString> fila;
    QString idioma;
    // expected
    QString campoTabla;
    QString alineacion;
    bool visible;
    int colAlignment;
    QString titulo;
    QString descripcion;
    QString formateadoAB;  // strValorFormateado("AB")
};

// Found by gtest through argument-dependent lookup, so a failing case shows its name and not a
// dump of the struct's bytes.
void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nombre; }

class ColumnLoad : public ::testing::TestWithParam<Caso> {
protected:
    rt::ScopedMsgBoxRecorder boxes;
    std::shared_ptr<clsGesPresentacion> propietario = std::make_shared<clsGesPresentacion>();
};

TEST_P(ColumnLoad, FillsTheMembersFromTheRow)
{
    const Caso& caso = GetParam();
    // Owner and language are in place before booCargar, which picks title and description by them.
    propietario->strIdioma = caso.idioma;
    clsCampoConsulta campo;
    campo.objGesPresentacion = propietario;
    ASSERT_TRUE(campo.booCargar(filaCampo(caso.fila)));
    EXPECT_TRUE(boxes->calls().empty());
    EXPECT_EQ(campo.strCampoTabla(), caso.campoTabla);
    EXPECT_EQ(campo.strAlinecion, caso.alineacion);
    EXPECT_EQ(campo.booVisible, caso.visible);
    EXPECT_EQ(campo.lngColAlignment(), caso.colAlignment);
    EXPECT_EQ(campo.strTitulo, caso.titulo);
    EXPECT_EQ(campo.strDescripcion, caso.descripcion);
    EXPECT_EQ(campo.strValorFormateado("AB"), caso.formateadoAB);
    // A load leaves the column without a filter.
    EXPECT_EQ(campo.strValorSeleccion, "");
}

const QString Es = "NIF del declarante";
const QString Eu = "Aitortzailearen IFZ";

// Without overrides the row gives NIF, alignment "I" and a width of nine. Flags are trimmed and
// upper-cased, and just "S" is yes, so "SI" hides the column. A hidden column falls back to "I",
// hence "AB   " in spite of ALINEACION "D". Centring AB in five leaves three blanks, one before
// and two after. The width takes the leading number and rounds it, so " 4.6xyz" is 5; empty or
// "abc" is 0 and gives empty text without a box.
INSTANTIATE_TEST_SUITE_P(
    Table, ColumnLoad,
    ::testing::Values(
        Caso{"no query fields: the name", {{"CAMPO", " nif "}}, "C", "NIF", "I", true, 0, "NIF", Es, "AB       "},
        Caso{"Spanish field only, Basque", {{"CAMPO_TABLA_CAS", " per_des "}}, "E", "PER_DES", "I", true, 0, "IFZ", Eu,
             "AB       "},
        Caso{"both fields, Basque", {{"CAMPO_TABLA_CAS", "A"}, {"CAMPO_TABLA_EUS", "b"}}, "E", "B", "I", true, 0,
             "IFZ", Eu, "AB       "},
        Caso{"both fields, Spanish", {{"CAMPO_TABLA_CAS", "A"}, {"CAMPO_TABLA_EUS", "b"}}, "C", "A", "I", true, 0,
             "NIF", Es, "AB       "},
        Caso{"lower-case c is Basque", {{"CAMPO_TABLA_EUS", "B"}}, "c", "B", "I", true, 0, "IFZ", Eu, "AB       "},
        Caso{"flag blank and small s", {{"VISIBLE", " s"}}, "C", "NIF", "I", true, 0, "NIF", Es, "AB       "},
        Caso{"flag SI is no", {{"VISIBLE", "SI"}, {"ALINEACION", "C"}}, "C", "NIF", "I", false, 0, "NIF", Es,
             "AB       "},
        Caso{"hidden right-aligned", {{"VISIBLE", "N"}, {"ALINEACION", "D"}, {"LONGITUD", "5"}}, "C", "NIF", "I",
             false, 0, "NIF", Es, "AB   "},
        Caso{"right-aligned", {{"ALINEACION", "d"}, {"LONGITUD", "5"}}, "C", "NIF", "D", true, 1, "NIF", Es, "   AB"},
        Caso{"centred", {{"ALINEACION", " C "}, {"LONGITUD", "5"}}, "C", "NIF", "C", true, 2, "NIF", Es, " AB  "},
        Caso{"width with decimals rounds", {{"LONGITUD", " 4.6xyz"}}, "C", "NIF", "I", true, 0, "NIF", Es, "AB   "},
        Caso{"empty width", {{"LONGITUD", ""}}, "C", "NIF", "I", true, 0, "NIF", Es, ""},
        Caso{"width that is no number", {{"LONGITUD", "abc"}}, "C", "NIF", "I", true, 0, "NIF", Es, ""}));

TEST(ColumnText, IsCutToTheWidth)
{
    // This form needs no owner for formatting; the width is set by hand in place of a load.
    clsCampoConsulta campo(clsCampoConsulta::Variante::CopiaSeguridad);
    campo.lngLongitud = 5;
    EXPECT_EQ(campo.strValorFormateado("ABCDEFG"), "ABCDE");
    // The outer blanks go before the width is applied: AB is left and is filled up to five.
    EXPECT_EQ(campo.strValorFormateado("  AB  "), "AB   ");
}

// Each of the three bad fields gives its own box and the load carries on, returning false at the
// end. 99999999999 does not fit 32 bits, 40000 is above 32767, the top of a 16-bit integer, and
// TIPO is absent. FORMATEO is still read, trimmed and upper-cased, and the width stays 0.
TEST(ColumnLoadFailure, ABadNumberOrAMissingFieldGivesItsBoxAndTheRestLoads)
{
    rt::ScopedMsgBoxRecorder boxes;
    auto propietario = std::make_shared<clsGesPresentacion>();
    clsCampoConsulta campo;
    campo.objGesPresentacion = propietario;
    EXPECT_FALSE(campo.booCargar(
        filaCampo({{"LONGITUD", "99999999999"}, {"ORDEN_INICIAL", "40000"}, {"TIPO", "<falta>"}, {"FORMATEO", " importe"}})));
    EXPECT_EQ(boxes->titles(), QStringList(3, "Cargar Valores de Campo"));
    EXPECT_EQ(boxes->calls()[0].icon(), rt::vbInformation);
    EXPECT_EQ(campo.strNombre, "NIF");
    EXPECT_EQ(campo.strFormateo, "IMPORTE");
    EXPECT_EQ(campo.lngLongitud, 0);

    boxes->clear();
    clsCampoConsulta huerfano;  // no owner: the language cannot be read
    EXPECT_FALSE(huerfano.booCargar(filaCampo()));
    EXPECT_FALSE(boxes->calls().empty());
    // The name is loaded even though the call fails; the table field, which depends on the
    // language, stays empty.
    EXPECT_EQ(huerfano.strNombre, "NIF");
    EXPECT_EQ(huerfano.strCampoTabla(), "");
}

TEST(ColumnLoad, TheOrderAndFormatSettings)
{
    rt::ScopedMsgBoxRecorder boxes;
    auto propietario = std::make_shared<clsGesPresentacion>();
    clsCampoConsulta campo;
    campo.objGesPresentacion = propietario;
    // A lower-case "n" counts as no, and the blank after "importe" is dropped.
    ASSERT_TRUE(campo.booCargar(filaCampo({{"ORDENABLE", "n"}, {"ORDEN_INICIAL", "2"}, {"FORMATEO", "importe "}})));
    EXPECT_FALSE(campo.booOrdenable);
    EXPECT_EQ(campo.intOrdenInicial, 2);
    EXPECT_EQ(campo.strFormateo, "IMPORTE");
}

// In this form a row without ORDEN_INICIAL and FORMATEO is complete and raises no box. No owner is
// set. The hidden column keeps "D", unlike the normal form, which turns it into "I".
TEST(ColumnLoad, TheBackupFormFollowsItsOwnLanguageAndKeepsAHiddenAlignment)
{
    rt::ScopedMsgBoxRecorder boxes;
    clsCampoConsulta campo(clsCampoConsulta::Variante::CopiaSeguridad);
    campo.strIdioma = "E";
    // A leftover filter, put here to show that booCargar clears it.
    campo.strValorSeleccion = "x";
    ASSERT_TRUE(campo.booCargar(filaCampo({{"VISIBLE", "N"}, {"ALINEACION", "D"}, {"CAMPO_TABLA_CAS", "NIF"},
                                           {"ORDEN_INICIAL", "<falta>"}, {"FORMATEO", "<falta>"}})));
    EXPECT_TRUE(boxes->calls().empty());
    EXPECT_EQ(campo.strDescripcion, Eu);
    EXPECT_EQ(campo.strTitulo, "IFZ");
    EXPECT_EQ(campo.strAlinecion, "D");
    EXPECT_EQ(campo.lngColAlignment(), 1);
    EXPECT_EQ(campo.strCampoTabla(), "");
    EXPECT_EQ(campo.strValorSeleccion, "");
    // The table field is empty in both languages here, although the row carries CAMPO_TABLA_CAS.
    campo.strIdioma = "C";
    EXPECT_EQ(campo.strCampoTabla(), "");
}

// A column type, the value chosen as filter and the SQL text it must become.
struct Literal {
    const char* tipo;
    const char* valor;
    const char* sql;
};

class FilterLiteral : public ::testing::TestWithParam<Literal> {};

// A value that cannot be used becomes NULL silently; no box is expected in any case.
TEST_P(FilterLiteral, IsQuotedOrAPlainNumberOrNoFilter)
{
    rt::ScopedMsgBoxRecorder boxes;
    clsCampoConsulta campo;
    campo.strTipo = GetParam().tipo;
    campo.strValorSeleccion = GetParam().valor;
    EXPECT_EQ(campo.strValorSQL(), GetParam().sql);
    EXPECT_TRUE(boxes->calls().empty());
}

// Text is trimmed, quoted and has its inner quotes doubled, so the whole value stays one literal.
// A number may have a minus, then digits, then a point with digits on both sides: "-12.5" passes,
// while ".5", "5.", "12,5" and "1e3" give NULL. Digits outside 0 to 9 are refused too. An empty
// type is treated as a number, so "7" stays unquoted.
INSTANTIATE_TEST_SUITE_P(Table, FilterLiteral,
                         ::testing::Values(Literal{"STR", "", "NULL"}, Literal{"STR", "   ", "NULL"},
                                           Literal{"NUM", "  ", "NULL"}, Literal{"STR", " O'Brien ", "'O''Brien'"},
                                           Literal{"STR", "x' OR '1'='1", "'x'' OR ''1''=''1'"},
                                           Literal{"STR", "2008", "'2008'"}, Literal{"NUM", " 2008 ", "2008"},
                                           Literal{"NUM", "-12.5", "-12.5"}, Literal{"", "7", "7"},
                                           Literal{"NUM", "2008 OR 1=1", "NULL"},
                                           Literal{"NUM", "1;DELETE FROM DECLARACION110", "NULL"},
                                           Literal{"NUM", "1e3", "NULL"}, Literal{"NUM", "12,5", "NULL"},
                                           Literal{"NUM", ".5", "NULL"}, Literal{"NUM", "5.", "NULL"},
                                           Literal{"NUM", "--1", "NULL"}, Literal{"NUM", "0x10", "NULL"},
                                           Literal{"NUM", "١٢", "NULL"}));

}  // namespace
