/*
 * Runs the error manager against a small database that the fixture tests build through Programa,
 * and checks what it loads, in what order, and which message boxes it raises. A test sets the
 * table names and the path as plain fields, calls booInicializar, and then reads the collections
 * left behind or looks entries up. Failures come back as false or null together with a box, so the
 * tests assert both. Errors and objects are two separate loads: several tests break one of them
 * and check that the other still fills its collection.
 */
#include "ProgramaErrores.h"
#include "clsGestorErrores.h"
#include "clsListaErrores.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

#include <QFile>
#include <gtest/gtest.h>

using ProgramaErrores::Programa;

namespace {

// Table definitions without unique keys, for damaged rows.
const char* const TablasSinClaves = R"(
CREATE TABLE ERRORES_LIBRES (CODIGO, TXT_CAS TEXT COLLATE NOCASE, TXT_EUS TEXT COLLATE NOCASE, TIPO TEXT COLLATE NOCASE, ORDEN);
CREATE TABLE MAESTRO_LIBRE (OBJETO TEXT COLLATE NOCASE, DES_CAS TEXT COLLATE NOCASE, DES_EUS TEXT COLLATE NOCASE, ORDEN);
CREATE TABLE OBJETOS_LIBRES (OBJETO TEXT COLLATE NOCASE, ORDEN, CAMPO TEXT COLLATE NOCASE, DES_CAS TEXT COLLATE NOCASE, DES_EUS TEXT COLLATE NOCASE);
)";

// GoogleTest builds a new fixture object per test, so boxes recorded in one test cannot show up in
// the next. The database is not part of the fixture, because many tests pass their own extra
// tables and rows to Programa.
class GestorErroresTest : public ::testing::Test {
protected:
    // A manager set up as the main program sets it up, on the given database.
    std::shared_ptr<clsGestorErrores> Gestor(const QString& p_strRuta) const
    {
        // The manager has to live in a shared_ptr: objCrearListaErrores returns null for one that
        // is not shared, as the last test of this fixture shows.
        auto gestor = std::make_shared<clsGestorErrores>();
        gestor->strTablaErrores = "LISTA_ERRORES";
        gestor->strTablaMaestroObjetos = "MAESTRO_OBJETOS";
        gestor->strTablaObjetos = "OBJETOS";
        gestor->strBDL = p_strRuta;
        return gestor;
    }
    // Returns the keys in collection order, so a single comparison checks both which entries were
    // loaded and their order. Positions in rt::Collection run from 1 to count(), hence the loop
    // bounds.
    static QStringList Claves(const rt::Collection& p_col)
    {
        QStringList claves;
        for (int i = 1; i <= p_col.count(); ++i)
            claves << p_col.keyAt(i);
        return claves;
    }

    // Collects the boxes raised during the test. Calls pile up until clear(), so a test with
    // several stages clears between them to assert on one stage at a time.
    rt::ScopedMsgBoxRecorder boxes;
};

TEST_F(GestorErroresTest, LoadsErrorsObjectsAndFieldsInDisplayOrder)
{
    Programa programa;
    // The spaces around the path and the lower-case table name below are deliberate. The path may
    // only be trimmed, since letter case matters on some file systems, while the table name is
    // trimmed and put in upper case.
    auto gestor = Gestor(" " + programa.ruta() + " ");
    gestor->strTablaErrores = " lista_errores";
    ASSERT_TRUE(gestor->booInicializar());
    EXPECT_TRUE(boxes->calls().empty());
    EXPECT_EQ(gestor->strBDL, programa.ruta());  // trimmed, its letter case kept
    EXPECT_EQ(gestor->strTablaErrores, "LISTA_ERRORES");

    // Keys are the codes as text, and they follow ORDEN rather than the code: 501 has order 3 and
    // 500 has order 5, so both come before 7, whose order is 7.
    EXPECT_EQ(Claves(*gestor->colErrores),
              QStringList({"1", "2", "501", "500", "7", "13", "15", "18", "106", "502"}));
    auto aviso = gestor->colErrores->object<clsDefError>("501");
    ASSERT_TRUE(aviso);
    EXPECT_EQ(aviso->lngCodigo, 501);
    EXPECT_EQ(aviso->strTipo, " aviso ");  // as stored
    EXPECT_EQ(aviso->lngOrden, 3);
    EXPECT_EQ(aviso->strDesEus, "Ohiz kanpoko datua");

    EXPECT_EQ(Claves(*gestor->colObjetos).first(), "DECLARANTE");
    EXPECT_EQ(Claves(*gestor->colObjetos).size(), 3);
    auto declarante = gestor->colObjetos->object<clsDefObjeto>("DECLARANTE");
    EXPECT_EQ(declarante->strDesEus, "Aitortzailea");
    EXPECT_EQ(declarante->lngOrden, 1);
    EXPECT_EQ(Claves(*declarante->colCampos), QStringList({"NIF", "NOMBRE", "SIGLAS", "CALLE", "PROVINCIA"}));
    auto nombre = declarante->colCampos->object<clsDefCampo>("NOMBRE");
    EXPECT_EQ(nombre->strDesCas, "Apellidos y nombre o razón social");
    EXPECT_EQ(nombre->lngOrden, 2);
    EXPECT_EQ(gestor->colObjetos->object<clsDefObjeto>("OTROS")->colCampos->count(), 0);  // no fields: no failure

    // The database is open only while loading.
    EXPECT_NO_THROW(dao::Engine::instance().openDatabase(programa.ruta(), true, false));
}

