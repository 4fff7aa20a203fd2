/*
 * Builds small object definitions from rows in memory and checks the texts and collections that
 * clsDefinicionObjeto makes from them. A record holds the values by property name, and the
 * definition's row for that property decides how the value is written for the screen (PAN), the
 * file (FIC) or the box table. The maps gather those texts under counter or box keys. Failures
 * show up as message boxes, so the tests put a ScopedMsgBoxRecorder in place before the calls
 * under test and compare titles, prompts and counts. The later tests change rows between calls,
 * which ties the results to the current rows and not to an earlier reading.
 */
#include "FilasObjetos.h"
#include "clsDefinicionObjeto.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

using FilasObjetos::Definicion;
using rt::Variant;

namespace {

// The text uses a decimal comma, as in "1234,5" for 1234.50, while column texts such as VAL_DEF
// use a point.
Variant cur(const char* texto) { return rt::CCur(Variant(QString::fromUtf8(texto))); }

// One value with the columns that govern it and the three texts expected from it. The columns stay
// as texts because that is how the rows carry them.
struct FormaCaso {
    const char* nombre;
    const char* tipo;
    // Matched without regard to case or outer spaces: " epigrafe " is accepted as a data type.
    const char* tipoDato;
    Variant valor;
    // Least number of digits for a CODIGO on screen. With 5, 42 becomes 00042; with 3, 123456
    // stays whole, because the length pads and never cuts.
    const char* num;
    // Used by PORCENTAJE and REAL. IMPORTE keeps two decimals whatever this says: 7,125 with "4"
    // still gives 7,13.
    const char* decimales;
    // Changes the screen form of dates: "C" gives 31-12-2008 and "E" gives 2008-12-31. The letter
    // is case-sensitive, so "e" falls back to the "C" order.
    const char* idioma;
    // A zero amount or whole number shows as blank, but a zero CODIGO is still padded: with length
    // 2 it gives 00.
    const char* pan;
    // Decimal point, no thousands separators and no padding. A zero number is written as 0 here,
    // unlike on screen, and a date becomes year, month, day without hyphens.
    const char* fic;
    const char* partidas;  // the box text, with texts wanted
};

// Found by googletest through the namespace of FormaCaso; without it a failing case would be
// printed as raw bytes instead of by its name.
void PrintTo(const FormaCaso& c, std::ostream* os) { *os << c.nombre; }

class FormasDeValor : public testing::TestWithParam<FormaCaso> {};

}  // namespace

TEST_P(FormasDeValor, ScreenFileAndBoxTexts)
{
    const FormaCaso& c = GetParam();
    // Columns that are not given get a value from the helper; a row without TIPO, for instance,
    // reads back as STR in a later test.
    const auto d = Definicion(QStringLiteral("DEC110"), {{{"CAMPO", "P"},
                                                          {"TIPO", QString::fromUtf8(c.tipo)},
                                                          {"TIPO_DATO", QString::fromUtf8(c.tipoDato)},
                                                          {"NUM", QString::fromUtf8(c.num)},
                                                          {"DECIMALES", QString::fromUtf8(c.decimales)}}});
    auto registro = rt::Collection::create();
    registro->add(c.valor, QStringLiteral("P"));
    rt::ScopedMsgBoxRecorder boxes;
    const QString p = QStringLiteral("P");
    EXPECT_EQ(d->strValorPAN(p, registro, QString::fromUtf8(c.idioma)), QString::fromUtf8(c.pan));
    EXPECT_EQ(d->strValorFIC(p, registro), QString::fromUtf8(c.fic));
    EXPECT_EQ(d->strValorTablaPartidas(p, registro, true), QString::fromUtf8(c.partidas));
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join(u'|').toStdString();
}

