/*
 * Exercises the object manager against a real database file, built for each test in a temporary
 * folder from hand-written definition rows. The helpers turn rows into one SQL script, and the
 * fixture creates the database, opens it and loads the OBJETOS table, so a test starts with four
 * loaded objects. Tests then follow the manager's own path: load definitions, create a record,
 * write and read its values, and derive maps, lists, copies and dumps from it. Failures are
 * observed through return values and through recorded message boxes, whose number, order, titles
 * and prompts are part of what is checked.
 */
#include "FilasObjetos.h"
#include "clsgestorObjetos.h"
#include "daoEngine.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using FilasObjetos::Valores;
using rt::Currency;
using rt::Variant;

namespace {

// These columns are declared INTEGER so that ORDEN sorts as a number; as text, 10 would come
// before 2. The names must match those in FilasObjetos::columnas() in case too, or the column
// silently becomes text.
const QStringList columnasEnteras = {"ORDEN",   "NUM",     "LON_EXT",  "LON_SAL",
                                     "CONTADOR", "CONTADOR_ALTERNATIVO", "PARTIDA", "DECIMALES"};

// The table is built from the same column list as the rows, so an INSERT cannot name a column that
// the table lacks.
QString esquema(const QString& p_strTabla)
{
    QStringList columnas;
    for (const auto& [nombre, defecto] : FilasObjetos::columnas()) {
        const QString columna = QString::fromUtf8(nombre);
        columnas << columna + (columnasEnteras.contains(columna) ? " INTEGER" : " TEXT COLLATE NOCASE");
    }
    return "CREATE TABLE " + p_strTabla + " (" + columnas.join(", ") + ");\n";
}

// An INSERT of one definition row; a column left empty is NULL.
QString insercion(const QString& p_strTabla, Valores p_valores)
{
    const auto fila = FilasObjetos::Fila(p_valores);
    QStringList nombres, literales;
    for (int i = 1; i <= fila->count(); ++i) {
        const QString valor = fila->item(i).stringValue();
        nombres << fila->keyAt(i);
        // Quotes are doubled to keep the literal whole: D'COMILLA is written as 'D''COMILLA'. The
        // replacement works on a copy because replace() changes the string it is called on.
        // Numbers are quoted as well, and the INTEGER columns turn them back into numbers.
        literales << (valor.isEmpty() ? QStringLiteral("NULL") : "'" + QString(valor).replace("'", "''") + "'");
    }
    return "INSERT INTO " + p_strTabla + " (" + nombres.join(", ") + ") VALUES (" + literales.join(", ") + ");\n";
}

// Gives the CREATE TABLE and its INSERTs as one script, so the fixture can join several tables by
// simple concatenation.
QString tabla(const QString& p_strTabla, std::initializer_list<Valores> p_filas)
{
    QString sql = esquema(p_strTabla);
    for (const auto& fila : p_filas)
        sql += insercion(p_strTabla, fila);
    return sql;
}

// The objects of a small return, stored out of name order.
QString tablaObjetos(const QString& p_strTabla)
{
    // Several values here are tied to later tests. NIF's alternative counter 101 equals
    // PARTIDA01's counter, which makes two map keys collide. GRAN_EMPRESA and FECHA keep counter 0
    // and so get no map key. FECHA has a type that records do not support, and DEUDA's empty
    // PARTIDA is stored as NULL. Change them only together with the expected results.
    return tabla(
        p_strTabla,
        {
            {{"OBJETO", "OTROS"}, {"ORDEN", "1"}, {"CAMPO", "LOCALIDAD"}, {"CONTADOR", "201"}},
            {{"OBJETO", "OTROS"}, {"ORDEN", "2"}, {"CAMPO", "PDF_RESULTADO"}, {"CONTADOR", "7"}},
            {{"OBJETO", "DECLARANTE"}, {"ORDEN", "2"}, {"CAMPO", "NOMBRE"}, {"CONTADOR", "2"},
             {"OBLIGATORIO", "S"}, {"DES_CAS", "Apellidos y nombre"}, {"DES_EUS", "Abizenak eta izena"}},
            {{"OBJETO", "DECLARANTE"}, {"ORDEN", "1"}, {"CAMPO", "NIF"}, {"NUM", "9"}, {"CONTADOR", "1"},
             {"CONTADOR_ALTERNATIVO", "101"}, {"OBLIGATORIO", "S"}, {"DES_CAS", "NIF"}, {"DES_EUS", "IFZ"}},
            {{"OBJETO", "DECLARANTE"}, {"ORDEN", "3"}, {"CAMPO", "PRO_COD"}, {"TIPO", "LNG"},
             {"TIPO_DATO", "CODIGO"}, {"NUM", "2"}, {"CONTADOR", "13"}, {"CONTADOR_ALTERNATIVO", "113"}},
            {{"OBJETO", "DECLARANTE"}, {"ORDEN", "4"}, {"CAMPO", "GRAN_EMPRESA"}, {"VAL_DEF", "N"}},
            {{"OBJETO", "DEC110"}, {"ORDEN", "1"}, {"CAMPO", "EJERCICIO"}, {"TIPO", "LNG"}, {"TIPO_DATO", "ENTERO"},
             {"NUM", "4"}, {"CONTADOR", "161"}, {"OBLIGATORIO", "S"}, {"VAL_DEF", "2008"}},
            {{"OBJETO", "DEC110"}, {"ORDEN", "2"}, {"CAMPO", "PARTIDA01"}, {"TIPO", "LNG"}, {"TIPO_DATO", "ENTERO"},
             {"CONTADOR", "101"}, {"PARTIDA", "1"}},
            {{"OBJETO", "DEC110"}, {"ORDEN", "3"}, {"CAMPO", "PARTIDA12"}, {"TIPO", "CUR"},
             {"TIPO_DATO", "IMPORTE"}, {"CONTADOR", "112"}, {"PARTIDA", "12"}, {"DECIMALES", "2"},
             {"OBLIGATORIO", "S"}, {"TIPO_EXT", "P00IM"}, {"VAL_DEF", "0.5"}},
            {{"OBJETO", "DEC110"}, {"ORDEN", "4"}, {"CAMPO", "DEUDA"}, {"TIPO", "BOO"}, {"TIPO_DATO", "LOGICO"},
             {"CONTADOR", "165"}, {"OBLIGATORIO", "S"}, {"PARTIDA", ""}},
            {{"OBJETO", "DEC110"}, {"ORDEN", "5"}, {"CAMPO", "FECHA"}, {"TIPO", "DAT"}, {"TIPO_DATO", "FECHA"}},
            {{"OBJETO", "XMLIMP"}, {"ORDEN", "1"}, {"CAMPO", "NIF_XML"}, {"CONTADOR", "301"}, {"VAR_XML", " abc "}},
            {{"OBJETO", "XMLIMP"}, {"ORDEN", "2"}, {"CAMPO", "SIN_VARIABLE"}, {"CONTADOR", "302"}},
            {{"OBJETO", "XMLIMP"}, {"ORDEN", "3"}, {"CAMPO", "IMPORTE_XML"}, {"TIPO", "CUR"},
             {"TIPO_DATO", "IMPORTE"}, {"CONTADOR", "303"}, {"VAR_XML", "imp"}, {"VAL_DEF", "3"}},
        });
}

// Loading faults: a repeated property, a box claimed twice, a quote in a name.
QString tablaDefectuosa()
{
    // The second row's "nif" differs from NIF only in case, yet counts as a repetition. Number 7
    // clashes inside one object, while number 5 clashes between A_REPETIDA and C_OTRO, so both
    // scopes of the check are covered.
    return tabla("OBJ_DEFECTOS",
                 {
                     {{"OBJETO", "A_REPETIDA"}, {"ORDEN", "1"}, {"CAMPO", "NIF"}, {"PARTIDA", "5"}},
                     {{"OBJETO", "A_REPETIDA"}, {"ORDEN", "2"}, {"CAMPO", "nif"}},
                     {{"OBJETO", "A_REPETIDA"}, {"ORDEN", "3"}, {"CAMPO", "NOMBRE"}},
                     {{"OBJETO", "B_CASILLA"}, {"ORDEN", "1"}, {"CAMPO", "PRIMERA"}, {"PARTIDA", "7"}},
                     {{"OBJETO", "B_CASILLA"}, {"ORDEN", "2"}, {"CAMPO", "SEGUNDA"}, {"PARTIDA", "7"}},
                     {{"OBJETO", "C_OTRO"}, {"ORDEN", "1"}, {"CAMPO", "TERCERA"}, {"PARTIDA", "5"}},
                     {{"OBJETO", "D'COMILLA"}, {"ORDEN", "1"}, {"CAMPO", "VALOR"}},
                 });
}

class GestorObjetos : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs against
        // a missing folder or an unloaded manager.
        ASSERT_TRUE(m_carpeta.isValid());
        const QString ruta = m_carpeta.filePath("RALVOR07.MDB");
        // OBJETOS and QT_OBJETOS get the same rows under two names; OBJ_VACIA has the columns but
        // no rows.
        dao::Engine::instance().createDatabase(ruta, tablaObjetos("OBJETOS") + tablaObjetos("QT_OBJETOS") +
                                                         tablaDefectuosa() + esquema("OBJ_VACIA"));
        m_Dtb = dao::Engine::instance().openDatabase(ruta, false, true);
        // This recorder ends with SetUp, so a test that installs its own starts counting from
        // zero.
        rt::ScopedMsgBoxRecorder silencio;
        ASSERT_TRUE(m_gestor.booCargarGestorObjetos(m_Dtb, "OBJETOS"));
    }

    // Makes a record with the default values and ignores the result. For DEC110 the creation
    // reports FECHA's type in a box, so tests call this before installing their recorder;
    // otherwise that box would appear in their counts.
    rt::CollectionPtr nuevo(const QString& p_strObjeto)
    {
        auto registro = rt::Collection::create();
        m_gestor.booCrearObjeto(p_strObjeto, registro);
        return registro;
    }

    // Members are destroyed in reverse order, so the manager and the database pointer go before
    // the folder that holds the file. Keep the folder first.
    QTemporaryDir m_carpeta;
    dao::DatabasePtr m_Dtb;
    clsgestorObjetos m_gestor;
};

