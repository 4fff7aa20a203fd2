/*
 * Drives booRestaurar from a real archive through to the file it puts in place, with the open
 * dialog and the contents report answered by a script. A test usually builds a database, saves it
 * as an archive, changes the current database so the two differ, restores, and then looks at the
 * bytes, numbered copies, boxes and leftovers. The second fixture does this with the delivered
 * database, altering the contents or the archive bytes to see that a refusal leaves the work
 * folder exactly as it was. The last tests run the restore in a child process and kill it at
 * chosen moments, so one test here serves only as that child's program.
 */
#include "BloqueoCarpeta.h"
#include "CarpetaPrueba.h"
#include "DialogoGuardarFijo.h"
#include "clsCompresorPkware.h"
#include "clsGestorCopiaSeguridad.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>

#include <gtest/gtest.h>
#include <functional>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Used both to make the archives and to restore them, so the tag matches unless a test overwrites
// it in the file.
const QString Clave = QStringLiteral("RALVO07W2008CLAV");

// The open dialog and the contents report answered by script; what they were given.
struct Guion {
    // Input to the fakes: elegir, archivo and aceptarInforme are set by the test. The rest is
    // written by the fakes and read by the test.
    bool elegir = true;
    QString archivo;
    QString idioma, carpeta;
    QStringList extension;
    bool aceptarInforme = true;
    int informes = 0;
    QStringList consultas;
    QString bdl, configuracion, rutaCs, idiomaInforme;
    QByteArray bde;  // the database the report was to read, as it was then
};

// The open dialog: it hands back the scripted archive, or an empty name when the choice is
// cancelled, and stores what the manager told it.
class Elegir : public IDialogoElegir {
public:
    explicit Elegir(Guion& g) : m_g(g) {}
    void setStrIdioma(const QString& s) override { m_g.idioma = s; }
    void setStrPathDefecto(const QString& s) override { m_g.carpeta = s; }
    void AddExtension(const QString& a, const QString& b, const QString& c) override { m_g.extension = {a, b, c}; }
    void Mostrar() override {}
    bool booAceptar() const override { return m_g.elegir; }
    QString strArchivoEscogido() const override { return m_g.elegir ? m_g.archivo : QString(); }

private:
    Guion& m_g;
};

// Stands in for the report that shows an archive's contents and asks whether to go on. The manager
// fills the inherited fields and then shows the form; the fake copies those fields into the script
// and leaves its answer in booAceptar.
class Informe : public IInformeCopia {
public:
    explicit Informe(Guion& g) : m_g(g) {}
    bool booAgregarConsultas(const QString& n) override
    {
        // Names add up over restores and are not reset here, so two restores with one registered
        // query leave two entries.
        m_g.consultas << n;
        return true;
    }
    void MostrarFormularioInforme() override
    {
        ++m_g.informes;
        m_g.bdl = strBDL;
        m_g.configuracion = strConfiguracion;
        m_g.rutaCs = strRutaCs;
        m_g.idiomaInforme = strIdioma;
        // The database is read at this moment because it lies in the staging folder, which is gone
        // when the restore returns.
        QFile f(strBDE);
        f.open(QIODevice::ReadOnly);
        m_g.bde = f.readAll();
        // This is the user's answer, left in the inherited field for the manager to read after the
        // form closes.
        booAceptar = m_g.aceptarInforme;
    }

private:
    Guion& m_g;
};

// Has the parts each restore test needs: a small database, an archive made by the real save, and a
// manager set up for restoring. The archive comes from booSalvar, so these tests also depend on
// the format that the save writes.
class RestaurarTest : public CarpetaPrueba {
protected:
    QString trabajo(const QString& n = {}) const { return ruta("trabajo/" + n); }
    QString copias(const QString& n = {}) const { return ruta("copias/" + n); }
    // Lists the numbered copies sorted by name, without hidden files, so a temporary that is still
    // being written is not counted. A folder that does not exist gives an empty list.
    QStringList numeradas() const { return QDir(trabajo("_bak")).entryList(QDir::Files); }

    // A user database with its version, the people given and the summary query.
    static QByteArray baseDatos(const QString& fichero, const QStringList& nifs, int version = 1, bool resumen = true)
    {
        // Starts from no file, so nothing of an earlier database in the same test remains. The
        // bytes returned at the end let a test compare whole files instead of rows.
        QFile::remove(fichero);
        QDir().mkpath(QFileInfo(fichero).path());
        QString sql = QStringLiteral("CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES (%1);"
                                     "CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY, NOMBRE TEXT);")
                          .arg(version);
        // The view is what the restore looks for when its query is registered. Leaving it out
        // makes a database that is readable but not accepted as a backup of this program.
        if (resumen)
            sql += "CREATE VIEW RESUMEN_DECLARANTES AS SELECT NIF, NOMBRE FROM PERSONAS;";
        // Both places marked %1 get the same value, so each person's name can be told from the tax
        // number.
        for (const QString& nif : nifs)
            sql += QStringLiteral("INSERT INTO PERSONAS VALUES ('%1', 'NOMBRE %1');").arg(nif);
        dao::Engine::instance().createDatabase(fichero, sql);
        return leer(fichero);
    }

    // An archive of the work-folder files given.
    QString salvar(const QStringList& ficheros, const QString& nombre = "copia.ZRA")
    {
        clsGestorCopiaSeguridad g({}, [this, nombre] { return std::make_unique<DialogoGuardarFijo>(copias(nombre)); });
        g.strClave = Clave;
        g.strCarpetaTrabajo = trabajo();
        for (const QString& f : ficheros)
            g.booAgregarFichero(QString(), f);
        // The archive folder is made here because the fixture does not create it beforehand.
        QDir().mkpath(copias());
        QString archivo;
        bool cancelado = false;
        EXPECT_TRUE(g.booSalvar(archivo, cancelado));
        // The new archive becomes the one the open dialog will return, so a call to salvar is all
        // a test needs before restoring.
        guion.archivo = archivo;
        return archivo;
    }

    // The manager set up as the main program sets it up for a restore.
    std::unique_ptr<clsGestorCopiaSeguridad> gestor(const QStringList& ficheros = {"RALVOW07.MDB"})
    {
        // The empty factories leave the compressor and the save dialog to the manager's defaults.
        // The other two build a fake per call, all sharing the fixture's script.
        auto g = std::make_unique<clsGestorCopiaSeguridad>(
            clsGestorCopiaSeguridad::FabricaCompresor{}, clsGestorCopiaSeguridad::FabricaDialogoGuardar{},
            [this] { return std::make_unique<Elegir>(guion); }, [this] { return std::make_unique<Informe>(guion); });
        g->strClave = Clave;
        g->strCarpetaTrabajo = trabajo();
        g->strCarpetaSeleccionArchivos = copias();
        // These two paths need not exist: they are only handed on to the report, and the tests
        // check that they arrive unchanged.
        g->strBDLectura = QStringLiteral("/programa/RALVOR07.MDB");
        g->strFIni = QStringLiteral("/programa/RALVO_2007.INI");
        // With a query registered, restoring a single-member archive shows the report and demands
        // that the database has this view.
        g->colConsultas->add(QStringLiteral("RESUMEN_DECLARANTES"));
        // The files the manager expects. An archive member that is not among them makes the
        // restore refuse the whole archive.
        for (const QString& f : ficheros)
            g->booAgregarFichero(QString(), f);
        return g;
    }

    // Called after each outcome, good or bad: the staging folder has to be gone and no temporary
    // file may be left.
    void sinRestos()
    {
        EXPECT_FALSE(QFileInfo::exists(trabajo("_TmpCs")));
        EXPECT_TRUE(temporales().isEmpty()) << temporales().join(' ').toStdString();
    }