// The box text is the number at its decimals with the separator dropped: 1234,5 as IMPORTE is
// 1234.50 and gives 123450, while as REAL with one decimal it gives 12345. Only IMPORTE and
// ENTERO_EDIT group thousands on screen. A date typed with hyphens gives no box text, but the same
// date as eight digits gives 20081231. Logical true is X on screen and in the file but 1 in a box,
// and false is empty in all three. Texts lose their outer spaces.
INSTANTIATE_TEST_SUITE_P(
    TablaDeFormas, FormasDeValor,
    testing::Values(
        FormaCaso{"Importe", "CUR", "IMPORTE", cur("1234,5"), "0", "", "C", "1.234,50", "1234.50", "123450"},
        FormaCaso{"ImporteNegativo", "CUR", "IMPORTE", cur("-1234,5"), "0", "", "C", "-1.234,50", "-1234.50",
                  "-123450"},
        FormaCaso{"ImporteIgnoraDecimales", "CUR", "IMPORTE", cur("7,125"), "0", "4", "C", "7,13", "7.13", "713"},
        FormaCaso{"ImporteCero", "CUR", "IMPORTE", cur("0"), "0", "", "C", "", "0", ""},
        FormaCaso{"EnteroEditado", "CUR", "ENTERO_EDIT", cur("1234567"), "0", "", "C", "1.234.567", "1234567",
                  "1234567"},
        FormaCaso{"EnteroEditadoCero", "LNG", "ENTERO_EDIT", std::int32_t(0), "0", "", "C", "", "0", ""},
        FormaCaso{"Porcentaje", "CUR", "PORCENTAJE", cur("15,5"), "0", "2", "C", "15,50", "15.50", "1550"},
        FormaCaso{"Real", "CUR", "REAL", cur("1234,5"), "0", "1", "C", "1234,5", "1234.5", "12345"},
        FormaCaso{"RealCero", "CUR", "REAL", cur("0"), "0", "2", "C", "", "0", ""},
        FormaCaso{"FechaCastellano", "STR", "FECHA", QStringLiteral("31-12-2008"), "0", "", "C", "31-12-2008",
                  "20081231", ""},
        FormaCaso{"FechaEuskera", "STR", "FECHA", QStringLiteral("31-12-2008"), "0", "", "E", "2008-12-31",
                  "20081231", ""},
        FormaCaso{"FechaEuskeraMinuscula", "STR", "FECHA", QStringLiteral("31-12-2008"), "0", "", "e",
                  "31-12-2008", "20081231", ""},
        FormaCaso{"FechaOchoCifras", "STR", "FECHA", QStringLiteral("31122008"), "0", "", "C", "31-12-2008",
                  "20081231", "20081231"},
        FormaCaso{"FechaVacia", "STR", "FECHA", QString(), "0", "", "C", "", "", ""},
        FormaCaso{"LogicoVerdadero", "BOO", "LOGICO", true, "0", "", "C", "X", "X", "1"},
        FormaCaso{"LogicoFalso", "BOO", "LOGICO", false, "0", "", "C", "", "", ""},
        FormaCaso{"Codigo", "LNG", "CODIGO", std::int32_t(42), "5", "", "C", "00042", "42", "42"},
        FormaCaso{"CodigoCero", "LNG", "CODIGO", std::int32_t(0), "2", "", "C", "00", "0", ""},
        FormaCaso{"CodigoMasLargo", "LNG", "CODIGO", std::int32_t(123456), "3", "", "C", "123456", "123456",
                  "123456"},
        FormaCaso{"CodigoSinCifras", "LNG", "CODIGO", std::int32_t(7), "0", "", "C", "7", "7", "7"},
        FormaCaso{"EnteroCero", "LNG", "ENTERO", std::int32_t(0), "0", "", "C", "", "0", ""},
        FormaCaso{"Entero", "LNG", "ENTERO", std::int32_t(2008), "0", "", "C", "2008", "2008", "2008"},
        FormaCaso{"Texto", "STR", "TEXTO", QStringLiteral("  Bilbao "), "0", "", "C", "Bilbao", "Bilbao",
                  "Bilbao"},
        FormaCaso{"Epigrafe", "STR", " epigrafe ", QStringLiteral(" 1.1 "), "0", "", "C", "1.1", "1.1", "1.1"},
        FormaCaso{"Marca", "STR", "MARCA", QStringLiteral("X "), "0", "", "C", "X", "X", "X"},
        FormaCaso{"TextoVacio", "STR", "TEXTO", QStringLiteral("   "), "0", "", "C", "", "", ""}),
    [](const testing::TestParamInfo<FormaCaso>& info) { return std::string(info.param.nombre); });

