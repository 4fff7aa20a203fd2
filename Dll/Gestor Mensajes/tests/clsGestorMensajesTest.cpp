/*
 * Exercises the message manager against a real database file built anew for each fixture test, and
 * the in-memory table on its own at the end. A recorder takes the place of the message boxes, so
 * the tests check the returned text and also which boxes appeared, in what order and with what
 * title. Several tests change the database behind the manager's back after a first read: an old
 * text in the answer then proves the cache, a new one proves a fresh read. Tests that expect boxes
 * from a later step clear the recorder first.
 */
#include "clsGestorMensajes.h"
#include "daoEngine.h"
#include "rtError.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The message table as the program database holds it, with rows of its groups, and
// two tables of damaged rows beside it.
const char* const Mensajes = R"(
CREATE TABLE MENSAJES (
  OBJETO TEXT COLLATE NOCASE NOT NULL,
  CODIGO INTEGER NOT NULL,
  TXT_CAS TEXT COLLATE NOCASE,
  TXT_EUS TEXT COLLATE NOCASE,
  PRIMARY KEY (OBJETO, CODIGO)
);
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES ('CON', 1, 'Cargando los datos ', 'Datuak kargatzen ');
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES ('CON', 12, 'Iniciando la aplicación', 'Aplikazioa abiarazten');
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES ('GENERAL', 2, 'Orvanda - Modelos 110 - 111', 'Orvanda - 110 - 111 ereduak');
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES ('PAN', 1, '¿Desea borrar la declaración seleccionada?', 'Hautatutako aitorpena ezabatu nahi duzu?');
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES ('PAN', 7, '&Marcar todos', '&Denak markatu');
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES ('PAN', 8, '   ', '&Denak desmarkatu');
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES ('O''BRIEN', 3, 'Comilla', 'Komatxoa');
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES ('VAL', 7, 'NIF incorrecto.', 'IFZ okerra.');
WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 501)
  INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) SELECT 'LOTE', I, 'Texto ' || I, 'Testua ' || I FROM N;

CREATE TABLE MENSAJES_DOBLES (GRUPO TEXT COLLATE NOCASE, NUMERO INTEGER, CAS TEXT COLLATE NOCASE, EUS TEXT COLLATE NOCASE);
INSERT INTO MENSAJES_DOBLES VALUES ('CON', 1, 'Uno', 'Bat');
INSERT INTO MENSAJES_DOBLES VALUES ('CON', 1, 'Otro uno', 'Beste bat');
INSERT INTO MENSAJES_DOBLES VALUES ('CON', 2, 'Dos', 'Bi');

CREATE TABLE MENSAJES_DANADOS (OBJETO TEXT COLLATE NOCASE, CODIGO, TXT_CAS TEXT COLLATE NOCASE, TXT_EUS TEXT COLLATE NOCASE);
INSERT INTO MENSAJES_DANADOS VALUES ('CON', 1, 'Uno', 'Bat');
INSERT INTO MENSAJES_DANADOS VALUES ('CON', 2, 'Dos', NULL);
INSERT INTO MENSAJES_DANADOS VALUES ('CON', 'X3', 'Tres', 'Hiru');
INSERT INTO MENSAJES_DANADOS VALUES ('CON', 4, 'Cuatro', 'Lau');
INSERT INTO MENSAJES_DANADOS VALUES ('PAN', 5, NULL, 'Bost');
)";

class GestorMensajesTest : public ::testing::Test {
protected:
    // Runs before each test, so an update or a permission change made by one test cannot reach the
    // next one.
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath("Programa"));
        file = dir.filePath("Programa/RALVOR07.MDB");
        dao::Engine::instance().createDatabase(file, Mensajes);
    }
    // Writes through a database handle of its own, not through the manager, which therefore gets
    // no notice of the change.
    void Actualizar(const QString& sql) const { dao::Engine::instance().openDatabase(file)->execute(sql); }
    // A manager loaded with the group CON as global and local group.
    void Inicializar()
    {
        ASSERT_TRUE(gestor.booInicializar(file, "CON", "CON"));
        ASSERT_TRUE(boxes->calls().empty());
    }

    // Declared first and so destroyed last: the manager is gone before the directory that holds
    // its database is removed.
    QTemporaryDir dir;
    QString file;
    clsGestorMensajes gestor;
    rt::ScopedMsgBoxRecorder boxes;
};