    Guion guion;
    rt::ScopedMsgBoxRecorder cajas;
};

// Restores the same archive twice to see that the numbering goes on instead of starting again. The
// first pass makes RALVOW071.BAK and RALVOW072.BAK, the second 073 and 074; the odd ones hold the
// archive's database and the even ones the database it replaced.
TEST_F(RestaurarTest, AcceptedReportReplacesTheDatabaseAndLeavesNumberedCopies)
{
    const QByteArray guardada = baseDatos(trabajo("RALVOW07.MDB"), {"11111111H", "22222222J"});
    salvar({"RALVOW07.MDB"});
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        // The current database is rebuilt in each pass, as the previous restore made it equal to
        // the archive and the two could not be told apart.
        const QByteArray anterior = baseDatos(trabajo("RALVOW07.MDB"), {"33333333P"});
        auto g = gestor();
        bool cancelado = true;
        ASSERT_TRUE(g->booRestaurar(cancelado, false));
        EXPECT_FALSE(cancelado);
        EXPECT_EQ(leer(trabajo("RALVOW07.MDB")), guardada);
        // One numbered copy holds the database taken from the archive, the next one the
        // database it replaced.
        EXPECT_EQ(leer(trabajo(QStringLiteral("_bak/RALVOW07%1.BAK").arg(2 * vez - 1))), guardada);
        const QString seguridad = trabajo(QStringLiteral("_bak/RALVOW07%1.BAK").arg(2 * vez));
        // The manager names the copy of the replaced database here, not the one of the archive's
        // database.
        EXPECT_EQ(g->strFicheroBAK, seguridad);
        EXPECT_EQ(leer(seguridad), anterior);
        EXPECT_EQ(numeradas().size(), 2 * vez);
        sinRestos();
    }
    EXPECT_EQ(guion.idioma, "C");
    EXPECT_EQ(guion.carpeta, copias());
    EXPECT_EQ(guion.extension, (QStringList{"*.ZRA", "Copia de seguridad", "Segurtasun  kopia"}));
    EXPECT_EQ(guion.informes, 2);
    EXPECT_EQ(guion.consultas, (QStringList{"RESUMEN_DECLARANTES", "RESUMEN_DECLARANTES"}));
    EXPECT_EQ(guion.bdl, "/programa/RALVOR07.MDB");
    EXPECT_EQ(guion.configuracion, "/programa/RALVO_2007.INI");
    EXPECT_EQ(guion.rutaCs, copias("copia.ZRA"));
    // The report was shown the very bytes that were saved, which proves that it reads the
    // archive's database and not the current one.
    EXPECT_EQ(guion.bde, guardada);
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join('\n').toStdString();
}