// Covers three ways a single value can fail: its data type is unknown, its content does not
// convert, or the record has no such property. No exception reaches the caller; the result is a
// text plus a box.
TEST(FormasDeValorErrores, UnknownDataTypeMissingValueAndUnusableValue)
{
    const auto d = Definicion(QStringLiteral("DEC110"),
                              {{{"CAMPO", "RARO"}, {"TIPO_DATO", "HORA"}},
                               {{"CAMPO", "IMP"}, {"TIPO", "STR"}, {"TIPO_DATO", "IMPORTE"}},
                               {{"CAMPO", "AUSENTE"}, {"TIPO_DATO", "ENTERO"}}});
    auto registro = rt::Collection::create();
    registro->add(QStringLiteral("12:00"), QStringLiteral("RARO"));
    registro->add(QStringLiteral("abc"), QStringLiteral("IMP"));
    rt::ScopedMsgBoxRecorder boxes;

    EXPECT_EQ(d->strValorPAN(QStringLiteral("RARO"), registro, QStringLiteral("C")), "");
    EXPECT_EQ(d->strValorFIC(QStringLiteral("RARO"), registro), "");
    EXPECT_EQ(d->strValorTablaPartidas(QStringLiteral("RARO"), registro, true), "");
    const QString desconocido = "La propiedad 'RARO' del objeto 'DEC110' tiene un tipo desconocido 'HORA'";
    EXPECT_EQ(boxes->prompts(), (QStringList{desconocido, desconocido, desconocido}));
    // The prompt is the same for the three forms, so the title is what tells which one failed.
    EXPECT_EQ(boxes->titles(), (QStringList{"Valor PAN", "Valor FIC", "Valor Tabla Partidas"}));
    boxes->clear();

    // A text where an amount is expected: the box, and the file form still writes 0.
    EXPECT_EQ(d->strValorPAN(QStringLiteral("IMP"), registro, QStringLiteral("C")), "");
    EXPECT_EQ(d->strValorFIC(QStringLiteral("IMP"), registro), "0");
    EXPECT_EQ(boxes->titles(), (QStringList{"Valor PAN", "Valor FIC"}));
    EXPECT_EQ(boxes->calls()[0].prompt, rt::Error(rt::err::TypeMismatch).description());
    boxes->clear();

    // A property the record lacks: the box and the empty text, in every form.
    EXPECT_EQ(d->strValorFIC(QStringLiteral("AUSENTE"), registro), "");
    EXPECT_EQ(boxes->titles(), (QStringList{"Valor FIC"}));
    EXPECT_EQ(boxes->calls()[0].icon(), rt::vbInformation);
}

// Maps ---------------------------------------------------------------------------------

namespace {

// Both counters of INTERNO are 0, so it must stay out of either map. The alternative counters are
// the normal ones plus 10, which makes it visible in the keys which set was used.
std::shared_ptr<clsDefinicionObjeto> declarante()
{
    return Definicion(QStringLiteral("DECLARANTE"),
                      {{{"CAMPO", "NIF"}, {"CONTADOR", "1"}, {"CONTADOR_ALTERNATIVO", "11"}},
                       {{"CAMPO", "INTERNO"}, {"CONTADOR", "0"}, {"CONTADOR_ALTERNATIVO", "0"}},
                       {{"CAMPO", "TELEFONO"}, {"CONTADOR", "2"}, {"CONTADOR_ALTERNATIVO", "12"}},
                       {{"CAMPO", "PRO_COD"},
                        {"TIPO", "LNG"},
                        {"TIPO_DATO", "CODIGO"},
                        {"NUM", "2"},
                        {"CONTADOR", "3"},
                        {"CONTADOR_ALTERNATIVO", "13"}}});
}

// NIF carries outer spaces to show trimming, TELEFONO is empty to show that emptiness does not
// drop an entry, and PRO_COD is a single digit to show padding.
rt::CollectionPtr registroDeclarante()
{
    auto r = rt::Collection::create();
    r->add(QStringLiteral(" 12345678Z "), QStringLiteral("NIF"));
    r->add(QStringLiteral("x"), QStringLiteral("INTERNO"));
    r->add(QString(), QStringLiteral("TELEFONO"));
    r->add(std::int32_t(1), QStringLiteral("PRO_COD"));
    return r;
}

}  // namespace