// The groups are given as " con " and "pan" and asked for in other spellings, so names must match
// without regard to case or outer blanks. Languages " x " and "" show that whatever is not E reads
// as Spanish. The texts of code 1 are stored with a trailing blank, which must be gone from the
// answer.
TEST_F(GestorMensajesTest, PreloadedGroupAnswersInBothLanguagesTrimmed)
{
    ASSERT_TRUE(gestor.booInicializar(file, " con ", "pan"));
    struct Caso {
        const char* grupo;
        int codigo;
        const char* idioma;
        const char* texto;
    } casos[] = {
        {"CON", 12, "e", "Aplikazioa abiarazten"},
        {"CON", 12, " x ", "Iniciando la aplicación"},
        {"CON", 12, "C", "Iniciando la aplicación"},
        {" con", 1, "C", "Cargando los datos"},
        {"con ", 1, " E ", "Datuak kargatzen"},
        {"Pan", 7, "E", "&Denak markatu"},
        {"PAN", 7, "", "&Marcar todos"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(gestor.strMensaje(c.grupo, c.codigo, c.idioma), c.texto) << c.grupo << " " << c.codigo;
    EXPECT_TRUE(boxes->calls().empty());
}

// A code missing from a group held in memory is reported, unlike one missing from a group read on
// demand. The second prompt shows 'E' for a language passed as "e": the table prints what it
// receives, so the manager has already put it in upper case.
TEST_F(GestorMensajesTest, MissingCodeOfAPreloadedGroupShowsItsBox)
{
    Inicializar();
    EXPECT_EQ(gestor.strMensaje("CON", 99, "C"), "");
    EXPECT_EQ(gestor.strMensaje("con", 98, "e"), "");
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->calls()[0].prompt, "No se encuentra el mensaje número '99':'C' en la tabla 'CON'");
    EXPECT_EQ(boxes->calls()[0].title, "Mensaje");
    EXPECT_EQ(boxes->calls()[0].icon(), rt::vbExclamation);
    EXPECT_EQ(boxes->calls()[1].prompt, "No se encuentra el mensaje número '98':'E' en la tabla 'CON'");
}

// VAL and GENERAL are not held in memory, so their texts come from the database.
TEST_F(GestorMensajesTest, OtherGroupsAreReadOnDemandAndMissingOnesGiveNothingSilently)
{
    Inicializar();
    EXPECT_EQ(gestor.strMensaje("val", 7, "E"), "IFZ okerra.");
    EXPECT_EQ(gestor.strMensaje("VAL", 7, "C"), "NIF incorrecto.");
    EXPECT_EQ(gestor.strMensajeInmediato(" general ", 2, "c"), "Orvanda - Modelos 110 - 111");
    // CON is held in memory, but this call goes through the cache and the database all the same.
    EXPECT_EQ(gestor.strMensajeInmediato("CON", 12, "E"), "Aplikazioa abiarazten");
    // The apostrophe must be escaped in the condition built for the query, or it would end the
    // quoted name early.
    EXPECT_EQ(gestor.strMensajeInmediato("O'Brien", 3, "C"), "Comilla");
    EXPECT_EQ(gestor.strMensaje("VAL", 99, "C"), "");
    EXPECT_EQ(gestor.strMensaje("NADA", 1, "E"), "");
    EXPECT_TRUE(boxes->calls().empty());
}

// The first read stores just the Spanish text. After the update Spanish still gives the old text,
// and Basque, not asked for until then, gives the new one.
TEST_F(GestorMensajesTest, CachedTextsAreAnsweredWithoutReadingAgain)
{
    Inicializar();
    EXPECT_EQ(gestor.strMensaje("VAL", 7, "C"), "NIF incorrecto.");
    Actualizar("UPDATE MENSAJES SET TXT_CAS = 'Cambiado', TXT_EUS = 'Aldatua' WHERE OBJETO = 'VAL'");
    EXPECT_EQ(gestor.strMensaje("VAL", 7, "C"), "NIF incorrecto.");
    EXPECT_EQ(gestor.strMensaje("VAL", 7, "E"), "Aldatua");  // the other language is its own entry
}

// The cache holds 500 texts, so reading code 501 drops code 1. The order of the checks matters:
// codes 2 and 501 are asked first, while both are still cached, because reading code 1 again adds
// an entry and drops the oldest, code 2. That last drop also tells first-in first-out from least
// recently used: a cache refreshed by use would have kept code 2, which had just been asked for.
TEST_F(GestorMensajesTest, TheFiveHundredAndFirstTextPushesOutTheFirstOne)
{
    Inicializar();
    for (int i = 1; i <= 501; ++i)
        ASSERT_EQ(gestor.strMensaje("LOTE", i, "C"), QString("Texto %1").arg(i));
    Actualizar("UPDATE MENSAJES SET TXT_CAS = 'Nuevo' WHERE OBJETO = 'LOTE' AND CODIGO IN (1, 2, 501)");
    EXPECT_EQ(gestor.strMensaje("LOTE", 2, "C"), "Texto 2");
    EXPECT_EQ(gestor.strMensaje("LOTE", 501, "C"), "Texto 501");
    EXPECT_EQ(gestor.strMensaje("LOTE", 1, "C"), "Nuevo");  // read again, and now it pushes out code 2
    EXPECT_EQ(gestor.strMensaje("LOTE", 2, "C"), "Nuevo");
    EXPECT_TRUE(boxes->calls().empty());
}

// The stored text is three blanks, which trim to "". Had that "" been cached, the second call
// would not see the updated text.
TEST_F(GestorMensajesTest, BlankTextComesBackEmptyAndIsReadEveryTime)
{
    Inicializar();
    EXPECT_EQ(gestor.strMensajeInmediato("PAN", 8, "C"), "");
    Actualizar("UPDATE MENSAJES SET TXT_CAS = '&Desmarcar todos' WHERE OBJETO = 'PAN' AND CODIGO = 8");
    EXPECT_EQ(gestor.strMensajeInmediato("PAN", 8, "C"), "&Desmarcar todos");
    EXPECT_TRUE(boxes->calls().empty());
}

// The table and column names are all replaced, which also proves that the queries use the fields
// and not fixed names. Code 1 comes twice: the second row is refused in both languages, the first
// keeps its texts, and code 2, read after the refusal, is still loaded.
TEST_F(GestorMensajesTest, DuplicateCodesInAPreloadedGroupFailTheLoadButKeepTheOtherRows)
{
    gestor.strTabla = "MENSAJES_DOBLES";
    gestor.strCampoObjeto = "GRUPO";
    gestor.strCampoCodigo = "NUMERO";
    gestor.strCampoCas = "CAS";
    gestor.strCampoEus = "EUS";
    EXPECT_FALSE(gestor.booInicializar(file, "CON", "PAN"));
    ASSERT_EQ(boxes->calls().size(), 2u);  // one for each language of the second code 1
    for (const auto& box : boxes->calls()) {
        EXPECT_EQ(box.title, "Agregar Mensaje");
        EXPECT_EQ(box.icon(), rt::vbInformation);
        EXPECT_EQ(box.prompt, rt::errorText(rt::err::DuplicateKey));
    }
    boxes->clear();
    EXPECT_EQ(gestor.strMensaje("CON", 1, "C"), "Uno");
    EXPECT_EQ(gestor.strMensaje("CON", 2, "E"), "Bi");
    EXPECT_TRUE(boxes->calls().empty());
}

// CON is asked for as both groups and has two damaged rows, yet two boxes are expected and not
// four, so the group must be read once and serve both.
TEST_F(GestorMensajesTest, NullTextOrNonNumericCodeSkipsTheRowAndFailsTheLoad)
{
    gestor.strTabla = "MENSAJES_DANADOS";
    EXPECT_FALSE(gestor.booInicializar(file, "CON", "CON"));
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->titles(), QStringList({"Cargar Tabla", "Cargar Tabla"}));
    EXPECT_EQ(boxes->calls()[0].prompt, rt::errorText(rt::err::InvalidNull));
    EXPECT_EQ(boxes->calls()[1].prompt, rt::errorText(rt::err::TypeMismatch));
    boxes->clear();
    EXPECT_EQ(gestor.strMensaje("CON", 4, "E"), "Lau");
    // The Spanish text of code 2 is sound, but its Basque text is null and the row is skipped
    // whole, so the lookup reports the code as missing.
    EXPECT_EQ(gestor.strMensaje("CON", 2, "C"), "");
    EXPECT_EQ(boxes->titles(), QStringList({"Mensaje"}));
}

