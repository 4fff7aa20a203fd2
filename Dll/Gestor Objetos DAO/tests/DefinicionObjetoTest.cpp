/*
 * Checks clsDefinicionObjeto on definitions built from literal rows of column name and text, with
 * no database involved. The tests build a definition, put a ScopedMsgBoxRecorder in place where
 * boxes matter, call the queries and compare both the returned value and the boxes recorded. The
 * boxes matter as much as the values, because a failed query returns zero, False or an empty
 * string, which may also be a valid answer. Recorded boxes keep call order, so reordering calls
 * inside a test changes the expected titles and indexes.
 */
#include "FilasObjetos.h"
#include "clsDefinicionObjeto.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

using FilasObjetos::Definicion;
using FilasObjetos::Fila;
using rt::Currency;
using rt::Variant;

namespace {

// Takes its text with a decimal comma, whereas the VAL_DEF column is written with a decimal point:
// "1234.567" in a row is compared with cur("1234,57").
Currency cur(const char* texto) { return rt::CCur(Variant(QString::fromUtf8(texto))); }

// Gives the runtime's own text for an error number, so the expected prompts follow it instead of
// being repeated here.
QString descripcionError(int numero) { return rt::Error(numero).description(); }

}  // namespace

TEST(DefinicionObjeto, QueriesReadAndConvertTheirColumns)
{
    // The cells are deliberately padded and in mixed case: text codes must come back trimmed and
    // in upper case ("cur " as CUR), and numbers must tolerate surrounding spaces (" 12 " as 12).
    const auto d = Definicion(QStringLiteral("DEC110"),
                              {{{"CAMPO", "IMP"},
                                {"TIPO", "cur "},
                                {"TIPO_DATO", " importe"},
                                {"NUM", " 12 "},
                                {"LON_EXT", "15"},
                                {"LON_SAL", "17"},
                                {"CONTADOR", "7"},
                                {"CONTADOR_ALTERNATIVO", "70"},
                                {"PARTIDA", " 34 "},
                                {"SUBPARTIDA", " x"},
                                {"DECIMALES", "2abc"},
                                {"TIPO_EXT", "p00im"},
                                {"TIPO_SAL", "n"},
                                {"MODALIDAD", "m1"},
                                {"TAG", "txt"},
                                {"OBLIGATORIO", "s "},
                                {"ADMITE_NEG", "N"},
                                {"DES_CAS", " Importe "},
                                {"DES_EUS", "Zenbatekoa"}}});
    rt::ScopedMsgBoxRecorder boxes;
    const QString p = QStringLiteral("imp");  // property names are keys without regard to case
    EXPECT_EQ(d->strTipoMemoria(p), "CUR");
    EXPECT_EQ(d->strTipoDato(p), "IMPORTE");
    EXPECT_EQ(d->lngNumero(p), 12);
    EXPECT_EQ(d->lngLongitudExterna(p), 15);
    EXPECT_EQ(d->lngLongitudSalida(p), 17);
    EXPECT_EQ(d->lngContador(p), 7);
    EXPECT_EQ(d->lngContadorAlternativo(p), 70);
    EXPECT_EQ(d->lngPartida(p), 34);
    EXPECT_TRUE(d->booSubPartida(p));
    // Only the leading digits count: "2abc" gives 2, and no box appears.
    EXPECT_EQ(d->intDecimales(p), 2);
    EXPECT_EQ(d->strTipoExterno(p), "P00IM");
    EXPECT_EQ(d->strTipoSalida(p), "N");
    EXPECT_EQ(d->strModalidad(p), "M1");
    EXPECT_EQ(d->strTag(p), "TXT");
    // The flag is read without regard to case or padding, so "s " means True here; the BOO default
    // value further down is stricter.
    EXPECT_TRUE(d->booObligatorio(p));
    EXPECT_FALSE(d->booAdmiteNegativo(p));
    // Positions start at 1.
    EXPECT_EQ(d->strPropiedad(1), "IMP");
    EXPECT_TRUE(boxes->calls().empty());
}