TEST(MapasDeValores, MapsAreKeyedByCounterAndLeaveCounterZeroOut)
{
    const auto d = declarante();
    const auto registro = registroDeclarante();
    rt::ScopedMsgBoxRecorder boxes;

    auto imp = rt::Collection::create();
    // The false picks CONTADOR over CONTADOR_ALTERNATIVO, and the last argument is the language
    // handed to the screen form.
    EXPECT_TRUE(d->booObtenerMAC_IMP(registro, imp, false, QStringLiteral("C")));
    ASSERT_EQ(imp->count(), 3);
    EXPECT_EQ(imp->keyAt(1), "K_1");
    EXPECT_EQ(imp->item("K_1"), Variant(QStringLiteral("12345678Z")));
    EXPECT_EQ(imp->item("K_2"), Variant(QString()));  // an empty text is still present
    // This map uses the screen form, so code 1 with NUM 2 is padded to 01; the file map below
    // holds plain 1 for the same property.
    EXPECT_EQ(imp->item("K_3"), Variant(QStringLiteral("01")));

    auto fic = rt::Collection::create();
    // With true the alternative counters make the keys: NIF moves from K_1 to K_11, and K_1 must
    // not appear.
    EXPECT_TRUE(d->booObtenerMAC_FIC(registro, fic, true));
    EXPECT_EQ(fic->count(), 3);
    EXPECT_FALSE(fic->contains(QStringLiteral("K_1")));
    EXPECT_EQ(fic->item("K_11"), Variant(QStringLiteral("12345678Z")));
    EXPECT_EQ(fic->item("K_13"), Variant(QStringLiteral("1")));
    EXPECT_TRUE(boxes->calls().empty());
}

// A repeated counter is tested both between two objects sharing a map and between two rows of one
// object.
TEST(MapasDeValores, RepeatedCountersKeepTheFirstAndFail)
{
    const auto d = declarante();
    const auto otro = Definicion(QStringLiteral("OTROS"), {{{"CAMPO", "LOCALIDAD"}, {"CONTADOR", "2"}},
                                                           {{"CAMPO", "REFERENCIA"}, {"CONTADOR", "201"}},
                                                           {{"CAMPO", "PIE_PAG"}, {"CONTADOR", "201"}}});
    auto registroOtro = rt::Collection::create();
    registroOtro->add(QStringLiteral("Vitoria"), QStringLiteral("LOCALIDAD"));
    registroOtro->add(QStringLiteral("R1"), QStringLiteral("REFERENCIA"));
    registroOtro->add(QStringLiteral("P1"), QStringLiteral("PIE_PAG"));

    auto mapa = rt::Collection::create();
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_TRUE(d->booObtenerMAC_FIC(registroDeclarante(), mapa, false));
    EXPECT_FALSE(otro->booObtenerMAC_FIC(registroOtro, mapa, false));
    // The first call adds K_1, K_2 and K_3. In the second, LOCALIDAD hits K_2, REFERENCIA adds
    // K_201 and PIE_PAG hits K_201. That makes four entries and two boxes, and shows that the call
    // carries on after a repeated key.
    EXPECT_EQ(mapa->count(), 4);
    EXPECT_EQ(mapa->item("K_2"), Variant(QString()));  // DECLARANTE's TELEFONO stays
    EXPECT_EQ(mapa->item("K_201"), Variant(QStringLiteral("R1")));
    EXPECT_EQ(boxes->titles(), (QStringList{"Obtener MAC FIC", "Obtener MAC FIC"}));
    EXPECT_EQ(boxes->calls()[0].prompt, rt::Error(rt::err::DuplicateKey).description());

    boxes->clear();
    auto imp = rt::Collection::create();
    // The map starts empty, so LOCALIDAD gets in as K_2 and only the second 201 repeats, giving
    // one box. The title is "Obtener MAC", without the IMP.
    EXPECT_FALSE(otro->booObtenerMAC_IMP(registroOtro, imp, false, QStringLiteral("C")));
    EXPECT_EQ(boxes->titles(), (QStringList{"Obtener MAC"}));
}