// Takes the expected prompt from the runtime's own error table, so the tests depend on the error
// number and not on its wording.
QString descripcion(int p_numero) { return rt::Error(p_numero).description(); }

}  // namespace

// ---- loading -------------------------------------------------------------------------

TEST_F(GestorObjetos, LoadsEveryObjectInNameOrderWithItsPropertiesInOrder)
{
    // The rows hold four distinct names, and DEC110 comes before DECLARANTE because '1' sorts
    // before 'L'.
    ASSERT_EQ(m_gestor.lngNumObjetos(), 4);
    EXPECT_EQ(m_gestor.strNombreObjeto(1), "DEC110");
    EXPECT_EQ(m_gestor.strNombreObjeto(2), "DECLARANTE");
    EXPECT_EQ(m_gestor.strNombreObjeto(4), "XMLIMP");
    // Positions run from 1 to the count; just outside either end the name is empty, with no error.
    EXPECT_EQ(m_gestor.strNombreObjeto(0), "");
    EXPECT_EQ(m_gestor.strNombreObjeto(5), "");

    auto lista = rt::Collection::create();
    m_gestor.ObtenerListaPropiedades("DECLARANTE", lista);
    ASSERT_EQ(lista->count(), 4);
    // NIF comes first although its row was inserted after NOMBRE's: ORDEN decides, not the order
    // of insertion.
    EXPECT_EQ(lista->item(1), Variant(QStringLiteral("NIF")));
    EXPECT_EQ(lista->item(2), Variant(QStringLiteral("NOMBRE")));

    rt::ScopedMsgBoxRecorder boxes;
    // Object and property names are found whatever their case.
    EXPECT_EQ(m_gestor.lngNumero("declarante", "nif"), 9);
    EXPECT_EQ(m_gestor.strTipoExterno("DEC110", "PARTIDA12"), "P00IM");
    EXPECT_EQ(m_gestor.intDecimales("DEC110", "PARTIDA12"), 2);
    EXPECT_EQ(m_gestor.lngContadorAlternativo("DECLARANTE", "NIF"), 101);
    EXPECT_EQ(m_gestor.strDescripcion("DECLARANTE", "NOMBRE", "E"), "Abizenak eta izena");
    // VAL_DEF is stored as the text 2008 and comes back as a 32-bit integer, because the
    // property's TIPO is LNG.
    EXPECT_EQ(m_gestor.varValorDefecto("DEC110", "EJERCICIO"), Variant(std::int32_t(2008)));
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(GestorObjetos, QueriesOnAnObjectNotLoadedShowOneBoxAndGiveTheEmptyValue)
{
    rt::ScopedMsgBoxRecorder boxes;
    // The leading space makes this a different name: this query does not trim, unlike
    // colObtenerCamposVariableXML.
    EXPECT_EQ(m_gestor.lngContador(" DECLARANTE", "NIF"), 0);
    EXPECT_EQ(m_gestor.strTipoMemoria("NADA", "NIF"), "");
    // The fallback is a variant holding an empty text, not an empty variant.
    EXPECT_EQ(m_gestor.varValorDefecto("NADA", "NIF"), Variant(QString()));
    EXPECT_FALSE(m_gestor.booAdmiteNegativo("NADA", "NIF"));
    EXPECT_EQ(m_gestor.strDescripcion("NADA", "NIF", "C"), "");
    EXPECT_EQ(boxes->titles(), (QStringList{"Contador", "Tipo", "Valor Por defecto de una Propiedad",
                                            "Comprobar Admite Negativos", "Obtener Descripción"}));
    EXPECT_EQ(boxes->calls()[0].prompt, descripcion(rt::err::InvalidCall));
    EXPECT_EQ(boxes->calls()[0].icon(), rt::vbInformation);

    // An unknown property of a loaded object: only the definition's own box.
    boxes->clear();
    // The object is found here, so the manager has nothing to report itself and the result is the
    // same 0 with a single box.
    EXPECT_EQ(m_gestor.lngNumero("DECLARANTE", "NADA"), 0);
    EXPECT_EQ(boxes->titles(), (QStringList{"Longitud del campo"}));
}

TEST_F(GestorObjetos, PrintProgramTableLoadsTheSameWay)
{
    // A second manager can be loaded from the same open database while the fixture's one keeps its
    // own objects.
    clsgestorObjetos impresion;
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_TRUE(impresion.booCargarGestorObjetos(m_Dtb, "QT_OBJETOS"));
    EXPECT_EQ(impresion.lngNumObjetos(), 4);
    EXPECT_TRUE(impresion.booExisteNumeroPartida(12));
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(GestorObjetos, EmptyTableLoadsNothingAndMissingTableFails)
{
    rt::ScopedMsgBoxRecorder boxes;
    // Loading again replaces what was loaded: the four objects of SetUp are gone. A table without
    // rows counts as success, with no box.
    EXPECT_TRUE(m_gestor.booCargarGestorObjetos(m_Dtb, "OBJ_VACIA"));
    EXPECT_EQ(m_gestor.lngNumObjetos(), 0);
    EXPECT_EQ(m_gestor.strNombreObjeto(1), "");
    EXPECT_TRUE(boxes->calls().empty());

    // A query that fails returns false, shows one box and leaves the manager empty.
    EXPECT_FALSE(m_gestor.booCargarGestorObjetos(m_Dtb, "NO_EXISTE"));
    EXPECT_EQ(m_gestor.lngNumObjetos(), 0);
    EXPECT_EQ(boxes->titles(), (QStringList{"Consulta Base Datos"}));
}

TEST_F(GestorObjetos, LoadingFaultsAreReportedAndTheRestStillLoads)
{
    // The boxes naming the faulty object carry the application title, so it is set to something
    // recognisable for the load and cleared afterwards.
    rt::setApplicationTitle("Orvanda 2008");
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_FALSE(m_gestor.booCargarGestorObjetos(m_Dtb, "OBJ_DEFECTOS"));
    rt::setApplicationTitle({});

    // Boxes come in pairs: first the cause, then the object being loaded. The clash on 5 is blamed
    // on C_OTRO, the later claimant, since A_REPETIDA's first row had already taken that number.
    // D'COMILLA adds no box.
    EXPECT_EQ(boxes->prompts(), (QStringList{descripcion(rt::err::DuplicateKey),
                                             "Error al cargar el objeto 'A_REPETIDA'.",
                                             "Hay dos propiedades con el mismo número de partida '7'",
                                             "Error al cargar el objeto 'B_CASILLA'.",
                                             "Hay dos propiedades con el mismo número de partida '5'",
                                             "Error al cargar el objeto 'C_OTRO'."}));
    // Stops the test here if the number differs, because the lines below index into the recorded
    // calls.
    ASSERT_EQ(boxes->calls().size(), 6u);
    EXPECT_EQ(boxes->calls()[0].title, "Cargar Propiedad");
    EXPECT_EQ(boxes->calls()[1].style, rt::vbOKOnly);
    EXPECT_EQ(boxes->calls()[1].title, "Orvanda 2008");
    EXPECT_EQ(boxes->calls()[2].title, "Agregar Indice");
    EXPECT_EQ(boxes->calls()[2].icon(), rt::vbInformation);

    // Every object is loaded; the one with a repeated property keeps the rows before it,
    // and one with a quote in its name loads too.
    ASSERT_EQ(m_gestor.lngNumObjetos(), 4);
    EXPECT_EQ(m_gestor.strNombreObjeto(4), "D'COMILLA");
    auto lista = rt::Collection::create();
    m_gestor.ObtenerListaPropiedades("A_REPETIDA", lista);
    // Only NIF remains: the repeated second row ends the loading of that object, so NOMBRE in the
    // third row is not reached.
    EXPECT_EQ(lista->count(), 1);
    m_gestor.ObtenerListaPropiedades("B_CASILLA", lista);
    // A clash of box numbers, unlike a repeated name, does not drop the property; both stay in the
    // definition and only the index refuses the second.
    EXPECT_EQ(lista->count(), 2);
    m_gestor.ObtenerListaPropiedades("D'COMILLA", lista);
    EXPECT_EQ(lista->count(), 1);

    // A box number claimed twice names the property loaded first.
    QString objeto, propiedad;
    EXPECT_TRUE(m_gestor.booObtenerObjetoyPropiedadPorPartida(7, objeto, propiedad));
    EXPECT_EQ(objeto + "." + propiedad, "B_CASILLA.PRIMERA");
    // A_REPETIDA failed to load in full, yet the index entry made by its first row stays valid.
    EXPECT_TRUE(m_gestor.booObtenerObjetoyPropiedadPorPartida(5, objeto, propiedad));
    EXPECT_EQ(objeto + "." + propiedad, "A_REPETIDA.NIF");
}

TEST_F(GestorObjetos, AFailedSecondLoadLeavesOnlyWhatItLoaded)
{
    rt::ScopedMsgBoxRecorder boxes;
    // SetUp has already loaded OBJETOS into this manager, so this is its second load.
    EXPECT_FALSE(m_gestor.booCargarGestorObjetos(m_Dtb, "OBJ_DEFECTOS"));
    // Both tables happen to hold four objects, so the count alone proves nothing. Number 12 and
    // DECLARANTE exist only in the first table, and their absence below shows that neither the
    // index nor the definitions survive from it.
    EXPECT_EQ(m_gestor.lngNumObjetos(), 4);
    EXPECT_FALSE(m_gestor.booExisteNumeroPartida(12));
    boxes->clear();
    EXPECT_EQ(m_gestor.strTipoMemoria("DECLARANTE", "NIF"), "");
    EXPECT_EQ(boxes->titles(), (QStringList{"Tipo"}));
}

// ---- box index and counters ------------------------------------------------------------

TEST_F(GestorObjetos, BoxLookupsUseTheIndexOnly)
{
    rt::ScopedMsgBoxRecorder boxes;
    // The outputs start with a marker text so that a lookup that leaves them untouched would be
    // noticed.
    QString objeto = "antes", propiedad = "antes";
    EXPECT_TRUE(m_gestor.booObtenerObjetoyPropiedadPorPartida(12, objeto, propiedad));
    EXPECT_EQ(objeto, "DEC110");
    EXPECT_EQ(propiedad, "PARTIDA12");
    EXPECT_TRUE(m_gestor.booExisteNumeroPartida(1));

    // 0 is the PARTIDA of properties without a number and must not be found. No row has 2, and -12
    // shows that the sign is not ignored. A miss clears both outputs and shows no box, so callers
    // can probe numbers freely.
    for (std::int32_t partida : {0, 2, -12}) {
        objeto = propiedad = "antes";
        EXPECT_FALSE(m_gestor.booObtenerObjetoyPropiedadPorPartida(partida, objeto, propiedad)) << partida;
        EXPECT_EQ(objeto, "");
        EXPECT_EQ(propiedad, "");
        EXPECT_FALSE(m_gestor.booExisteNumeroPartida(partida));
    }
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(GestorObjetos, CounterKeyOfAProperty)
{
    rt::ScopedMsgBoxRecorder boxes;
    QString clave = "sin tocar";
    // The key is "K_" followed by CONTADOR, here 7. It comes from the definition alone, so a null
    // record is accepted.
    EXPECT_TRUE(m_gestor.booContador("OTROS", "PDF_RESULTADO", nullptr, clave));
    EXPECT_EQ(clave, "K_7");
    clave = "sin tocar";
    // A counter of 0 means that the property has no key: the answer is false, without a box, and
    // the caller's text is left as it was. An object that is not loaded also gives false, but with
    // a box.
    EXPECT_FALSE(m_gestor.booContador("DECLARANTE", "GRAN_EMPRESA", nullptr, clave));
    EXPECT_EQ(clave, "sin tocar");
    EXPECT_TRUE(boxes->calls().empty());
    EXPECT_FALSE(m_gestor.booContador("NADA", "X", nullptr, clave));
    EXPECT_EQ(boxes->titles(), (QStringList{"Contador"}));
}

// ---- records ---------------------------------------------------------------------------

TEST_F(GestorObjetos, NewRecordHoldsTheDefaults)
{
    rt::ScopedMsgBoxRecorder boxes;
    auto registro = rt::Collection::create();
    // An entry foreign to DEC110, to show that creating a record empties the collection first.
    registro->add(QStringLiteral("viejo"), QStringLiteral("OTRA_COSA"));
    // The result is true even though FECHA is left out and reported; an unsupported type does not
    // make the creation fail.
    EXPECT_TRUE(m_gestor.booCrearObjeto("DEC110", registro));
    EXPECT_EQ(registro->count(), 4);  // FECHA has no memory type of the four
    EXPECT_FALSE(registro->contains("OTRA_COSA"));
    EXPECT_EQ(registro->item("EJERCICIO"), Variant(std::int32_t(2008)));
    // Raw units are ten-thousandths, so the default text 0.5 becomes 5000.
    EXPECT_EQ(registro->item("PARTIDA12"), Variant(Currency::fromRaw(5000)));
    // DEUDA has no default value in its row and starts as False.
    EXPECT_EQ(registro->item("DEUDA"), Variant(false));
    EXPECT_EQ(boxes->prompts(), (QStringList{"Propiedad de tipo desconocido 'DAT'"}));

    boxes->clear();
    EXPECT_FALSE(m_gestor.booCrearObjeto("NADA", registro));
    EXPECT_EQ(boxes->titles(), (QStringList{"Crear Objeto"}));
}

TEST_F(GestorObjetos, ReadsAndWritesRefuseAVariableOfAnotherType)
{
    auto registro = nuevo("DEC110");
    rt::ScopedMsgBoxRecorder boxes;

    // The type already held by the caller's variable says what it expects, and it must match the
    // property's type exactly. The variable therefore has to be initialised before a read, and a
    // refused read leaves it unchanged.
    Variant entero = std::int32_t(99);
    EXPECT_FALSE(m_gestor.RecuperarValor("DEC110", "PARTIDA12", entero, registro));
    EXPECT_EQ(entero, Variant(std::int32_t(99)));
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->calls()[0].prompt, "Intenta recuperar la propiedad 'PARTIDA12' del objeto 'DEC110' una variable "
                                        "que no es del tipo 'CUR'");
    EXPECT_EQ(boxes->calls()[0].title, "Recuperar Valor");
    EXPECT_EQ(boxes->calls()[0].icon(), rt::vbInformation);

    // An empty variant, a 16-bit integer and a real are refused too.
    boxes->clear();
    for (const char* propiedad : {"EJERCICIO", "PARTIDA12", "DEUDA"}) {
        Variant vacio;
        EXPECT_FALSE(m_gestor.RecuperarValor("DEC110", propiedad, vacio, registro)) << propiedad;
        EXPECT_TRUE(vacio.isEmpty());
    }
    auto declarante = nuevo("DECLARANTE");
    Variant vacio;
    EXPECT_FALSE(m_gestor.RecuperarValor("DECLARANTE", "NIF", vacio, declarante));
    // LNG means a 32-bit integer and nothing else: neither the narrower integer nor the real is
    // converted, although both hold 1.
    Variant corto = std::int16_t(1), real = 1.0;
    EXPECT_FALSE(m_gestor.RecuperarValor("DEC110", "EJERCICIO", corto, registro));
    EXPECT_FALSE(m_gestor.RecuperarValor("DEC110", "EJERCICIO", real, registro));
    // Three empty variants on DEC110, one on DECLARANTE, the 16-bit integer and the real make six
    // refusals, one box each.
    EXPECT_EQ(boxes->calls().size(), 6u);

    boxes->clear();
    // A text that reads as a number is refused as well; writing converts no more than reading
    // does.
    EXPECT_FALSE(m_gestor.AsignarValor("DEC110", "EJERCICIO", QStringLiteral("2009"), registro));
    EXPECT_EQ(boxes->calls()[0].prompt, "Intenta asignar a la propiedad 'EJERCICIO' del objeto 'DEC110' una variable "
                                        "que no es del tipo 'LNG'");
    EXPECT_EQ(boxes->calls()[0].title, "Asignar Valor");
    EXPECT_EQ(registro->item("EJERCICIO"), Variant(std::int32_t(2008)));
    // EJERCICIO is still first. A successful write moves the property to the end, so this shows
    // that the type is checked before the record is touched.
    EXPECT_EQ(registro->keyAt(1), "EJERCICIO");
}

TEST_F(GestorObjetos, WritingMovesThePropertyToTheEndAndNeverAddsOne)
{
    auto registro = nuevo("DEC110");
    rt::ScopedMsgBoxRecorder boxes;
    // A write removes the entry and adds it again under the name the caller used. Afterwards the
    // key is spelled "ejercicio" and is the last one, so code must not rely on positions in a
    // record. Lookups by name still work in either case.
    EXPECT_TRUE(m_gestor.AsignarValor("DEC110", "ejercicio", std::int32_t(2009), registro));
    EXPECT_EQ(registro->keyAt(registro->count()), "ejercicio");
    Variant leido = std::int32_t(0);
    EXPECT_TRUE(m_gestor.RecuperarValor("DEC110", "EJERCICIO", leido, registro));
    EXPECT_EQ(leido, Variant(std::int32_t(2009)));
    EXPECT_TRUE(boxes->calls().empty());

    // With the entry gone from the record, a write fails instead of creating it, although the
    // definition still knows DEUDA. The set of entries is fixed when the record is created.
    registro->remove("DEUDA");
    EXPECT_FALSE(m_gestor.AsignarValor("DEC110", "DEUDA", true, registro));
    EXPECT_FALSE(registro->contains("DEUDA"));
    Variant logico = false;
    EXPECT_FALSE(m_gestor.RecuperarValor("DEC110", "DEUDA", logico, registro));
    EXPECT_EQ(boxes->titles(), (QStringList{"Asignar Valor", "Recuperar Valor"}));
    EXPECT_EQ(boxes->calls()[0].prompt, descripcion(rt::err::InvalidCall));

    boxes->clear();
    EXPECT_FALSE(m_gestor.AsignarValor("NADA", "DEUDA", true, registro));
    EXPECT_FALSE(m_gestor.RecuperarValor("NADA", "DEUDA", logico, registro));
    EXPECT_EQ(boxes->titles(), (QStringList{"Asignar Valor", "Recuperar Valor"}));
}

TEST_F(GestorObjetos, EmptyValuesAndMandatoryChecks)
{
    auto dec = nuevo("DEC110");
    auto declarante = nuevo("DECLARANTE");
    rt::ScopedMsgBoxRecorder boxes;
    // An amount is empty only at exactly zero. One raw unit, 0,0001, already counts as filled
    // although the property has two decimals: the check does not round.
    m_gestor.AsignarValor("DEC110", "PARTIDA12", Currency::fromRaw(0), dec);
    EXPECT_TRUE(m_gestor.booVacio("DEC110", "PARTIDA12", dec));
    EXPECT_TRUE(m_gestor.booErrorDatoObligatorio("DEC110", "PARTIDA12", dec));
    m_gestor.AsignarValor("DEC110", "PARTIDA12", Currency::fromRaw(1), dec);  // 0,0001
    EXPECT_FALSE(m_gestor.booVacio("DEC110", "PARTIDA12", dec));
    EXPECT_FALSE(m_gestor.booErrorDatoObligatorio("DEC110", "PARTIDA12", dec));

    m_gestor.AsignarValor("DEC110", "PARTIDA01", std::int32_t(0), dec);
    EXPECT_TRUE(m_gestor.booVacio("DEC110", "PARTIDA01", dec));
    EXPECT_FALSE(m_gestor.booErrorDatoObligatorio("DEC110", "PARTIDA01", dec));  // not mandatory

    // False is a real answer and not a missing one, so a logical property that is mandatory passes
    // with it.
    EXPECT_FALSE(m_gestor.booVacio("DEC110", "DEUDA", dec));
    EXPECT_FALSE(m_gestor.booErrorDatoObligatorio("DEC110", "DEUDA", dec));

    // A text made of spaces counts as empty, so it does not satisfy a mandatory property.
    m_gestor.AsignarValor("DECLARANTE", "NIF", QStringLiteral("   "), declarante);
    EXPECT_TRUE(m_gestor.booVacio("DECLARANTE", "NIF", declarante));
    EXPECT_TRUE(m_gestor.booErrorDatoObligatorio("DECLARANTE", "NIF", declarante));
    m_gestor.AsignarValor("DECLARANTE", "NIF", QStringLiteral(" 1X "), declarante);
    EXPECT_FALSE(m_gestor.booErrorDatoObligatorio("DECLARANTE", "NIF", declarante));
    EXPECT_TRUE(boxes->calls().empty());

    EXPECT_FALSE(m_gestor.booVacio("NADA", "NIF", declarante));
    // Two boxes appear because the type lookup reports the missing object and returns an empty
    // type, which booVacio then reports as unknown. The mandatory check below stops at the missing
    // object and shows one.
    EXPECT_EQ(boxes->titles(), (QStringList{"Tipo", "Gestor de Objetos"}));
    EXPECT_EQ(boxes->calls()[1].prompt, "La propiedad 'NIF' del objeto 'NADA' tiene un tipo desconocido ''");
    boxes->clear();
    EXPECT_FALSE(m_gestor.booErrorDatoObligatorio("NADA", "NIF", declarante));
    EXPECT_EQ(boxes->titles(), (QStringList{"Comprobar campo vacío"}));
}

TEST_F(GestorObjetos, ListOfValuesWithDescriptions)
{
    auto declarante = nuevo("DECLARANTE");
    m_gestor.AsignarValor("DECLARANTE", "NOMBRE", QStringLiteral(" Pérez "), declarante);
    auto lista = rt::Collection::create();
    // An old entry, to show that the list is emptied before it is filled.
    lista->add(QStringLiteral("viejo"));
    rt::ScopedMsgBoxRecorder boxes;
    // The returned value is empty here, and it is also empty when the call fails on a definition
    // without properties. The list and the boxes tell the two apart.
    EXPECT_TRUE(m_gestor.ListaValores("DECLARANTE", declarante, lista, "E").isEmpty());
    ASSERT_EQ(lista->count(), 4);
    // Entries follow ORDEN, so the second one is NOMBRE. Each is a small collection with its own
    // keys.
    const auto entrada = lista->item(2).as<rt::Collection>();
    EXPECT_EQ(entrada->keyAt(1), "PROPIEDAD");
    EXPECT_EQ(entrada->keyAt(2), "DESCRIPCION");
    EXPECT_EQ(entrada->item("PROPIEDAD"), Variant(QStringLiteral("NOMBRE")));
    EXPECT_EQ(entrada->item("DESCRIPCION"), Variant(QStringLiteral("Abizenak eta izena")));
    // The record holds the name with spaces around it; the list gives it trimmed.
    EXPECT_EQ(entrada->item("VALOR"), Variant(QStringLiteral("Pérez")));
    EXPECT_TRUE(boxes->calls().empty());
}

// ---- map requests ----------------------------------------------------------------------

TEST_F(GestorObjetos, MapRequestsGatherSeveralObjectsIntoOneCollection)
{
    auto declarante = nuevo("DECLARANTE");
    auto dec = nuevo("DEC110");
    auto otros = nuevo("OTROS");
    m_gestor.AsignarValor("DECLARANTE", "NIF", QStringLiteral("12345678Z"), declarante);
    m_gestor.AsignarValor("DECLARANTE", "PRO_COD", std::int32_t(1), declarante);
    m_gestor.AsignarValor("DEC110", "PARTIDA12", Currency::fromRaw(12345000), dec);
    rt::ScopedMsgBoxRecorder boxes;

    // The three calls add to the same collection, so a request must not clear its target; the
    // total below depends on it.
    auto imp = rt::Collection::create();
    EXPECT_TRUE(m_gestor.booObtenerMAC_IMP(declarante, "DECLARANTE", imp));
    EXPECT_TRUE(m_gestor.booObtenerMAC_IMP(dec, "DEC110", imp));
    EXPECT_TRUE(m_gestor.booObtenerMAC_IMP(otros, "OTROS", imp));
    EXPECT_EQ(imp->count(), 3 + 4 + 2);  // GRAN_EMPRESA and FECHA have counter 0
    // A code is padded with zeros to its NUM, so 1 with NUM 2 becomes 01.
    EXPECT_EQ(imp->item("K_13"), Variant(QStringLiteral("01")));
    // 12345000 raw units are 1234,5. The amount is written with its two DECIMALES and a point for
    // the thousands, whereas the whole number 2008 below gets no separator.
    EXPECT_EQ(imp->item("K_112"), Variant(QStringLiteral("1.234,50")));
    EXPECT_EQ(imp->item("K_161"), Variant(QStringLiteral("2008")));

    auto fic = rt::Collection::create();
    EXPECT_TRUE(m_gestor.booObtenerMAC_FIC(declarante, "DECLARANTE", fic, std::int32_t(-1)));
    // This map uses the alternative counter where there is one: NIF moves from K_1 to K_101 and
    // PRO_COD from K_13 to K_113. The code is not padded here, so it stays 1.
    EXPECT_EQ(fic->item("K_101"), Variant(QStringLiteral("12345678Z")));
    EXPECT_EQ(fic->item("K_113"), Variant(QStringLiteral("1")));
    EXPECT_TRUE(boxes->calls().empty());

    // DECLARANTE's alternative counter 101 is DEC110's PARTIDA01 counter.
    EXPECT_FALSE(m_gestor.booObtenerMAC_FIC(dec, "DEC110", fic));
    // PARTIDA01 has no alternative counter, so its key comes from CONTADOR and is K_101 too. The
    // entry already in the map wins, and the clash costs one box and a false result.
    EXPECT_EQ(fic->item("K_101"), Variant(QStringLiteral("12345678Z")));
    EXPECT_EQ(boxes->titles(), (QStringList{"Obtener MAC FIC"}));

    boxes->clear();
    auto tabla = rt::Collection::create();
    EXPECT_TRUE(m_gestor.booObtenerTablaPartidas(dec, "DEC110", tabla));
    // PARTIDA12 is the only entry; PARTIDA01, whose value is 0, gets none.
    ASSERT_EQ(tabla->count(), 1);
    // The amount is given as digits without a decimal mark: 1234,50 becomes 123450.
    EXPECT_EQ(tabla->item("K_12").as<rt::Collection>()->item("VALOR"), Variant(QStringLiteral("123450")));
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(GestorObjetos, MapRequestForAnObjectNotLoadedLeavesTheTargetAlone)
{
    auto registro = nuevo("OTROS");
    auto mapa = rt::Collection::create();
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_FALSE(m_gestor.booObtenerMAC_IMP(registro, "NADA", mapa));
    EXPECT_FALSE(m_gestor.booObtenerMAC_FIC(registro, "NADA", mapa));
    EXPECT_FALSE(m_gestor.booObtenerTablaPartidas(registro, "NADA", mapa));
    EXPECT_EQ(boxes->titles(), (QStringList{"Obtener MAC_IMP", "Obtener MAC_FIC", "Obtener Tabla de Partidas"}));
    // The missing object is noticed before anything is added to the map.
    EXPECT_EQ(mapa->count(), 0);
}

// ---- copies, XML variables, dumps ----------------------------------------------------------

TEST_F(GestorObjetos, CopyingARecord)
{
    auto origen = nuevo("DEC110");
    m_gestor.AsignarValor("DEC110", "PARTIDA01", std::int32_t(5), origen);
    m_gestor.AsignarValor("DEC110", "DEUDA", true, origen);
    auto destino = rt::Collection::create();
    // An entry that is not part of DEC110, to show that the target is rebuilt and not merged.
    destino->add(QStringLiteral("basura"), QStringLiteral("BASURA"));
    rt::ScopedMsgBoxRecorder boxes;

    // As with creation, the unsupported FECHA is reported but the copy still returns true.
    EXPECT_TRUE(m_gestor.booCopiarObjeto("DEC110", origen, destino));
    EXPECT_FALSE(destino->contains("BASURA"));
    EXPECT_EQ(destino->item("PARTIDA01"), Variant(std::int32_t(5)));
    EXPECT_EQ(destino->item("DEUDA"), Variant(true));
    // The property without a memory type of the four is reported and left as created.
    EXPECT_EQ(boxes->prompts().last(),
              "La propiedad 'FECHA' del objeto 'DEC110' tiene un tipo no tratable 'DAT'.");
    EXPECT_EQ(boxes->titles().last(), "Copiar Objeto");
}

TEST_F(GestorObjetos, CopyingARecordOntoItselfKeepsItsValues)
{
    auto registro = nuevo("DECLARANTE");
    m_gestor.AsignarValor("DECLARANTE", "NIF", QStringLiteral("12345678Z"), registro);
    m_gestor.AsignarValor("DECLARANTE", "PRO_COD", std::int32_t(48), registro);
    rt::ScopedMsgBoxRecorder boxes;
    // Source and target are the same collection. Copying rebuilds the target with default values,
    // so the source values have to be kept before that happens; otherwise NIF would come back
    // empty and PRO_COD as 0.
    EXPECT_TRUE(m_gestor.booCopiarObjeto("DECLARANTE", registro, registro));
    EXPECT_EQ(registro->count(), 4);
    EXPECT_EQ(registro->item("NIF"), Variant(QStringLiteral("12345678Z")));
    EXPECT_EQ(registro->item("PRO_COD"), Variant(std::int32_t(48)));
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(GestorObjetos, CopyingAnObjectNotLoaded)
{
    auto origen = nuevo("OTROS");
    auto destino = nuevo("OTROS");
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_FALSE(m_gestor.booCopiarObjeto("NADA", origen, destino));
    // The target is emptied even though the copy fails, so a caller cannot count on its old
    // contents after a false result.
    EXPECT_EQ(destino->count(), 0);
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->calls()[0].title, "Copiar Objeto");
    EXPECT_EQ(boxes->calls()[1].prompt, "No se encuentra el objeto 'NADA' en la lista de objetos.");
    EXPECT_EQ(boxes->calls()[1].style, rt::vbOKOnly);
}

TEST_F(GestorObjetos, AddingCopiesToJobData)
{
    auto origen = rt::Collection::create();
    auto otros = nuevo("OTROS");
    m_gestor.AsignarValor("OTROS", "LOCALIDAD", QStringLiteral("Bilbao"), otros);
    // The source is a collection of records, each stored under the name of its object; that key is
    // how booAgregarObjeto_Col finds it.
    origen->add(otros, QStringLiteral("OTROS"));
    auto destino = rt::Collection::create();
    rt::ScopedMsgBoxRecorder boxes;

    EXPECT_TRUE(m_gestor.booAgregarObjeto_Col("OTROS", origen, destino));
    const auto copia = destino->object<rt::Collection>("OTROS");
    ASSERT_TRUE(copia);
    // The pointers differ, so the target holds a record of its own and not a second reference to
    // the source record.
    EXPECT_NE(copia, otros);
    EXPECT_EQ(copia->item("LOCALIDAD"), Variant(QStringLiteral("Bilbao")));
    EXPECT_TRUE(boxes->calls().empty());

    // Adding the same object again is refused and the first copy stays in place, checked by
    // pointer. One box gives the runtime error and the second explains it.
    EXPECT_FALSE(m_gestor.booAgregarObjeto_Col("OTROS", origen, destino));
    EXPECT_EQ(destino->count(), 1);
    EXPECT_EQ(destino->object<rt::Collection>("OTROS"), copia);
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->calls()[0].prompt, descripcion(rt::err::DuplicateKey));
    EXPECT_EQ(boxes->calls()[1].prompt, "No se puedo agregar el objeto 'OTROS' a la colección destino de objetos.\r\n"
                                        "Compruebe que no le ha agregado antes.");

    boxes->clear();
    // DEC110 is loaded in the manager but absent from the source collection, and the source is
    // what counts here.
    EXPECT_FALSE(m_gestor.booAgregarObjeto_Col("DEC110", origen, destino));
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->calls()[1].prompt, "No se encuentra el objeto 'DEC110' en la colección origen de objetos.\r\n"
                                        "Compruebe que lo ha insertado con la clave correspondiente: 'DEC110'");
    EXPECT_EQ(boxes->titles(), (QStringList{"Agregar Objeto", "Agregar Objeto"}));
}

TEST_F(GestorObjetos, AddingAFreshRecordOfEveryObject)
{
    auto trabajo = rt::Collection::create();
    // Creating DEC110 reports FECHA's type; the recorder takes that box, which is not checked, and
    // it is cleared before the second run.
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_TRUE(m_gestor.booAgregarObjetos(trabajo));
    ASSERT_EQ(trabajo->count(), 4);
    EXPECT_EQ(trabajo->keyAt(1), "DEC110");
    EXPECT_EQ(trabajo->keyAt(4), "XMLIMP");
    EXPECT_EQ(trabajo->object<rt::Collection>("XMLIMP")->item("IMPORTE_XML"), Variant(Currency::fromLong(3)));

    boxes->clear();
    // All four names are now taken. Four boxes with this title show that the loop goes on after a
    // failure instead of stopping at the first.
    EXPECT_FALSE(m_gestor.booAgregarObjetos(trabajo));
    EXPECT_EQ(boxes->titles().count("Agregar Objetos"), 4);
}

TEST_F(GestorObjetos, XmlPlaceholdersNameTheDeclarationAndTheVariable)
{
    rt::ScopedMsgBoxRecorder boxes;
    // The object name is trimmed and its case ignored. SIN_VARIABLE has no VAR_XML, so two of the
    // three properties are listed.
    const auto lista = m_gestor.colObtenerCamposVariableXML(" xmlimp ");
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->count(), 2);
    const auto primera = lista->item(1).as<rt::Collection>();
    EXPECT_EQ(primera->item("CAMPO"), Variant(QStringLiteral("NIF_XML")));
    // The list gives the variable as stored, spaces included; trimming and upper case come only
    // when the placeholder is built.
    EXPECT_EQ(primera->item("VAR_XML"), Variant(QStringLiteral(" abc ")));

    auto registro = nuevo("XMLIMP");
    EXPECT_TRUE(m_gestor.booAsignarVariablesXML("XMLIMP", 12, registro));
    // The declaration number is padded to four digits, so 12 becomes 0012. A longer number is not
    // cut: 12345 below keeps its five digits.
    EXPECT_EQ(registro->item("NIF_XML"), Variant(QStringLiteral("($0012$ABC$)")));
    EXPECT_EQ(registro->item("IMPORTE_XML"), Variant(Currency::fromLong(3)));  // refused: not a text
    EXPECT_EQ(boxes->titles(), (QStringList{"Asignar Valor"}));

    EXPECT_TRUE(m_gestor.booAsignarVariablesXML("XMLIMP", 12345, registro));
    EXPECT_EQ(registro->item("NIF_XML"), Variant(QStringLiteral("($12345$ABC$)")));

    boxes->clear();
    auto otros = nuevo("OTROS");
    const auto sinVariables = m_gestor.colObtenerCamposVariableXML("OTROS");
    // An object without variables gives an empty list, while one that is not loaded gives a null
    // one. booAsignarVariablesXML depends on the difference: the first is success with nothing to
    // do, the second a failure.
    ASSERT_TRUE(sinVariables);
    EXPECT_EQ(sinVariables->count(), 0);
    EXPECT_TRUE(m_gestor.booAsignarVariablesXML("OTROS", 1, otros));
    EXPECT_TRUE(boxes->calls().empty());

    EXPECT_FALSE(m_gestor.colObtenerCamposVariableXML("NADA"));
    EXPECT_FALSE(m_gestor.booAsignarVariablesXML("NADA", 1, otros));
    EXPECT_EQ(boxes->titles().first(), "colObtenerCamposVariableXML");
    // Each level adds its own box: two for the direct query, then the same two plus one more from
    // booAsignarVariablesXML. The first is checked by its title above and skipped here.
    EXPECT_EQ(boxes->prompts().mid(1),
              (QStringList{"No se pudo recuperar la definición del objeto 'NADA'.", descripcion(rt::err::InvalidCall),
                           "No se pudo recuperar la definición del objeto 'NADA'.",
                           "No se pudo recuperar la lista de campos variable XML"}));
}