// Both ways of backing out return true with cancelado set. A refused report still leaves one
// numbered copy, because the archive's database is copied before the report is shown; a cancelled
// dialog leaves none. The order of the cases matters, since they share the same folder of copies.
TEST_F(RestaurarTest, CancelOrRefusalLeavesTheDatabase)
{
    baseDatos(trabajo("RALVOW07.MDB"), {"11111111H"});
    salvar({"RALVOW07.MDB"});
    const QByteArray actual = baseDatos(trabajo("RALVOW07.MDB"), {"33333333P"});
    struct Caso {
        const char* nombre;
        bool elegir, aceptar;
        int informes, copias;
    } casos[] = {{"dialog cancelled", false, true, 0, 0}, {"report refused", true, false, 1, 1}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        guion.elegir = caso.elegir;
        guion.aceptarInforme = caso.aceptar;
        guion.informes = 0;
        auto g = gestor();
        bool cancelado = false;
        EXPECT_TRUE(g->booRestaurar(cancelado, true));
        EXPECT_TRUE(cancelado);
        EXPECT_EQ(leer(trabajo("RALVOW07.MDB")), actual);
        EXPECT_EQ(guion.informes, caso.informes);
        EXPECT_EQ(numeradas().size(), caso.copias);
        sinRestos();
    }
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(RestaurarTest, FilesLeftInTheStagingFolderAreDeletedFirst)
{
    const QByteArray guardada = baseDatos(trabajo("RALVOW07.MDB"), {"11111111H"});
    salvar({"RALVOW07.MDB"});
    baseDatos(trabajo("RALVOW07.MDB"), {"33333333P"});
    // Left there, it would have been copied to a numbered copy of its own.
    escribir(trabajo("_TmpCs/RALVOW07.MDB"), "de otra vez");
    // A file inside a nested folder, so that emptying the staging folder has to go down into its
    // sub-folders.
    escribir(trabajo("_TmpCs/resto/viejo.txt"), "x");
    bool cancelado = false;
    ASSERT_TRUE(gestor()->booRestaurar(cancelado, false));
    EXPECT_EQ(leer(trabajo("RALVOW07.MDB")), guardada);
    // Exactly two copies: a third would come from the stale file that was in the staging folder.
    EXPECT_EQ(numeradas(), (QStringList{"RALVOW071.BAK", "RALVOW072.BAK"}));
    sinRestos();
}

// A database without the registered view is treated as a cancelled restore, with one box in the
// user's language, and the current file stays. The second half restores the very same archive
// after emptying the list of queries, which shows that the registered query, and not the database,
// causes the refusal.
TEST_F(RestaurarTest, DatabaseWithoutTheSummaryQuery)
{
    const QByteArray guardada = baseDatos(trabajo("RALVOW07.MDB"), {"11111111H"}, 1, false);
    salvar({"RALVOW07.MDB"});
    const QByteArray actual = baseDatos(trabajo("RALVOW07.MDB"), {"33333333P"});
    for (const char* idioma : {"C", "E"}) {
        cajas->clear();
        auto g = gestor();
        g->strIdioma = QString::fromLatin1(idioma);
        bool cancelado = false;
        EXPECT_TRUE(g->booRestaurar(cancelado, false));
        EXPECT_TRUE(cancelado);
        EXPECT_EQ(leer(trabajo("RALVOW07.MDB")), actual);
        ASSERT_EQ(cajas->calls().size(), 1u);
        EXPECT_EQ(cajas->prompts()[0],
                  QString::fromLatin1(idioma) == "C"
                      ? "No se recuperarán los datos por no ser una copia de seguridad de este ejercicio"
                      : "Ez dira berreskuratuko datuak ez izateagaitik oraingo ekitaldikoak segurtasun-kopia");
        EXPECT_EQ(cajas->titles()[0], "ZRA");
        sinRestos();
    }
    // Without registered queries it is restored with no report.
    cajas->clear();
    auto g = gestor();
    // An empty collection takes away both the report and the check for the view.
    g->colConsultas = rt::Collection::create();
    bool cancelado = true;
    EXPECT_TRUE(g->booRestaurar(cancelado, false));
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(leer(trabajo("RALVOW07.MDB")), guardada);
    EXPECT_EQ(guion.informes, 0);
    EXPECT_TRUE(cajas->calls().empty());
}

// The contents report belongs to archives with one member; with two it is skipped even though a
// query is registered. Only the last member replaces its file, so the database is saved second
// here and OTRO.TXT keeps its changed text.
TEST_F(RestaurarTest, SeveralMembersGetNoReportAndOnlyTheLastReplacesItsFile)
{
    escribir(trabajo("OTRO.TXT"), "otro guardado");
    const QByteArray guardada = baseDatos(trabajo("RALVOW07.MDB"), {"11111111H"});
    salvar({"OTRO.TXT", "RALVOW07.MDB"});
    escribir(trabajo("OTRO.TXT"), "otro cambiado");
    const QByteArray anterior = baseDatos(trabajo("RALVOW07.MDB"), {"33333333P"});
    bool cancelado = true;
    ASSERT_TRUE(gestor({"OTRO.TXT", "RALVOW07.MDB"})->booRestaurar(cancelado, false));
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(leer(trabajo("RALVOW07.MDB")), guardada);
    EXPECT_EQ(leer(trabajo("OTRO.TXT")), "otro cambiado");
    EXPECT_EQ(guion.informes, 0);
    // Just one copy appears, that of the database replaced; unlike the single-member case there is
    // none of the archive's database.
    EXPECT_EQ(numeradas(), QStringList{"RALVOW071.BAK"});
    EXPECT_EQ(leer(trabajo("_bak/RALVOW071.BAK")), anterior);
    sinRestos();
}

// When the versions differ, the archive's file does not replace the current one. The rows of
// tables registered with true are carried over into the current design, and tables registered with
// false keep the current rows: two people come from the archive while the version stays at 2.
TEST_F(RestaurarTest, ConverterCarriesTheRowsIntoANewerDesign)
{
    baseDatos(trabajo("RALVOW07.MDB"), {"11111111H", "22222222J"}, 1);
    salvar({"RALVOW07.MDB"});
    baseDatos(trabajo("RALVOW07.MDB"), {"33333333P"}, 2);
    auto g = gestor();
    g->objConversorBD->booAgregarTabla("T_VERSION", false);
    g->objConversorBD->booAgregarTabla("PERSONAS", true);
    bool cancelado = true;
    ASSERT_TRUE(g->booRestaurar(cancelado, true));
    auto dtb = dao::Engine::instance().openDatabase(trabajo("RALVOW07.MDB"), false, true);
    EXPECT_EQ(dtb->openRecordset("SELECT group_concat(NIF) FROM PERSONAS")->field(0).text(), "11111111H,22222222J");
    EXPECT_EQ(dtb->openRecordset("SELECT NUMERO FROM T_VERSION")->field(0).text(), "2");
    EXPECT_TRUE(cajas->calls().empty());
    sinRestos();
}

// Each case makes its own archive and states the result, the flag and the boxes. The last one
// differs: a file the engine cannot read as its own ends as a cancelled restore with true, while
// the others fail with false.
TEST_F(RestaurarTest, BadArchivesLeaveTheDatabaseAsItWas)
{
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        bool resultado, cancelado;
        // The number of entries is the number of boxes. An empty text accepts whatever that box
        // says.
        QStringList cajas;
    };
    const Caso casos[] = {
        {"header only", [&] { salvar({}); }, false, false,
         {"No se pudo completar la restauración ya que no se encontró el archivo temporal de la copia: ''."}},
        {"another tag",
         [&] {
             // The archive is made normally and the tag field, which starts after the 10 columns
             // of the header length, is then overwritten. The new text has 16 characters with its
             // blanks, as many as the tag it covers.
             salvar({"RALVOW07.MDB"});
             QFile f(guion.archivo);
             f.open(QIODevice::ReadWrite);
             f.seek(10);
             f.write("OTRACLAVE       ");
         },
         false, false, {"La clave no coincide con la de esta copia de seguridad (" + Clave + ")"}},
        {"a file the program does not expect",
         [&] {
             // The archive itself is well formed; it is refused because the manager was told to
             // expect only RALVOW07.MDB.
             escribir(trabajo("OTRO.MDB"), "x");
             salvar({"OTRO.MDB"});
         },
         false, false,
         {"La copia de seguridad contiene el fichero 'OTRO.MDB', que no es de este programa. No se restaurará."}},
        {"damaged member",
         [&] {
             salvar({"RALVOW07.MDB"});
             QFile f(guion.archivo);
             f.open(QIODevice::ReadWrite);
             // With one member the header takes 120 + 65 bytes, so 185 is the first byte of the
             // compressed data. The headers are still good and the error shows up only when
             // inflating.
             f.seek(185);
             f.write("\x07");
         },
         false, false, {"No se ha podido descomprimir el fichero"}},
        {"a file of the original program",
         [&] {
             // The current database gives up its place while the foreign file is archived under
             // its name, and is put back afterwards. The restore therefore meets a good current
             // database and a strange one in the archive.
             const QByteArray actual = leer(trabajo("RALVOW07.MDB"));
             // The length 19 is given because the text begins with and contains zero bytes, at
             // which a plain string would end.
             escribir(trabajo("RALVOW07.MDB"), QByteArray("\x00\x01\x00\x00Standard Jet DB", 19) + QByteArray(4000, '\0'));
             salvar({"RALVOW07.MDB"});
             escribir(trabajo("RALVOW07.MDB"), actual);
         },
         true, true,
         {"", "No se recuperarán los datos por no ser una copia de seguridad de este ejercicio"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const QByteArray actual = baseDatos(trabajo("RALVOW07.MDB"), {"33333333P"});
        caso.preparar();
        // Done after the archive is made, so only the boxes of the restore are counted.
        cajas->clear();
        // Set to the opposite of what is expected, so the restore must write the flag in either
        // case.
        bool cancelado = !caso.cancelado;
        EXPECT_EQ(gestor()->booRestaurar(cancelado, true), caso.resultado);
        EXPECT_EQ(cancelado, caso.cancelado);
        EXPECT_EQ(leer(trabajo("RALVOW07.MDB")), actual);
        ASSERT_EQ(cajas->prompts().size(), caso.cajas.size()) << cajas->prompts().join('\n').toStdString();
        for (int i = 0; i < caso.cajas.size(); ++i)
            if (!caso.cajas[i].isEmpty())
                EXPECT_EQ(cajas->prompts()[i], caso.cajas[i]);
        EXPECT_EQ(guion.informes, 0);
        sinRestos();
    }
    // The recorder was last emptied in the final case, so this title is that of the first box
    // shown for the foreign file.
    EXPECT_EQ(cajas->titles().first(), "Comprobar Base de Datos");
}

// A restore needs a current database to work against. Without one it fails with a single box and
// does not put the archive's database there instead.
TEST_F(RestaurarTest, MissingCurrentDatabase)
{
    baseDatos(trabajo("RALVOW07.MDB"), {"11111111H"});
    salvar({"RALVOW07.MDB"});
    QFile::remove(trabajo("RALVOW07.MDB"));
    bool cancelado = false;
    EXPECT_FALSE(gestor()->booRestaurar(cancelado, true));
    EXPECT_EQ(cajas->prompts(), QStringList{"No se pudo encontrar la base de datos del programa."});
    EXPECT_FALSE(QFileInfo::exists(trabajo("RALVOW07.MDB")));
    sinRestos();
}

// Archives made from a backup of the delivered user database with rows of its own.
class RestaurarDanadaTest : public RestaurarTest {
protected:
    // The delivered database with two declarants, one return, and `cambios` run on it.
    QString real(const QString& fichero, const QStringList& cambios = {})
    {
        // QFile::copy does not overwrite, so an existing file has to go first.
        QFile::remove(fichero);
        QDir().mkpath(QFileInfo(fichero).path());
        EXPECT_TRUE(QFile::copy(QStringLiteral(KQ_RALVOW07), fichero));
        // The copy takes over the permissions of its source, which may be read-only, and the
        // statements below have to write to it.
        QFile::setPermissions(fichero, QFile::ReadOwner | QFile::WriteOwner);
        auto dtb = dao::Engine::instance().openDatabase(fichero);
        // People go in before the declarants and returns that refer to them. The extra statements
        // run last, so they can alter these rows or the schema around them.
        for (const QString& sql : QStringList{"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'ARRIETA')",
                                              "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'BILBAO')",
                                              "INSERT INTO DECLARANTES (NIF) VALUES ('11111111H')",
                                              "INSERT INTO DECLARANTES (NIF) VALUES ('22222222J')",
                                              "INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, PARTIDA39) "
                                              "VALUES (1, '22222222J', 2008, '1T', 125.5)"} +
                                      cambios)
            dtb->execute(sql);
        return fichero;
    }
    // The archive of a work folder whose database was made by `hacer`.
    QString archivo(const std::function<void(const QString&)>& hacer)
    {
        // Borrows the place of the current database to make the archive, then writes the original
        // bytes back. A caller can therefore take its picture of the work folder before or after
        // this call.
        const QByteArray actual = leer(trabajo("RALVOW07.MDB"));
        hacer(trabajo("RALVOW07.MDB"));
        const QString copia = salvar({"RALVOW07.MDB"});
        escribir(trabajo("RALVOW07.MDB"), actual);
        return copia;
    }
    static void danar(const QString& fichero, qint64 posicion, const QByteArray& bytes)
    {
        // ReadWrite keeps the rest of the file; opening it with WriteOnly would empty it. The
        // asserts need a function without a result, which is why this one returns nothing.
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(posicion));
        f.write(bytes);
    }
    // Every file under the work folder with its bytes.
    QMap<QString, QByteArray> carpeta() const
    {
        // Comparing two of these maps shows any file that was added, removed or changed, hidden
        // ones included. Empty folders do not appear, so the staging folder is checked apart by
        // sinRestos.
        QMap<QString, QByteArray> ficheros;
        QDirIterator it(trabajo(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            ficheros.insert(f, leer(f));
        }
        return ficheros;
    }
    std::unique_ptr<clsGestorCopiaSeguridad> gestorPrograma()
    {
        // Registers the program's tables with the converter. True marks those whose rows are taken
        // from the archive, false those that stay as they are in the current database.
        auto g = gestor();
        for (const auto& [tabla, datos] : std::initializer_list<std::pair<const char*, bool>>{
                 {"T_VERSION", false}, {"T_DESTINOS", false}, {"PERSONAS", true}, {"DECLARANTES", true},
                 {"DECLARACION110", true}, {"MARCAS_IMPORTACION", false}, {"EJERCICIO", false}, {"LISTA_PERIODOS", false}})
            g->objConversorBD->booAgregarTabla(QString::fromLatin1(tabla), datos);
        return g;
    }
    // Restores the archive in a child process (RestaurarHijo) killed once `momento` holds;
    // true when it ended of itself first, with its status.
    bool restaurarEnHijo(const QString& copia, const std::function<bool()>& momento, int& estado)
    {
        // The child is this same test program, found through /proc, so this works on Linux only.
        const QByteArray exe = QFile::encodeName(QFileInfo("/proc/self/exe").canonicalFilePath());
        QByteArrayList variables;
        // The parent's GTEST_ settings, such as a filter or an output file, must not reach the
        // child, which gets a filter of its own. TMPDIR is replaced so that the child's
        // temporaries fall inside this test's folder.
        for (const QString& v : QProcess::systemEnvironment())
            if (!v.startsWith("GTEST_") && !v.startsWith("TMPDIR="))
                variables << v.toLocal8Bit();
        variables << "KQ_HIJO_TRABAJO=" + QFile::encodeName(trabajo()) << "KQ_HIJO_ARCHIVO=" + QFile::encodeName(copia)
                  << "TMPDIR=" + QFile::encodeName(ruta("tmp"));
        // These pointers lead into the byte arrays of variables, so that list must not change from
        // here until the child is started. A null pointer ends the list, as posix_spawn demands.
        std::vector<char*> envp;
        for (QByteArray& v : variables)
            envp.push_back(v.data());
        envp.push_back(nullptr);
        QByteArray filtro = "--gtest_filter=RestaurarHijo.*";
        char* argv[] = {const_cast<char*>(exe.constData()), filtro.data(), nullptr};
        posix_spawn_file_actions_t salida;
        posix_spawn_file_actions_init(&salida);
        // The child's own test report goes to /dev/null and does not mix with the parent's output.
        posix_spawn_file_actions_addopen(&salida, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t hijo = 0;
        const int lanzado = posix_spawn(&hijo, exe.constData(), &salida, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&salida);
        EXPECT_EQ(lanzado, 0);
        if (lanzado != 0)
            return false;
        // Checks without pausing, because some of the moments last very briefly. The moment is
        // tested before the child's end, so false can also be returned for a child that had just
        // finished.
        for (;;) {
            if (momento()) {
                ::kill(hijo, SIGKILL);
                // Waits for the killed child to be really gone before the folder is examined, and
                // collects its status so that no zombie process stays.
                EXPECT_EQ(::waitpid(hijo, &estado, 0), hijo);
                return false;
            }
            // WNOHANG returns 0 while the child is running, which keeps the loop going. A moment
            // that never holds thus lets the child run to its end.
            const pid_t visto = ::waitpid(hijo, &estado, WNOHANG);
            EXPECT_GE(visto, 0);
            if (visto != 0)
                return true;
        }
    }
    static QString integridad(const QString& fichero)
    {
        // Gives an empty text when the database is whole, so callers compare with QString().
        return dao::Engine::instance().openIsolated(fichero, true)->integrityProblem();
    }
};

// A recursive query with no end condition: n grows for ever. A view built on it never finishes
// when all its rows are read, so any code that counts or copies them would hang.
const QString Interminable = QStringLiteral("WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c) ");

// The archives here can be opened and their headers are right; the trouble lies in the database
// inside. The restore has to refuse before it shows the report, in limited time, and without
// touching a single file of the work folder.
TEST_F(RestaurarDanadaTest, DamagedOrCraftedArchivesAreRefusedAndChangeNothing)
{
    // The name ACTUAL marks the current database, whose people are otherwise the same as those in
    // the archives.
    real(trabajo("RALVOW07.MDB"), {"UPDATE PERSONAS SET NOMBRE = 'ACTUAL'"});
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        QString caja;  // the first box, "" for any
    };
    const QString malformada = QStringLiteral("La base de datos de la copia está dañada.");
    std::vector<Caso> casos = {
        {"a member that inflates to a malformed database",
         [&] {
             // The damage is done before compressing, so the member inflates without error and
             // only a check of the database finds it. It covers 64 bytes from 12,296, which is
             // eight bytes into the fourth page of 4,096.
             archivo([&](const QString& f) {
                 real(f);
                 // The root page of a table overwritten with garbage, the header kept.
                 danar(f, 4096 * 3 + 8, QByteArray(64, '\x5a'));
             });
         },
         malformada},
        {"an endless view in place of T_VERSION",
         [&] {
             // Reading the version is an early step of a restore, and here it would not end. The
             // expected text shows that the kind of object is checked before its rows are read.
             archivo([&](const QString& f) {
                 real(f, {"DROP TABLE T_VERSION", "CREATE VIEW T_VERSION AS " + Interminable + "SELECT n AS NUMERO FROM c"});
             });
         },
         "En la base de datos de la copia 'T_VERSION' no es una tabla."},
        {"an endless view in place of PERSONAS",
         [&] {
             // Foreign keys are switched off first, because SQLite would otherwise apply them to
             // the rows that refer to PERSONAS when the table is dropped.
             archivo([&](const QString& f) {
                 real(f, {"PRAGMA foreign_keys = OFF", "DROP TABLE PERSONAS",
                          "CREATE VIEW PERSONAS AS " + Interminable + "SELECT printf('%09d', n) AS NIF, 'X' AS NOMBRE FROM c"});
             });
         },
         "En la base de datos de la copia 'PERSONAS' no es una tabla."},
        {"a view of its own", [&] { archivo([&](const QString& f) { real(f, {"CREATE VIEW OTRA AS SELECT 1"}); }); },
         "La base de datos de la copia contiene 'OTRA', que no es de este programa."},
        {"an older version with a damaged table",
         [&] {
             // The index is built on NOMBRE, then its stored definition is rewritten to say CALLE,
             // so its entries no longer agree with the table. The version 0 sends it down the
             // conversion path, which must check the database as well.
             archivo([&](const QString& f) {
                 real(f, {"UPDATE T_VERSION SET NUMERO = 0", "CREATE INDEX NOMBRES ON PERSONAS (NOMBRE)",
                          "PRAGMA writable_schema = ON",
                          "UPDATE sqlite_master SET sql = 'CREATE INDEX NOMBRES ON PERSONAS (CALLE)' WHERE name = 'NOMBRES'"});
             });
         },
         malformada},
    };
    // Taken once for all cases: every refusal must bring the folder back to this state. The
    // archives are written to another folder and so do not count.
    const QMap<QString, QByteArray> antes = carpeta();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        caso.preparar();
        cajas->clear();
        QElapsedTimer reloj;
        reloj.start();
        bool cancelado = true;
        EXPECT_FALSE(gestorPrograma()->booRestaurar(cancelado, true));
        EXPECT_LT(reloj.elapsed(), 15000);  // a hang would never end
        EXPECT_FALSE(cancelado);
        EXPECT_EQ(guion.informes, 0);
        ASSERT_FALSE(cajas->prompts().isEmpty());
        // Only the beginning of the first box is compared, since the text may go on with details.
        // An empty expectation matches any box.
        EXPECT_TRUE(cajas->prompts().first().startsWith(caso.caja)) << cajas->prompts().join('\n').toStdString();
        EXPECT_EQ(carpeta(), antes);
        sinRestos();
    }
}

// One field of the member line of a one-member archive rewritten (TAMCOMP at 165,
// TAMORIG at 174), the file cut or padded after it.
void reescribir(const QString& archivo, int posicion, qint64 valor)
{
    // Overwrites nine columns in place and leaves the other bytes alone. A number of more than
    // nine digits would run into the next field.
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(posicion));
    f.write(QByteArray::number(valor).leftJustified(9, ' '));
}
// The member line starts at 120; the sub-folder takes 30 columns and the name 15, which gives 165.
// The first size takes 9, which gives 174 for the second, and the data follows at 185.
constexpr int PosTamComp = 165, PosTamOrig = 174;

