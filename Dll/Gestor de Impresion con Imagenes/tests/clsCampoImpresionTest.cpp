/*
 * Checks how a print field is loaded from a definition row and how its value is fitted to a width.
 * Tests start from one complete row and change or remove single columns, then load it, look a
 * value up by the field's counter and compare the fitted text. Message boxes are recorded instead
 * of shown, and their number is checked along with the results, because several failures differ
 * only in whether they are reported.
 */
#include "B_Impresion.h"
#include "DefinicionesPrueba.h"
#include "clsCampoImpresion.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

namespace {

// Gives a row that loads without a message. The parameters are the columns that tests vary most;
// the counter 12 and the width 5 are fixed, and later expectations depend on them.
rt::CollectionPtr filaCompleta(const char* px = "100", const char* tipo = "TXT", const char* alineacion = "I")
{
    return filaDefinicion({{"PX", px}, {"PY", "200"}, {"NUM", "5"}, {"CONTADORPARTIDA", "12"}, {"TAG", " t "},
                 {"VITAL", ""}, {"ALINEACION", alineacion}, {"TABLA", ""}, {"TIPO", tipo}, {"LST_ID", ""},
                 {"LST_TIPO", ""}});
}

struct CasoAlineacion {
    const char* codigo;
    const char* texto;
    int ancho;
    const char* esperado;
};

// Text that is too long loses its end with "I" and "C" but its beginning with "D": "abc" in 2
// gives "ab" or "bc". Codes are trimmed and accepted in lower case, and an unknown one gives an
// empty text. Width 0 also gives an empty text, while a negative width returns the text whole.
TEST(B_ImpresionTest, FitsATextByAlignmentAndWidth)
{
    // When centring leaves an odd number of spaces, the right side gets half of them rounded to
    // the even number and the left side the rest. "ab" in 5 has 3 spare: 1.5 becomes 2 on the
    // right, 1 on the left. In 7 it has 5 spare: 2.5 becomes 2 on the right, 3 on the left.
    const CasoAlineacion casos[] = {
        {"I", "ab", 5, "ab   "},       {"D", "ab", 5, "   ab"},      {"C", "ab", 5, " ab  "},
        {"C", "ab", 7, "   ab  "},     {"C", "ab", 6, "  ab  "},     {"C", "abc", 10, "   abc    "},
        {"C", "abc", 5, " abc "},      {"C", "abc", 6, " abc  "},    {"C", "abc", 4, " abc"},
        {"C", "abc", 2, "ab"},         {"I", "abc", 2, "ab"},        {"D", "abc", 2, "bc"},
        {"D", "abcdef", 4, "cdef"},    {"I", "abcdef", 4, "abcd"},   {"C", "abcdef", 4, "abcd"},
        {" c ", "ab", 6, "  ab  "},    {"d", "ab", 3, " ab"},        {"X", "ab", 5, ""},
        {"I", "ab", 0, ""},            {"D", "ab", 0, ""},           {"C", "ab", 0, ""},
        {"I", "ab", -3, "ab"},         {"D", "ab", -1, "ab"},        {"C", "ab", -2, "ab"},
    };
    rt::ScopedMsgBoxRecorder boxes;
    for (const auto& c : casos)
        EXPECT_EQ(B_Impresion::strAlinear(c.codigo, c.texto, c.ancho), QString::fromUtf8(c.esperado))
            << c.codigo << " '" << c.texto << "' " << c.ancho;
    EXPECT_TRUE(boxes->calls().empty());

    // This width gives an empty text and one message, while the unusual widths in the table, zero
    // and negative, give none.
    EXPECT_EQ(B_Impresion::strAlinear("I", "ab", 40000), "");
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->calls()[0].title, "Alinear");
}