TEST_F(GestorObjetos, DumpWritesOneLinePerProperty)
{
    auto registro = nuevo("OTROS");
    m_gestor.AsignarValor("OTROS", "LOCALIDAD", QStringLiteral("Donostia"), registro);
    rt::ScopedMsgBoxRecorder boxes;
    m_gestor.MostrarValoresObjeto(m_carpeta.path(), registro, "OTROS");
    // The file name is built from the object's name, inside the folder given.
    QFile volcado(m_carpeta.filePath("ZRA_OTROS.TXT"));
    ASSERT_TRUE(volcado.open(QIODevice::ReadOnly));
    // The file is opened without text translation, so the line ends are checked byte for byte. A
    // property with an empty value still gets its line.
    EXPECT_EQ(volcado.readAll(), QByteArray("LOCALIDAD=Donostia\r\nPDF_RESULTADO=\r\n"));

    // With a folder that does not exist the dump does nothing: it neither creates the folder nor
    // shows a box.
    m_gestor.MostrarValoresObjeto(m_carpeta.filePath("no_existe"), registro, "OTROS");
    EXPECT_FALSE(QDir(m_carpeta.filePath("no_existe")).exists());
    EXPECT_TRUE(boxes->calls().empty());
}

TEST(GestorObjetosVersion, VersionOfTheLibrary)
{
    // No fixture here: this manager has never been loaded and must already answer as an empty one.
    clsgestorObjetos gestor;
    EXPECT_EQ(gestor.VersionMajor(), 1);
    EXPECT_EQ(gestor.VersionRevision(), 0);
    EXPECT_TRUE(QDir(gestor.VersionPath()).exists());
    EXPECT_EQ(gestor.lngNumObjetos(), 0);
    // The collection is a public member that a caller can release; counting and naming must cope
    // with a null one as well.
    gestor.Objetos.reset();
    EXPECT_EQ(gestor.lngNumObjetos(), 0);
    EXPECT_EQ(gestor.strNombreObjeto(1), "");
}