TEST_F(GestorMensajesTest, NullTextReadOnDemandGivesNothingAndIsNotCached)
{
    gestor.strTabla = "MENSAJES_DANADOS";
    EXPECT_EQ(gestor.strMensajeInmediato("PAN", 5, "E"), "");  // no database open yet
    // No row belongs to XXX, so PAN stays outside the groups in memory and is read on demand.
    ASSERT_TRUE(gestor.booInicializar(file, "XXX", "XXX"));
    boxes->clear();
    // The Spanish text of this row is null. Asking for Basque works all the same, so a null
    // matters just in the language asked for.
    EXPECT_EQ(gestor.strMensaje("PAN", 5, "E"), "Bost");
    EXPECT_EQ(gestor.strMensaje("PAN", 5, "C"), "");
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->calls()[0].title, "Mensaje Inmediato");
    EXPECT_EQ(boxes->calls()[0].prompt, rt::errorText(rt::err::InvalidNull));
}

// A blank name is refused and changes nothing. After the change to PAN, CON is still answered, now
// from the global group alone.
TEST_F(GestorMensajesTest, ChangingTheLocalGroup)
{
    Inicializar();
    EXPECT_FALSE(gestor.booCargarTablaMensajes("  "));
    EXPECT_EQ(gestor.strMensaje("CON", 1, "C"), "Cargando los datos");
    EXPECT_TRUE(gestor.booCargarTablaMensajes(" con "));  // already the local group
    EXPECT_TRUE(gestor.booCargarTablaMensajes("pan"));
    EXPECT_EQ(gestor.strMensaje("PAN", 7, "E"), "&Denak markatu");
    EXPECT_EQ(gestor.strMensaje("CON", 12, "C"), "Iniciando la aplicación");  // the global group stays
    EXPECT_TRUE(boxes->calls().empty());

    EXPECT_TRUE(gestor.booCargarTablaMensajes("VACIO"));  // a group without rows is no failure
    // The box, absent for groups read on demand, shows that VACIO counts as the local group
    // although it has no rows.
    EXPECT_EQ(gestor.strMensaje("VACIO", 1, "C"), "");
    EXPECT_EQ(boxes->prompts(), QStringList({"No se encuentra el mensaje número '1':'C' en la tabla 'VACIO'"}));
}

