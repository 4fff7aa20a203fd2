/*
 * Exercises clsGestorRed, which lets several running copies of a program share one database by
 * means of slot files and rows in a lock table. A copy takes a slot with booInicializar, gets its
 * database path through strBD_RED, connects, and then locks, pins and releases objects until
 * Finalizar gives its slot back. The tests mostly judge the outcome from outside: the rows of
 * BLOQUEOS, the slot files on disk and the message boxes recorded by the fixture. Most copies live
 * as objects in the test process; the last two tests start a second process, so that a slot is
 * also held, and lost, across process borders.
 */
#include "clsGestorRed.h"

#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <memory>

namespace {

// Creates the file or truncates an existing one; the content is flushed and the handle closed when
// fichero goes out of scope. The assertion leaves this helper only, so the calling test carries on
// after a failure here.
void escribir(const QString& ruta, const QByteArray& contenido)
{
    QFile fichero(ruta);
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.write(contenido);
}

// A program folder and a working folder with the empty network database.
class Red : public ::testing::Test {
protected:
    // Each test gets its own copy of the database, so lock rows never carry over from one test to
    // the next. The trabajo folder has to exist before the copy, and a failure here keeps the test
    // body from running.
    void SetUp() override
    {
        QDir(raiz.path()).mkpath("prog");
        QDir(raiz.path()).mkpath("trabajo");
        ASSERT_TRUE(QFile::copy(KQ_RALVON07, bd()));
    }
    QString prog() const { return raiz.filePath("prog"); }
    QString usuarios() const { return raiz.filePath("trabajo/_Usuarios"); }
    QString bd() const { return raiz.filePath("trabajo/RALVON07.MDB"); }

    // A copy that has taken its slot and connected shared.
    std::unique_ptr<clsGestorRed> copia()
    {
        // The order matters: connecting needs both a slot and strBD_RED, as the misuse test shows.
        // The checks are EXPECT rather than ASSERT because a fatal assertion needs a function
        // returning void.
        auto red = std::make_unique<clsGestorRed>(prog());
        EXPECT_TRUE(red->booInicializar(usuarios()));
        red->strBD_RED = bd();
        EXPECT_TRUE(red->booConectarAccesoCompartido());
        return red;
    }

    // The lock table, row by row as OBJETO|VALOR|USUARIO, sorted.
    QStringList bloqueos() const
    {
        // Reads the table through its own openDatabase call and not through a copy under test, so
        // the tests compare what is stored and not what a copy believes it holds.
        auto base = dao::Engine::instance().openDatabase(bd(), false, true);
        auto rs = base->openRecordset("SELECT OBJETO, VALOR, USUARIO FROM BLOQUEOS ORDER BY OBJETO, VALOR");
        QStringList filas;
        for (; !rs->eof(); rs->moveNext())
            filas << rs->field(0).text() + "|" + rs->field(1).text() + "|" + rs->field(2).text();
        return filas;
    }

    // Writes a lock row under any user name without that user having taken a slot, which is how
    // the tests build rows of copies that are gone. The values travel as parameters, so their text
    // needs no quoting.
    void insertar(const QString& objeto, const QString& valor, const QString& usuario)
    {
        auto base = dao::Engine::instance().openDatabase(bd());
        auto qd = base->createQueryDef("INSERT INTO BLOQUEOS VALUES (:o, :v, :u)");
        qd->setParameter("o", objeto);
        qd->setParameter("v", valor);
        qd->setParameter("u", usuario);
        qd->execute();
    }