// An empty counter cannot be read as a number, which is not the same as 0: it raises a box and
// makes the result false, where 0 leaves the row out quietly. Row B after it is still added.
TEST(MapasDeValores, BadCounterIsReportedAndFailsTheMap)
{
    const auto d = Definicion(QStringLiteral("O"),
                              {{{"CAMPO", "A"}, {"CONTADOR", ""}}, {{"CAMPO", "B"}, {"CONTADOR", "5"}}});
    auto r = rt::Collection::create();
    r->add(QStringLiteral("a"), QStringLiteral("A"));
    r->add(QStringLiteral("b"), QStringLiteral("B"));
    auto mapa = rt::Collection::create();
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_FALSE(d->booObtenerMAC_IMP(r, mapa, false, QStringLiteral("C")));
    EXPECT_EQ(boxes->titles(), (QStringList{"Contador"}));
    EXPECT_EQ(mapa->count(), 1);
    EXPECT_EQ(mapa->item("K_5"), Variant(QStringLiteral("b")));
}

// The rows cover the reasons for leaving a box out: PARTIDA02 is zero, MARCA is false, NOTA is a
// text, and SIN_CASILLA has a value but no box number. That leaves boxes 1, 12 and 41.
TEST(MapasDeValores, BoxTableLeavesOutTextsZerosAndFalse)
{
    const auto d = Definicion(QStringLiteral("DEC110"),
                              {{{"CAMPO", "PARTIDA01"}, {"TIPO", "LNG"}, {"TIPO_DATO", "ENTERO"}, {"PARTIDA", "1"}},
                               {{"CAMPO", "PARTIDA02"}, {"TIPO", "LNG"}, {"TIPO_DATO", "ENTERO"}, {"PARTIDA", "2"}},
                               {{"CAMPO", "PARTIDA12"}, {"TIPO", "CUR"}, {"TIPO_DATO", "IMPORTE"}, {"PARTIDA", "12"}},
                               {{"CAMPO", "MARCA"}, {"TIPO", "BOO"}, {"TIPO_DATO", "LOGICO"}, {"PARTIDA", "40"}},
                               {{"CAMPO", "SI"}, {"TIPO", "BOO"}, {"TIPO_DATO", "LOGICO"}, {"PARTIDA", "41"}},
                               {{"CAMPO", "NOTA"}, {"TIPO", "STR"}, {"TIPO_DATO", "TEXTO"}, {"PARTIDA", "42"}},
                               {{"CAMPO", "SIN_CASILLA"}, {"TIPO", "LNG"}, {"TIPO_DATO", "ENTERO"}}});
    auto r = rt::Collection::create();
    r->add(std::int32_t(3), QStringLiteral("PARTIDA01"));
    r->add(std::int32_t(0), QStringLiteral("PARTIDA02"));
    r->add(cur("1234,5"), QStringLiteral("PARTIDA12"));
    r->add(false, QStringLiteral("MARCA"));
    r->add(true, QStringLiteral("SI"));
    r->add(QStringLiteral("hola"), QStringLiteral("NOTA"));
    r->add(std::int32_t(9), QStringLiteral("SIN_CASILLA"));
    rt::ScopedMsgBoxRecorder boxes;

    auto tabla = rt::Collection::create();
    EXPECT_TRUE(d->booObtenerTablaPartidas(r, tabla, false));
    ASSERT_EQ(tabla->count(), 3);
    // An entry is itself a collection with the box number and its text, PARTIDA first. Both are
    // texts, so box 12 is compared with "12".
    const auto entrada = tabla->item("K_12").as<rt::Collection>();
    ASSERT_TRUE(entrada);
    EXPECT_EQ(entrada->keyAt(1), "PARTIDA");
    EXPECT_EQ(entrada->item("PARTIDA"), Variant(QStringLiteral("12")));
    // 1234,5 is written with two decimals and no separator, hence 123450.
    EXPECT_EQ(entrada->item("VALOR"), Variant(QStringLiteral("123450")));
    EXPECT_TRUE(tabla->contains(QStringLiteral("K_1")));
    EXPECT_TRUE(tabla->contains(QStringLiteral("K_41")));

    // With texts wanted, NOTA joins the same three boxes as K_42; the zero and the false stay out.
    auto conTextos = rt::Collection::create();
    EXPECT_TRUE(d->booObtenerTablaPartidas(r, conTextos, true));
    EXPECT_EQ(conTextos->count(), 4);
    EXPECT_EQ(conTextos->item("K_42").as<rt::Collection>()->item("VALOR"), Variant(QStringLiteral("hola")));
    EXPECT_TRUE(boxes->calls().empty());

    // The same boxes into the same table again: every key repeats.
    EXPECT_FALSE(d->booObtenerTablaPartidas(r, conTextos, true));
    // One box per repeated key, four in all, and the table keeps its first entries.
    EXPECT_EQ(boxes->calls().size(), 4u);
    EXPECT_EQ(conTextos->count(), 4);
}