// Reads a size back so a case can change it by a known amount. Text that is not a number gives 0.
qint64 campo(const QString& archivo, int posicion)
{
    QFile f(archivo);
    f.open(QIODevice::ReadOnly);
    f.seek(posicion);
    return f.read(9).trimmed().toLongLong();
}

// Goes on with two kinds of case: databases that differ from the program's design in a single
// object, and archives whose stated sizes do not match their data. Each has to be refused with its
// exact text and within the time limit.
TEST_F(RestaurarDanadaTest, CraftedDatabasesAndLyingSizesAreRefusedAtOnce)
{
    real(trabajo("RALVOW07.MDB"), {"UPDATE PERSONAS SET NOMBRE = 'ACTUAL'"});
    // Makes the archive older than the current database, so it is converted instead of replacing
    // the file. Several cases run with and without it, as both paths must refuse alike.
    const QString viejo = "UPDATE T_VERSION SET NUMERO = 0";
    const QString filas = "INSERT INTO PERSONAS (NIF, NOMBRE) WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
                          "FROM c WHERE n < 3000) SELECT printf('%08dL', n), 'LENTA' FROM c";
    // An index whose expression takes long for each of 3,000 rows, made cheaply behind the
    // engine's back.
    const QStringList lento = {filas, "CREATE INDEX LENTO ON PERSONAS (NOMBRE)", "PRAGMA writable_schema = ON",
                               "UPDATE sqlite_master SET sql = 'CREATE INDEX LENTO ON PERSONAS "
                               "(length(printf(''%.*c'', 20000000, NOMBRE)))' WHERE name = 'LENTO'"};
    // Changes the stored text of the table and leaves its rows alone. Both arguments end up inside
    // an SQL literal, so a quote in them must be doubled, as in DEFAULT ''X''. A text that is not
    // found changes nothing, and the case would then fail because the archive is accepted.
    const auto tablaPersonas = [](const QString& de, const QString& a) {
        return QStringList{"PRAGMA writable_schema = ON",
                           "UPDATE sqlite_master SET sql = replace(sql, '" + de + "', '" + a + "') WHERE name = 'PERSONAS'"};
    };
    const QString ajeno = "La base de datos de la copia contiene '%1', que no es de este programa.";
    const QString descomprimir = "No se ha podido descomprimir el fichero";
    const QString sinEspacio =
        "No hay espacio suficiente en el disco de la carpeta de trabajo para restaurar la copia de seguridad.";
    // The statements run on the database before it is packed and the function on the finished
    // archive, so a case can use either or both. The last value replaces the free disk space the
    // manager sees.
    struct Caso {
        const char* nombre;
        QStringList cambios;                                // run on the archive's database
        std::function<void(const QString&)> danar = {};     // then on the archive
        QString caja;
        qint64 libre = -1;                                  // free bytes on the disk, -1 for the disk's own
    };
    // The expected text is compared in full. Where an object is named, the same object must be
    // named whichever path, replacement or conversion, the archive takes.
    const std::vector<Caso> casos = {
        {"a table with a computed column",
         {"CREATE TABLE EXTRA (A TEXT, B TEXT AS (A))",
          "INSERT INTO EXTRA (A) WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 3000) "
          "SELECT n FROM c",
          "PRAGMA writable_schema = ON",
          "UPDATE sqlite_master SET sql = replace(sql, 'AS (A)', 'AS (printf(''%.*c'', 20000000, A))') "
          "WHERE name = 'EXTRA'"},
         {}, "En la base de datos de la copia la tabla 'EXTRA' tiene columnas calculadas."},
        {"a slow index on an expression", lento, {}, ajeno.arg("LENTO")},
        {"a slow index on an expression, older version", QStringList{viejo} + lento, {}, ajeno.arg("LENTO")},
        {"a table whose rows a module makes", {"CREATE VIRTUAL TABLE BUSQUEDA USING fts5(TEXTO)"}, {}, ajeno.arg("BUSQUEDA")},
        {"a table whose rows a module makes, older version",
         {viejo, "CREATE VIRTUAL TABLE BUSQUEDA USING fts5(TEXTO)"}, {}, ajeno.arg("BUSQUEDA")},
        {"a check on PERSONAS",
         tablaPersonas("TELEFONO TEXT COLLATE NOCASE", "TELEFONO TEXT COLLATE NOCASE CHECK (length(TELEFONO) < 3)"), {},
         ajeno.arg("PERSONAS")},
        {"PERSONAS without its primary key",
         {"PRAGMA foreign_keys = OFF", "PRAGMA legacy_alter_table = ON", "DROP INDEX PERSONAS_NOMBRE",
          "ALTER TABLE PERSONAS RENAME TO VIEJA",
          "CREATE TABLE PERSONAS (NIF TEXT COLLATE NOCASE NOT NULL, NOMBRE TEXT COLLATE NOCASE, SIGLAS TEXT COLLATE "
          "NOCASE, CALLE TEXT COLLATE NOCASE, PORTAL TEXT COLLATE NOCASE, LETRA TEXT COLLATE NOCASE, ESCALERA TEXT "
          "COLLATE NOCASE, PISO TEXT COLLATE NOCASE, MANO TEXT COLLATE NOCASE, CP TEXT COLLATE NOCASE, MUNICIPIO TEXT "
          "COLLATE NOCASE, PRO_COD INTEGER, PRO_DES TEXT COLLATE NOCASE, TELEFONO TEXT COLLATE NOCASE)",
          "INSERT INTO PERSONAS SELECT * FROM VIEJA", "DROP TABLE VIEJA"},
         {}, ajeno.arg("PERSONAS")},
        {"a view missing", {"DROP VIEW LST01"}, {}, "En la base de datos de la copia falta 'LST01'."},
        {"a view changed", {"DROP VIEW LST02", "CREATE VIEW LST02 AS SELECT 1 AS CONTADOR"}, {}, ajeno.arg("LST02")},
        {"a trigger added", {"CREATE TRIGGER AVISO AFTER INSERT ON PERSONAS BEGIN SELECT 1; END"}, {},
         ajeno.arg("AVISO")},
        {"a default added", tablaPersonas("TELEFONO TEXT COLLATE NOCASE", "TELEFONO TEXT COLLATE NOCASE DEFAULT ''X''"), {},
         "En la base de datos de la copia el valor por defecto de la columna 'TELEFONO' de la tabla 'PERSONAS' no es "
         "de este programa."},
        {"a column type changed", tablaPersonas("PRO_COD INTEGER", "PRO_COD TEXT"), {}, ajeno.arg("PERSONAS")},
        {"a partial index, older version", {viejo, "CREATE INDEX PARCIAL ON PERSONAS (NIF) WHERE NOMBRE > 'A'"}, {},
         ajeno.arg("PARCIAL")},
        {"a view in place of a table, older version",
         {viejo, "PRAGMA foreign_keys = OFF", "DROP TABLE DECLARACION110",
          "CREATE VIEW DECLARACION110 AS SELECT 1 AS CONTADOR, NIF FROM PERSONAS"},
         {}, "En la base de datos de la copia 'DECLARACION110' no es una tabla."},
        {"an empty version table", {"DELETE FROM T_VERSION"}, {},
         "La base de datos de la copia no tiene número de versión."},
        {"the original size told larger", {},
         [](const QString& a) { reescribir(a, PosTamOrig, campo(a, PosTamOrig) + 1); }, descomprimir},
        {"the original size told smaller", {},
         [](const QString& a) { reescribir(a, PosTamOrig, campo(a, PosTamOrig) - 1); }, descomprimir},
        {"the member cut", {},
         [](const QString& a) {
             const qint64 n = campo(a, PosTamComp);
             // The stated size and the file both shrink by 2, so the lengths still add up. The cut
             // is noticed only when the compressed data ends too early.
             reescribir(a, PosTamComp, n - 2);
             QFile(a).resize(QFileInfo(a).size() - 2);
         },
         descomprimir},
        {"the member padded", {},
         [](const QString& a) {
             // Both the stated size and the file grow by 4, so the sizes agree and the
             // decompression has to notice the bytes left over after its end mark.
             reescribir(a, PosTamComp, campo(a, PosTamComp) + 4);
             QFile f(a);
             f.open(QIODevice::Append);
             // The length is given because the text consists of zero bytes, which would otherwise
             // count as empty.
             f.write("\0\0\0\0", 4);
         },
         descomprimir},
        {"bytes after the last member", {},
         [](const QString& a) {
             // The header is not changed, so header and member together end 3 bytes before the
             // file does.
             QFile f(a);
             f.open(QIODevice::Append);
             f.write("xyz");
         },
         "La entrada sobrepasa el final del archivo"},
        {"a member that makes far more than its size", {},
         [this](const QString& a) {
             // Forty megabytes of a repeated page in a member told to be a few pages.
             const QString grande = ruta("grande.bin");
             // A single repeated byte shrinks to very little, which gives a small member with a
             // huge output.
             escribir(grande, QByteArray(40'000'000, 'x'));
             const QString miembro = ruta("grande.dcl");
             ASSERT_TRUE(clsCompresorPkware().bPKWCompress(grande, miembro));
             // Keeps the 185 bytes of header and member line with the original size as it was, and
             // corrects only the compressed size. The decompression must stop when it passes the
             // stated original size, not after writing all 40 million bytes.
             QByteArray bytes = leer(a).left(185);
             bytes.replace(PosTamComp, 9, QByteArray::number(QFileInfo(miembro).size()).leftJustified(9, ' '));
             escribir(a, bytes + leer(miembro));
             QFile::remove(grande);
             QFile::remove(miembro);
         },
         descomprimir},
        {"not enough free disk", {}, {}, sinEspacio, 100'000},
    };
    const QMap<QString, QByteArray> antes = carpeta();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const QString copia = archivo([&](const QString& f) { real(f, caso.cambios); });
        if (caso.danar)
            caso.danar(copia);
        cajas->clear();
        auto g = gestorPrograma();
        // Gives the converter the delivered database as well. The crafted databases above each
        // depart from it in some object, and the expected texts name that object.
        g->objConversorBD->strBDPropia = QStringLiteral(KQ_RALVOW07);
        // Only the case about disk space replaces the query; the others see the real disk.
        if (caso.libre >= 0)
            g->fnEspacioLibre = [&](const QString& carpeta) {
                // The question must be about the disk of the work folder. The final "/" is cut
                // off, so the folder itself and anything below it are both accepted.
                EXPECT_TRUE(carpeta.startsWith(trabajo().chopped(1))) << carpeta.toStdString();
                return caso.libre;
            };
        QElapsedTimer reloj;
        reloj.start();
        bool cancelado = true;
        EXPECT_FALSE(g->booRestaurar(cancelado, true));
        EXPECT_LT(reloj.elapsed(), 10000);  // what a hang never reaches
        EXPECT_FALSE(cancelado);
        EXPECT_EQ(guion.informes, 0);
        ASSERT_FALSE(cajas->prompts().isEmpty());
        EXPECT_EQ(cajas->prompts().first(), caso.caja) << cajas->prompts().join('\n').toStdString();
        EXPECT_EQ(carpeta(), antes);
        sinRestos();
    }
    // A sound archive of the program's design is restored, also one without the index the
    // program adds when it opens an older file.
    for (const QStringList& cambios : {QStringList{}, QStringList{"DROP INDEX PERSONAS_NOMBRE"}}) {
        archivo([&](const QString& f) { real(f, cambios); });
        cajas->clear();
        auto g = gestorPrograma();
        g->objConversorBD->strBDPropia = QStringLiteral(KQ_RALVOW07);
        bool cancelado = true;
        EXPECT_TRUE(g->booRestaurar(cancelado, true)) << cajas->prompts().join('\n').toStdString();
        EXPECT_FALSE(cancelado);
        EXPECT_EQ(guion.informes, 1);
        // Reset so that the next archive is again expected to show exactly one report.
        guion.informes = 0;
        sinRestos();
    }
}