    QTemporaryDir raiz;
    // Collects the message boxes shown during a test, so that their number, text, title and icon
    // can be checked, including that none appeared.
    rt::ScopedMsgBoxRecorder cajas;
};

// A file counts only if its name ends in .ini, in any case, and its section holds a clear SI or
// NO. In the second row a.ini says S, which is neither, so b.INI decides with " si ". In the last
// row red.txt has the wrong extension and z.ini the wrong section, so nothing decides and
// management stays on.
TEST_F(Red, TheFirstIniFileByNameThatSaysSiOrNoDecides)
{
    const struct {
        QList<QPair<QString, QByteArray>> ficheros;
        bool habilitado;
        QString decide;
    } casos[] = {
        {{}, true, ""},
        {{{"a.ini", "[Configuracion Red]\r\nHabilitado=S\r\n"}, {"b.INI", "[Configuracion Red]\r\nHabilitado= si \r\n"}},
         true, "b.INI"},
        {{{"b.ini", "[Configuracion Red]\r\nHabilitado=SI\r\n"}, {"A.Ini", "[configuracion red]\r\nhabilitado=no\r\n"}},
         false, "A.Ini"},
        {{{"red.txt", "[Configuracion Red]\r\nHabilitado=NO\r\n"}, {"z.ini", "[Otra]\r\nHabilitado=NO\r\n"}}, true, ""},
    };
    for (const auto& caso : casos) {
        // A new folder for each case keeps the files of one case from deciding the next.
        QTemporaryDir carpeta;
        for (const auto& [nombre, texto] : caso.ficheros)
            escribir(carpeta.filePath(nombre), texto);
        // booInicializar is left out on purpose: with management on, the object has no slot yet
        // and reports inactive, so booActivo mirrors the setting.
        clsGestorRed red(carpeta.path());
        EXPECT_EQ(red.booActivo(), !caso.habilitado);  // without a slot only when management is off
        EXPECT_EQ(red.strFicheroConfiguracion(), caso.decide.isEmpty() ? "" : carpeta.filePath(caso.decide));
    }
}

TEST_F(Red, UsersFolderComesFromTheIniUnlessTheStartUpGivesOne)
{
    escribir(prog() + "/RALVO_2007.INI", "[Configuracion Red]\r\nHabilitado=SI\r\nCarpeta Usuarios=" +
                                             QFile::encodeName(raiz.filePath("ini_usuarios")) + "\r\n");
    clsGestorRed desdeIni(prog());
    // A start-up folder of blanks counts as none given, so the folder named in the INI is used,
    // and created.
    ASSERT_TRUE(desdeIni.booInicializar("  "));
    EXPECT_TRUE(QFile::exists(raiz.filePath("ini_usuarios/Usuario_0001.TXT")));
    clsGestorRed dado(prog());
    ASSERT_TRUE(dado.booInicializar(usuarios()));
    EXPECT_EQ(dado.strUsuario(), "Usuario_0001.TXT");  // another folder: its own first slot
    EXPECT_TRUE(QFile::exists(usuarios() + "/Usuario_0001.TXT"));

    // The program folder is now trabajo, which has no INI, so the fallback is _Usuarios below it.
    // That is the same folder as usuarios(), where dado still holds slot 1, hence
    // Usuario_0002.TXT.
    clsGestorRed porDefecto(raiz.filePath("trabajo"));
    ASSERT_TRUE(porDefecto.booInicializar(""));
    EXPECT_TRUE(QFile::exists(raiz.filePath("trabajo/_Usuarios/Usuario_0002.TXT")));
}

TEST_F(Red, ManagementOffWarnsOnceAndLetsEverythingSucceed)
{
    escribir(prog() + "/RALVO_2007.INI", "[Configuracion Red]\r\nHabilitado=NO\r\n");
    clsGestorRed red(prog());
    EXPECT_TRUE(red.booInicializar(usuarios()));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, "La Aplicación se ejecutará sin gestión de usuarios en Red.\r\n\r\n"
                                        "Comprobar configuración en: '" + prog() + "/RALVO_2007.INI'.");
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbExclamation);
    EXPECT_EQ(cajas->calls()[0].title, "Orvanda");
    EXPECT_TRUE(red.booActivo());
    // strBD_RED was never set, yet both kinds of connection succeed: with management off no
    // database is needed.
    EXPECT_TRUE(red.booConectarAccesoCompartido());
    EXPECT_TRUE(red.booConectarAccesoExclusivo());
    EXPECT_TRUE(red.booConectado());
    EXPECT_TRUE(red.booBloquear("DECLARANTE", "12345678Z"));
    red.Desbloquear("DECLARANTE", "");
    // Still the single box from booInicializar; connecting, locking and unlocking add none, and
    // the two checks below show that neither a slot file nor a lock row was written.
    EXPECT_EQ(cajas->calls().size(), 1u);
    EXPECT_FALSE(QDir(usuarios()).exists("Usuario_0001.TXT"));
    EXPECT_TRUE(bloqueos().isEmpty());
}