TEST_F(GestorErroresTest, LookUpsNormaliseTheNamesAndReportWhatIsMissing)
{
    Programa programa;
    auto gestor = Gestor(programa.ruta());
    ASSERT_TRUE(gestor->booInicializar());

    auto siete = gestor->objDefError(7);
    ASSERT_TRUE(siete);
    EXPECT_EQ(siete->strDesCas, "NIF incorrecto");
    // Named variables are needed here because the lookup writes the normalised names back into its
    // arguments: "declarante " comes back as "DECLARANTE" and "nif" as "NIF".
    QString objeto = "declarante ";
    QString campo = "nif";
    auto nif = gestor->objDefCampo(objeto, campo);
    ASSERT_TRUE(nif);
    EXPECT_EQ(nif->strDesEus, "Aitortzailearen IFZ");
    EXPECT_EQ(objeto, "DECLARANTE");
    EXPECT_EQ(campo, "NIF");
    EXPECT_EQ(gestor->objDefObjeto(" dec110")->strDesCas, "Declaración (modelos 110/111)");
    EXPECT_TRUE(boxes->calls().empty());

    EXPECT_FALSE(gestor->objDefError(999));
    EXPECT_FALSE(gestor->objDefObjeto("persona"));
    EXPECT_FALSE(gestor->objDefCampo("DECLARANTE", " telefono"));
    // With an unknown object the field lookup stops at the object. The fourth box therefore
    // carries the object's prompt and title, and no box about the field follows it.
    EXPECT_FALSE(gestor->objDefCampo("NADIE", "NIF"));
    EXPECT_EQ(boxes->prompts(), QStringList({
                                    "No existe el error con código 999 en la tabla de errores LISTA_ERRORES",
                                    "No existe el objeto PERSONA en la tabla de objetos OBJETOS",
                                    "No existe el campo TELEFONO en el objeto DECLARANTE",
                                    "No existe el objeto NADIE en la tabla de objetos OBJETOS",
                                }));
    EXPECT_EQ(boxes->titles(), QStringList({"Propiedad Obtener Error", "Propiedad Obtener Objeto",
                                            "Propiedad Obtener Campo", "Propiedad Obtener Objeto"}));
    for (const auto& box : boxes->calls())
        EXPECT_EQ(box.icon(), rt::vbInformation);
}

// A table without rows is a valid load, not a failure. The tables given to Programa are added to
// its standard ones, so the objects still load from the default names and booInicializar can
// return true.
TEST_F(GestorErroresTest, EmptyErrorTableLoads)
{
    Programa programa(TablasSinClaves);
    auto gestor = Gestor(programa.ruta());
    gestor->strTablaErrores = "ERRORES_LIBRES";
    EXPECT_TRUE(gestor->booInicializar());
    EXPECT_EQ(gestor->colErrores->count(), 0);
    EXPECT_FALSE(gestor->objDefError(7));
    EXPECT_EQ(boxes->prompts(), QStringList({"No existe el error con código 7 en la tabla de errores ERRORES_LIBRES"}));
}

TEST_F(GestorErroresTest, UnknownSeverityStopsTheLoad)
{
    // Row 1 passes because severities are compared in upper case. Row 2 is refused and ends the
    // load, so the valid row 3 is not added.
    Programa programa(QString(TablasSinClaves) + R"(
INSERT INTO ERRORES_LIBRES VALUES (1, 'Uno', 'Bat', 'grave', 1);
INSERT INTO ERRORES_LIBRES VALUES (2, 'Dos', 'Bi', ' leve', 2);
INSERT INTO ERRORES_LIBRES VALUES (3, 'Tres', 'Hiru', 'GRAVE', 3);
)");
    auto gestor = Gestor(programa.ruta());
    gestor->strTablaErrores = "errores_libres";
    EXPECT_FALSE(gestor->booInicializar());
    // The two spaces are expected: the box shows the type in upper case but untrimmed, so " leve"
    // appears as " LEVE" after the space of the sentence itself.
    EXPECT_EQ(boxes->prompts(), QStringList({"El tipo de error  LEVE es inválido"}));
    EXPECT_EQ(boxes->titles(), QStringList({"Cargar Errores"}));
    EXPECT_EQ(Claves(*gestor->colErrores), QStringList({"1"}));
    EXPECT_EQ(gestor->colObjetos->count(), 3);  // the objects are loaded all the same
}