TEST_F(GestorObjetos, ADefinitionWhoseRowsWereReplacedByNothingFailsWithItsBoxes)
{
    auto otros = nuevo("OTROS");
    // Breaks one loaded definition from outside, through its public members: the object is still
    // found by name but has no collection of properties.
    m_gestor.Objetos->object<clsDefinicionObjeto>("OTROS")->Propiedades = nullptr;
    auto lista = rt::Collection::create();
    lista->add(QStringLiteral("viejo"));
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_TRUE(m_gestor.ListaValores("OTROS", otros, lista, "C").isEmpty());
    // The list was emptied before the failure, so no old entries can be mistaken for results.
    EXPECT_EQ(lista->count(), 0);
    EXPECT_FALSE(m_gestor.colObtenerCamposVariableXML("OTROS"));
    EXPECT_FALSE(m_gestor.booAsignarVariablesXML("OTROS", 1, otros));
    m_gestor.ObtenerListaPropiedades("OTROS", nullptr);
    // One box for each failing call, in order. The third comes from the query inside
    // booAsignarVariablesXML, and the last, from ObtenerListaPropiedades, has no title.
    EXPECT_EQ(boxes->titles(), (QStringList{"Lista Valores", "colObtenerCamposVariableXML",
                                            "colObtenerCamposVariableXML", ""}));
    EXPECT_EQ(boxes->calls()[0].prompt, descripcion(rt::err::ObjectNotSet));
}

