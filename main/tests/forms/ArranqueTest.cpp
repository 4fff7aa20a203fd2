/*
 * Runs the program's real start-up, RALVO_MAIN::Main(), on the test's own program and working
 * folders, and checks what it leaves: the main window, the message boxes, the INI entries, the
 * files and the RALVO_MAIN globals. A test first sets up the INI and the databases, then builds a
 * GuionDialogos with one step per dialog in the order they come up, and only then calls
 * arrancar(). The message boxes go to a recorder instead of the screen, so a failed start is told
 * by a null window and the boxes recorded. State outlives a start: cerrar() waits for the window
 * to be destroyed, and the network manager stays until FinalizarGestorRed(), which a test calls
 * itself before it starts the program again.
 */
#include "RALVO_MAIN.h"

#include "GuionDialogos.h"
#include "Mdi.h"
#include "ProgramaPrueba.h"
#include "ZRG_FINI.h"
#include "clsGestorRed.h"
#include "clsInterfazAlmacDAO36.h"
#include "daoDatabase.h"
#include "daoEngine.h"
#include "daoSpanishCollation.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <sqlite3.h>

namespace {

// Last box of a start that fails; when a test also looks for the cause, that is in an earlier box.
// It is compared whole, so the wording must match to the letter.
const QString FALLO = QStringLiteral("No se pudo iniciar correctamente la carga de la aplicación "
                                     "'Declaración y Liquidación-2008'.");

// Continues without touching the options, so it relies on F_RED coming up with the local
// installation already chosen.
GuionDialogos::Paso local()
{
    return [](QWidget* red) {
        EXPECT_EQ(red->objectName(), "F_RED");
        pulsar(red, "cmdContinuar");
    };
}

// Last step in the script of a start that succeeds; the scripts of failing starts leave it out,
// because they stop before the welcome.
GuionDialogos::Paso bienvenida()
{
    return [](QWidget* escudo) {
        EXPECT_EQ(escudo->objectName(), "F_ESCUDO");
        pulsar(escudo, "cmdAceptar");
    };
}

// Option 1 is the network installation. It makes the program ask for the shared folder next, so
// carpeta() has to follow it in the script.
GuionDialogos::Paso enRed()
{
    return [](QWidget* red) {
        control<QRadioButton>(red, "optRed", 1)->setChecked(true);
        pulsar(red, "cmdContinuar");
    };
}

// The text is captured by value: the step runs later, inside Main(), when the caller's argument
// may be gone.
GuionDialogos::Paso carpeta(const QString& texto)
{
    return [texto](QWidget* ruta) {
        EXPECT_EQ(ruta->objectName(), "F_RUTA_BD");
        control<QLineEdit>(ruta, "Txt", 0)->setText(texto);
        pulsar(ruta, "Cmd", 1);
    };
}

// The toolkit lists its windows in no fixed order: one left up by an earlier test would
// be taken for the started program's at random, so it must be the only one.
Mdi* ventanaPrincipal()
{
    // Hidden windows do not count, and null means that none is up. A second visible one fails the
    // test, but the search goes on and the last one found is returned.
    Mdi* principal = nullptr;
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (auto* mdi = qobject_cast<Mdi*>(ventana); mdi && mdi->isVisible()) {
            EXPECT_FALSE(principal) << "more than one main window is up";
            principal = mdi;
        }
    return principal;
}

// Changes a database behind the program's back; the .MDB files are SQLite files here. A wrong path
// shows up at the statement and not at the opening, since sqlite3_open creates a file that is
// missing.
void ejecutar(const QString& bd, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(bd).constData(), &db), SQLITE_OK);
    // SQLite keeps collations per connection, so this one needs its own registration before it
    // touches tables or indexes that use the Spanish order.
    dao::registerSpanishCollation(db);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class Arranque : public ProgramaPrueba {
protected:
    QString ini() const { return prog(QStringLiteral("RALVO_2007.INI")); }
    // The default value tells a missing key from one that is there but empty.
    QString leer(const char* seccion, const char* clave) const
    {
        return ZRG_FINI::strLeerIni(ini(), QString::fromLatin1(seccion), QString::fromLatin1(clave),
                                    QStringLiteral("<falta>"));
    }
    // An installation that has run once: local, its working folder seeded.
    void instalado()
    {
        // With "N" here the start skips the installation dialog, so the scripts after instalado()
        // need only the welcome.
        ZRG_FINI::EscribirIni(ini(), QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"), QStringLiteral("N"));
        ZRG_FINI::EscribirIni(ini(), QStringLiteral("Instalacion"), QStringLiteral("TipoInstalacion"),
                              QStringLiteral("LOCAL"));
        // QFile::copy does not overwrite: this fails if the working folder already holds the
        // databases.
        for (const char* bd : {"RALVOW07.MDB", "RALVON07.MDB"})
            ASSERT_TRUE(QFile::copy(prog(QString::fromLatin1(bd)), datos(QString::fromLatin1(bd))));
    }
    // Runs the start-up with the dialog script; the main window, or nothing.
    Mdi* arrancar(GuionDialogos& guion)
    {
        // The script must exist before this call, since the dialogs it answers come up during the
        // start-up.
        RALVO_MAIN::Main();
        EXPECT_TRUE(QTest::qWaitFor([&] { return guion.terminado(); }, 60000));
        return ventanaPrincipal();
    }
    // Waits for the window to be destroyed, not just hidden: the globals checked afterwards are
    // released with it, and a later start must not find it. The QPointer turns null at that
    // moment.
    void cerrar(Mdi* mdi)
    {
        QPointer<Mdi> ventana = mdi;
        mdi->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !ventana; }, 60000));
        EXPECT_FALSE(ventana);
    }
    // The prompt is matched by its beginning, because some go on with a path; the title must be
    // equal. The box may be anywhere in the sequence.
    bool caja(const QString& texto, const QString& titulo)
    {
        for (const auto& llamada : m_cajas->calls())
            if (llamada.prompt.startsWith(texto) && llamada.title == titulo)
                return true;
        return false;
    }

    // Keeps the boxes of every start in the test; clear() is needed between two starts when the
    // second one's boxes are checked.
    rt::ScopedMsgBoxRecorder m_cajas;
};