// NUM is empty, and DECIMALES holds a number that is refused all the same. In both cases the value
// counts as 0 and the calls still return a text. The second property is itself named TIPO, so a
// property name may equal a column name.
TEST(FormasDeValorErrores, UnreadableLengthOrDecimalsAreReportedByTheirMembersAndCountAsZero)
{
    const auto d = Definicion(QStringLiteral("DEC110"),
                              {{{"CAMPO", "PRO_COD"}, {"TIPO", "LNG"}, {"TIPO_DATO", "CODIGO"}, {"NUM", ""}},
                               {{"CAMPO", "TIPO"},
                                {"TIPO", "CUR"},
                                {"TIPO_DATO", "PORCENTAJE"},
                                {"DECIMALES", "40000"},
                                {"VAL_DEF", "1.5"}}});
    auto registro = rt::Collection::create();
    registro->add(std::int32_t(42), QStringLiteral("PRO_COD"));
    registro->add(cur("15,5"), QStringLiteral("TIPO"));
    rt::ScopedMsgBoxRecorder boxes;

    EXPECT_EQ(d->strValorPAN(QStringLiteral("PRO_COD"), registro, QStringLiteral("C")), "42");
    // With the decimals taken as 0, 15,5 is rounded to 16 and no separator is written, which makes
    // the three forms agree.
    EXPECT_EQ(d->strValorPAN(QStringLiteral("TIPO"), registro, QStringLiteral("C")), "16");
    EXPECT_EQ(d->strValorFIC(QStringLiteral("TIPO"), registro), "16");
    EXPECT_EQ(d->strValorTablaPartidas(QStringLiteral("TIPO"), registro, true), "16");
    // The default is rounded to the same decimals: 1.5 with none gives 2.
    EXPECT_EQ(d->varValorDefecto(QStringLiteral("TIPO")), cur("2"));
    // One title for the length and four for the decimals, one per call above: the bad column is
    // reported again on each use.
    EXPECT_EQ(boxes->titles(),
              (QStringList{"Longitud del campo", "Decimales", "Decimales", "Decimales", "Decimales"}));
}

// The maps and new records read what the rows hold now --------------------------------

namespace {

// The counter keys of a map, in order, and each key's text.
QStringList Claves(const rt::CollectionPtr& p_mapa)
{
    QStringList claves;
    for (int i = 1; i <= p_mapa->count(); ++i)
        claves << p_mapa->keyAt(i) + u'=' + p_mapa->item(i).toString();
    return claves;
}

// Starts from a new map on each call, since keys left from an earlier call would repeat and fail.
// The keys come from CONTADOR, and the values are in file form.
QStringList Mapa(const clsDefinicionObjeto& p_d, const rt::CollectionPtr& p_registro)
{
    auto mapa = rt::Collection::create();
    EXPECT_TRUE(p_d.booObtenerMAC_FIC(p_registro, mapa, false));
    return Claves(mapa);
}

}  // namespace

