/*
 * Checks how one field turns a value into fixed-width record text, and how the processor's
 * converters write amounts, numbers and booleans. The field tests build a ClsCampo through
 * filas::campo, which loads it from a definition row, and then call it directly. A parameterized
 * suite runs value, type and length combinations through strFormatearValor, while the tests after
 * it pin the messages, markers, defaults, parsing helpers and viewer attributes. Message boxes are
 * captured by a scoped recorder, so a test can count them and read their text. The recorder has to
 * exist before the call that may raise a box.
 */
#include "ClsCampo.h"
#include "FilasFormato.h"
#include "clsProcesadorFicheros.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

#include <limits>

using filas::campo;

namespace {

// One row of the value tables: a raw value, the type code and length of the field it goes into,
// and the record text expected back. A rejected value still has expected text, the field's zero
// filling, so the record keeps its width: "-45" in a NUM of 3 gives "000".
struct Caso {
    const char* valor;
    const char* tipo;
    // The declared length counts the sign but not the markers. A NUM+- of 4 is a sign and three
    // digits, so "7" gives "+007", whereas a NE+ of 3 holds three digits and grows to "*@+007#".
    int longitud;
    const char* esperado;
    bool rechazado;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Caso.
// Without it a failing case would be printed as raw bytes instead of, for instance, NUM L3 '-45'.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.tipo << " L" << c.longitud << " '" << c.valor << "'"; }

class FormateoTest : public ::testing::TestWithParam<Caso> {};

// Overlong text is cut without complaint ("ABCDEF" in a TXT of 3 gives "ABC"), but a number that
// does not fit is rejected. In decimals, trailing zeros go before the digits are counted: "1.2340"
// fits the three places of CENT3+- as "+1234", yet is rejected by CENT, which has two. CENT kinds
// write no point, so "1.5" in a CENT of 3 becomes "150".
TEST_P(FormateoTest, FormatsOrRejectsWithOneBox)
{
    const Caso& c = GetParam();
    rt::ScopedMsgBoxRecorder cajas;
    // Starts at zero because the field only receives its address, and the check below compares the
    // result with exactly 0 or 1.
    std::int32_t rechazos = 0;
    EXPECT_EQ(campo(QString::fromLatin1(c.tipo), c.longitud)->strFormatearValor(QString::fromUtf8(c.valor), &rechazos),
              QString::fromUtf8(c.esperado));
    EXPECT_EQ(rechazos, c.rechazado ? 1 : 0);
    // A fatal assertion, since the lines below index the first recorded box and must not run when
    // there is none.
    ASSERT_EQ(cajas->calls().size(), c.rechazado ? 1u : 0u);
    if (c.rechazado) {
        EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("Formatear Valor Fichero"));
        EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
    }
}

// Whole numbers and text.
INSTANTIATE_TEST_SUITE_P(EnterosYTexto, FormateoTest, ::testing::Values(
    Caso{"7", "TXT", 5, "7    ", false}, Caso{"7", "NUM", 3, "007", false}, Caso{"7", "NUM+-", 4, "+007", false},
    Caso{"7", "NUMN", 4, "+007", false}, Caso{"7", "NE+", 3, "*@+007#", false}, Caso{"7", "NE+-", 3, "*@+07#", false},
    Caso{"-45", "TXT", 5, "-45  ", false}, Caso{"-45", "NUM", 3, "000", true}, Caso{"-45", "NUM+-", 4, "-045", false},
    Caso{"-45", "NUMN", 4, "-045", false}, Caso{"-45", "NE+", 3, "*@+000#", true},
    Caso{"-45", "NE+-", 3, "*@-45#", false},
    Caso{"+7", "TXT", 5, "+7   ", false}, Caso{"+7", "NUM", 3, "000", true}, Caso{"+7", "NUM+-", 4, "+007", false},
    Caso{"+7", "NUMN", 4, "+007", false}, Caso{"+7", "NE+", 3, "*@+000#", true}, Caso{"+7", "NE+-", 3, "*@+07#", false},
    Caso{"", "TXT", 5, "     ", false}, Caso{"", "NUM", 3, "000", false}, Caso{"", "NUM+-", 4, "+000", false},
    Caso{"", "NUMN", 4, "+000", false}, Caso{"", "NE+", 3, "*@+000#", false}, Caso{"", "NE+-", 3, "*@+00#", false},
    Caso{"N12", "TXT", 5, "N12  ", false}, Caso{"N12", "NUM", 3, "000", true}, Caso{"N12", "NUM+-", 4, "+000", true},
    Caso{"N12", "NUMN", 4, "-012", false}, Caso{"N12", "NE+", 3, "*@+000#", true},
    Caso{"N12", "NE+-", 3, "*@+00#", true},
    Caso{" 12 ", "TXT", 5, "12   ", false}, Caso{" 12 ", "NUM", 3, "012", false},
    Caso{" 12 ", "NUM+-", 4, "+012", false}, Caso{" 12 ", "NUMN", 4, "+012", false},
    Caso{" 12 ", "NE+", 3, "*@+012#", false}, Caso{" 12 ", "NE+-", 3, "*@+12#", false},
    Caso{"-0", "TXT", 5, "-0   ", false}, Caso{"-0", "NUM", 3, "000", true}, Caso{"-0", "NUM+-", 4, "-000", false},
    Caso{"-0", "NUMN", 4, "-000", false}, Caso{"-0", "NE+", 3, "*@+000#", true}, Caso{"-0", "NE+-", 3, "*@-00#", false},
    Caso{"12.5", "TXT", 5, "12.5 ", false}, Caso{"12.5", "NUM", 3, "000", true},
    Caso{"12.5", "NUM+-", 4, "+000", true}, Caso{"12.5", "NUMN", 4, "+000", true},
    Caso{"12.5", "NE+", 3, "*@+000#", true}, Caso{"12.5", "NE+-", 3, "*@+00#", true},
    Caso{"1234", "TXT", 5, "1234 ", false}, Caso{"1234", "NUM", 3, "000", true},
    Caso{"1234", "NUM+-", 4, "+000", true}, Caso{"1234", "NUMN", 4, "+000", true},
    Caso{"1234", "NE+", 3, "*@+000#", true}, Caso{"1234", "NE+-", 3, "*@+00#", true},
    // The other marker types, leading zeros, line breaks and tabs.
    Caso{"5", "NNE+", 2, "*&+05#", false}, Caso{"5", "INE+", 2, "*\\+05#", false},
    Caso{"-5", "NNE+-", 3, "*&-05#", false}, Caso{"000123", "NUM", 3, "123", false},
    Caso{"+000123", "NUM+-", 4, "+123", false}, Caso{"AB\r\n", "TXT", 4, "AB  ", false},
    Caso{"1\t2", "NUM", 3, "012", false}, Caso{"ABCDEF", "TXT", 3, "ABC", false},
    Caso{"abc", "TXT", 4, "abc ", false}, Caso{"+", "NUM+-", 3, "+00", true}, Caso{"1N", "NUMN", 3, "+00", true}));

// Decimals.
INSTANTIATE_TEST_SUITE_P(Decimales, FormateoTest, ::testing::Values(
    Caso{"1.5", "DEC3+-", 7, "+01.500", false}, Caso{"1.5", "DEC3", 6, "01.500", false},
    Caso{"1.5", "CENT", 3, "150", false}, Caso{"1.5", "CENT+-", 4, "+150", false},
    Caso{"1.5", "CENT3+-", 5, "+1500", false},
    Caso{"-1.5", "DEC3+-", 7, "-01.500", false}, Caso{"-1.5", "DEC3", 6, "00.000", true},
    Caso{"-1.5", "CENT", 3, "000", true}, Caso{"-1.5", "CENT+-", 4, "-150", false},
    Caso{"-1.5", "CENT3+-", 5, "-1500", false},
    Caso{"", "DEC3+-", 7, "+00.000", false}, Caso{"", "DEC3", 6, "00.000", false}, Caso{"", "CENT", 3, "000", false},
    Caso{"", "CENT+-", 4, "+000", false}, Caso{"", "CENT3+-", 5, "+0000", false},
    Caso{"12", "DEC3+-", 7, "+12.000", false}, Caso{"12", "DEC3", 6, "12.000", false},
    Caso{"12", "CENT", 3, "000", true}, Caso{"12", "CENT+-", 4, "+000", true}, Caso{"12", "CENT3+-", 5, "+0000", true},
    Caso{".5", "DEC3+-", 7, "+00.500", false}, Caso{".5", "DEC3", 6, "00.500", false},
    Caso{".5", "CENT", 3, "050", false}, Caso{".5", "CENT+-", 4, "+050", false},
    Caso{".5", "CENT3+-", 5, "+0500", false},
    Caso{"+", "DEC3+-", 7, "+00.000", false}, Caso{"+", "DEC3", 6, "00.000", false}, Caso{"+", "CENT", 3, "000", false},
    Caso{"+", "CENT+-", 4, "+000", false}, Caso{"+", "CENT3+-", 5, "+0000", false},
    Caso{"1.2340", "DEC3+-", 7, "+01.234", false}, Caso{"1.2340", "DEC3", 6, "01.234", false},
    Caso{"1.2340", "CENT", 3, "000", true}, Caso{"1.2340", "CENT+-", 4, "+000", true},
    Caso{"1.2340", "CENT3+-", 5, "+1234", false},
    Caso{"1.2345", "DEC3+-", 7, "+00.000", true}, Caso{"1.2345", "DEC3", 6, "00.000", true},
    Caso{"1.2345", "CENT", 3, "000", true}, Caso{"1.2345", "CENT+-", 4, "+000", true},
    Caso{"1.2345", "CENT3+-", 5, "+0000", true},
    Caso{" 1.5", "DEC3+-", 7, "+00.000", true}, Caso{" 1.5", "DEC3", 6, "00.000", true},
    Caso{" 1.5", "CENT", 3, "000", true}, Caso{" 1.5", "CENT+-", 4, "+000", true},
    Caso{" 1.5", "CENT3+-", 5, "+0000", true},
    Caso{"1,5", "DEC3+-", 7, "+00.000", true}, Caso{"1,5", "DEC3", 6, "00.000", true},
    Caso{"1,5", "CENT", 3, "000", true}, Caso{"1,5", "CENT+-", 4, "+000", true},
    Caso{"1,5", "CENT3+-", 5, "+0000", true},
    // Whole-part width 0, negative zero, a second point, a sign inside.
    Caso{".5", "CENT3", 3, "500", false}, Caso{"0.5", "CENT3", 3, "000", true},
    Caso{"-0", "DEC3+-", 7, "-00.000", false}, Caso{"1.2.3", "DEC3+-", 7, "+00.000", true},
    Caso{"1-2", "CENT+-", 4, "+000", true}, Caso{"+1.5", "CENT", 3, "150", false},
    // Too short for the kind's fixed characters: every value is rejected.
    Caso{"", "DEC3+-", 4, "0000", true}, Caso{"", "CENT3", 2, "00", true}));

// The message shows the value after the cleaning its kind applies: NUM drops the tab, so "x\t" is
// quoted as 'x', while DEC3 keeps the leading blank and quotes ' 1'. The field name is loaded as
// "importe" and appears in upper case.
TEST(FormateoCampo, RejectionMessagesNameTheValueAndTheField)
{
    struct Mensaje {
        const char* tipo;
        int longitud;
        const char* valor;
        const char* texto;
    } casos[] = {
        {"NUM", 3, "x\t", "Intenta asignar un valor no numérico 'x' en un campo numérico 'IMPORTE'"},
        {"NUM+-", 3, "x", "Intenta asignar un valor no numérico con signo 'x' en un campo numérico 'IMPORTE'"},
        {"NUMN", 3, "x", "Intenta asignar un valor no numérico con signo 'x' en un campo numérico 'IMPORTE'"},
        {"NE+-", 3, "x", "Intenta asignar un valor no numérico con signo 'x' en un campo numérico 'IMPORTE'"},
        {"DEC3", 6, " 1", "Intenta asignar un valor no numérico con 3 decimales ' 1' en un campo numérico 'IMPORTE'"},
        {"DEC3+-", 7, "x", "Intenta asignar un valor no numérico con 3 decimales 'x' en un campo numérico 'IMPORTE'"},
        {"CENT", 3, "x", "Intenta asignar un valor incorrecto 'x' en el campo 'IMPORTE'"},
        {"CENT3+-", 5, "x", "Intenta asignar un valor incorrecto 'x' en el campo 'IMPORTE'"},
    };
    for (const auto& c : casos) {
        // A new recorder per case, so that the list of prompts holds only this case's box and can
        // be compared whole.
        rt::ScopedMsgBoxRecorder cajas;
        // The rejection counter is left out here; the box is raised all the same.
        campo(QString::fromLatin1(c.tipo), c.longitud, QStringLiteral("importe"))->strFormatearValor(QString::fromUtf8(c.valor));
        EXPECT_EQ(cajas->prompts(), QStringList{QString::fromUtf8(c.texto)}) << c.tipo;
    }
}

// An unknown code does not make the field unusable: its length is the declared one, its values are
// padded like text and its default is empty. The code is stored in upper case, which is why "xyz"
// is reported as 'XYZ'.
TEST(FormateoCampo, UnknownTypeIsTextWithoutMarkersAndABoxEachTimeTheKindIsAsked)
{
    // The box for an unknown type shows the application title, so a known one is set before the
    // field is built.
    rt::setApplicationTitle(QStringLiteral("Gestor"));
    rt::ScopedMsgBoxRecorder cajas;
    auto c = campo(QStringLiteral("xyz"), 4);
    EXPECT_EQ(c->lngLongRealCampo(), 4);
    EXPECT_EQ(c->strFormatearValor(QStringLiteral("ab")), QStringLiteral("ab  "));
    EXPECT_EQ(c->strValorDefectoCampo(), QString());
    // The load and the three calls above leave two boxes in total, so some of them must not raise
    // one. A change that asks for the kind once more, or once less, shows up here.
    ASSERT_EQ(cajas->calls().size(), 2u);
    for (const auto& caja : cajas->calls()) {
        EXPECT_EQ(caja.prompt, QStringLiteral("Tipo de campo desconocido 'XYZ'"));
        EXPECT_EQ(caja.style, rt::vbOKOnly);
        EXPECT_EQ(caja.title, QStringLiteral("Gestor"));
    }
}

// NE+, NNE+ and INE+ add three characters in front and one behind, so a length of 3 takes 7
// places. In NE+- and NNE+- the sign is already part of the length, leaving two in front and one
// behind: 6 places. TXT and CENT3+- add nothing.
TEST(FormateoCampo, LengthInTheRecordCountsTheMarkers)
{
    const std::pair<const char*, int> casos[] = {{"NE+", 7},  {"NNE+", 7}, {"INE+", 7}, {"NE+-", 6},
                                                 {"NNE+-", 6}, {"TXT", 3},  {"CENT3+-", 3}};
    for (const auto& [tipo, real] : casos)
        EXPECT_EQ(campo(QString::fromLatin1(tipo), 3)->lngLongRealCampo(), real) << tipo;
    // The C++ escape stands for a single backslash, so this prefix is three characters long:
    // asterisk, backslash and plus.
    EXPECT_EQ(campo(QStringLiteral("INE+"), 3)->strPrefijoCampo(), QStringLiteral("*\\+"));
    EXPECT_EQ(campo(QStringLiteral("NE+-"), 3)->strSufijoCampo(), QStringLiteral("#"));
}

// The word FILLER as a layout default, in any case, counts as no default, so both checks in the
// loop expect the same text for a type. TXT and the CENT kinds have an empty default; the others
// get a zero written in their own style.
TEST(FormateoCampo, DefaultsByKindUnlessTheLayoutGivesOne)
{
    const std::pair<const char*, const char*> casos[] = {
        {"TXT", ""},        {"NUM", "0"}, {"NE+", "0"},     {"NNE+", "0"}, {"INE+", "0"},   {"NUM+-", "+0"},
        {"NE+-", "+0"},     {"NUMN", "+0"}, {"DEC3+-", "+0.000"}, {"DEC3", "0.000"}, {"CENT", ""}, {"CENT3+-", ""},
    };
    for (const auto& [tipo, defecto] : casos) {
        EXPECT_EQ(campo({.nombre = "X", .tipoDato = tipo, .longitud = "7", .valDef = "filler"})->strValorDefectoCampo(),
                  QString::fromLatin1(defecto))
            << tipo;
        EXPECT_EQ(campo({.nombre = "X", .tipoDato = tipo, .longitud = "7"})->strValorDefectoCampo(),
                  QString::fromLatin1(defecto))
            << tipo;
    }
    // A default from the layout is trimmed and put in upper case but not checked against the type,
    // so letters come back even for a NUM field.
    auto propio = campo({.nombre = "X", .tipoDato = "NUM", .longitud = "3", .valDef = " abc "});
    EXPECT_EQ(propio->strValorDefectoCampo(), QStringLiteral("ABC"));
    // The file form passes the default through the formatting: "+0.000" is widened to the 7 places
    // of the field, giving "+00.000".
    EXPECT_EQ(campo({.nombre = "X", .tipoDato = "DEC3+-", .longitud = "7"})->strValorFichero_ValDefect(),
              QStringLiteral("+00.000"));
}

// The number is split at the separator passed in, then the whole part loses its leading zeros and
// the decimals their trailing ones. "-0070.500" yields "-", "70" and "5". Missing digits are
// accepted and leave empty parts, so "+" and "." are correct, but a second separator or a sign
// after a digit is not.
TEST(FormateoCampo, NumberDecompositionAndZeroRemoval)
{
    struct Descompuesto {
        const char* valor;
        bool correcto;
        const char* signo;
        const char* entero;
        const char* decimales;
    } casos[] = {
        {"-0070.500", true, "-", "70", "5"}, {"", true, "", "", ""},  {"+", true, "+", "", ""},
        {".", true, "", "", ""},             {"000.000", true, "", "0", "0"}, {"1.2.3", false, "", "", ""},
        {"1+", false, "", "", ""},           {"1,5", false, "", "", ""},
    };
    for (const auto& c : casos) {
        QString signo, entero, decimales;
        EXPECT_EQ(ClsCampo::booDescomponerNumero(QString::fromLatin1(c.valor), QStringLiteral("."), signo, entero,
                                                 decimales),
                  c.correcto)
            << c.valor;
        // The three output texts are compared only on success; what they hold after a failure is
        // not part of what this test fixes.
        if (c.correcto) {
            EXPECT_EQ(signo, QString::fromLatin1(c.signo)) << c.valor;
            EXPECT_EQ(entero, QString::fromLatin1(c.entero)) << c.valor;
            EXPECT_EQ(decimales, QString::fromLatin1(c.decimales)) << c.valor;
        }
    }
    // Zero removal leaves one digit when everything is zeros, so "000" stays distinguishable from
    // an empty part, which remains empty.
    EXPECT_EQ(ClsCampo::strQuitarCerosIzquierda(QStringLiteral("000")), QStringLiteral("0"));
    EXPECT_EQ(ClsCampo::strQuitarCerosIzquierda(QStringLiteral("0070")), QStringLiteral("70"));
    EXPECT_EQ(ClsCampo::strQuitarCerosIzquierda(QString()), QString());
    EXPECT_EQ(ClsCampo::strQuitarCerosDerecha(QStringLiteral("500")), QStringLiteral("5"));
    EXPECT_EQ(ClsCampo::strQuitarCerosDerecha(QStringLiteral("000")), QStringLiteral("0"));
}

// These predicates look at form alone. An empty text passes as numeric and as decimal, which
// agrees with empty values being formatted as zeros rather than rejected, but a sign with no digit
// fails booEsNumeroConSigno.
TEST(FormateoCampo, CharacterTests)
{
    EXPECT_TRUE(ClsCampo::booEsNumerico(QString()));
    EXPECT_FALSE(ClsCampo::booEsNumerico(QStringLiteral("1 2")));
    EXPECT_FALSE(ClsCampo::booEsNumerico(QStringLiteral("١٢")));  // digits of another script
    EXPECT_TRUE(ClsCampo::booEsNumeroConSigno(QStringLiteral("-0")));
    EXPECT_FALSE(ClsCampo::booEsNumeroConSigno(QStringLiteral("+")));
    EXPECT_FALSE(ClsCampo::booEsNumeroConSigno(QStringLiteral("12")));
    // The first character may be N, a sign, a blank or a digit, and at least one digit must
    // follow. That is why "11" passes and "1" does not.
    for (const char* n : {"N1", "+1", "-1", " 1", "11"})
        EXPECT_TRUE(ClsCampo::booEsNumeroN(QString::fromLatin1(n))) << n;
    for (const char* n : {"N", "1", "n1", "1N", "N1.5"})
        EXPECT_FALSE(ClsCampo::booEsNumeroN(QString::fromLatin1(n))) << n;
    EXPECT_TRUE(ClsCampo::booEsDecimalConSigno(QStringLiteral("+01.500"), 3));
    EXPECT_TRUE(ClsCampo::booEsDecimalConSigno(QString(), 3));
    EXPECT_TRUE(ClsCampo::booEsDecimalConSigno(QStringLiteral("-123"), 3));  // point at the sign's place
    EXPECT_FALSE(ClsCampo::booEsDecimalConSigno(QStringLiteral("01.500"), 3));
    EXPECT_FALSE(ClsCampo::booEsDecimalConSigno(QStringLiteral("+01,500"), 3));
    // With three decimals the point must be the fourth character from the end: "01.500" has it
    // there, "1500" has a digit instead.
    EXPECT_TRUE(ClsCampo::booEsDecimal(QStringLiteral("01.500"), 3));
    EXPECT_TRUE(ClsCampo::booEsDecimal(QString(), 3));
    EXPECT_FALSE(ClsCampo::booEsDecimal(QStringLiteral("+1.500"), 3));
    EXPECT_FALSE(ClsCampo::booEsDecimal(QStringLiteral("1500"), 3));
}

// An attribute counts only when a comma closes it, so "OCULTO" alone yields nothing and "OCULTO,X"
// loses the X. Empty pieces are skipped, and names are trimmed and put in upper case. OCULTO,
// FILLER and IMPORTACION_OCULTO each make the field not importable.
TEST(FormateoCampo, ViewerAttributes)
{
    struct Visor {
        const char* tipoVisor;
        QStringList atributos;
        bool importable;
    } casos[] = {
        {"OCULTO", {}, true},
        {"OCULTO,X", {"OCULTO"}, false},
        {",FILLER,", {"FILLER"}, false},
        {"A,,B,", {"A", "B"}, true},
        {" importacion_oculto , ", {"IMPORTACION_OCULTO"}, false},
    };
    for (const auto& c : casos) {
        rt::ScopedMsgBoxRecorder cajas;
        auto f = campo({.nombre = "X", .tipoDato = "TXT", .longitud = "1", .tipoVisor = c.tipoVisor});
        auto atributos = rt::Collection::create();
        f->ObtenerAtributosTipoVisor(atributos);
        QStringList leidos;
        for (const auto& a : *atributos)
            leidos << a.toString();
        EXPECT_EQ(leidos, c.atributos) << c.tipoVisor;
        EXPECT_EQ(f->booImportable(), c.importable) << c.tipoVisor;
        EXPECT_TRUE(cajas->calls().empty()) << c.tipoVisor;
    }
}

// The second OCULTO raises a box and is not added, but the scan continues and still picks up B.
// The prompt ends with the field name, the full attribute text and, after the bar, the repeated
// name.
TEST(FormateoCampo, RepeatedAttributeIsReportedAndTheScanGoesOn)
{
    rt::ScopedMsgBoxRecorder cajas;
    auto f = campo({.nombre = "CAMPO1", .tipoDato = "TXT", .longitud = "1", .tipoVisor = "oculto,OCULTO,b,"});
    auto atributos = rt::Collection::create();
    atributos->add(QStringLiteral("PREVIO"), QStringLiteral("PREVIO"));
    f->ObtenerAtributosTipoVisor(atributos);
    EXPECT_EQ(atributos->count(), 3);  // the list is not emptied first
    // The lookup ignores case: the attribute was stored as B and is found as "b". A null list,
    // tested at the end, simply has no attributes.
    EXPECT_TRUE(ClsCampo::booTieneAtributo(atributos, QStringLiteral("b")));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("Obtener Atributos Tipo Visor"));
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
    EXPECT_TRUE(cajas->calls()[0].prompt.endsWith(QStringLiteral("\r\nCAMPO1(OCULTO,OCULTO,B,|OCULTO)")));
    EXPECT_FALSE(ClsCampo::booTieneAtributo(nullptr, QStringLiteral("B")));
}