// The load fails for want of a database, but the local table has already taken the name. A later
// lookup in PAN therefore ends at the empty table and its box instead of going to the database.
TEST_F(GestorMensajesTest, LoadingALocalGroupBeforeInitialisingFails)
{
    EXPECT_FALSE(gestor.booCargarTablaMensajes("PAN"));
    EXPECT_EQ(boxes->titles(), QStringList({"Cargar Tabla"}));
    boxes->clear();
    EXPECT_EQ(gestor.strMensaje("PAN", 1, "C"), "");  // the local table bears the name, empty
    EXPECT_EQ(boxes->prompts(), QStringList({"No se encuentra el mensaje número '1':'C' en la tabla 'PAN'"}));
}

// VAL 7 is read first so that it sits in the cache. The failed call names PAN for both groups, and
// CON must still answer afterwards, which shows that the tables were not replaced.
TEST_F(GestorMensajesTest, MissingDatabaseFailsAndLeavesTablesAndCache)
{
    Inicializar();
    EXPECT_EQ(gestor.strMensaje("VAL", 7, "C"), "NIF incorrecto.");
    const QString missing = dir.filePath("Programa/NOEXISTE.MDB");
    EXPECT_FALSE(gestor.booInicializar(missing, "PAN", "PAN"));
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->calls()[0].title, "Conectar Servidor de Mensajes");
    EXPECT_EQ(boxes->calls()[0].icon(), rt::vbInformation);
    // A failed opening must not leave a new file at the path.
    EXPECT_FALSE(QFile::exists(missing));
    boxes->clear();
    EXPECT_EQ(gestor.strMensaje("VAL", 7, "C"), "NIF incorrecto.");  // from the cache
    EXPECT_EQ(gestor.strMensaje("CON", 12, "E"), "Aplikazioa abiarazten");
    EXPECT_TRUE(boxes->calls().empty());
}