// A flipped bit may be refused or go through, so the test does not fix the outcome for each
// position. It demands that a refusal changes nothing and that the database in place is whole in
// either case.
TEST_F(RestaurarDanadaTest, FlippedBitsNeverPutADamagedDatabaseInPlace)
{
    // One flipped bit is found, by the decompression, the engine or the integrity check;
    // where it only changes a value of a row, what is put in place is still whole.
    real(trabajo("RALVOW07.MDB"), {"UPDATE PERSONAS SET NOMBRE = 'ACTUAL'"});
    const QString copia = archivo([&](const QString& f) { real(f); });
    // The undamaged bytes are kept, and each pass flips one bit of a copy of them, so the damage
    // does not add up.
    const QByteArray buena = leer(copia);
    int rechazadas = 0;
    for (const qint64 desplazamiento : {3, 40, 100, 257, 600, 1000, 1500, 2100, 2700, 3333}) {
        // The remainder keeps the position inside the compressed data, whatever its length. An
        // offset of 3 gives byte 188 when the data is longer than that.
        const qint64 posicion = 185 + desplazamiento % (buena.size() - 185);
        SCOPED_TRACE(posicion);
        QByteArray danada = buena;
        // The exclusive or turns exactly one bit. Offset 257 leaves 1 when divided by 8, so its
        // mask is 2.
        danada[posicion] = char(danada[posicion] ^ (1 << (desplazamiento % 8)));
        escribir(copia, danada);
        // Rebuilt in each pass, because an earlier flip may have been accepted and have replaced
        // the current database.
        real(trabajo("RALVOW07.MDB"), {"UPDATE PERSONAS SET NOMBRE = 'ACTUAL'"});
        const QMap<QString, QByteArray> antes = carpeta();
        cajas->clear();
        bool cancelado = false;
        const bool restaurada = gestorPrograma()->booRestaurar(cancelado, true);
        // A foreign-looking file ends as cancelled and other damage as a failure; both count as
        // refused, and both must have shown a box.
        if (!restaurada || cancelado) {
            ++rechazadas;
            EXPECT_FALSE(cajas->prompts().isEmpty());
            EXPECT_EQ(carpeta(), antes);
        }
        EXPECT_EQ(integridad(trabajo("RALVOW07.MDB")), QString());
        sinRestos();
        QDir(trabajo("_bak")).removeRecursively();
    }
    // Without at least one refusal the loop would have shown nothing about how damage is handled.
    EXPECT_GT(rechazadas, 0);
}