// Without last year's program recorded the user is asked whether to look for its data.
TEST_F(Arranque, PrimeraVezLocalAbreLaVentanaSobreUnaCarpetaDeTrabajoNueva)
{
    // The answer is queued beforehand, as the question is asked inside Main().
    m_cajas->answer(rt::vbNo);
    GuionDialogos guion{local(), bienvenida()};
    Mdi* mdi = arrancar(guion);
    ASSERT_TRUE(mdi);
    ASSERT_EQ(m_cajas->calls().size(), 1u) << m_cajas->prompts().join("|").toStdString();
    EXPECT_TRUE(m_cajas->prompts().first().startsWith("No se ha encontrado la instalación del programa del ejercicio"));
    EXPECT_EQ(mdi->windowTitle(), "Orvanda - Modelos 110, 111 - 2008 (v1.0)");
    EXPECT_EQ(mdi->strIdioma(), "C");  // no "Idioma" in the INI
    EXPECT_TRUE(mdi->isMaximized());
    EXPECT_EQ(RALVO_MAIN::gstrCarpetaTrabajo, datos());
    for (const char* fichero : {"RALVOW07.MDB", "RALVON07.MDB", "RALVO_2007.QBK"})
        EXPECT_TRUE(QFileInfo(datos(QString::fromLatin1(fichero))).isFile()) << fichero;
    // The running workstation leaves one user file, which stays after the window closes and goes
    // when the network manager ends.
    EXPECT_EQ(QDir(datos("_Usuarios")).entryList({"Usuario_*.TXT"}, QDir::Files).size(), 1);
    EXPECT_EQ(leer("Instalacion", "PrimeraVez"), "N");
    EXPECT_EQ(leer("Instalacion", "TipoInstalacion"), "LOCAL");
    EXPECT_EQ(leer("QBK", "ArchivoQBK"), datos("RALVO_2007.QBK"));
    EXPECT_EQ(leer("QBK_AGREGAR", "Archivo"), datos("RALVOW07.MDB"));
    EXPECT_TRUE(RALVO_MAIN::gobjGestorRed->booConectado());
    EXPECT_EQ(RALVO_MAIN::gcolListas->count(), 14);
    cerrar(mdi);
    // Closing the window releases the screens and the write database, but not the network manager.
    EXPECT_FALSE(RALVO_MAIN::gobjGestorPantallas);
    EXPECT_FALSE(RALVO_MAIN::gobjBDEscritura);
    EXPECT_TRUE(RALVO_MAIN::gobjGestorRed);  // lives until the program ends
    RALVO_MAIN::FinalizarGestorRed();
    EXPECT_TRUE(QDir(datos("_Usuarios")).entryList({"Usuario_*.TXT"}, QDir::Files).isEmpty());
}