TEST(DefinicionObjeto, DescriptionIsBasqueOnlyForLanguageE)
{
    const auto d = Definicion(QStringLiteral("O"), {{{"CAMPO", "A"}, {"DES_CAS", " Nombre "}, {"DES_EUS", "Izena"}}});
    // The language code is trimmed and its case ignored before the comparison, so " e " selects
    // DES_EUS.
    EXPECT_EQ(d->strDescripcion(QStringLiteral("A"), QStringLiteral(" e ")), "Izena");
    // Any other code tried, the empty one included, falls back to DES_CAS. The description keeps
    // its outer spaces, unlike the text codes.
    for (const char* idioma : {"C", "CAS", ""})
        EXPECT_EQ(d->strDescripcion(QStringLiteral("A"), QString::fromUtf8(idioma)), " Nombre ") << idioma;
}

TEST(DefinicionObjeto, EmptyAndBadNumbersGiveZeroWithOrWithoutBox)
{
    // The three rows separate blanks that quietly mean zero (PARTIDA, DECIMALES) from those that
    // fail to convert (CONTADOR), and add text that is not a number.
    const auto d = Definicion(QStringLiteral("O"),
                              {{{"CAMPO", "CERO"}, {"CONTADOR", "0"}, {"PARTIDA", ""}, {"DECIMALES", ""}},
                               {{"CAMPO", "VACIO"}, {"CONTADOR", ""}, {"NUM", "abc"}, {"DECIMALES", "x2"}},
                               {{"CAMPO", "MALA"}, {"PARTIDA", "x"}}});
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_EQ(d->lngContador(QStringLiteral("CERO")), 0);
    EXPECT_EQ(d->lngPartida(QStringLiteral("CERO")), 0);
    EXPECT_EQ(d->intDecimales(QStringLiteral("CERO")), 0);
    // "x2" has no leading digits, so it gives 0 without a box, while the same kind of text in NUM
    // or PARTIDA is a type mismatch.
    EXPECT_EQ(d->intDecimales(QStringLiteral("VACIO")), 0);
    EXPECT_TRUE(boxes->calls().empty());

    EXPECT_EQ(d->lngContador(QStringLiteral("VACIO")), 0);
    EXPECT_EQ(d->lngNumero(QStringLiteral("VACIO")), 0);
    EXPECT_EQ(d->lngPartida(QStringLiteral("MALA")), 0);
    // Each failed conversion shows one box under the title of its own query; the returned 0 alone
    // would not tell it from a stored zero.
    EXPECT_EQ(boxes->titles(), (QStringList{"Contador", "Longitud del campo", "Partida"}));
    for (const auto& call : boxes->calls()) {
        EXPECT_EQ(call.icon(), rt::vbInformation);
        EXPECT_EQ(call.prompt, descripcionError(rt::err::TypeMismatch));
    }
}

TEST(DefinicionObjeto, UnknownPropertiesAndPositionsShowTheMembersBox)
{
    const auto d = Definicion(QStringLiteral("O"), {{{"CAMPO", "A"}}});
    rt::ScopedMsgBoxRecorder boxes;
    // With a single property, 0 lies before the first position and 2 after the last; both give an
    // empty name and a box.
    EXPECT_EQ(d->strPropiedad(0), "");
    EXPECT_EQ(d->strPropiedad(2), "");
    EXPECT_EQ(d->strTipoMemoria(QStringLiteral("B")), "");
    EXPECT_FALSE(d->booObligatorio(QStringLiteral("B")));
    EXPECT_EQ(d->varValorDefecto(QStringLiteral("B")), Variant(QString()));
    EXPECT_EQ(boxes->titles(),
              (QStringList{"Propiedad", "Propiedad", "Tipo Memoria", "Obligatorio", "Valor por defecto"}));
    // Index 2 is the strTipoMemoria call, the first lookup by name; a missing key gives the
    // invalid call error.
    EXPECT_EQ(boxes->calls()[2].prompt, descripcionError(rt::err::InvalidCall));
}