TEST(clsCampoImpresionTest, LoadMapsTheCodesOfTheDefinitionRow)
{
    struct Caso {
        const char* columna;
        const char* valor;
        // A plain function pointer is enough because the readers below are lambdas without
        // captures.
        QString (*leer)(const clsCampoImpresion&);
        const char* esperado;
    };
    const auto tipo = [](const clsCampoImpresion& c) { return c.strTipo; };
    const auto alin = [](const clsCampoImpresion& c) { return c.strAlineacion; };
    const auto vital = [](const clsCampoImpresion& c) { return QString(c.booVital() ? "S" : "N"); };
    const auto tabla = [](const clsCampoImpresion& c) { return QString(c.booTabla ? "S" : "N"); };
    const auto px = [](const clsCampoImpresion& c) { return QString::number(c.lngPx); };
    // Empty cells do not mean the same everywhere: VITAL counts as yes unless it is "N" in either
    // case, TABLA counts as no, ALINEACION falls back to "I" and PX to 0. Halves in PX round to
    // the even number, so 12.5 gives 12 and 13.5 gives 14.
    const Caso casos[] = {
        {"TIPO", "n", tipo, "NUM"},      {"TIPO", "%", tipo, "NUM"},     {"TIPO", "Q", tipo, "NUM"},
        {"TIPO", "$", tipo, "IMP"},      {"TIPO", "IMP", tipo, "IMP"},   {"TIPO", "b", tipo, "BMP"},
        {"TIPO", " t ", tipo, "TXT"},    {"ALINEACION", "d ", alin, "D"}, {"ALINEACION", "", alin, "I"},
        {"ALINEACION", "X", alin, "I"},  {"ALINEACION", "c", alin, "C"}, {"VITAL", "", vital, "S"},
        {"VITAL", "S", vital, "S"},      {"VITAL", "n", vital, "N"},     {"VITAL", "N", vital, "N"},
        {"TABLA", "x", tabla, "S"},      {"TABLA", "S", tabla, "S"},     {"TABLA", "N", tabla, "N"},
        {"TABLA", "", tabla, "N"},       {"PX", "12.5", px, "12"},       {"PX", "13.5", px, "14"},
        {"PX", "abc", px, "0"},          {"PX", "", px, "0"},            {"PX", "-40", px, "-40"},
    };
    rt::ScopedMsgBoxRecorder boxes;
    for (const auto& c : casos) {
        auto f = filaCompleta();
        // The column is removed before it is added again, so the row holds just one value under
        // that key. The value comes first in add, the key second.
        f->remove(QString::fromLatin1(c.columna));
        f->add(QString::fromUtf8(c.valor), QString::fromLatin1(c.columna));
        clsCampoImpresion campo;
        EXPECT_TRUE(campo.booAsignarPropiedades(f, false)) << c.columna << "=" << c.valor;
        EXPECT_EQ(c.leer(campo), QString::fromUtf8(c.esperado)) << c.columna << "=" << c.valor;
    }
    EXPECT_TRUE(boxes->calls().empty());

    clsCampoImpresion campo;
    ASSERT_TRUE(campo.booAsignarPropiedades(filaCompleta(), false));
    EXPECT_EQ(campo.lngPy, 200);
    EXPECT_EQ(campo.lngLongitud, 5);
    EXPECT_EQ(campo.lngContador, 12);
    EXPECT_EQ(campo.strTag, "T");
    EXPECT_FALSE(campo.booListaNueva());
}

TEST(clsCampoImpresionTest, AnUnknownTypeFailsTheLoadEvenWhenSilenced)
{
    rt::ScopedMsgBoxRecorder boxes;
    // Silencing does not cover a wrong type: both rounds fail and each shows one box, hence two in
    // total. The message quotes the code trimmed and in upper case.
    for (bool silencio : {false, true}) {
        clsCampoImpresion campo;
        EXPECT_FALSE(campo.booAsignarPropiedades(filaCompleta("1", " z "), silencio));
        EXPECT_EQ(campo.strTipo, "TXT");
    }
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->calls()[0].prompt,
              "Error en el campo TIPO de la tabla de Definición de impresos: Valor incorrecto 'Z'.");
    EXPECT_EQ(boxes->calls()[0].icon(), 0);
}