TEST_F(Red, TwoCopiesTakeSlotsOneAndTwoAndAnEndedSlotIsReused)
{
    auto primera = copia();
    auto segunda = copia();
    EXPECT_EQ(primera->strUsuario(), "Usuario_0001.TXT");
    EXPECT_EQ(segunda->strUsuario(), "Usuario_0002.TXT");
    // Finalizar deletes the slot file and leaves the object inactive, although the object itself
    // still exists.
    primera->Finalizar();
    EXPECT_FALSE(QFile::exists(usuarios() + "/Usuario_0001.TXT"));
    EXPECT_FALSE(primera->booActivo());
    escribir(usuarios() + "/Usuario_0001.TXT", "");  // left behind by a copy that ended abnormally
    // The file alone does not make a slot taken; it has to be held open by a running copy. So the
    // third copy gets number 1 while segunda keeps number 2.
    auto tercera = copia();
    EXPECT_EQ(tercera->strUsuario(), "Usuario_0001.TXT");
}

TEST_F(Red, LocksAreGrantedOnceAndRefusedToOtherRunningCopies)
{
    auto primera = copia();
    auto segunda = copia();
    // Object and value are trimmed and put in upper case before use, so this is stored as
    // DECLARANTE and 12345678Z, and the next call finds it as its own lock and adds no row.
    EXPECT_TRUE(primera->booBloquear(" declarante ", " 12345678z "));
    EXPECT_TRUE(primera->booBloquear("DECLARANTE", "12345678Z"));  // its own lock again
    // An empty value is stored as "-", which makes it a lock of its own beside those with a value.
    EXPECT_TRUE(primera->booBloquear("DECLARANTE", ""));
    // The apostrophe would end a quoted SQL literal, so this row proves that values reach the
    // table intact.
    EXPECT_TRUE(primera->booBloquear("DECLARANTE", "O'BRIEN"));
    EXPECT_FALSE(segunda->booBloquear("declarante", "12345678Z"));
    // After a refusal strUsuarioenLinea names the slot of the copy that holds the lock; after a
    // granted lock it is empty.
    EXPECT_EQ(segunda->strUsuarioenLinea, "Usuario_0001.TXT");
    EXPECT_EQ(bloqueos(), QStringList({"DECLARANTE|-|Usuario_0001.TXT", "DECLARANTE|12345678Z|Usuario_0001.TXT",
                                       "DECLARANTE|O'BRIEN|Usuario_0001.TXT"}));
    EXPECT_TRUE(primera->booActivo());  // the refused copy never touched the holder's slot
    EXPECT_TRUE(QFile::exists(usuarios() + "/Usuario_0001.TXT"));

    // A blank object name shows a warning but still returns true, so callers cannot read true as
    // proof that a lock exists.
    EXPECT_TRUE(segunda->booBloquear("  ", "X"));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, "Debe especificar el Objeto que desea bloquear.");
    EXPECT_EQ(cajas->calls()[0].title, "Red");
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbExclamation);
}

TEST_F(Red, StaleLocksAreTakenOverWithoutTouchingOtherFiles)
{
    auto red = copia();
    insertar("DECLARANTE", "A", "Usuario_0007.TXT");  // its slot file is gone
    insertar("DECLARANTE", "B", "Usuario_0007.TXT");
    insertar("DECLARANTE", "C", "../../prog/victima");  // a damaged row names no slot
    escribir(prog() + "/victima", "x");
    escribir(usuarios() + "/Usuario_0008.TXT", "");  // nobody holds it open
    insertar("DECLARANTE", "D", "Usuario_0008.TXT");
    // Finding the holder of A gone clears that holder's other rows as well: B, also under
    // Usuario_0007.TXT, is missing from the final list although nobody asked for it.
    EXPECT_TRUE(red->booBloquear("DECLARANTE", "A"));
    EXPECT_TRUE(red->booBloquear("DECLARANTE", "C"));
    EXPECT_TRUE(red->booBloquear("DECLARANTE", "D"));
    EXPECT_EQ(red->strUsuarioenLinea, "");
    EXPECT_EQ(bloqueos(), QStringList({"DECLARANTE|A|Usuario_0001.TXT", "DECLARANTE|C|Usuario_0001.TXT",
                                       "DECLARANTE|D|Usuario_0001.TXT"}));
    // Taken from the users folder, the damaged name leads to this very file. It must survive: a
    // USUARIO that does not name a slot loses its row, but no file is deleted for it.
    EXPECT_TRUE(QFile::exists(prog() + "/victima"));
    EXPECT_FALSE(QFile::exists(usuarios() + "/Usuario_0008.TXT"));
    EXPECT_TRUE(cajas->calls().empty());
}

