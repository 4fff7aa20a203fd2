/*
 * Tests record layouts built from fields with 1-based start columns: recognising a record, cutting
 * it into values, validating those values, and saving or loading the layout as INI sections.
 * Layouts come either from the helpers below, which add fields to a collection and then
 * recalculate, or from INI lines that the code under test reads back. Recalculation matters to the
 * order of calls, because recognition and the total length work from what it last derived. The
 * fixture supplies the INI file and a recorder of message boxes, and many tests check that
 * recorder to tell a quiet result from a reported failure.
 */
#include "ColeccionesPrueba.h"
#include "FormatoINIPrueba.h"
#include "clsFPFormato.h"

#include <gtest/gtest.h>

namespace {

// The defaulted members come last so that a test can list just the leading values; to set a later
// one, such as contador, all those before it must be spelled out.
struct DefCampo {
    const char* nombre;
    const char* tipo;
    int inicio;
    int longitud;
    bool clave = false;
    const char* defecto = "";
    bool importable = true;
    bool obligatorio = false;
    int contador = 0;
};

std::shared_ptr<clsFPCampo> campo(const DefCampo& d)
{
    auto c = std::make_shared<clsFPCampo>();
    c->setStrNombre(QString::fromLatin1(d.nombre));
    c->setStrTipo(QString::fromLatin1(d.tipo));
    c->setLngPosicionInicial(d.inicio);
    c->setLnglongitud(d.longitud);
    c->setBooClave(d.clave);
    c->setStrValorDefecto(QString::fromLatin1(d.defecto));
    c->setBooImportable(d.importable);
    c->setBooObligatorio(d.obligatorio);
    c->setLngContador(d.contador);
    return c;
}

// Recalculates after the last field is added, since a field added later would not count for
// recognition or length. The field name doubles as the collection key.
std::shared_ptr<clsFPFormato> formato(const char* nombre, std::initializer_list<DefCampo> campos)
{
    auto f = std::make_shared<clsFPFormato>();
    f->setStrNombre(QString::fromLatin1(nombre));
    for (const auto& d : campos)
        f->colCampos()->add(campo(d), QString::fromLatin1(d.nombre));
    f->GenerarDatosCalculados();
    return f;
}

// Collections count from 1, so the loop runs from 1 up to and including count(). The keys come
// back in collection order, which lets a test check order and names in one comparison.
QStringList clavesDe(const rt::CollectionPtr& coleccion)
{
    QStringList lista;
    for (int i = 1; i <= coleccion->count(); ++i)
        lista << coleccion->keyAt(i);
    return lista;
}

using TipoRegistroPersonalizado = FormatoINIPrueba;

// A field ends at start + length - 1: A ends at 5, B at 3 + 10 - 1 = 12 and C at 3. The length is
// the largest of these, 12, although B is not the last field. No fields, or a field with start and
// length 0, give 0 and not -1.
TEST_F(TipoRegistroPersonalizado, RecalculationNumbersTheFieldsAndTakesTheLargestLastColumn)
{
    auto f = formato("R1", {{"A", "TXT", 1, 5}, {"B", "TXT", 3, 10}, {"C", "NUM", 2, 2}});
    EXPECT_EQ(f->lnglongitud(), 12);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(f->colCampos()->item(i).as<clsFPCampo>()->lngNumero(), i);
    EXPECT_EQ(formato("R2", {})->lnglongitud(), 0);
    EXPECT_EQ(formato("R3", {{"A", "TXT", 0, 0}})->lnglongitud(), 0);
    EXPECT_TRUE(cajas->calls().empty());
}

// A record belongs to the layout when the text at its key fields agrees with their default values.
// Numeric keys compare as numbers and text keys without regard to letter case.
TEST_F(TipoRegistroPersonalizado, RecognisesItsRecordsByTheKeyFormOfItsKeyFields)
{
    // The key takes columns 1 and 2 and must equal 1. "01", "1 " and "1A" all count as 1, so
    // reading stops at the first character that is no digit; "02" gives 2, and "x1" does not give
    // 1.
    auto numerico = formato("R1", {{"TIPO", "NUM", 1, 2, true, "1"}, {"X", "TXT", 3, 3}});
    struct Caso {
        const char* registro;
        bool reconocido;
    } casos[] = {{"01abc", true}, {"1 abc", true}, {"1Aabc", true}, {"02abc", false}, {"", false}, {"x1", false}};
    for (const auto& c : casos)
        EXPECT_EQ(numerico->booIdentificarRegistro(QString::fromLatin1(c.registro)), c.reconocido) << c.registro;

    // TIPO covers columns 2 to 4, so "xr01" yields "r01", which matches "R01" despite the case.
    auto texto = formato("R2", {{"X", "TXT", 1, 1}, {"TIPO", "TXT", 2, 3, true, "R01"}});
    EXPECT_TRUE(texto->booIdentificarRegistro(QStringLiteral("xr01")));
    EXPECT_FALSE(texto->booIdentificarRegistro(QStringLiteral("xr02")));

    // A record too short to reach a numeric key field reads as 0 there.
    EXPECT_TRUE(formato("R3", {{"TIPO", "NUM", 10, 2, true, "0"}})->booIdentificarRegistro(QStringLiteral("abc")));
    EXPECT_TRUE(formato("R4", {{"TIPO", "NUM", 10, 2, true, ""}})->booIdentificarRegistro(QStringLiteral("abc")));

    // With two keys both must agree: "a5" passes, while "a6" fails on B alone.
    auto dosClaves = formato("R5", {{"A", "TXT", 1, 1, true, "A"}, {"B", "NUM", 2, 1, true, "5"}});
    EXPECT_TRUE(dosClaves->booIdentificarRegistro(QStringLiteral("a5")));
    EXPECT_FALSE(dosClaves->booIdentificarRegistro(QStringLiteral("a6")));

    // A layout without key fields recognises no record, not even an empty one, so it cannot claim
    // records by default.
    auto sinClaves = formato("R6", {{"A", "TXT", 1, 1}});
    EXPECT_FALSE(sinClaves->booIdentificarRegistro(QString()));
    EXPECT_FALSE(sinClaves->booIdentificarRegistro(QStringLiteral("A")));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(TipoRegistroPersonalizado, KeyFieldsAddedAfterTheLastRecalculationPlayNoPart)
{
    auto f = formato("R1", {{"A", "TXT", 1, 1, true, "A"}});
    // Added behind the back of the last recalculation: "AX" still matches on A alone. After
    // GenerarDatosCalculados the second key wants "B" in column 2, finds "X" and refuses the
    // record, and the length grows to 2.
    f->colCampos()->add(campo({"B", "TXT", 2, 1, true, "B"}), QStringLiteral("B"));
    EXPECT_TRUE(f->booIdentificarRegistro(QStringLiteral("AX")));
    f->GenerarDatosCalculados();
    EXPECT_FALSE(f->booIdentificarRegistro(QStringLiteral("AX")));
    EXPECT_EQ(f->lnglongitud(), 2);
}

// The third argument asks for the contents of non-importable fields, and the fourth chooses
// between field names and "K_" plus the counter as keys.
TEST_F(TipoRegistroPersonalizado, ValuesByNameOrByCounterReplaceWhatTheCollectionHeld)
{
    auto f = formato("R1", {{"A", "NUM", 1, 3, false, "", true, false, 1},
                            {"B", "TXT", 4, 2, false, "", false, false, 25},
                            {"C", "TXT", 6, 3, false, "", true, false, 0}});
    // The old entry must be gone after the first call, which shows that the target is emptied
    // before it is filled.
    auto valores = prueba::datos({{"VIEJO", "x"}});
    // B is not importable, so it keeps its place in the result but with an empty text; leaving it
    // out would shift the values behind it. C comes back as " c ", with its spaces, because values
    // are not trimmed.
    f->ObtenerValores(QStringLiteral("007ab c "), valores, false, true);
    EXPECT_EQ(clavesDe(valores), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(prueba::textos(valores), (QStringList{"007", "", " c "}));

    f->ObtenerValores(QStringLiteral("007ab c "), valores, true, true);
    EXPECT_EQ(prueba::textos(valores), (QStringList{"007", "ab", " c "}));

    // By counter, C drops out because its counter is 0. B stays under K_25, again empty since
    // non-importable contents were not asked for.
    f->ObtenerValores(QStringLiteral("007ab"), valores, false, false);
    EXPECT_EQ(clavesDe(valores), (QStringList{"K_1", "K_25"}));
    EXPECT_EQ(prueba::textos(valores), (QStringList{"007", ""}));
    EXPECT_TRUE(cajas->calls().empty());
}

// A and B both want the key K_3. The first value stays, the clash is reported in one message box,
// and the work goes on, so C still arrives under K_4.
TEST_F(TipoRegistroPersonalizado, ValuesOfTwoFieldsWithOneCounterKeepTheFirst)
{
    auto f = formato("R1", {{"A", "TXT", 1, 1, false, "", true, false, 3}, {"B", "TXT", 2, 1, false, "", true, false, 3},
                            {"C", "TXT", 3, 1, false, "", true, false, 4}});
    auto valores = rt::Collection::create();
    f->ObtenerValores(QStringLiteral("abc"), valores, false, false);
    EXPECT_EQ(clavesDe(valores), (QStringList{"K_3", "K_4"}));
    EXPECT_EQ(prueba::textos(valores), (QStringList{"a", "c"}));
    EXPECT_EQ(cajas->titles(), QStringList{"Obtener Valores"});
}

// The third argument of booValidar brings in non-importable fields, and the fourth decides whether
// missing mandatory values are listed as texts. The return value reports a problem in either case.
TEST_F(TipoRegistroPersonalizado, ValidationListsReadableTextsAndFailsOnEveryProblem)
{
    auto f = formato("R1", {{"A", "NUM", 1, 3, false, "", true, true},
                            {"B", "NUM", 4, 2},
                            {"C", "TXT", 6, 3, false, "", true, true},
                            {"OCULTO", "NUM", 9, 2, false, "", false, true}});
    auto errores = rt::Collection::create();
    // "000" counts as empty for the mandatory numeric field A. OCULTO holds "zz" in a numeric
    // field, yet yields no text because non-importable fields are left out of this call.
    auto datos = prueba::datos({{"A", "000"}, {"B", "1x"}, {"C", ""}, {"OCULTO", "zz"}});
    EXPECT_FALSE(f->booValidar(datos, errores, false, true));
    EXPECT_EQ(prueba::textos(errores),
              (QStringList{"Campo obligatorio vacío: 'A'.",
                           "El campo 'B' es númerico, pero tiene contenido alfanumérico: '1x'.",
                           "Campo obligatorio vacío: 'C'."}));

    // Without the mandatory texts a mandatory error still fails the validation.
    auto soloObligatorio = prueba::datos({{"A", "000"}, {"B", "12"}, {"C", "x"}});
    errores->clear();
    EXPECT_FALSE(f->booValidar(soloObligatorio, errores, false, false));
    EXPECT_EQ(errores->count(), 0);

    // Non-importable fields take part only when asked: then OCULTO is missing.
    auto correctos = prueba::datos({{"A", "001"}, {"B", ""}, {"C", "x"}});
    EXPECT_TRUE(f->booValidar(correctos, errores, false, true));
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_FALSE(f->booValidar(correctos, errores, true, true));
    EXPECT_EQ(cajas->titles(), QStringList{"Validar Registro Tipo 'R1'."});
    EXPECT_EQ(errores->count(), 0);
}

// Rows are appended, so the entry already in the list stays first and field B lands in row 3. A
// row is itself a collection of 13 items, with the layout's name in front.
TEST_F(TipoRegistroPersonalizado, DisplayRowsCarryTheNameThePlaceAndTheFieldItems)
{
    auto f = formato("R1", {{"A", "NUM", 1, 3}, {"B", "TXT", 4, 2}});
    auto filas = prueba::lista({QStringLiteral("antes")});
    f->ObtenerDatosFormato(filas);
    ASSERT_EQ(filas->count(), 3);
    auto segunda = prueba::coleccion(filas->item(3));
    ASSERT_TRUE(segunda);
    ASSERT_EQ(segunda->count(), 13);
    EXPECT_EQ(segunda->item(1), rt::Variant(QStringLiteral("R1")));
    EXPECT_EQ(segunda->item(2), rt::Variant(std::int32_t(2)));
    EXPECT_EQ(segunda->item(3), rt::Variant(std::int32_t(4)));
    EXPECT_EQ(segunda->item(8), rt::Variant(QStringLiteral("B")));
}

TEST_F(TipoRegistroPersonalizado, SavingNumbersTheFieldSectionsByCollectionOrder)
{
    auto f = formato("R1", {{"A", "NUM", 1, 3}, {"B", "TXT", 4, 2}});
    f->setStrDescripcionCAS(QStringLiteral("Cabecera"));
    f->setStrDescripcionEUS(QStringLiteral("Goiburua"));
    // A number that disagrees with the position: saving the whole layout must still write A to
    // Campo01, and must leave the 7 in the field as it was.
    f->colCampos()->item(1).as<clsFPCampo>()->setLngNumero(7);
    ASSERT_TRUE(f->booGuardar(ini, 3));
    EXPECT_EQ(f->lngNumero(), 3);
    EXPECT_EQ(f->strClaveFormatoINI(), "Formato03");
    EXPECT_EQ(secciones(), (QStringList{"Formato03", "Formato03_Campo01", "Formato03_Campo02"}));
    EXPECT_EQ(claves("Formato03"), (QStringList{"NOMBRE", "DES_CAS", "DES_EUS", "NUM_CAMPOS"}));
    EXPECT_EQ(leer("Formato03", "NUM_CAMPOS"), "2");
    EXPECT_EQ(leer("Formato03", "DES_EUS"), "Goiburua");
    EXPECT_EQ(leer("Formato03_Campo01", "NOMBRE"), "A");
    EXPECT_EQ(f->colCampos()->item(1).as<clsFPCampo>()->lngNumero(), 7);

    // One field goes to the section its own number names.
    auto b = f->colCampos()->item(2).as<clsFPCampo>();
    // A single field is filed by its own number, so 12 leads to Formato03_Campo12 and the Campo02
    // section written earlier keeps its empty TAG.
    b->setLngNumero(12);
    b->setStrTag(QStringLiteral("suelto"));
    ASSERT_TRUE(f->booGuardarCampo(ini, b));
    EXPECT_EQ(leer("Formato03_Campo12", "TAG"), "suelto");
    EXPECT_EQ(leer("Formato03_Campo02", "TAG"), "");
    EXPECT_FALSE(f->booGuardarCampo(ini, nullptr));
    EXPECT_EQ(cajas->titles(), QStringList{"Guardar Campo"});
}

TEST_F(TipoRegistroPersonalizado, LoadingReadsTheCountedFieldsAndDefaultsMissingSections)
{
    // NUM_CAMPOS decides how far loading goes. Campo03 is missing but counted, so it becomes a TXT
    // field with an empty name; Campo04 exists but lies beyond the count and is ignored.
    escribir({"[Formato02]", "NOMBRE=R2", "DES_CAS=Detalle", "NUM_CAMPOS=3",
              "[Formato02_Campo01]", "NOMBRE=TIPO", "CLAVE=S", "TIPO=NUM", "P_INICIAL=1", "LONGITUD=2", "VDEF=02",
              "[Formato02_Campo02]", "NOMBRE=NIF", "P_INICIAL=3", "LONGITUD=9",
              "[Formato02_Campo04]", "NOMBRE=NUNCA", "P_INICIAL=1", "LONGITUD=50"});
    clsFPFormato f;
    ASSERT_TRUE(f.booCargar(ini, 2));
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_EQ(f.strNombre(), "R2");
    EXPECT_EQ(f.strDescripcionCAS(), "Detalle");
    EXPECT_EQ(f.strDescripcionEUS(), "@");
    EXPECT_EQ(f.lngNumero(), 2);
    ASSERT_EQ(f.colCampos()->count(), 3);
    EXPECT_EQ(clavesDe(f.colCampos()), (QStringList{"TIPO", "NIF", ""}));
    auto tercero = f.colCampos()->item(3).as<clsFPCampo>();
    EXPECT_EQ(tercero->strTipo(), "TXT");
    EXPECT_EQ(tercero->lngNumero(), 3);
    // NIF ends at 3 + 9 - 1 = 11. Had the ignored Campo04 taken part, the length would be 50.
    // Loading recalculates by itself, so the record can be recognised straight away: "2 " equals
    // the key value 02.
    EXPECT_EQ(f.lnglongitud(), 11);
    EXPECT_TRUE(f.booIdentificarRegistro(QStringLiteral("2 B12345678")));
}

TEST_F(TipoRegistroPersonalizado, DamagedSectionsLoadWhatTheyCanAndFail)
{
    // The last member is the number of fields left after a failed load. "A" and "a" clash because
    // keys ignore letter case, which leaves 2 of 3.
    struct Caso {
        const char* nombre;
        QStringList lineas;
        int campos;
    } casos[] = {
        {"duplicate field name",
         {"[Formato01]", "NUM_CAMPOS=3", "[Formato01_Campo01]", "NOMBRE=A", "[Formato01_Campo02]", "NOMBRE=a",
          "[Formato01_Campo03]", "NOMBRE=B"},
         2},
        {"field that fails to load", {"[Formato01]", "NUM_CAMPOS=2", "[Formato01_Campo01]", "NOMBRE=A", "LONGITUD=x"}, 1},
        {"empty count", {"[Formato01]", "NUM_CAMPOS="}, 0},
        {"count that is no number", {"[Formato01]", "NUM_CAMPOS=dos"}, 0},
        {"count beyond any layout", {"[Formato01]", "NUM_CAMPOS=2000000000"}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        cajas->clear();
        escribir(c.lineas);
        clsFPFormato f;
        // A field from before the load must not survive, not even when the load fails; otherwise
        // the counts below would be one too high.
        f.colCampos()->add(campo({"VIEJO", "TXT", 1, 1}), QStringLiteral("VIEJO"));
        EXPECT_FALSE(f.booCargar(ini, 1));
        EXPECT_EQ(f.colCampos()->count(), c.campos);
        EXPECT_FALSE(cajas->calls().empty());
    }
    // The recorder is cleared at the start of each round, so this looks at the boxes of the last
    // case, the count of 2000000000.
    EXPECT_TRUE(cajas->prompts()[0].contains(QStringLiteral("NUM_CAMPOS")));
    EXPECT_EQ(cajas->titles()[0], "Cargar Formato Personalizado");
}

// A negative number is still a number, so it means no fields and succeeds, unlike the empty or
// non-numeric counts, which fail.
TEST_F(TipoRegistroPersonalizado, ANegativeCountLoadsNoFields)
{
    escribir({"[Formato01]", "NOMBRE=R1", "NUM_CAMPOS=-3"});
    clsFPFormato f;
    EXPECT_TRUE(f.booCargar(ini, 1));
    EXPECT_EQ(f.colCampos()->count(), 0);
}

TEST_F(TipoRegistroPersonalizado, ReplacedFieldCollectionOfAnotherKindFailsWithoutACrash)
{
    auto f = formato("R1", {{"A", "TXT", 1, 1}});
    // Recalculating must cope with having no collection at all; afterwards nothing is recognised
    // and validation fails.
    f->setColCampos(nullptr);
    f->GenerarDatosCalculados();
    EXPECT_FALSE(f->booIdentificarRegistro(QStringLiteral("A")));
    EXPECT_FALSE(f->booValidar(prueba::datos({}), rt::Collection::create(), true, true));
    // Here the collection exists but holds a string in place of a field. Reading values passes
    // over it and leaves the target empty, while saving refuses.
    f->setColCampos(prueba::lista({QStringLiteral("no es un campo")}));
    f->GenerarDatosCalculados();
    auto valores = rt::Collection::create();
    f->ObtenerValores(QStringLiteral("A"), valores, true, true);
    EXPECT_EQ(valores->count(), 0);
    EXPECT_FALSE(f->booGuardar(ini, 1));
    EXPECT_FALSE(cajas->calls().empty());
}

}  // namespace