// A large user database (a few thousand declarants, four returns each) stays far inside
// the step limit, whether it replaces the current one whole or is carried over into it.
TEST_F(RestaurarDanadaTest, LargeDatabaseIsRestoredWithinTheStepLimit)
{
    // Counts up to 20,000; the statements below use all of it or only the first 5,000.
    const QString Filas = QStringLiteral("WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 20000) ");
    // The returns pick their declarant with 1 + n % 5000, which stays between 1 and 5,000, so each
    // one exists and gets four returns. The counter starts at 1,001 to keep clear of the row with
    // counter 1 that the base data has.
    const QStringList grande = {
        Filas + "INSERT INTO PERSONAS (NIF, NOMBRE, CALLE) SELECT printf('%08dA', n), printf('PERSONA %d', n), "
                "'CALLE MAYOR' FROM c WHERE n <= 5000",
        Filas + "INSERT INTO DECLARANTES (NIF) SELECT printf('%08dA', n) FROM c WHERE n <= 5000",
        Filas + "INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, PARTIDA39) "
                "SELECT 1000 + n, printf('%08dA', 1 + n % 5000), 2008, (n % 4 + 1) || 'T', n * 1.5 FROM c"};
    // Runs once through replacement and once through conversion, as each has its own work to do on
    // the rows.
    for (const bool igual : {true, false}) {
        SCOPED_TRACE(igual ? "same version" : "older version");
        real(trabajo("RALVOW07.MDB"), {"UPDATE PERSONAS SET NOMBRE = 'ACTUAL'"});
        const QStringList version = igual ? QStringList() : QStringList{"UPDATE T_VERSION SET NUMERO = 0"};
        archivo([&](const QString& f) { real(f, grande + version); });
        cajas->clear();
        bool cancelado = true;
        EXPECT_TRUE(gestorPrograma()->booRestaurar(cancelado, true)) << cajas->prompts().join('\n').toStdString();
        EXPECT_FALSE(cancelado);
        auto dtb = dao::Engine::instance().openDatabase(trabajo("RALVOW07.MDB"), false, true);
        // The 20,000 generated returns and the one from the base data. For the declarants it is
        // 5,000 and the two of the base data.
        EXPECT_EQ(dtb->openRecordset("SELECT COUNT(*) FROM DECLARACION110")->field(0).text(), "20001");
        EXPECT_EQ(dtb->openRecordset("SELECT COUNT(*) FROM DECLARANTES")->field(0).text(), "5002");
        // Closed before the next pass deletes and rebuilds the file under the same name.
        dtb->close();
        sinRestos();
        QDir(trabajo("_bak")).removeRecursively();
    }
}