// Changes the rows between calls by adding, replacing, swapping the collection and editing in
// place. Anything the definition remembers about its rows must notice all of these, including the
// ones that leave the number of rows or columns unchanged.
TEST(MapasDeValores, MapsTablesAndNewRecordsFollowTheRowsWhenTheyChange)
{
    const auto d = Definicion(QStringLiteral("O"), {{{"CAMPO", "A"}, {"CONTADOR", "1"}, {"PARTIDA", "1"}}});
    auto r = rt::Collection::create();
    r->add(QStringLiteral("a"), QStringLiteral("A"));
    // B and C are in the record from the start but have no row yet; values without a row do not
    // reach the map.
    r->add(std::int32_t(7), QStringLiteral("B"));
    r->add(QStringLiteral("c"), QStringLiteral("C"));
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_EQ(Mapa(*d, r), QStringList({"K_1=a"}));
    EXPECT_EQ(d->strTipoMemoria(QStringLiteral("A")), "STR");

    // A row loaded later.
    d->booCargarPropiedad(
        FilasObjetos::Fila({{"CAMPO", "B"}, {"TIPO", "LNG"}, {"TIPO_DATO", "ENTERO"}, {"CONTADOR", "2"}, {"PARTIDA", "2"}}));
    EXPECT_EQ(Mapa(*d, r), QStringList({"K_1=a", "K_2=7"}));
    auto tabla = rt::Collection::create();
    EXPECT_TRUE(d->booObtenerTablaPartidas(r, tabla, false));
    // A is a text and texts are not wanted, so only B, with box 2, gets in.
    EXPECT_EQ(tabla->count(), 1);
    EXPECT_TRUE(tabla->contains(QStringLiteral("K_2")));
    auto nuevo = rt::Collection::create();
    EXPECT_TRUE(d->booCrearObjeto(nuevo));
    EXPECT_EQ(nuevo->item("B"), Variant(std::int32_t(0)));

    // A row replaced by another under the same key: the number of rows stays.
    d->Propiedades->remove(QStringLiteral("A"));
    d->Propiedades->add(FilasObjetos::Fila({{"CAMPO", "A"}, {"CONTADOR", "5"}, {"TIPO", "BOO"}}), QStringLiteral("A"));
    EXPECT_EQ(d->strTipoMemoria(QStringLiteral("A")), "BOO");
    EXPECT_EQ(Mapa(*d, r), QStringList({"K_2=7", "K_5=a"}));
    // nuevo still holds A and B from the previous call. The call must succeed all the same and
    // leave A with the default of its new type, false.
    EXPECT_TRUE(d->booCrearObjeto(nuevo));
    EXPECT_EQ(nuevo->item("A"), Variant(false));

    // Other rows altogether.
    d->Propiedades = rt::Collection::create();
    d->booCargarPropiedad(FilasObjetos::Fila({{"CAMPO", "C"}, {"CONTADOR", "3"}}));
    EXPECT_EQ(Mapa(*d, r), QStringList({"K_3=c"}));
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join(" | ").toStdString();

    // Columns taken out of a row that had been read cleanly.
    EXPECT_EQ(d->strTipoMemoria(QStringLiteral("C")), "STR");
    // The row obtained here is the one the definition uses, not a copy: the columns removed below
    // are missing on the next call.
    const auto filaC = d->Propiedades->item(1).as<rt::Collection>();
    filaC->remove(QStringLiteral("TIPO_DATO"));
    auto mapa = rt::Collection::create();
    EXPECT_FALSE(d->booObtenerMAC_FIC(r, mapa, false));
    filaC->remove(QStringLiteral("TIPO"));
    EXPECT_EQ(d->strTipoMemoria(QStringLiteral("C")), "");
    // The recorder has not been cleared in this test, so these are its first two boxes: one for
    // the missing data type and one for the missing memory type.
    EXPECT_EQ(boxes->titles(), QStringList({"Valor FIC", "Tipo Memoria"}));

    // A row edited in place with as many columns as before, and a column swapped for another.
    d->Propiedades = rt::Collection::create();
    d->booCargarPropiedad(FilasObjetos::Fila({{"CAMPO", "B"}, {"TIPO", "LNG"}, {"TIPO_DATO", "ENTERO"}, {"CONTADOR", "2"}}));
    EXPECT_EQ(Mapa(*d, r), QStringList({"K_2=7"}));
    const auto filaB = d->Propiedades->item(1).as<rt::Collection>();
    // Removing a column and adding it back with another value keeps the column count, so only the
    // content shows the change.
    filaB->remove(QStringLiteral("CONTADOR"));
    filaB->add(QStringLiteral("8"), QStringLiteral("CONTADOR"));
    filaB->remove(QStringLiteral("TIPO"));
    filaB->add(QStringLiteral("CUR"), QStringLiteral("TIPO"));
    EXPECT_EQ(d->strTipoMemoria(QStringLiteral("B")), "CUR");
    // Only the key is compared, because the point is the new counter 8; the text of the value is
    // left open.
    EXPECT_EQ(Mapa(*d, r).front().left(4), "K_8=");
    filaB->remove(QStringLiteral("TIPO_DATO"));
    // OTRA takes the place of TIPO_DATO, so the count is again the same although a needed column
    // has gone.
    filaB->add(QStringLiteral("x"), QStringLiteral("OTRA"));
    mapa = rt::Collection::create();
    EXPECT_FALSE(d->booObtenerMAC_FIC(r, mapa, false));
    // Two boxes from before plus the one for the missing data type; the edits that left the row
    // complete raised none.
    EXPECT_EQ(boxes->titles().size(), 3);
}