// Starts from five rows, three of primera and two of segunda, so that each form of Desbloquear
// shows both what it removes and what it leaves.
TEST_F(Red, UnlockingInItsThreeForms)
{
    auto primera = copia();
    auto segunda = copia();
    for (const char* nif : {"A", "B"})
        ASSERT_TRUE(primera->booBloquear("DECLARANTE", nif));
    ASSERT_TRUE(primera->booBloquear("DECLARACION", "1"));
    ASSERT_TRUE(segunda->booBloquear("DECLARANTE", "C"));
    ASSERT_TRUE(segunda->booBloquear("DECLARANTE", "D"));

    primera->Desbloquear("declarante", "");  // only this copy's locks of the kind
    EXPECT_EQ(bloqueos(), QStringList({"DECLARACION|1|Usuario_0001.TXT", "DECLARANTE|C|Usuario_0002.TXT",
                                       "DECLARANTE|D|Usuario_0002.TXT"}));
    // Naming the value removes the row even though segunda holds it, unlike the two forms with an
    // empty value, which stay within the caller's own locks.
    primera->Desbloquear("DECLARANTE", " c ");  // that object's lock, whoever holds it
    EXPECT_EQ(bloqueos(), QStringList({"DECLARACION|1|Usuario_0001.TXT", "DECLARANTE|D|Usuario_0002.TXT"}));
    primera->Desbloquear("", "");  // every lock of this copy
    EXPECT_EQ(bloqueos(), QStringList({"DECLARANTE|D|Usuario_0002.TXT"}));
    // Ending a copy also releases the locks it still holds, here row D.
    segunda->Finalizar();
    EXPECT_TRUE(bloqueos().isEmpty());
}