// The restore of the kill test, run in a child process on the folders the parent gives.
TEST(RestaurarHijo, RestoresTheArchiveGiven)
{
    // The folder arrives through the environment. In an ordinary run of all tests the variable is
    // missing and the test is skipped.
    const QString trabajo = qEnvironmentVariable("KQ_HIJO_TRABAJO");
    if (trabajo.isEmpty())
        GTEST_SKIP() << "run by KillDuringARestoreLeavesOneWholeDatabase";
    rt::ScopedMsgBoxRecorder cajas;
    Guion guion;
    // The rest of the script keeps its defaults, so the dialog accepts this archive and the report
    // is accepted too.
    guion.archivo = qEnvironmentVariable("KQ_HIJO_ARCHIVO");
    clsGestorCopiaSeguridad g(clsGestorCopiaSeguridad::FabricaCompresor{}, clsGestorCopiaSeguridad::FabricaDialogoGuardar{},
                              [&] { return std::make_unique<Elegir>(guion); },
                              [&] { return std::make_unique<Informe>(guion); });
    g.strClave = Clave;
    g.strCarpetaTrabajo = trabajo;
    g.colConsultas->add(QStringLiteral("RESUMEN_DECLARANTES"));
    // The same tables with the same flags as in gestorPrograma, which a test outside the fixture
    // cannot call. A change to one list has to be made in the other.
    for (const char* tabla : {"T_VERSION", "T_DESTINOS", "MARCAS_IMPORTACION", "EJERCICIO", "LISTA_PERIODOS"})
        g.objConversorBD->booAgregarTabla(QString::fromLatin1(tabla), false);
    for (const char* tabla : {"PERSONAS", "DECLARANTES", "DECLARACION110"})
        g.objConversorBD->booAgregarTabla(QString::fromLatin1(tabla), true);
    g.booAgregarFichero(QString(), QStringLiteral("RALVOW07.MDB"));
    bool cancelado = true;
    // A failed expectation makes the child exit with a status other than 0, and that is how the
    // parent learns of it.
    EXPECT_TRUE(g.booRestaurar(cancelado, true)) << cajas->prompts().join('\n').toStdString();
}