TEST_F(GestorErroresTest, DuplicateCodeStopsTheLoadAndKeepsWhatWasRead)
{
    // The third row repeats code 1. Codes 1 and 2 are already stored and stay, the first text for
    // code 1 is kept, and code 4 is not reached.
    Programa programa(QString(TablasSinClaves) + R"(
INSERT INTO ERRORES_LIBRES VALUES (1, 'Uno', 'Bat', 'GRAVE', 1);
INSERT INTO ERRORES_LIBRES VALUES (2, 'Dos', 'Bi', 'AVISO', 2);
INSERT INTO ERRORES_LIBRES VALUES (1, 'Otro uno', 'Beste bat', 'GRAVE', 3);
INSERT INTO ERRORES_LIBRES VALUES (4, 'Cuatro', 'Lau', 'GRAVE', 4);
)");
    auto gestor = Gestor(programa.ruta());
    gestor->strTablaErrores = "Errores_Libres";
    EXPECT_FALSE(gestor->booInicializar());
    EXPECT_EQ(boxes->prompts(), QStringList({"El error con código 1 ya existe en la tabla de errores ERRORES_LIBRES "
                                             "de la base de datos"}));
    EXPECT_EQ(Claves(*gestor->colErrores), QStringList({"1", "2"}));
    EXPECT_EQ(gestor->colErrores->object<clsDefError>("1")->strDesCas, "Uno");
}

// booInicializar does not empty the collections first. A second call therefore meets code 1 and
// then DECLARANTE as duplicates, and the two boxes show that the object load runs although the
// error load has failed.
TEST_F(GestorErroresTest, SecondLoadOfTheSameManagerFindsItsFirstCode)
{
    Programa programa;
    auto gestor = Gestor(programa.ruta());
    ASSERT_TRUE(gestor->booInicializar());
    EXPECT_FALSE(gestor->booInicializar());
    // A fatal assertion, because the next lines index into the recorded calls.
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->calls()[0].prompt,
              "El error con código 1 ya existe en la tabla de errores LISTA_ERRORES de la base de datos");
    EXPECT_EQ(boxes->calls()[1].prompt,
              "El objeto DECLARANTE ya existe en la tabla de maestro MAESTRO_OBJETOS de la base de datos");
}

TEST_F(GestorErroresTest, NonNumericCodeReadsOnButAddsNothingMore)
{
    // CODIGO has no declared type in this table, so SQLite keeps 'dos' as text and the failure
    // arises when the code is read as a number. There is one box for the whole load, and code 3 is
    // not added after it.
    Programa programa(QString(TablasSinClaves) + R"(
INSERT INTO ERRORES_LIBRES VALUES (1, 'Uno', 'Bat', 'GRAVE', 1);
INSERT INTO ERRORES_LIBRES VALUES ('dos', 'Dos', 'Bi', 'GRAVE', 2);
INSERT INTO ERRORES_LIBRES VALUES (3, 'Tres', 'Hiru', 'GRAVE', 3);
)");
    auto gestor = Gestor(programa.ruta());
    gestor->strTablaErrores = "ERRORES_LIBRES";
    EXPECT_FALSE(gestor->booInicializar());
    EXPECT_EQ(boxes->prompts(), QStringList({rt::errorText(rt::err::TypeMismatch)}));
    EXPECT_EQ(boxes->titles(), QStringList({"Cargar Errores"}));
    EXPECT_EQ(Claves(*gestor->colErrores), QStringList({"1"}));
}