// Unlike the attribute scan, this method empties the list it is given: OTRO is gone afterwards.
// The comparison also fixes the order of the codes.
TEST(FormateoCampo, TypeListHoldsExactlyTheFifteenCodes)
{
    clsProcesadorFicheros procesador;
    auto lista = rt::Collection::create();
    lista->add(QStringLiteral("OTRO"));
    procesador.ListaTiposDeCampo(lista);
    QStringList codigos;
    for (const auto& codigo : *lista)
        codigos << codigo.toString();
    EXPECT_EQ(codigos, (QStringList{"TXT", "NUM", "NUM+-", "DEC3+-", "DEC3", "INE+", "NE+", "NNE+", "NE+-", "NNE+-",
                                    "CENT+-", "CENT", "CENT3+-", "CENT3", "NUMN"}));
    // There is no result to check; the test passes if a null list is tolerated.
    procesador.ListaTiposDeCampo(nullptr);
}

// Amounts are rounded half away from zero, always show the separator, even with no decimals
// ("12,"), and are filled with zeros beyond the four decimals they store.
TEST(ConversoresProcesador, ValueFormsForRecords)
{
    clsProcesadorFicheros p;
    // The input texts use a decimal comma whatever separator the output is asked to have.
    auto importe = [](const char* texto) { return rt::CCur(QString::fromLatin1(texto)); };
    EXPECT_EQ(p.strCUR_FIC(importe("1234,5"), 2, QStringLiteral(","), false), QStringLiteral("1234,50"));
    EXPECT_EQ(p.strCUR_FIC(importe("-0,005"), 2, QStringLiteral("."), true), QStringLiteral("-0.01"));
    EXPECT_EQ(p.strCUR_FIC(importe("0"), 2, QStringLiteral(","), true), QStringLiteral("0,00"));
    EXPECT_EQ(p.strCUR_FIC(importe("12"), 0, QStringLiteral(","), false), QStringLiteral("12,"));
    // An exact half tells the rounding apart: rounding to even would give 12 here. The next case
    // keeps its minus sign although the digits round to zero.
    EXPECT_EQ(p.strCUR_FIC(importe("12,5"), 0, QStringLiteral(","), false), QStringLiteral("13,"));
    EXPECT_EQ(p.strCUR_FIC(importe("-0,004"), 2, QStringLiteral("."), false), QStringLiteral("-0.00"));
    EXPECT_EQ(p.strCUR_FIC(importe("1,2345"), 6, QStringLiteral("."), false), QStringLiteral("1.234500"));
    // The largest amount a signed 64-bit count of ten-thousandths can hold, so any intermediate
    // scaling in the conversion must not overflow.
    EXPECT_EQ(p.strCUR_FIC(importe("922337203685477,5807"), 4, QStringLiteral("."), false),
              QStringLiteral("922337203685477.5807"));
    EXPECT_EQ(p.strLNG_FIC(-7), QStringLiteral("-7"));
    EXPECT_EQ(p.strLNG_FIC(0), QStringLiteral("0"));
    EXPECT_EQ(p.strBOO_FIC_SN(true), QStringLiteral("S"));
    EXPECT_EQ(p.strBOO_FIC_SN(false), QStringLiteral("N"));
    EXPECT_EQ(p.strBOO_FIC_X(true), QStringLiteral("X"));
    EXPECT_EQ(p.strBOO_FIC_X(false), QStringLiteral(" "));
    EXPECT_EQ(p.strSeparador(), QStringLiteral("|"));
}

// Both failures return an empty text and raise one box each, titled with the method's name,
// instead of throwing to the caller.
TEST(ConversoresProcesador, AmountThatCannotBeWrittenIsReported)
{
    rt::ScopedMsgBoxRecorder cajas;
    clsProcesadorFicheros p;
    // The lowest 64-bit value has no positive counterpart, so its magnitude cannot be taken by
    // negating it in the same type.
    EXPECT_EQ(p.strCUR_FIC(rt::Currency::fromRaw(std::numeric_limits<std::int64_t>::min()), 2, QStringLiteral(","),
                           false),
              QString());
    EXPECT_EQ(p.strCUR_FIC(rt::Currency::fromRaw(10000), -1, QStringLiteral(","), false), QString());
    ASSERT_EQ(cajas->calls().size(), 2u);
    EXPECT_EQ(cajas->titles(), (QStringList{"strCUR_FIC", "strCUR_FIC"}));
}

}  // namespace