// The restore is killed at several points, and each time the database must be either wholly the
// old one or wholly the new one. The child cannot tidy up after SIGKILL, so the test also checks
// that LimpiarRestos removes the temporaries left behind.
TEST_F(RestaurarDanadaTest, KillDuringARestoreLeavesOneWholeDatabase)
{
    // An archive of an older version with many rows, so that the conversion takes a while.
    const QString muchas = "INSERT INTO PERSONAS (NIF, NOMBRE) WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
                           "FROM c WHERE n < 20000) SELECT printf('%08dX', n), 'NUEVA' FROM c";
    real(trabajo("RALVOW07.MDB"), {"UPDATE PERSONAS SET NOMBRE = 'VIEJA'"});
    const QString copia = archivo([&](const QString& f) {
        real(f, {"UPDATE T_VERSION SET NUMERO = 0", "UPDATE PERSONAS SET NOMBRE = 'NUEVA'", muchas});
    });
    // The distinct names and the number of people tell the two states apart: 2 old rows, or the
    // archive's 2 plus 20,000. A mixture of old and new rows matches neither text.
    const QString viejas = "VIEJA:2", nuevas = "NUEVA:20002";
    const auto filas = [&] {
        auto dtb = dao::Engine::instance().openIsolated(trabajo("RALVOW07.MDB"), true);
        return dtb->openRecordset("SELECT (SELECT group_concat(DISTINCT NOMBRE) FROM PERSONAS) || ':' || "
                                  "(SELECT COUNT(*) FROM PERSONAS)")
            ->field(0)
            .text();
    };
    // Hidden entries and folders are included, because the temporaries begin with a dot and the
    // staging area is a folder.
    const auto existe = [&](const QString& patron) {
        return !QDir(trabajo(), patron, QDir::Name, QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot)
                    .entryList()
                    .isEmpty();
    };
    // The file the database's name stands for: a new one once the new database is in place.
    const auto nodo = [&] {
        struct stat datos {};
        return ::stat(QFile::encodeName(trabajo("RALVOW07.MDB")).constData(), &datos) == 0 ? datos.st_ino : ino_t(0);
    };
    // Captured by reference in the moment below that compares file nodes, so it must be set in
    // each pass before the child starts.
    ino_t nodoViejo = 0;
    // The moments the child is killed at: as soon as it is running, once the staging
    // folder is there, once the current database's numbered copy is being written, once
    // the new database is being written beside the current one and once it has taken
    // the current one's place (or as soon after each as the parent sees it).
    const std::vector<std::pair<const char*, std::function<bool()>>> momentos = {
        {"at once", [] { return true; }},
        {"staging folder", [&] { return existe("_TmpCs"); }},
        {"numbered copy", [&] { return QDir(trabajo("_bak")).entryList({"*.BAK*", ".*.tmp"}, QDir::Files | QDir::Hidden).size() > 1; }},
        {"new database beside the current one", [&] { return existe(".RALVOW07.MDB.~*.tmp"); }},
        {"new database in place", [&] { return nodo() != nodoViejo; }},
        {"never", [] { return false; }},
    };
    // Each pass builds the old database anew, notes its node, runs the child and examines what is
    // left. For the numbered copy, more than one file is awaited: the first is the copy of the
    // archive's database, and only the second is that of the current one.
    for (const auto& [nombre, momento] : momentos) {
        SCOPED_TRACE(nombre);
        real(trabajo("RALVOW07.MDB"), {"UPDATE PERSONAS SET NOMBRE = 'VIEJA'"});
        ASSERT_EQ(filas(), viejas);
        // Read after the rebuild, which creates a new file. An older value would make the last
        // moment hold at once.
        nodoViejo = nodo();
        int estado = 0;
        const bool terminado = restaurarEnHijo(copia, momento, estado);
        // A status counts only when the child ended by itself; a killed one has no exit code to
        // check.
        if (terminado)
            EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
        EXPECT_EQ(integridad(trabajo("RALVOW07.MDB")), QString());
        const QString despues = filas();
        EXPECT_TRUE(despues == viejas || despues == nuevas) << despues.toStdString();
        // Once the file has been exchanged, or when nothing was killed, going back to the old rows
        // would be an error. At the other moments either state is right.
        if (std::string(nombre) == "never" || std::string(nombre) == "new database in place")
            EXPECT_EQ(despues, nuevas);
        // What the killed restore left beside the database goes at the next start.
        clsGestorCopiaSeguridad::LimpiarRestos(trabajo());
        EXPECT_FALSE(existe(".*.tmp"));
        EXPECT_TRUE(QDir(trabajo("_bak")).entryList({".*.tmp"}, QDir::Files | QDir::Hidden).isEmpty());
        // The numbered copies and the staging folder are removed because the moments of the next
        // pass look for them. If they stayed, the child would be killed too early.
        QDir(trabajo("_bak")).removeRecursively();
        QDir(trabajo("_TmpCs")).removeRecursively();
    }
}

// Complements the previous test for an archive that would be refused anyway. Whether the child is
// killed or ends with the refusal, tidying up must bring the work folder back to the same files
// with the same bytes.
TEST_F(RestaurarDanadaTest, KillDuringARefusedRestoreLeavesNothingAfterTheNextStart)
{
    // An archive that is refused only once its large database is out and looked at.
    const QString muchas = "INSERT INTO PERSONAS (NIF, NOMBRE) WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
                           "FROM c WHERE n < 20000) SELECT printf('%08dX', n), 'NUEVA' FROM c";
    real(trabajo("RALVOW07.MDB"), {"UPDATE PERSONAS SET NOMBRE = 'VIEJA'"});
    const QString copia = archivo([&](const QString& f) {
        // The partial index is what gets the archive refused, and the 20,000 rows make the work
        // before that long enough to be interrupted.
        real(f, {"UPDATE T_VERSION SET NUMERO = 0", muchas, "CREATE INDEX PARCIAL ON PERSONAS (NIF) WHERE NOMBRE > 'A'"});
    });
    const QMap<QString, QByteArray> antes = carpeta();
    // Looks inside the staging folder, where the member is first taken out and then inflated. It
    // simply finds nothing while the folder does not exist.
    const auto enEspera = [&](const QString& patron) {
        return !QDir(trabajo("_TmpCs"), patron, QDir::Name, QDir::Files | QDir::Hidden).entryList().isEmpty();
    };
    const std::vector<std::pair<const char*, std::function<bool()>>> momentos = {
        {"at once", [] { return true; }},
        {"staging folder", [&] { return QFileInfo::exists(trabajo("_TmpCs")); }},
        {"a temporary file in it", [&] { return enEspera("ZRA*.TMP"); }},
        {"the database being taken out", [&] { return enEspera("ZRA*.TMP.*") || enEspera("*.MDB*"); }},
        {"never", [] { return false; }},
    };
    for (const auto& [nombre, momento] : momentos) {
        SCOPED_TRACE(nombre);
        int estado = 0;
        // The result is not used: the child expects its restore to succeed, so with a refused
        // archive it ends with a failure even when left alone.
        restaurarEnHijo(copia, momento, estado);
        // What the killed restore left goes at the next start.
        clsGestorCopiaSeguridad::LimpiarRestos(trabajo());
        // Compared with the state before the first pass. The database is not rebuilt in between,
        // so any change left by one kill would show in every pass after it.
        EXPECT_EQ(carpeta(), antes);
        EXPECT_FALSE(QFileInfo::exists(trabajo("_TmpCs")));
        EXPECT_TRUE(temporales().isEmpty()) << temporales().join(' ').toStdString();
    }
}

// LimpiarRestos must tell a staging folder left by a dead process from one still in use. The lock
// on the folder decides: while it is held the files stay, and when it is released the same call
// removes them.
TEST_F(RestaurarDanadaTest, StagingFolderOfARunningRestoreIsLeftAlone)
{
    QDir().mkpath(trabajo("_TmpCs"));
    escribir(trabajo("_TmpCs/ZRA0001.TMP"), "de la restauración en curso");
    {
        // Needs a name so that it lives to the end of the block. A nameless object would release
        // the lock at once, before the call it is meant to hold off.
        const BloqueoCarpeta enUso(trabajo("_TmpCs"));
        ASSERT_TRUE(enUso.booTomado());
        clsGestorCopiaSeguridad::LimpiarRestos(trabajo());
        EXPECT_EQ(leer(trabajo("_TmpCs/ZRA0001.TMP")), "de la restauración en curso");
    }
    // The block has ended and the lock with it, so the folder now counts as left behind although
    // its contents are the same.
    clsGestorCopiaSeguridad::LimpiarRestos(trabajo());
    EXPECT_FALSE(QFileInfo::exists(trabajo("_TmpCs")));
}

}  // namespace