TEST(clsCampoImpresionTest, MissingColumnsAreShownUnlessSilenced)
{
    rt::ScopedMsgBoxRecorder boxes;
    auto f = filaCompleta();
    f->remove("TAG");
    f->remove("LST_TIPO");
    clsCampoImpresion silencioso;
    // The same incomplete row loads when silenced and fails when messages are on, so the flag
    // changes the result and not only the display. A null row fails in either case of use here,
    // even silenced.
    EXPECT_TRUE(silencioso.booAsignarPropiedades(f, true));
    EXPECT_TRUE(boxes->calls().empty());
    clsCampoImpresion conMensajes;
    EXPECT_FALSE(conMensajes.booAsignarPropiedades(f, false));
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->calls()[1].title, "Asignar Propiedades");
    EXPECT_FALSE(conMensajes.booAsignarPropiedades(nullptr, true));
}

TEST(clsCampoImpresionTest, ValueIsLookedUpByCounterAndFitted)
{
    rt::ScopedMsgBoxRecorder boxes;
    clsCampoImpresion campo;
    ASSERT_TRUE(campo.booAsignarPropiedades(filaCompleta("0", "TXT", "D"), false));
    rt::Collection datos;
    // The key is "K_" followed by the field's counter, 12 in this row.
    datos.add(QStringLiteral("ab"), QStringLiteral("K_12"));
    EXPECT_EQ(campo.strValor(datos), "   ab");

    struct Caso {
        const char* valor;
        const char* esperado;
    };
    // A value shaped as "($", digits, "$", name, "$)" is kept whole although it exceeds the width,
    // and its name is put in upper case. With outer spaces, without a name, or with no digits or a
    // letter among them, it is ordinary text, cut to its last five characters by the "D"
    // alignment.
    const Caso casos[] = {
        {"($0001$NOMBRE$)", "($0001$NOMBRE$)"},      {" ($0001$nombre$) ", "re$) "},
        {"($0001$nombre$)", "($0001$NOMBRE$)"},      {"($12$)", "$12$)"},
        {"($0a01$NOMBRE$)", "BRE$)"},                {"($$NOMBRE$)", "BRE$)"},
    };
    campo.lngLongitud = 5;
    for (const auto& c : casos)
        EXPECT_EQ(campo.strAjustarValorImpresion(QString::fromUtf8(c.valor)), QString::fromUtf8(c.esperado)) << c.valor;
    // A picture's value is a file path, so it must pass uncut whatever the width.
    campo.strTipo = "BMP";
    EXPECT_EQ(campo.strAjustarValorImpresion("/tmp/firma.bmp"), "/tmp/firma.bmp");
    campo.strTipo = "TXT";
    campo.lngLongitud = 40000;
    EXPECT_EQ(campo.strAjustarValorImpresion("abc"), "abc");
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->calls()[0].title, "strAjustarValorImpresion");

    // With no entry for the counter the value is empty and a second box is added, whose text ends
    // with the counter.
    datos.clear();
    EXPECT_EQ(campo.strValor(datos), "");
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->calls()[1].title, "Valor Campo");
    EXPECT_TRUE(boxes->calls()[1].prompt.endsWith(" Contador '12'"));
}

TEST(clsCampoImpresionTest, TestValueAndGridLine)
{
    struct Caso {
        int contador;
        int ancho;
        const char* esperado;
    };
    // The test value is the counter filled up with "X" to the width. If the digits do not fit,
    // they are left out altogether: 123 in 2 gives "XX", not "12".
    const Caso casos[] = {{123, 3, "123"}, {123, 2, "XX"}, {123, 6, "123XXX"}, {5, 10, "5XXXXXXXXX"}, {5, 0, ""}};
    for (const auto& c : casos) {
        clsCampoImpresion campo;
        campo.lngContador = c.contador;
        campo.lngLongitud = c.ancho;
        EXPECT_EQ(campo.StrDatoPrueba(), c.esperado) << c.contador << " " << c.ancho;
    }
    clsCampoImpresion campo;
    campo.strDescripcion = "Nif";
    campo.lngPx = 700;
    campo.lngPy = 2000;
    campo.lngContador = 1;
    campo.strVital = "N";
    EXPECT_EQ(campo.strPropiedadesGrid(), "Nif\t700\t2000\t1\tN");
}

}  // namespace