TEST_F(Red, ExclusiveAccessOnlyWhileNoOtherCopyIsConnected)
{
    auto primera = copia();
    auto segunda = copia();
    ASSERT_TRUE(primera->booBloquear("DECLARANTE", "A"));
    ASSERT_TRUE(segunda->booBloquear("DECLARANTE", "B"));
    // Refused because segunda is connected. The attempt still costs primera its lock A, so a
    // caller has to take its locks again afterwards.
    EXPECT_FALSE(primera->booConectarAccesoExclusivo());
    EXPECT_TRUE(primera->booConectado());  // back to shared access, its own locks dropped
    EXPECT_EQ(bloqueos(), QStringList({"DECLARANTE|B|Usuario_0002.TXT"}));
    EXPECT_TRUE(primera->booBloquear("DECLARANTE", "A"));  // still usable

    // A row left by a slot that is not running; it has to be gone once primera has been through
    // exclusive access and back.
    insertar("DECLARANTE", "Z", "Usuario_0009.TXT");
    segunda->Finalizar();
    EXPECT_TRUE(primera->booConectarAccesoExclusivo());
    // Built by hand because copia() expects the connection to succeed. Taking a slot does work
    // here, since it depends on the users folder and not on the database.
    auto tercera = std::make_unique<clsGestorRed>(prog());
    ASSERT_TRUE(tercera->booInicializar(usuarios()));
    tercera->strBD_RED = bd();
    EXPECT_FALSE(tercera->booConectarAccesoCompartido());  // a copy that starts meanwhile fails
    EXPECT_TRUE(primera->booConectarAccesoCompartido());
    EXPECT_TRUE(bloqueos().isEmpty());
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(Red, APinnedLockOutlivesBulkReleasesAndReconnects)
{
    auto primera = copia();
    auto segunda = copia();
    ASSERT_TRUE(primera->booFijarBloqueo("declarante", "a"));
    ASSERT_TRUE(primera->booBloquear("DECLARANTE", "B"));
    // The bulk release removes B, which was merely locked, and passes over A, which is pinned.
    primera->Desbloquear("DECLARANTE", "");
    EXPECT_EQ(bloqueos(), QStringList({"DECLARANTE|A|Usuario_0001.TXT"}));
    EXPECT_FALSE(segunda->booBloquear("DECLARANTE", "A"));

    // Exclusive access needs the other copy gone. The row Z added next under its old slot shows
    // that the reconnect does clear the table, so that A remaining is due to the pin.
    segunda->Finalizar();
    insertar("DECLARANTE", "Z", "Usuario_0002.TXT");
    ASSERT_TRUE(primera->booConectarAccesoExclusivo());
    ASSERT_TRUE(primera->booConectarAccesoCompartido());
    EXPECT_EQ(bloqueos(), QStringList({"DECLARANTE|A|Usuario_0001.TXT"}));
    primera->Desbloquear("", "");
    EXPECT_EQ(bloqueos(), QStringList({"DECLARANTE|A|Usuario_0001.TXT"}));

    primera->Desbloquear("DECLARANTE", "A");  // naming it ends the pin
    // Reconnecting puts pinned locks back, so this checks that the pin itself was forgotten and
    // not just its row deleted.
    primera->booConectarAccesoCompartido();
    EXPECT_TRUE(bloqueos().isEmpty());
}

// Each window that has an object open pins its lock once: letting one pin go leaves the
// lock to the others, and the copy knows the object open until the last pin goes. With
// management off, only that knowledge is kept.
TEST_F(Red, ALockPinnedByTwoWindowsGoesWithTheLastPin)
{
    auto primera = copia();
    auto segunda = copia();
    // Both calls mean the same object once trimmed and in upper case, so the pin count is 2 over a
    // single row.
    ASSERT_TRUE(primera->booFijarBloqueo("DECLARANTE", "A"));
    ASSERT_TRUE(primera->booFijarBloqueo(" declarante", "a "));
    EXPECT_TRUE(primera->booFijado("declarante", " A"));
    EXPECT_FALSE(primera->booFijado("DECLARANTE", "B"));
    // Pins belong to the copy that made them; another copy does not see them through booFijado,
    // only through a refused lock.
    EXPECT_FALSE(segunda->booFijado("DECLARANTE", "A"));

    // The count drops from 2 to 1, so the lock must still withstand the bulk release and the
    // reconnect that follow.
    primera->SoltarBloqueo("DECLARANTE", "A");
    primera->Desbloquear("DECLARANTE", "");
    ASSERT_TRUE(primera->booConectarAccesoCompartido());
    EXPECT_EQ(bloqueos(), QStringList({"DECLARANTE|A|Usuario_0001.TXT"}));
    EXPECT_TRUE(primera->booFijado("DECLARANTE", "A"));
    EXPECT_FALSE(segunda->booBloquear("DECLARANTE", "A"));

    primera->SoltarBloqueo("DECLARANTE", "A");
    EXPECT_FALSE(primera->booFijado("DECLARANTE", "A"));
    EXPECT_TRUE(bloqueos().isEmpty());
    primera->SoltarBloqueo("DECLARANTE", "A");  // no pin left: nothing to let go
    EXPECT_TRUE(segunda->booBloquear("DECLARANTE", "A"));
    // The row now belongs to segunda. Without a pin SoltarBloqueo leaves it alone, whereas
    // Desbloquear with the same names would remove it.
    primera->SoltarBloqueo("DECLARANTE", "A");
    EXPECT_EQ(bloqueos(), QStringList({"DECLARANTE|A|Usuario_0002.TXT"}));

    escribir(prog() + "/RALVO_2007.INI", "[Configuracion Red]\r\nHabilitado=NO\r\n");
    clsGestorRed sinRed(prog());
    // No booInicializar and no database path are needed with management off; the pin is counted in
    // the object, and the table keeps segunda's row only.
    ASSERT_TRUE(sinRed.booFijarBloqueo("DECLARANTE", "C"));
    EXPECT_TRUE(sinRed.booFijado("DECLARANTE", "C"));
    sinRed.SoltarBloqueo("DECLARANTE", "C");
    EXPECT_FALSE(sinRed.booFijado("DECLARANTE", "C"));
    EXPECT_EQ(bloqueos(), QStringList({"DECLARANTE|A|Usuario_0002.TXT"}));
}

TEST_F(Red, MisuseAndMissingFilesEndInTheirBoxesAndResults)
{
    clsGestorRed sinUsuario(prog());
    // The path is set, so the missing slot is the one thing that can stop the connection. The lock
    // attempt after it fails without adding a second box.
    sinUsuario.strBD_RED = bd();
    EXPECT_FALSE(sinUsuario.booConectarAccesoCompartido());
    EXPECT_FALSE(sinUsuario.booBloquear("DECLARANTE", "A"));
    ASSERT_EQ(cajas->prompts(), QStringList({"No se puede conectar si el usuario no está dado de alta."}));
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
    cajas->clear();

    clsGestorRed sinBd(prog());
    ASSERT_TRUE(sinBd.booInicializar(usuarios()));
    EXPECT_FALSE(sinBd.booConectarAccesoCompartido());
    EXPECT_EQ(cajas->prompts(),
              QStringList({"Debe establecer la propiedad strBD_RED antes de utilizar la función booConectar"}));
    EXPECT_EQ(cajas->calls()[0].icon(), 0);
    cajas->clear();
    // A path to a missing file fails without a box, unlike an unset path. Locking then returns
    // false and unlocking does nothing, both silently.
    sinBd.strBD_RED = raiz.filePath("trabajo/NO_EXISTE.MDB");
    EXPECT_FALSE(sinBd.booConectarAccesoCompartido());
    EXPECT_FALSE(sinBd.booConectado());
    EXPECT_FALSE(sinBd.booBloquear("DECLARANTE", "A"));
    sinBd.Desbloquear("DECLARANTE", "A");
    EXPECT_TRUE(cajas->calls().empty());

    // An ordinary file stands where the parent folder would have to be, so creating the users
    // folder fails whatever rights the test runs with.
    escribir(raiz.filePath("fichero"), "");
    clsGestorRed sinCarpeta(prog());
    EXPECT_FALSE(sinCarpeta.booInicializar(raiz.filePath("fichero/_Usuarios")));  // cannot be made
    EXPECT_FALSE(sinCarpeta.booActivo());
    EXPECT_TRUE(cajas->calls().empty());
}

// Slot numbers have four digits, so 9999 is the last one to try. With each name from
// Usuario_0001.TXT on blocked, booInicializar has to give up quietly and leave strUsuario empty.
TEST_F(Red, AFullSlotRangeGivesFalse)
{
    QDir carpeta(usuarios());
    carpeta.mkpath(".");
    for (int n = 1; n <= 9999; ++n)  // a folder of each slot's name can never be opened as the slot
        ASSERT_TRUE(carpeta.mkdir(QStringLiteral("Usuario_%1.TXT").arg(n, 4, 10, QLatin1Char('0'))));
    clsGestorRed red(prog());
    EXPECT_FALSE(red.booInicializar(usuarios()));
    EXPECT_EQ(red.strUsuario(), "");
    EXPECT_TRUE(cajas->calls().empty());
}

// A copy of the program in a process of its own, driven line by line.
class OtraCopia {
public:
    explicit OtraCopia(const QString& programa)
    {
        m_proceso.start(KQ_COPIA_RED, {programa});
        EXPECT_TRUE(m_proceso.waitForStarted());
    }
    // Closing the input lets the child see the end of its orders and leave by itself; after five
    // seconds it is killed. The last wait keeps a child from outliving the test.
    ~OtraCopia()
    {
        m_proceso.closeWriteChannel();
        if (!m_proceso.waitForFinished(5000))
            m_proceso.kill();
        m_proceso.waitForFinished();
    }
    // Sends one order and reads one line of reply. An order that answers with more, such as
    // inicializar, which also sends the slot name, needs a further linea_() call, or later replies
    // would be off by one.
    QString orden(const QString& linea)
    {
        m_proceso.write((linea + "\n").toUtf8());
        return linea_();
    }
    // Waits until a whole line has arrived. If the child ends or stays silent for two minutes, the
    // text returned matches no expected reply, so the test fails instead of hanging.
    QString linea_()
    {
        while (!m_proceso.canReadLine())
            if (!m_proceso.waitForReadyRead(120000))
                return "<sin respuesta>";
        return QString::fromUtf8(m_proceso.readLine()).trimmed();
    }
    // SIGKILL gives the child no chance to clean up, so its slot file and lock rows stay behind.
    // Waiting for its end makes sure the system has closed its files before the test goes on.
    void matar()
    {
        ::kill(pid_t(m_proceso.processId()), SIGKILL);
        m_proceso.waitForFinished();
    }

private:
    QProcess m_proceso;
};

TEST_F(Red, AnotherProcessHoldsItsSlotAndLocksUntilItEnds)
{
    OtraCopia otra(prog());
    ASSERT_EQ(otra.orden("inicializar " + usuarios()), "1");
    EXPECT_EQ(otra.linea_(), "Usuario_0001.TXT");
    ASSERT_EQ(otra.orden("bd " + bd()), "ok");
    ASSERT_EQ(otra.orden("compartido"), "1");
    ASSERT_EQ(otra.orden("bloquear DECLARANTE 11111111H"), "1");

    // Created after the other process has its slot, so it must see that slot as held and move on
    // to number 2.
    auto red = copia();
    EXPECT_EQ(red->strUsuario(), "Usuario_0002.TXT");
    EXPECT_FALSE(red->booBloquear("DECLARANTE", "11111111H"));
    EXPECT_EQ(red->strUsuarioenLinea, "Usuario_0001.TXT");
    EXPECT_FALSE(red->booConectarAccesoExclusivo());
    EXPECT_EQ(otra.orden("exclusivo"), "0");  // this copy is connected too

    // The reply is awaited, so the other copy has already given up its slot and connection when
    // exclusive access is tried next.
    ASSERT_EQ(otra.orden("fin"), "ok");
    EXPECT_TRUE(red->booConectarAccesoExclusivo());
    EXPECT_TRUE(red->booConectarAccesoCompartido());
    EXPECT_TRUE(bloqueos().isEmpty());
    EXPECT_FALSE(QFile::exists(usuarios() + "/Usuario_0001.TXT"));
}

TEST_F(Red, TheLockOfAKilledCopyIsTakenOver)
{
    auto red = copia();
    OtraCopia otra(prog());
    ASSERT_EQ(otra.orden("inicializar " + usuarios()), "1");
    EXPECT_EQ(otra.linea_(), "Usuario_0002.TXT");
    // The reply is not checked but has to be read, so that the next order gets its own answer.
    otra.orden("bd " + bd());
    ASSERT_EQ(otra.orden("compartido"), "1");
    ASSERT_EQ(otra.orden("bloquear DECLARANTE 22222222J"), "1");
    // A second lock that red never asks for; it shows later that taking over one lock clears the
    // dead holder's whole set.
    ASSERT_EQ(otra.orden("bloquear DECLARANTE 33333333P"), "1");
    EXPECT_FALSE(red->booBloquear("DECLARANTE", "22222222J"));

    otra.matar();
    EXPECT_TRUE(QFile::exists(usuarios() + "/Usuario_0002.TXT"));  // left behind
    EXPECT_TRUE(red->booBloquear("DECLARANTE", "22222222J"));
    EXPECT_EQ(red->strUsuarioenLinea, "");
    EXPECT_EQ(bloqueos(), QStringList({"DECLARANTE|22222222J|Usuario_0001.TXT"}));  // every lock of the holder went
    EXPECT_FALSE(QFile::exists(usuarios() + "/Usuario_0002.TXT"));
}

}  // namespace