// Puts one damaged row next to a good one and makes the four calls twice. The second round proves
// that a fault is reported again and not only when the row is first read.
TEST(MapasDeValores, DamagedRowsGiveTheirBoxesOnEveryCall)
{
    const struct {
        const char* caso;
        FilasObjetos::Valores fila;
        // An empty list means the call must raise no box, because it does not use the damaged
        // column. An empty NUM, for instance, disturbs only the screen map, since the file form
        // does not pad, and a bad VAL_DEF matters only when a record is created. The IMP map
        // reports an unknown data type as "Valor PAN", as it gets its texts from the screen form.
        QStringList imp, fic, partidas, nuevo;  // box titles of each call
    } casos[] = {
        {"bad counter", {{"CAMPO", "B"}, {"CONTADOR", "x"}}, {"Contador"}, {"Contador"}, {}, {}},
        {"bad box number", {{"CAMPO", "B"}, {"PARTIDA", "x"}}, {}, {}, {"Partida"}, {}},
        {"unknown data type", {{"CAMPO", "B"}, {"TIPO_DATO", "HORA"}, {"CONTADOR", "2"}, {"PARTIDA", "2"}},
         {"Valor PAN"}, {"Valor FIC"}, {"Valor Tabla Partidas"}, {}},
        {"unreadable digits", {{"CAMPO", "B"}, {"TIPO", "LNG"}, {"TIPO_DATO", "CODIGO"}, {"NUM", ""}, {"CONTADOR", "2"}},
         {"Longitud del campo"}, {}, {}, {}},
        {"unknown memory type", {{"CAMPO", "B"}, {"TIPO", "DAT"}}, {}, {}, {}, {"Crear Objeto"}},
        {"unreadable default", {{"CAMPO", "B"}, {"TIPO", "LNG"}, {"VAL_DEF", "99999999999"}}, {}, {}, {},
         {"Valor por defecto"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto d = Definicion(QStringLiteral("O"), {{{"CAMPO", "A"}, {"CONTADOR", "1"}}, c.fila});
        auto r = rt::Collection::create();
        r->add(QStringLiteral("a"), QStringLiteral("A"));
        r->add(std::int32_t(7), QStringLiteral("B"));
        rt::ScopedMsgBoxRecorder boxes;
        for (int vez = 1; vez <= 2; ++vez) {
            SCOPED_TRACE(vez);
            auto mapa = rt::Collection::create();
            d->booObtenerMAC_IMP(r, mapa, false, QStringLiteral("C"));
            EXPECT_EQ(boxes->titles(), c.imp);
            // The good row must reach the map whatever is wrong with its neighbour.
            EXPECT_EQ(mapa->item("K_1"), Variant(QStringLiteral("a")));
            // Cleared after each call so that the next list holds the titles of one call alone.
            boxes->clear();
            // The collection is thrown away; only the boxes matter in this and the following
            // calls.
            d->booObtenerMAC_FIC(r, rt::Collection::create(), false);
            EXPECT_EQ(boxes->titles(), c.fic);
            boxes->clear();
            d->booObtenerTablaPartidas(r, rt::Collection::create(), true);
            EXPECT_EQ(boxes->titles(), c.partidas);
            boxes->clear();
            d->booCrearObjeto(rt::Collection::create());
            EXPECT_EQ(boxes->titles(), c.nuevo);
            boxes->clear();
        }
    }
}