TEST(DefinicionObjeto, DefaultValuesFollowTheMemoryType)
{
    struct Caso {
        const char* tipo;
        const char* valDef;
        const char* decimales;
        Variant esperado;
    };
    // CUR rounds to DECIMALES, blank counting as 0, with halves away from zero: -0.005 at 2 places
    // gives -0.01. LNG reads the leading number and rounds halves to even, so 12.5 gives 12 but
    // 13.5 gives 14. BOO is True only for a trimmed capital S among these cases. STR loses its
    // outer spaces only, and DAT yields an empty string.
    const Caso casos[] = {
        {"CUR", "1234.567", "2", cur("1234,57")},
        {"CUR", "1234.567", "", cur("1235")},
        {"CUR", "-0.005", "2", cur("-0,01")},
        {"CUR", "", "2", Currency()},
        {"LNG", "12", "", std::int32_t(12)},
        {"LNG", "12.5", "", std::int32_t(12)},
        {"LNG", "13.5", "", std::int32_t(14)},
        {"LNG", "7abc", "", std::int32_t(7)},
        {"LNG", "abc", "", std::int32_t(0)},
        {"LNG", "", "", std::int32_t(0)},
        {"BOO", " S ", "", true},
        {"BOO", "s", "", false},
        {"BOO", "N", "", false},
        {"BOO", "", "", false},
        {"STR", "  Hola Mundo ", "", QStringLiteral("Hola Mundo")},
        {"DAT", "01-01-2008", "", QString()},
    };
    rt::ScopedMsgBoxRecorder boxes;
    for (const auto& c : casos) {
        const auto d = Definicion(QStringLiteral("O"), {{{"CAMPO", "P"},
                                                         {"TIPO", QString::fromUtf8(c.tipo)},
                                                         {"VAL_DEF", QString::fromUtf8(c.valDef)},
                                                         {"DECIMALES", QString::fromUtf8(c.decimales)}}});
        EXPECT_EQ(d->varValorDefecto(QStringLiteral("P")), c.esperado) << c.tipo << " " << c.valDef;
    }
    EXPECT_TRUE(boxes->calls().empty());
}

TEST(DefinicionObjeto, NewRecordHoldsTheDefaultsAndSkipsUnknownTypes)
{
    const auto d = Definicion(QStringLiteral("O"), {{{"CAMPO", "Nif"}, {"TIPO", "STR"}, {"VAL_DEF", "X1"}},
                                                    {{"CAMPO", "FECHA"}, {"TIPO", "DAT"}},
                                                    {{"CAMPO", "DEUDA"}, {"TIPO", "BOO"}, {"VAL_DEF", "S"}},
                                                    {{"CAMPO", "PAGO"}, {"TIPO", "BOO"}, {"VAL_DEF", "N"}},
                                                    {{"CAMPO", "NUM"}, {"TIPO", "LNG"}, {"VAL_DEF", "3"}},
                                                    {{"CAMPO", "IMP"},
                                                     {"TIPO", "CUR"},
                                                     {"VAL_DEF", "1.5"},
                                                     {"DECIMALES", "1"}}});
    auto registro = rt::Collection::create();
    // An entry left from before, to show that creating a record empties the collection first.
    registro->add(QStringLiteral("antiguo"), QStringLiteral("VIEJO"));
    rt::ScopedMsgBoxRecorder boxes;
    // A property of unknown type is reported and left out, yet the call still succeeds; True does
    // not promise that every property is present.
    EXPECT_TRUE(d->booCrearObjeto(registro));
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->calls()[0].prompt, "Propiedad de tipo desconocido 'DAT'");
    EXPECT_EQ(boxes->calls()[0].title, "Crear Objeto");
    EXPECT_EQ(boxes->calls()[0].icon(), rt::vbInformation);

    // Six properties are defined and FECHA is skipped, leaving five.
    ASSERT_EQ(registro->count(), 5);
    EXPECT_FALSE(registro->contains(QStringLiteral("VIEJO")));
    EXPECT_FALSE(registro->contains(QStringLiteral("FECHA")));
    // The key keeps the case of CAMPO, although the lookup on the next line ignores it.
    EXPECT_EQ(registro->keyAt(1), "Nif");
    EXPECT_EQ(registro->item("NIF"), Variant(QStringLiteral("X1")));
    EXPECT_EQ(registro->item("DEUDA"), Variant(true));
    EXPECT_EQ(registro->item("PAGO"), Variant(false));
    EXPECT_EQ(registro->item("NUM"), Variant(std::int32_t(3)));
    EXPECT_EQ(registro->item("IMP"), Variant(cur("1,5")));
}

