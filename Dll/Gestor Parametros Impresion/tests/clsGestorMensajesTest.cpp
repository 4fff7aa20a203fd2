// The print program's message table, beside the main program's manager of the same name.
#include "KQM07_PrintParams/clsGestorMensajes.h"
#include "clsGestorMensajes.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The rows carry the irregular data the loader must cope with: blanks around a text, a type in
// lower case and a NULL text. In DOBLES the code ' 094 ' equals '094' once trimmed, and its
// leading blank sorts it before the others. MENSAJES has the different columns that the main
// program's manager reads.
const char* const Mensajes = R"(
CREATE TABLE QT_MENSAJES (CODIGO TEXT COLLATE NOCASE, TIPO TEXT COLLATE NOCASE, DES_CAS TEXT COLLATE NOCASE,
  DES_EUS TEXT COLLATE NOCASE);
INSERT INTO QT_MENSAJES VALUES ('094', 'MEN', ' Inicio del proceso: ', 'Prozesuaren hasiera:');
INSERT INTO QT_MENSAJES VALUES ('094', 'GRV', 'Otro 094', 'Beste 094');
INSERT INTO QT_MENSAJES VALUES ('209', 'men', 'Proceso finalizado correctamente.', NULL);
CREATE TABLE DOBLES AS SELECT * FROM QT_MENSAJES;
INSERT INTO DOBLES VALUES (' 094 ', 'MEN', 'Repetido', 'Errepikatua');
CREATE TABLE MENSAJES (OBJETO TEXT, CODIGO INTEGER, TXT_CAS TEXT, TXT_EUS TEXT);
INSERT INTO MENSAJES VALUES ('CON', 1, 'Cargando', 'Kargatzen');
)";

// Keeps both the path and the open database because the two managers differ in what they load
// from: gestor takes the open database, the main program's one takes the path.
class MensajesImpresion : public ::testing::Test {
protected:
    void SetUp() override
    {
        ruta = dir.filePath("RALVOR07.MDB");
        dao::Engine::instance().createDatabase(ruta, Mensajes);
        base = dao::Engine::instance().openDatabase(ruta);
    }
    QTemporaryDir dir;
    QString ruta;
    dao::DatabasePtr base;
    KQM07_PrintParams::clsGestorMensajes gestor;
    rt::ScopedMsgBoxRecorder cajas;
};

TEST_F(MensajesImpresion, TextsByCodeTypeAndLanguage)
{
    ASSERT_TRUE(gestor.booCargarMensajes(base, "QT_MENSAJES"));
    // Code and type together form the key, so '094' has one text as "MEN" and another as "GRV";
    // blanks and case are ignored. Only language "E", in either case, selects DES_EUS; "C", an
    // unknown letter or none gives DES_CAS.
    const struct {
        const char* codigo;
        const char* tipo;
        const char* idioma;
        const char* texto;
    } casos[] = {
        {" 094 ", "men", "e", "Prozesuaren hasiera:"},
        {"094", "MEN", "C", "Inicio del proceso:"},  // trimmed
        {"094", "MEN", "X", "Inicio del proceso:"},
        {"094", "MEN", "", "Inicio del proceso:"},
        {"094", "GRV", "E", "Beste 094"},
        {"209", "MEN", "C", "Proceso finalizado correctamente."},
        {"209", "MEN", "E", ""},  // empty in the table: no box
    };
    for (const auto& c : casos)
        EXPECT_EQ(gestor.strMensaje(c.codigo, c.tipo, c.idioma), QString::fromUtf8(c.texto)) << c.codigo << c.tipo;
    EXPECT_TRUE(cajas->calls().empty());

    // Codes are compared as text, not as numbers: "94" does not find '094'. An unknown message
    // gives an empty text and a box, unlike the row with an empty text above, which is found and
    // stays silent.
    EXPECT_EQ(gestor.strMensaje("94", "MEN", "C"), "");
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, "No se encuentra el mensaje Tipo: 'MEN', Código: '94'");
    EXPECT_EQ(cajas->calls()[0].title, "Mensaje");
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbExclamation);
}

TEST_F(MensajesImpresion, DuplicateRowsAndMissingTablesFailTheLoad)
{
    // A repeated key is reported and makes the load answer false, but what was already stored
    // remains usable, as the next lookup shows.
    EXPECT_FALSE(gestor.booCargarMensajes(base, "DOBLES"));
    EXPECT_EQ(cajas->titles(), QStringList{"Agregar Mensaje"});
    EXPECT_EQ(gestor.strMensaje("094", "MEN", "C"), "Repetido");  // the first row in code order stays
    cajas->clear();
    EXPECT_FALSE(gestor.booCargarMensajes(base, "NO_EXISTE"));
    EXPECT_EQ(cajas->calls().size(), 1u);  // the query's own box
    cajas->clear();
    // Loading clears the old messages before it reads, so a failed load does not leave those of
    // the previous table in use.
    EXPECT_EQ(gestor.strMensaje("094", "MEN", "C"), "");  // the store was emptied
}

TEST_F(MensajesImpresion, TheMainProgramsManagerOfTheSameNameLivesBeside)
{
    ::clsGestorMensajes principal;
    // The column name has to be set before booInicializar, which reads the table with it.
    principal.strCampoCas = "TXT_CAS";
    ASSERT_TRUE(principal.booInicializar(ruta, "CON", "CON"));
    // This manager finds a text by object and numeric code, where the print program's uses a text
    // code and a type. Both work in one test, so the namespace keeps the classes apart and neither
    // disturbs the other's store.
    EXPECT_EQ(principal.strMensaje("CON", 1, "E"), "Kargatzen");
    ASSERT_TRUE(gestor.booCargarMensajes(base, "QT_MENSAJES"));
    EXPECT_EQ(gestor.strMensaje("094", "MEN", "E"), "Prozesuaren hasiera:");
}

// Looks up texts in the program's own table, one of them in the second language, so a code, type
// or wording changed there is noticed here.
TEST(MensajesImpresionPrograma, TheProgramDatabaseHoldsTheRunsMessages)
{
    rt::ScopedMsgBoxRecorder cajas;
    const auto programa = dao::Engine::instance().openDatabase(QStringLiteral(PROGRAM_DB), false, true);
    KQM07_PrintParams::clsGestorMensajes gestor;
    ASSERT_TRUE(gestor.booCargarMensajes(programa, "QT_MENSAJES"));
    EXPECT_EQ(gestor.strMensaje("094", "MEN", "C"), "Inicio del proceso:");
    EXPECT_EQ(gestor.strMensaje("209", "MEN", "E"), "Prozesua ondo amaitu da.");
    EXPECT_EQ(gestor.strMensaje("210", "MEN", "C"), "El proceso ha finalizado con errores.");
    EXPECT_TRUE(cajas->calls().empty());
}

}  // namespace