TEST_F(GestorObjetos, WritingAValueTakenFromTheSameRecordKeepsThatValue)
{
    auto registro = nuevo("DECLARANTE");
    m_gestor.AsignarValor("DECLARANTE", "NIF", QStringLiteral("12345678Z"), registro);
    m_gestor.AsignarValor("DECLARANTE", "NOMBRE", QStringLiteral("Pérez"), registro);
    rt::ScopedMsgBoxRecorder boxes;
    // The value passed in comes from the very entry that the write removes and adds again, so it
    // must stay valid after the removal. Both an integer and a text are tried, since a text has
    // storage of its own that could be lost with the entry.
    EXPECT_TRUE(m_gestor.AsignarValor("DECLARANTE", "PRO_COD", registro->item("PRO_COD"), registro));
    EXPECT_TRUE(m_gestor.AsignarValor("DECLARANTE", "NIF", registro->item("NIF"), registro));
    EXPECT_EQ(registro->item("NIF"), Variant(QStringLiteral("12345678Z")));
    EXPECT_EQ(registro->item("PRO_COD"), Variant(std::int32_t(0)));
    // Each write put back the entry it removed, so the record still has its four properties.
    EXPECT_EQ(registro->count(), 4);
    EXPECT_TRUE(boxes->calls().empty());
}