TEST(DefinicionObjeto, RepeatedPropertyNameIsRefused)
{
    clsDefinicionObjeto d;
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_TRUE(d.booCargarPropiedad(Fila({{"CAMPO", "NIF"}})));
    // Keys ignore case, so "nif" collides with "NIF"; the row is refused and the first one stays.
    EXPECT_FALSE(d.booCargarPropiedad(Fila({{"CAMPO", "nif"}})));
    EXPECT_EQ(d.Propiedades->count(), 1);
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->calls()[0].title, "Cargar Propiedad");
    EXPECT_EQ(boxes->calls()[0].prompt, descripcionError(rt::err::DuplicateKey));
}

TEST(DefinicionObjeto, PropertyListIsEmptiedAndKeepsNamesAsStored)
{
    const auto d = Definicion(QStringLiteral("O"), {{{"CAMPO", " Nif "}}, {{"CAMPO", "NOMBRE"}}});
    auto lista = rt::Collection::create();
    lista->add(QStringLiteral("viejo"));
    d->ObtenerListaPropiedades(lista);
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->item(1), Variant(QStringLiteral(" Nif ")));
    // Names are added without a key, so the list can be read by position only.
    EXPECT_EQ(lista->keyAt(1), "");

    clsDefinicionObjeto vacia;
    vacia.ObtenerListaPropiedades(lista);
    // A definition without properties still empties the list it is given.
    EXPECT_EQ(lista->count(), 0);
}

TEST(DefinicionObjeto, ReplacedRowsOrListOfNothingAreErrorsNotCrashes)
{
    auto d = Definicion(QStringLiteral("O"), {{{"CAMPO", "A"}}});
    // Propiedades can be replaced from outside, so the methods must cope with it being null.
    d->Propiedades = nullptr;
    auto registro = rt::Collection::create();
    registro->add(QStringLiteral("viejo"), QStringLiteral("VIEJO"));
    auto lista = rt::Collection::create();
    lista->add(QStringLiteral("viejo"));
    rt::ScopedMsgBoxRecorder boxes;
    // The record is emptied before the failure, so a False result does not mean its old contents
    // survive.
    EXPECT_FALSE(d->booCrearObjeto(registro));
    EXPECT_EQ(registro->count(), 0);
    EXPECT_FALSE(d->booCargarPropiedad(Fila({{"CAMPO", "B"}})));
    d->ObtenerListaPropiedades(lista);
    EXPECT_EQ(lista->count(), 0);
    // Listing the properties added no title: it ignores errors and shows no box, unlike the other
    // two calls.
    EXPECT_EQ(boxes->titles(), (QStringList{"Crear Objeto", "Cargar Propiedad"}));
    EXPECT_EQ(boxes->calls()[0].prompt, descripcionError(rt::err::ObjectNotSet));

    // Rows that are no definition rows, and a list of nothing: errors are ignored.
    d->Propiedades = rt::Collection::create();
    d->Propiedades->add(QStringLiteral("no es una fila"), QStringLiteral("A"));
    d->ObtenerListaPropiedades(lista);
    EXPECT_EQ(lista->count(), 0);
    d->ObtenerListaPropiedades(nullptr);
    EXPECT_EQ(boxes->calls().size(), 2u);
}

TEST(DefinicionObjeto, UnreadableDefaultIsReportedAndTheNewRecordStillHoldsTheProperty)
{
    // 99999999999 is above 2147483647, the largest 32-bit value, so this default cannot be held by
    // a LNG.
    const auto d = Definicion(QStringLiteral("O"), {{{"CAMPO", "EJERCICIO"}, {"TIPO", "LNG"}, {"VAL_DEF", "99999999999"}},
                                                    {{"CAMPO", "NIF"}, {"TIPO", "STR"}, {"VAL_DEF", "X"}}});
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_EQ(d->varValorDefecto(QStringLiteral("EJERCICIO")), Variant(std::int32_t(0)));
    auto registro = rt::Collection::create();
    // The failed default becomes 0 and creation goes on to NIF, so the record keeps its full
    // shape.
    EXPECT_TRUE(d->booCrearObjeto(registro));
    ASSERT_EQ(registro->count(), 2);
    EXPECT_EQ(registro->item("EJERCICIO"), Variant(std::int32_t(0)));
    // The first box comes from the direct query and the second from creating the record, which
    // reports the bad default under the same title instead of "Crear Objeto".
    EXPECT_EQ(boxes->titles(), (QStringList{"Valor por defecto", "Valor por defecto"}));
    EXPECT_EQ(boxes->calls()[0].prompt, descripcionError(rt::err::Overflow));
}