TEST_F(GestorErroresTest, DuplicateFieldFailsTheObject)
{
    // NIF and nif are the same key, since field names are compared without regard to case. The box
    // quotes the field as the table holds it, in lower case. An object whose fields fail is not
    // added itself, which is why the count of objects is 0.
    Programa programa(QString(TablasSinClaves) + R"(
INSERT INTO OBJETOS_LIBRES VALUES ('DECLARANTE', 1, 'NIF', 'NIF del declarante', 'Aitortzailearen IFZ');
INSERT INTO OBJETOS_LIBRES VALUES ('DECLARANTE', 2, 'nif', 'Otro NIF', 'Beste IFZ');
)");
    auto gestor = Gestor(programa.ruta());
    gestor->strTablaObjetos = "OBJETOS_LIBRES";
    EXPECT_FALSE(gestor->booInicializar());
    EXPECT_EQ(boxes->prompts(), QStringList({"El campo nif del objeto DECLARANTE ya existe en la tabla de objetos "
                                             "OBJETOS_LIBRES de la base de datos"}));
    EXPECT_EQ(boxes->titles(), QStringList({"Cargar Campos"}));
    EXPECT_EQ(gestor->colObjetos->count(), 0);  // DECLARANTE comes first and stops the load
    EXPECT_EQ(gestor->colErrores->count(), 10);
}

TEST_F(GestorErroresTest, DuplicateObjectAndQuotedObjectName)
{
    // The doubled quote is SQL for O'BRIEN. Finding APELLIDO further down proves that the query
    // for the fields of an object copes with an apostrophe in its name.
    Programa programa(QString(TablasSinClaves) + R"(
INSERT INTO MAESTRO_LIBRE VALUES ('O''BRIEN', 'Con comilla', 'Komatxoarekin', 1);
INSERT INTO MAESTRO_LIBRE VALUES ('DECLARANTE', 'Declarante', 'Aitortzailea', 2);
INSERT INTO MAESTRO_LIBRE VALUES ('declarante', 'Otra vez', 'Berriro', 3);
INSERT INTO OBJETOS_LIBRES VALUES ('O''BRIEN', 1, 'APELLIDO', 'Apellido', 'Abizena');
)");
    auto gestor = Gestor(programa.ruta());
    gestor->strTablaMaestroObjetos = "MAESTRO_LIBRE";
    gestor->strTablaObjetos = "OBJETOS_LIBRES";
    EXPECT_FALSE(gestor->booInicializar());
    EXPECT_EQ(boxes->prompts(), QStringList({"El objeto declarante ya existe en la tabla de maestro MAESTRO_LIBRE "
                                             "de la base de datos"}));
    EXPECT_EQ(boxes->titles(), QStringList({"Cargar Objetos - Campos"}));
    boxes->clear();
    // Look-ups work after a failed load on whatever was read before the failure: here the two
    // objects that precede the repeated 'declarante'.
    EXPECT_TRUE(gestor->objDefCampo("o'brien", "apellido"));
    EXPECT_EQ(Claves(*gestor->colObjetos), QStringList({"O'BRIEN", "DECLARANTE"}));
    EXPECT_TRUE(boxes->calls().empty());
}

// Three managers on one database, each with different names missing. The first lacks the error
// table and still loads its three objects.
TEST_F(GestorErroresTest, MissingTablesAreReportedAndTheOtherLoadStillRuns)
{
    Programa programa;
    auto gestor = Gestor(programa.ruta());
    gestor->strTablaErrores = "errores";
    EXPECT_FALSE(gestor->booInicializar());
    EXPECT_EQ(boxes->prompts(), QStringList({"No existe la tabla de errores ERRORES en la base de datos"}));
    EXPECT_EQ(boxes->titles(), QStringList({"Cargar Errores"}));
    EXPECT_EQ(gestor->colObjetos->count(), 3);
    boxes->clear();

    // Both object tables are missing here, but only the master table is reported, as the load does
    // not get as far as the fields.
    auto otro = Gestor(programa.ruta());
    otro->strTablaMaestroObjetos = "MAESTRO";
    otro->strTablaObjetos = "CAMPOS";
    EXPECT_FALSE(otro->booInicializar());
    EXPECT_EQ(boxes->prompts(), QStringList({"No existe la tabla maestro MAESTRO en la base de datos"}));
    EXPECT_EQ(boxes->titles(), QStringList({"Cargar Objetos - Campos"}));
    boxes->clear();

    // The master table exists and the field table does not. The failure appears while loading the
    // fields of the first object, so the title is that of the field load and no object is kept.
    auto tercero = Gestor(programa.ruta());
    tercero->strTablaObjetos = "campos";
    EXPECT_FALSE(tercero->booInicializar());
    EXPECT_EQ(boxes->prompts(), QStringList({"No existe la tabla de objetos CAMPOS en la base de datos"}));
    EXPECT_EQ(boxes->titles(), QStringList({"Cargar Campos"}));
    EXPECT_EQ(tercero->colObjetos->count(), 0);
}