// The working folder of a network installation keeps its case and its blanks.
TEST_F(Arranque, InstalacionEnRedSobreUnaCarpetaConBlancosYMinusculas)
{
    const QString red = m_raiz.filePath("Datos Compartidos/red de la oficina");
    ASSERT_TRUE(QDir().mkpath(red));
    m_cajas->answer(rt::vbNo);
    GuionDialogos guion{enRed(), carpeta(red), bienvenida()};
    Mdi* mdi = arrancar(guion);
    ASSERT_TRUE(mdi) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(RALVO_MAIN::gstrCarpetaTrabajo, red);
    for (const char* fichero : {"RALVOW07.MDB", "RALVON07.MDB", "RALVO_2007.QBK"})
        EXPECT_TRUE(QFileInfo(red + "/" + fichero).isFile()) << fichero;
    // The user file is in the shared folder, where the other workstations can see it.
    EXPECT_EQ(QDir(red + "/_Usuarios").entryList({"Usuario_*.TXT"}, QDir::Files).size(), 1);
    EXPECT_EQ(leer("Instalacion", "TipoInstalacion"), "RED");
    EXPECT_EQ(leer("Instalacion", "CarpetaRed"), red);
    cerrar(mdi);
}

// Last year's declarants come in on the first run at the first workstation only: a
// second workstation finds the network folder already set up.
TEST_F(Arranque, LaPrimeraVezEnElPrimerPuestoImportaLosDeclarantesDelAñoAnterior)
{
    const QString anterior = m_raiz.filePath("KQ06");
    ASSERT_TRUE(QDir().mkpath(anterior));
    // This entry is how the start-up finds last year's program. Only the folder of the path
    // matters: RALVO.EXE is never created here.
    ZRG_FINI::EscribirIni(m_raiz.filePath("windows/ZRA.INI"), "PROGRAMAS DE AYUDA", "KQ06", anterior + "/RALVO.EXE");
    ASSERT_TRUE(QFile::copy(prog("RALVOW07.MDB"), anterior + "/RALVOW06.MDB"));
    ejecutar(anterior + "/RALVOW06.MDB",
             "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES ('12345678Z', 'DE ANTES', 1, 'ALAVA');"
             "INSERT INTO DECLARANTES (NIF) VALUES ('12345678Z');");
    const QString red = m_raiz.filePath("red");
    ASSERT_TRUE(QDir().mkpath(red));
    // Gives the count and the province in one text: one imported person gives "1 ARABA", although
    // last year's row says ALAVA, and an empty table gives "0 " with its blank. Without IFNULL the
    // null maximum would turn the whole text null. It reads through the open write database, so it
    // must be called before cerrar().
    auto declarantes = [&] {
        auto rs = RALVO_MAIN::gobjBDEscritura->Dtb()->openRecordset(
            "SELECT COUNT(*) || ' ' || IFNULL(MAX(PRO_DES), '') FROM PERSONAS");
        return rs->field(0).text();
    };
    {
        GuionDialogos guion{enRed(), carpeta(red), bienvenida()};
        Mdi* mdi = arrancar(guion);
        ASSERT_TRUE(mdi) << m_cajas->prompts().join("|").toStdString();
        EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
        EXPECT_EQ(declarantes(), "1 ARABA");
        // Empties the shared table so that a second import would show; with the row left in, the
        // count would be 1 either way.
        ejecutar(red + "/RALVOW07.MDB", "DELETE FROM PERSONAS");
        cerrar(mdi);
        RALVO_MAIN::FinalizarGestorRed();
    }
    // The INI belongs to the workstation and the folder to the network: resetting this key makes a
    // new workstation before a folder already in use.
    ZRG_FINI::EscribirIni(ini(), QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"), QStringLiteral("S"));
    GuionDialogos guion{enRed(), carpeta(red), bienvenida()};
    Mdi* mdi = arrancar(guion);
    ASSERT_TRUE(mdi) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(declarantes(), "0 ") << "a second workstation imports nothing";
    cerrar(mdi);
}

TEST_F(Arranque, LaSegundaVezNoPreguntaYTomaElIdiomaDelIni)
{
    instalado();
    ZRG_FINI::EscribirIni(ini(), QStringLiteral("Opciones"), QStringLiteral("Idioma"), QStringLiteral("E"));
    GuionDialogos guion{bienvenida()};
    Mdi* mdi = arrancar(guion);
    ASSERT_TRUE(mdi);
    EXPECT_EQ(mdi->strIdioma(), "E");
    EXPECT_EQ(mdi->windowTitle(), "Orvanda - 110, 111 ereduak - 2008 (v1.0)");
    cerrar(mdi);
}

// A user database without the import-marks table gets it at start-up, without a question.
TEST_F(Arranque, CreaLaTablaDeMarcasDeImportacionQueFalta)
{
    instalado();
    // Only the working copy loses the table; the one in the program folder keeps it.
    ejecutar(datos("RALVOW07.MDB"), "DROP TABLE MARCAS_IMPORTACION");
    GuionDialogos guion{bienvenida()};
    Mdi* mdi = arrancar(guion);
    ASSERT_TRUE(mdi) << m_cajas->prompts().join("|").toStdString();
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(RALVO_MAIN::gobjBDEscritura->Dtb()->fieldNames(QStringLiteral("MARCAS_IMPORTACION")),
              QStringList{"IDENTIFICADOR"});
    cerrar(mdi);
}

TEST_F(Arranque, SinElProgramaDeCopiaNoArrancaNiEscribePrimeraVez)
{
    instalado();
    // Undoes part of instalado(): the installation type is asked again, while the databases are
    // already in the working folder.
    ZRG_FINI::EscribirIni(ini(), QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"), QStringLiteral("S"));
    ZRG_FINI::EscribirIni(ini(), QStringLiteral("Instalacion"), QStringLiteral("TipoInstalacion"), {});
    ASSERT_TRUE(QFile::remove(prog("QBK")));
    GuionDialogos guion{local()};
    EXPECT_FALSE(arrancar(guion));
    // Two boxes in order: the launch that failed, then the general failure.
    ASSERT_EQ(m_cajas->calls().size(), 2u) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(m_cajas->calls()[0].title, "booLanzarProceso");
    EXPECT_EQ(m_cajas->calls()[1].prompt, FALLO);
    EXPECT_EQ(m_cajas->calls()[1].title, "Orvanda");
    EXPECT_EQ(m_cajas->calls()[1].icon(), rt::vbCritical);
    // Still "S", so the next start counts as the first one again.
    EXPECT_EQ(leer("Instalacion", "PrimeraVez"), "S");
    EXPECT_EQ(leer("QBK", "ArchivoQBK"), datos("RALVO_2007.QBK"));  // written before the failure
    EXPECT_FALSE(RALVO_MAIN::gobjGestorPantallas);
    EXPECT_FALSE(RALVO_MAIN::gobjGestorRed);  // never created
}

TEST_F(Arranque, SinGestionDeRedAvisaYSigueSinPuestoNiBaseDeRed)
{
    instalado();
    ZRG_FINI::EscribirIni(ini(), QStringLiteral("Configuracion Red"), QStringLiteral("Habilitado"),
                          QStringLiteral("NO"));
    GuionDialogos guion{bienvenida()};
    Mdi* mdi = arrancar(guion);
    ASSERT_TRUE(mdi);
    ASSERT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_TRUE(caja("La Aplicación se ejecutará sin gestión de usuarios en Red.", "Orvanda"));
    EXPECT_TRUE(m_cajas->calls()[0].prompt.contains(ini()));
    EXPECT_TRUE(QDir(datos("_Usuarios")).entryList({"Usuario_*.TXT"}, QDir::Files).isEmpty());
    // The network database is not held: another copy can take it exclusively.
    EXPECT_NO_THROW(dao::Engine::instance().openDatabase(datos("RALVON07.MDB"), true, false)->close());
    cerrar(mdi);
}

TEST_F(Arranque, LaBaseDeRedAbiertaEnExclusivaEnOtroPuestoBloqueaElPrograma)
{
    instalado();
    // Held open in exclusive mode until the start has failed; closing it earlier would lift the
    // lock under test.
    auto otroPuesto = dao::Engine::instance().openDatabase(datos("RALVON07.MDB"), true, false);
    GuionDialogos guion{};
    EXPECT_FALSE(arrancar(guion));
    EXPECT_TRUE(caja("El programa está bloqueado por otro usuario.", "Orvanda"));
    EXPECT_EQ(m_cajas->calls().back().prompt, FALLO);
    EXPECT_EQ(leer("Instalacion", "PrimeraVez"), "N");  // as it was
    otroPuesto->close();
}

// A working folder emptied since the last start: the missing file is named, not a lock.
TEST_F(Arranque, SinLaBaseDeRedEnLaCarpetaDeTrabajoLoDiceYNoArranca)
{
    instalado();
    // The program folder still has its copy, but a start that is not the first does not bring it
    // over again.
    ASSERT_TRUE(QFile::remove(datos("RALVON07.MDB")));
    GuionDialogos guion{};
    EXPECT_FALSE(arrancar(guion));
    EXPECT_TRUE(caja("No se encuentra la base de datos de red " + datos("RALVON07.MDB"), "Orvanda"));
    EXPECT_FALSE(caja("El programa está bloqueado por otro usuario.", "Orvanda"));
    EXPECT_EQ(m_cajas->calls().back().prompt, FALLO);
    EXPECT_FALSE(QFile::exists(datos("RALVON07.MDB"))) << "no empty database made in its place";
}

// Three starts in one test, each with a different database damaged and the previous one restored
// first.
TEST_F(Arranque, FallaSinUnaTablaDeListasYSinUnCampoDeConexionPeroNoMiraPersonas)
{
    instalado();
    // The read database is made writable first, or SQLite could not drop the table if the file was
    // copied as read-only.
    QFile::setPermissions(prog("RALVOR07.MDB"), QFile::ReadOwner | QFile::WriteOwner);
    ejecutar(prog("RALVOR07.MDB"), "DROP TABLE LISTA_MESES");
    {
        GuionDialogos guion{};
        EXPECT_FALSE(arrancar(guion));
        EXPECT_EQ(m_cajas->calls().back().prompt, FALLO);
        EXPECT_FALSE(RALVO_MAIN::gcolListas);
    }
    // A failed start can leave the network manager alive, with no window to close; it is ended
    // before the next one.
    RALVO_MAIN::FinalizarGestorRed();
    m_cajas->clear();
    // Removed first because QFile::copy refuses to replace a file.
    ASSERT_TRUE(QFile::remove(prog("RALVOR07.MDB")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KQ_CARPETA_PROGRAMA "/RALVOR07.MDB"), prog("RALVOR07.MDB")));
    ejecutar(datos("RALVOW07.MDB"), "ALTER TABLE DECLARACION110 DROP COLUMN IDIOMA");
    {
        GuionDialogos guion{};
        EXPECT_FALSE(arrancar(guion));
        EXPECT_TRUE(caja("No existe el campo '[IDIOMA]' en la Tabla '[DECLARACION110]'", "Comprobación del diseño de la Base de Datos"))
            << m_cajas->prompts().join("|").toStdString();
        EXPECT_EQ(m_cajas->calls().back().prompt, FALLO);
    }
    RALVO_MAIN::FinalizarGestorRed();
    m_cajas->clear();
    ASSERT_TRUE(QFile::remove(datos("RALVOW07.MDB")));
    ASSERT_TRUE(QFile::copy(prog("RALVOW07.MDB"), datos("RALVOW07.MDB")));
    // Foreign keys are off for this connection only. The start succeeds with the column gone,
    // which shows that the design check does not cover it.
    ejecutar(datos("RALVOW07.MDB"), "PRAGMA foreign_keys = OFF; ALTER TABLE PERSONAS DROP COLUMN CALLE");
    GuionDialogos guion{bienvenida()};
    Mdi* mdi = arrancar(guion);
    ASSERT_TRUE(mdi) << m_cajas->prompts().join("|").toStdString();
    cerrar(mdi);
}

}  // namespace