// With write permission taken from the file, an opening for writing would be refused. The first
// manager still has the database open, so the second one also has to share it.
TEST_F(GestorMensajesTest, DatabaseIsOpenedReadOnly)
{
    Inicializar();
    QFile::setPermissions(file, QFile::ReadOwner);
    clsGestorMensajes otro;
    EXPECT_TRUE(otro.booInicializar(file, "CON", "PAN"));
    EXPECT_EQ(otro.strMensaje("VAL", 7, "E"), "IFZ okerra.");
    EXPECT_TRUE(boxes->calls().empty());
}

}  // namespace

// The table is used without the manager, so its texts come back untrimmed and its box shows the
// language exactly as passed, ' e ' with its blanks.
TEST(TablaMensajesTest, KeysCarrySixDigitsAndTheLanguage)
{
    rt::ScopedMsgBoxRecorder boxes;
    clsTablaMensajes tabla;
    tabla.strNombre = "CON";
    EXPECT_TRUE(tabla.booAgregarMensaje(12, " Doce ", "Hamabi"));
    EXPECT_TRUE(tabla.booAgregarMensaje(1234567, "Muchos", "Asko"));
    EXPECT_EQ(tabla.strMensaje(12, "C"), " Doce ");  // untrimmed
    EXPECT_EQ(tabla.strMensaje(12, " e "), "Hamabi");
    EXPECT_EQ(tabla.strMensaje(12, "x"), " Doce ");
    EXPECT_EQ(tabla.strMensaje(1234567, "E"), "Asko");
    EXPECT_TRUE(boxes->calls().empty());

    // Both languages of code 12 are taken, so each one shows a box.
    EXPECT_FALSE(tabla.booAgregarMensaje(12, "Otro", "Beste"));
    EXPECT_EQ(boxes->titles(), QStringList({"Agregar Mensaje", "Agregar Mensaje"}));
    boxes->clear();
    EXPECT_EQ(tabla.strMensaje(13, " e "), "");
    EXPECT_EQ(boxes->prompts(), QStringList({"No se encuentra el mensaje número '13':' e ' en la tabla 'CON'"}));

    // Code 12 can be added again afterwards, so emptying the table releases its keys as well as
    // its name.
    tabla.Inicializar();
    EXPECT_EQ(tabla.strNombre, "");
    EXPECT_TRUE(tabla.booAgregarMensaje(12, "Doce", "Hamabi"));
}