TEST_F(GestorErroresTest, FailingQueryIsReportedTwice)
{
    // The table exists, so the check for missing tables passes, but it lacks TXT_EUS, TIPO and
    // ORDEN and the query itself fails. One box comes from running the query and a second from the
    // load, which quotes the SQL.
    Programa programa("CREATE TABLE ERRORES_CORTOS (CODIGO INTEGER, TXT_CAS TEXT);");
    auto gestor = Gestor(programa.ruta());
    gestor->strTablaErrores = "ERRORES_CORTOS";
    EXPECT_FALSE(gestor->booInicializar());
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->calls()[0].title, "Consulta Base Datos");
    EXPECT_EQ(boxes->calls()[1].prompt, "No se ha podido ejecutar la consulta [ SELECT CODIGO, TXT_CAS, TXT_EUS, "
                                        "TIPO, ORDEN FROM ERRORES_CORTOS ORDER BY ORDEN ] en la base de datos");
    EXPECT_EQ(boxes->calls()[1].title, "Cargar Errores");
}

TEST_F(GestorErroresTest, MissingDatabaseReadsNothing)
{
    Programa programa;
    // A missing file in a mixed-case folder: the path must reach the engine as given.
    const QString ruta = programa.carpeta() + "/Programa/Falta07.mdb";
    auto gestor = Gestor(ruta);
    EXPECT_FALSE(gestor->booInicializar());
    // A single box: when the database cannot be opened, neither load adds a message of its own.
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->calls()[0].title, "Abrir Base Datos");
    EXPECT_EQ(boxes->calls()[0].icon(), rt::vbInformation);
    EXPECT_EQ(gestor->strBDL, ruta);
    // The failed open must not leave a new, empty database file at that path.
    EXPECT_FALSE(QFile::exists(ruta));
}

TEST_F(GestorErroresTest, CollectionsSetToNothingAreReportedByTheLoads)
{
    Programa programa;
    auto gestor = Gestor(programa.ruta());
    // A null collection must end in a box and a false result, not in a crash. The load that uses
    // the other collection is not affected, in either direction.
    gestor->colErrores = nullptr;
    EXPECT_FALSE(gestor->booInicializar());
    EXPECT_EQ(boxes->prompts(), QStringList({rt::errorText(rt::err::ObjectNotSet)}));
    EXPECT_EQ(boxes->titles(), QStringList({"Cargar Errores"}));
    EXPECT_EQ(gestor->colObjetos->count(), 3);  // the objects are loaded all the same
    boxes->clear();

    auto otro = Gestor(programa.ruta());
    otro->colObjetos = nullptr;
    EXPECT_FALSE(otro->booInicializar());
    EXPECT_EQ(boxes->prompts(), QStringList({rt::errorText(rt::err::ObjectNotSet)}));
    EXPECT_EQ(boxes->titles(), QStringList({"Cargar Objetos - Campos"}));
    EXPECT_EQ(otro->colErrores->count(), 10);
}

TEST_F(GestorErroresTest, ListsAreBoundToTheManagerThatCreatesThem)
{
    Programa programa;
    auto gestor = Gestor(programa.ruta());
    ASSERT_TRUE(gestor->booInicializar());
    auto lista = gestor->objCrearListaErrores();
    ASSERT_TRUE(lista);
    // The list refers to the very manager that made it. A further call gives a different list, so
    // errors gathered in one do not mix with those of another.
    EXPECT_EQ(lista->objGestorErrores, gestor);
    EXPECT_EQ(lista->colErrores->count(), 0);
    EXPECT_NE(gestor->objCrearListaErrores(), lista);

    clsGestorErrores suelto;  // not shared: no list can hold it
    EXPECT_FALSE(suelto.objCrearListaErrores());
    EXPECT_EQ(boxes->titles(), QStringList({"Crear Lista Errores"}));
}

}  // namespace

// The check normalises its argument in place, so the loops build a new QString from the literal in
// every pass. " aviso" is accepted and becomes "AVISO", while "GRAVES" is refused, which shows
// that the whole word is compared and not its beginning.
TEST(DefErrorTest, SeverityIsCheckedTrimmedAndInUpperCase)
{
    for (const char* tipo : {"GRAVE", " aviso", "Mensaje "}) {
        QString strTipo = tipo;
        EXPECT_TRUE(clsDefError::booValidarTipoError(strTipo)) << tipo;
        EXPECT_EQ(strTipo, rt::UCase(rt::Trim(tipo)));
    }
    for (const char* tipo : {"LEVE", "", "GRAVES"}) {
        QString strTipo = tipo;
        EXPECT_FALSE(clsDefError::booValidarTipoError(strTipo)) << tipo;
    }
}
