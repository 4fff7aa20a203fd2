// The import of declarants from the previous year's database and from the sibling
// form-190 and VAT programs, over fixture databases found through ZRA.INI or browsed for.
#include "ClsImportador.h"
#include "GuionDialogos.h"
#include "RegistrosPrueba.h"
#include "ZRG_FINI.h"
#include "clsDeclarante.h"
#include "daoEngine.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>

namespace {

// %1 takes further column definitions, each with its leading comma, or an empty text for none.
// NOCASE on the key makes two NIFs that differ only in letter case count as duplicates.
const char* const PERSONAS =
    "CREATE TABLE PERSONAS (NIF TEXT COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT, SIGLAS TEXT, CALLE TEXT, PORTAL TEXT, "
    "LETRA TEXT, ESCALERA TEXT, PISO TEXT, MANO TEXT, CP TEXT, MUNICIPIO TEXT, PRO_COD INTEGER, PRO_DES TEXT, "
    "TELEFONO TEXT%1);";

}  // namespace

// Adds a tree of neighbouring program folders under otros to the user database of RegistrosPrueba.
// A test registers a program, or leaves it out to be asked, puts a source database in place, gets
// an importer from importador() and compares the user database and the boxes shown.
class Importador : public RegistrosPrueba {
protected:
    void SetUp() override
    {
        RegistrosPrueba::SetUp();
        // The folders are made up front because SQLite creates a database file but not the folder
        // it goes into.
        QDir(m_raiz.path()).mkpath(QStringLiteral("otros/KQ06"));
        QDir(m_raiz.path()).mkpath(QStringLiteral("otros/red"));
        QDir(m_raiz.path()).mkpath(QStringLiteral("otros/SELMA"));
        QDir(m_raiz.path()).mkpath(QStringLiteral("otros/TORNA"));
    }
    QString otros(const QString& nombre) const { return m_raiz.filePath(QStringLiteral("otros/") + nombre); }
    QString zra() const { return m_raiz.filePath(QStringLiteral("windows/ZRA.INI")); }
    // Records the program under its code in ZRA.INI. The executable itself is never created: its
    // path only serves to find the folder where the database and the installation INI lie.
    void registrar(const char* codigo, const QString& ejecutable)
    {
        ZRG_FINI::EscribirIni(zra(), QStringLiteral("PROGRAMAS DE AYUDA"), QString::fromLatin1(codigo), ejecutable);
    }
    // Last year's user database: two persons, one declarant, and the exercise table.
    void anterior(const QString& ruta, const QString& columnaDeMas = {})
    {
        // One of the two persons has no DECLARANTES row, so the row counts of both tables differ
        // after a full copy. The province names are old forms, which lets a test see whether the
        // import rewrites them.
        dao::Engine::instance().createDatabase(
            ruta, QString::fromLatin1(PERSONAS).arg(columnaDeMas.isEmpty() ? QString() : ", " + columnaDeMas + " TEXT") +
                      "CREATE TABLE DECLARANTES (NIF TEXT PRIMARY KEY, ACT_CLA TEXT, ACT_EPI TEXT, ACT_PRAL TEXT, "
                      "GRAN_EMPRESA TEXT, ENTIDAD TEXT, SUCURSAL TEXT, DC TEXT, CUENTA TEXT);"
                      "CREATE TABLE EJERCICIO (EJERCICIO INTEGER);"
                      "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES ('12345678Z', 'DE ANTES', 1, "
                      "'ALAVA'), ('00000000T', 'SIN DECLARANTE', 32, 'ORENSE');"
                      "INSERT INTO DECLARANTES (NIF, ACT_CLA, ACT_EPI) VALUES ('12345678Z', 'A', '0111');");
    }
    // The sibling program's database: the persons, and for form 190 the agents.
    void hermana(const QString& ruta, bool de190)
    {
        // The rows go in out of name order, so a list sorted by name proves the query's ORDER BY.
        // RETENEDOR exists in both variants but is filled only for form 190, where MEDIO is left
        // out as a person who is no agent.
        dao::Engine::instance().createDatabase(
            ruta, QString::fromLatin1(PERSONAS).arg(", ACT_CLA TEXT, ACT_EPI TEXT, GRAN_EMPRESA TEXT") +
                      "CREATE TABLE RETENEDOR (NIF TEXT);"
                      "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES, ACT_CLA, ACT_EPI) VALUES "
                      "('12345678Z', 'ZETA', 20, 'GUIPUZCOA', 'A', '0111'), "
                      "('00000000T', 'ALFA', 48, 'VIZCAYA', 'A', '0111'), "
                      "('11111111H', 'MEDIO', 48, 'VIZCAYA', 'A', '0111');" +
                      QString::fromLatin1(de190 ? "INSERT INTO RETENEDOR VALUES ('12345678Z'), ('00000000T');" : ""));
    }
    // Builds an importer set up for one source: "ANTERIOR", "190", or the VAT program for any
    // other value. The previous year gets no query because its tables are copied whole, while the
    // siblings need one to list the candidates.
    ClsImportador importador(const char* tipo)
    {
        ClsImportador objImportador;
        objImportador.objDeclarante = std::make_shared<clsDeclarante>();
        objImportador.strBaseDestino = prog("RALVOW07.MDB");
        objImportador.strTipo = QString::fromLatin1(tipo);
        if (objImportador.strTipo == "ANTERIOR") {
            objImportador.strCodigoPrograma = "KQ06";
            objImportador.strNombreBaseDatosAnterior = "RALVOW06.MDB";
        } else if (objImportador.strTipo == "190") {
            objImportador.strCodigoPrograma = "QD07";
            objImportador.strNombreBaseDatosAnterior = "SELMAW07.MDB";
            objImportador.colConexionImportacion->add(QStringLiteral("IMPORTAR_T190_001"));
            objImportador.strConsultaRecuperacion =
                "SELECT NIF,NOMBRE FROM PERSONAS WHERE NIF IN (SELECT NIF FROM RETENEDOR) ORDER BY NOMBRE";
        } else {
            objImportador.strCodigoPrograma = "QF07";
            objImportador.strNombreBaseDatosAnterior = "TORNAW07.MDB";
            objImportador.colConexionImportacion->add(QStringLiteral("IMPORTAR_TIVA_001"));
            objImportador.strConsultaRecuperacion = "SELECT NIF, NOMBRE FROM PERSONAS ORDER BY NOMBRE";
        }
        return objImportador;
    }
    // Runs SQL on a source database through a connection of its own.
    static void enOrigen(const QString& ruta, const char* sql)
    {
        // The source is opened apart from the engine under test and closed before the import reads
        // it. A failed ASSERT leaves only this function, not the calling test; the SQL uses EXPECT
        // so that the handle is closed even on an error.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(ruta).constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // Every file of the program folder with a digest of its bytes.
    QStringList carpeta() const
    {
        // Two such lists are equal only if no file was added, removed or changed, hidden ones and
        // subfolders included. They are sorted because the iterator promises no order.
        QStringList ficheros;
        for (QDirIterator it(prog(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            QFile f(it.next());
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            ficheros << f.fileName() + u' ' +
                            QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
        }
        ficheros.sort();
        return ficheros;
    }
    void esperar(const GuionDialogos& guion)
    {
        // Lets the event loop turn until the script has no steps left, with a limit so that a
        // dialog that never appears fails the test instead of hanging it. A step leaves the queue
        // just before it runs, so its effects are checked separately by the caller.
        for (int i = 0; i < 200 && !guion.terminado(); ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(guion.terminado());
    }
};

TEST_F(Importador, LaRutaEsperadaSaleDeZraIniYDeLaInstalacionEnRedDelOtroPrograma)
{
    ClsImportador objImportador = importador("190");
    EXPECT_EQ(objImportador.strFicheroMdbAnterior(), "") << "not recorded";
    registrar("QD07", otros("SELMA/SELMA.EXE"));
    // The result may come with backslashes, so separators are normalised before comparing. With no
    // installation INI yet, the folder of the executable is used.
    EXPECT_EQ(QDir::fromNativeSeparators(objImportador.strFicheroMdbAnterior()), otros("SELMA/SELMAW07.MDB"));
    // The type is given in lower case with blanks around it and must still count as a network
    // install, which moves the expected path to CarpetaRed.
    ZRG_FINI::EscribirIni(otros("SELMA/SELMA_2007.INI"), "Instalacion", "TipoInstalacion", " red ");
    ZRG_FINI::EscribirIni(otros("SELMA/SELMA_2007.INI"), "Instalacion", "CarpetaRed", otros("red"));
    EXPECT_EQ(QDir::fromNativeSeparators(objImportador.strFicheroMdbAnterior()), otros("red/SELMAW07.MDB"));
    QFile dañado(zra());
    ASSERT_TRUE(dañado.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The length is passed because the text contains a zero byte, at which the overload without a
    // length would stop.
    dañado.write("\xff\xfe[PROGRAMAS\x00 DE\nQD07", 18);
    dañado.close();
    EXPECT_EQ(objImportador.strFicheroMdbAnterior(), "") << "a damaged ZRA.INI reads as missing";
}

TEST_F(Importador, ElAñoAnteriorInstaladoEnRedSeCopiaEnteroYReescribeLasProvincias)
{
    registrar("KQ06", otros("KQ06/RALVO_2006.EXE"));
    ZRG_FINI::EscribirIni(otros("KQ06/RALVO_2006.INI"), "Instalacion", "TipoInstalacion", "RED");
    ZRG_FINI::EscribirIni(otros("KQ06/RALVO_2006.INI"), "Instalacion", "CarpetaRed", otros("red"));
    // The database is put only in the network folder, not beside the executable, so the import can
    // succeed only by following the INI.
    anterior(otros("red/RALVOW06.MDB"));
    // A person already stored under another NIF does not hinder the copy: the two copied rows and
    // this one make three.
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES ('22222222J', 'YA ESTABA', 7, 'BALEARES')");
    ClsImportador objImportador = importador("ANTERIOR");
    auto colDatos = rt::Collection::create();
    EXPECT_TRUE(objImportador.booRecuperarDeclarantes(colDatos));
    // The previous year goes straight into the user database; the collection is for the siblings'
    // chosen declarants and stays empty.
    EXPECT_EQ(colDatos->count(), 0);
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(filas("PERSONAS"), 3);
    EXPECT_EQ(valor("SELECT ACT_EPI FROM DECLARANTES WHERE NIF = '12345678Z'"), "0111");
    // In NIF order: 32 ORENSE becomes OURENSE, 1 ALAVA becomes ARABA and 7 BALEARES becomes ILLES
    // BALEARS. The last row was there before the import, so the rewriting covers the whole table
    // and not just the copied rows.
    EXPECT_EQ(valor("SELECT group_concat(PRO_DES, ',') FROM (SELECT PRO_DES FROM PERSONAS ORDER BY NIF)"),
              "OURENSE,ARABA,ILLES BALEARS");
}

// A copy that fails leaves its table, and the one after it, as they were.
TEST_F(Importador, UnaCopiaQueFallaNoCopiaNadaYLoDice)
{
    registrar("KQ06", otros("KQ06/RALVO_2006.EXE"));
    // antes runs on the user database and enOrigen on the source; an empty text means nothing is
    // run.
    struct Caso {
        const char* nombre;
        const char* columnaDeMas;
        const char* antes;
        const char* enOrigen;
    } casos[] = {
        {"existing PERSONAS key", "", "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('00000000T', 'MIO')", ""},
        {"column the user database lacks", "COLOR", "", ""},
        {"source without DECLARANTES", "", "", "DROP TABLE DECLARANTES"},
    };
    for (const Caso& c : casos) {
        // Each case gets a new source, since the one before may have an extra column or lack a
        // table.
        QFile::remove(otros("KQ06/RALVOW06.MDB"));
        anterior(otros("KQ06/RALVOW06.MDB"), QString::fromLatin1(c.columnaDeMas));
        if (*c.enOrigen) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(QFile::encodeName(otros("KQ06/RALVOW06.MDB")).constData(), &db), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(db, c.enOrigen, nullptr, nullptr, nullptr), SQLITE_OK) << c.nombre;
            sqlite3_close(db);
        }
        ejecutar("DELETE FROM PERSONAS");
        if (*c.antes)
            ejecutar(c.antes);
        // Cleared for each case so that the count below means exactly one box per failed import.
        m_cajas->clear();
        ClsImportador objImportador = importador("ANTERIOR");
        EXPECT_FALSE(objImportador.booRecuperarDeclarantes(rt::Collection::create())) << c.nombre;
        ASSERT_EQ(m_cajas->calls().size(), 1u) << c.nombre;
        EXPECT_EQ(m_cajas->titles().first(), "Recuperar todos los declarantes") << c.nombre;
        // Only the row put in by antes may remain. In the last case PERSONAS could be copied
        // without trouble, yet must be empty too, because persons and declarants come in together
        // or not at all.
        EXPECT_EQ(filas("PERSONAS"), *c.antes ? 1 : 0) << c.nombre;
        EXPECT_EQ(filas("DECLARANTES"), 0) << c.nombre;
    }
}

// Crafted previous-year databases: each is refused as a whole, leaving the program folder
// byte for byte as it was, or comes in with the rows the declarant entry would refuse left
// out and counted, its texts cut to their fields' widths; none takes long.
TEST_F(Importador, UnAñoAnteriorManipuladoSeRechazaEnteroOEntraRecortado)
{
    registrar("KQ06", otros("KQ06/RALVO_2006.EXE"));
    // Refused cases leave out the last three fields, which then are null pointers and 0. They must
    // not be read for those cases, and the loop skips to the next one before it would.
    struct Caso {
        const char* nombre;
        bool sinTipos;  // PERSONAS with columns of no type, that keep numbers and blobs as such
        const char* preparar;
        bool rechazado;
        const char* personas;  // NIF:length(NOMBRE) of the persons that came in
        const char* anchos;    // the longest CALLE, PRO_DES and ACT_PRAL
        // Counts rows left out of both tables. In the last case nine persons and two declarants
        // are refused, hence 11, and only the two original persons come in.
        int omitidas;
    } casos[] = {
        {"a declarant without its person", false, "INSERT INTO DECLARANTES (NIF) VALUES ('99999999R')", true},
        {"a sound file, after the refused one", false, "", false, "00000000T:14,12345678Z:8", "0 7 0", 0},
        {"PERSONAS a view of 4 MB names", false,
         "ALTER TABLE PERSONAS RENAME TO P2; CREATE VIEW PERSONAS AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
         "SELECT i + 1 FROM n WHERE i < 12) SELECT printf('%08dZ', i) AS NIF, hex(zeroblob(2000000)) AS NOMBRE FROM n;",
         true},
        {"a generated column", false,
         "DROP TABLE PERSONAS; CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY, PRO_COD INTEGER, NOMBRE TEXT GENERATED "
         "ALWAYS AS (hex(zeroblob(2000000))) VIRTUAL); INSERT INTO PERSONAS (NIF) VALUES ('12345678Z');",
         true},
        {"more rows than an import reads", false,
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i <= 100000) "
         "INSERT INTO PERSONAS (NIF, NOMBRE) SELECT printf('%08dA', i), 'X' FROM n;",
         true},
        {"4 MB texts in a table", false,
         "UPDATE PERSONAS SET NOMBRE = hex(zeroblob(2000000)), CALLE = hex(zeroblob(2000000)), "
         "PRO_DES = hex(zeroblob(2000000)); UPDATE DECLARANTES SET ACT_PRAL = hex(zeroblob(2000000));",
         false, "00000000T:60,12345678Z:60", "40 7 50", 0},
        {"NIFs and names the entry would refuse", true,
         "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (12345, 'ENTERO'), (x'3132', 'BLOB'), ('', 'VACIO'), "
         "('1'' OR ''1''=''1', 'SQL'), ('1234567890Z', 'LARGO'), ('33333333P', NULL), ('44444444A', 7), "
         "('55555555K', x'41'), ('66666666Q', '  '); INSERT INTO DECLARANTES (NIF) VALUES ('33333333P'), ('');",
         false, "00000000T:14,12345678Z:8", "0 7 0", 11},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString origen = otros("KQ06/RALVOW06.MDB");
        QFile::remove(origen);
        anterior(origen);
        // Rebuilds PERSONAS before preparar runs, since that inserts the numbers and blobs that
        // typed text columns would have turned into, or mixed with, texts.
        if (c.sinTipos)
            enOrigen(origen, "ALTER TABLE PERSONAS RENAME TO VIEJA; CREATE TABLE PERSONAS (NIF PRIMARY KEY, NOMBRE, "
                             "CALLE, PRO_COD, PRO_DES); INSERT INTO PERSONAS SELECT NIF, NOMBRE, CALLE, PRO_COD, "
                             "PRO_DES FROM VIEJA; DROP TABLE VIEJA;");
        if (*c.preparar)
            enOrigen(origen, c.preparar);
        m_cajas->clear();
        // Taken once the source is ready and just before the import, so any difference comes from
        // the import itself.
        const QStringList antes = carpeta();
        QElapsedTimer reloj;
        reloj.start();
        ClsImportador objImportador = importador("ANTERIOR");
        EXPECT_EQ(objImportador.booRecuperarDeclarantes(rt::Collection::create()), !c.rechazado)
            << m_cajas->prompts().join("|").toStdString();
        EXPECT_LT(reloj.elapsed(), 30000);
        if (c.rechazado) {
            // Joining the titles checks the text and the number at once: a second box would add a
            // bar and another title.
            EXPECT_EQ(m_cajas->titles().join("|"), "Recuperar todos los declarantes");
            EXPECT_EQ(carpeta(), antes);
            continue;
        }
        // Lists each person with the length of the name: 'SIN DECLARANTE' gives 14 and 'DE ANTES'
        // 8, while the 4 MB names come in at 60.
        EXPECT_EQ(valor("SELECT group_concat(NIF || ':' || length(NOMBRE), ',') FROM (SELECT * FROM PERSONAS ORDER BY "
                        "NIF)"),
                  c.personas);
        // The widths are for CALLE, PRO_DES and ACT_PRAL. PRO_DES gives 7 even where the source
        // holds 4 MB, as the name is rewritten to OURENSE for code 32; null streets count as 0.
        EXPECT_EQ(valor("SELECT ifnull(max(length(CALLE)), 0) || ' ' || max(length(PRO_DES)) || ' ' || "
                        "(SELECT ifnull(max(length(ACT_PRAL)), 0) FROM DECLARANTES) FROM PERSONAS"),
                  c.anchos);
        EXPECT_EQ(filas("DECLARANTES"), 1);
        // hex(zeroblob(2000000)) gives 4,000,000 characters, so a file smaller than that cannot
        // hold even one of those texts uncut.
        EXPECT_LT(QFileInfo(prog("RALVOW07.MDB")).size(), 4'000'000);
        EXPECT_EQ(m_cajas->prompts().join("|").toStdString(),
                  c.omitidas ? "Filas no importadas por tener el NIF o el nombre vacío o no válido: " +
                                   std::to_string(c.omitidas)
                             : "");
        // The cases share one user database, so what came in is removed before the next. Refused
        // cases don't get here, as they brought in nothing.
        ejecutar("DELETE FROM DECLARANTES; DELETE FROM PERSONAS;");
    }
}

TEST_F(Importador, SinInstalacionSePreguntaYLaBaseEscogidaDebeSerDelAñoAnterior)
{
    // This file has the expected name but only a bare PERSONAS table, so it must be turned down
    // for its contents. The good one below is named in lower case and accepted.
    const QString ajena = otros("SELMA/RALVOW06.MDB");
    dao::Engine::instance().createDatabase(ajena, "CREATE TABLE PERSONAS (NIF TEXT);");
    anterior(otros("KQ06/ralvow06.mdb"));
    // Answers the question whether to look for the database, asked because nothing is registered
    // in ZRA.INI.
    m_cajas->answer(rt::vbYes);
    std::vector<QString> propuestas;
    auto aceptar = [&](const QString& ruta) {
        // ruta is captured by value because the step runs long after aceptar has returned;
        // propuestas belongs to the test and outlives the script.
        return [&, ruta](QWidget* dlg) {
            // Read before it is overwritten, as this is the path the dialog itself proposes.
            propuestas.push_back(control<QLineEdit>(dlg, "Txt", 0)->text());
            control<QLineEdit>(dlg, "Txt", 0)->setText(ruta);
            pulsar(dlg, "Cmd", 1);
        };
    };
    // One step for each dialog: refusing the first file must bring up a new one. A third would
    // abort the program.
    GuionDialogos guion{aceptar(ajena), aceptar(otros("KQ06/ralvow06.mdb"))};
    ClsImportador objImportador = importador("ANTERIOR");
    EXPECT_TRUE(objImportador.booRecuperarDeclarantes(rt::Collection::create()));
    esperar(guion);
    ASSERT_EQ(propuestas.size(), 2u);
    EXPECT_EQ(propuestas[0], "C:\\ZRA\\MOD_110\\2006\\RALVOW06.MDB");
    EXPECT_EQ(propuestas[1], ajena) << "the rejected path is proposed again";
    EXPECT_EQ(m_cajas->prompts().last(), "La base de datos escogida no corresponde al programa del ejercicio anterior");
    EXPECT_EQ(filas("DECLARANTES"), 1);
}

TEST_F(Importador, SinInstalacionNoSeBuscaSiElUsuarioNoQuiere)
{
    m_cajas->answer(rt::vbNo);
    ClsImportador objImportador = importador("ANTERIOR");
    // Declining the search is no failure: the call returns true, with the question as its only box
    // and nothing imported.
    EXPECT_TRUE(objImportador.booRecuperarDeclarantes(rt::Collection::create()));
    EXPECT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(filas("PERSONAS"), 0);
}

// Browsing for the form-190 database: a file of another name is refused; the ticked
// declarants are read and stored, one already in the user database left as it was.
TEST_F(Importador, Del190SeEligenLosDeclarantesYSeGuardan)
{
    hermana(otros("SELMA/SELMAW07.MDB"), true);
    dao::Engine::instance().createDatabase(otros("SELMA/OTRA.MDB"), "CREATE TABLE X (A);");
    // The user database already holds one of the candidates under another name and with an old
    // province name, to tell apart what the import leaves alone and what it rewrites.
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES ('00000000T', 'MIO', 15, 'LA CORUÑA');"
             "INSERT INTO DECLARANTES (NIF) VALUES ('00000000T')");
    QString titulo, lista, desmarcar;
    // The first step enters two files in the same dialog, as a wrong name keeps it open; the
    // second works on the check list that follows.
    GuionDialogos guion{
        [&](QWidget* dlg) {
            titulo = dlg->windowTitle();
            control<QLineEdit>(dlg, "Txt", 0)->setText(otros("SELMA/OTRA.MDB"));
            pulsar(dlg, "Cmd", 1);
            control<QLineEdit>(dlg, "Txt", 0)->setText(otros("SELMA/selmaw07.mdb"));
            pulsar(dlg, "Cmd", 1);
        },
        [&](QWidget* dlg) {
            auto* lst = control<QListWidget>(dlg, "LstElegir");
            for (int i = 0; i < lst->count(); ++i)
                lista += lst->item(i)->text() + (lst->item(i)->checkState() == Qt::Checked ? "+" : "-") + "|";
            // The same button unticks all and then ticks all, its caption changing each time.
            // After two presses everything is ticked again, so accepting takes both declarants.
            pulsar(dlg, "Cmd", 2);
            desmarcar = control<QAbstractButton>(dlg, "Cmd", 2)->text();
            pulsar(dlg, "Cmd", 2);
            desmarcar += "/" + control<QAbstractButton>(dlg, "Cmd", 2)->text();
            pulsar(dlg, "Cmd", 0);
        }};
    ClsImportador objImportador = importador("190");
    auto colDatos = rt::Collection::create();
    ASSERT_TRUE(objImportador.booRecuperarDeclarantes(colDatos));
    esperar(guion);
    EXPECT_EQ(titulo, "Importar declarantes del programa del modelo 190");
    EXPECT_EQ(lista, "00000000T  ALFA+|12345678Z  ZETA+|");
    EXPECT_EQ(desmarcar, "&Marcar Todos/&Desmarcar Todos");
    ASSERT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(m_cajas->prompts().first(), "Nombre de fichero incorrecto. Se esperaba 'SELMAW07.MDB'");
    ASSERT_EQ(colDatos->count(), 2);
    // Reading and storing are separate: the first call only fills the collection, and this one
    // writes it to the user database.
    EXPECT_TRUE(objImportador.booCargadeTablas(colDatos));
    EXPECT_EQ(m_cajas->calls().size(), 1u) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(valor("SELECT NOMBRE FROM PERSONAS WHERE NIF = '12345678Z'"), "ZETA");
    EXPECT_EQ(valor("SELECT PRO_DES FROM PERSONAS WHERE NIF = '12345678Z'"), "GIPUZKOA");
    // The stored name MIO wins over the source's ALFA, but its province is still rewritten from LA
    // CORUÑA to CORUÑA A.
    EXPECT_EQ(valor("SELECT NOMBRE || ' ' || PRO_DES FROM PERSONAS WHERE NIF = '00000000T'"), "MIO CORUÑA A");
    EXPECT_EQ(filas("DECLARANTES"), 2);
}

TEST_F(Importador, DelIvaSinCandidatosOCancelandoNoSeLeeNada)
{
    registrar("QF07", otros("TORNA/TORNA.EXE"));
    // PERSONAS is there but empty, so the query runs and yields no candidates. No script is active
    // at this point, as no window should come up.
    dao::Engine::instance().createDatabase(otros("TORNA/TORNAW07.MDB"), QString::fromLatin1(PERSONAS).arg(""));
    ClsImportador vacio = importador("IVA");
    auto colDatos = rt::Collection::create();
    EXPECT_TRUE(vacio.booRecuperarDeclarantes(colDatos)) << "an empty list shows no window";
    EXPECT_EQ(colDatos->count(), 0);

    QFile::remove(otros("TORNA/TORNAW07.MDB"));
    hermana(otros("TORNA/TORNAW07.MDB"), false);
    QString titulo;
    GuionDialogos guion{[&](QWidget* dlg) {
        titulo = dlg->windowTitle();
        EXPECT_EQ(control<QListWidget>(dlg, "LstElegir")->count(), 3);
        // Cancelling the check list counts as success with nothing read, not as an error.
        pulsar(dlg, "Cmd", 1);
    }};
    ClsImportador cancelado = importador("IVA");
    cancelado.strIdioma = "E";
    EXPECT_TRUE(cancelado.booRecuperarDeclarantes(colDatos));
    esperar(guion);
    EXPECT_EQ(titulo, "Aitortzaileen Hautatu IVA");
    EXPECT_EQ(colDatos->count(), 0);
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

TEST_F(Importador, UnOrigenQueNoEsUnaBaseDeDatosFallaSinCambiarNada)
{
    registrar("QF07", otros("TORNA/TORNA.EXE"));
    QFile basura(otros("TORNA/TORNAW07.MDB"));
    ASSERT_TRUE(basura.open(QIODevice::WriteOnly));
    // These bytes lack the SQLite header, so the file is found under the right name but cannot be
    // read as a database.
    basura.write(QByteArray(4096, 'x'));
    basura.close();
    m_cajas->answer(rt::vbCancel);
    ClsImportador objImportador = importador("IVA");
    auto colDatos = rt::Collection::create();
    EXPECT_FALSE(objImportador.booRecuperarDeclarantes(colDatos));
    // Only a minimum is required, as the number of boxes is not what matters here; the unchanged
    // collection and table are.
    EXPECT_GE(m_cajas->calls().size(), 1u);
    EXPECT_EQ(colDatos->count(), 0);
    EXPECT_EQ(filas("PERSONAS"), 0);
}

// A sibling program's PERSONAS that is a view, whose rows the file makes up as they are
// read, is not read: no check list, a box, nothing read.
TEST_F(Importador, UnOrigenDelIvaConUnaVistaPorPersonasNoSeLee)
{
    registrar("QF07", otros("TORNA/TORNA.EXE"));
    hermana(otros("TORNA/TORNAW07.MDB"), false);
    // The view yields 1000 rows, far below the row limit, so the refusal is due to its being a
    // view and not to its size.
    enOrigen(otros("TORNA/TORNAW07.MDB"),
             "ALTER TABLE PERSONAS RENAME TO P2; CREATE VIEW PERSONAS AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
             "SELECT i + 1 FROM n WHERE i < 1000) SELECT printf('%08dZ', i) AS NIF, 'X' AS NOMBRE FROM n;");
    // With no steps, any modal dialog at all ends the program, which is how the absence of the
    // check list is enforced.
    GuionDialogos ningunDialogo{std::initializer_list<GuionDialogos::Paso>{}};
    QElapsedTimer reloj;
    reloj.start();
    ClsImportador objImportador = importador("IVA");
    auto colDatos = rt::Collection::create();
    EXPECT_FALSE(objImportador.booRecuperarDeclarantes(colDatos));
    EXPECT_LT(reloj.elapsed(), 30000);
    ASSERT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(m_cajas->titles().first(), "Recuperar todos los declarantes");
    EXPECT_EQ(m_cajas->prompts().first(),
              "La tabla 'PERSONAS' de la base de datos de origen no es una tabla de datos.");
    EXPECT_EQ(colDatos->count(), 0);
}

// A sibling program's persons with a NIF padded with blanks and a 4 MB name are offered
// as the declarant would store them, which the check list shows at once.
TEST_F(Importador, LaListaDelIvaMuestraElNifYElNombreAlAnchoDeSusCampos)
{
    registrar("QF07", otros("TORNA/TORNA.EXE"));
    hermana(otros("TORNA/TORNAW07.MDB"), false);
    // One name grows to 'LARGO' and four million zeros, and one NIF gets two blanks before it and
    // a million after.
    enOrigen(otros("TORNA/TORNAW07.MDB"),
             "UPDATE PERSONAS SET NOMBRE = 'LARGO' || hex(zeroblob(2000000)) WHERE NIF = '12345678Z';"
             "UPDATE PERSONAS SET NIF = '  ' || NIF || printf('%1000000s', '') WHERE NIF = '00000000T';");
    QStringList lista;
    GuionDialogos guion{[&](QWidget* dlg) {
        auto* lst = control<QListWidget>(dlg, "LstElegir");
        for (int i = 0; i < lst->count(); ++i)
            lista << lst->item(i)->text();
        pulsar(dlg, "Cmd", 1);
    }};
    ClsImportador objImportador = importador("IVA");
    EXPECT_TRUE(objImportador.booRecuperarDeclarantes(rt::Collection::create()));
    esperar(guion);
    // The name is cut at 60 characters: the 5 of LARGO and 55 zeros. The padded NIF shows without
    // its blanks, and the order is that of the names.
    EXPECT_EQ(lista.join('|'), "00000000T  ALFA|12345678Z  LARGO" + QString(55, u'0') + "|11111111H  MEDIO");
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// The bound on the rows read counts the candidates: a form-190 database with more
// recipients than the bound but two agents is offered its agents; a VAT database with more
// persons than the bound is refused with a box, no check list shown.
TEST_F(Importador, ElLimiteDeFilasCuentaLosCandidatos)
{
    struct Caso {
        const char* tipo;
        const char* codigo;
        const char* base;
        // The number of entries in the check list, or -1 where it must not appear.
        int entradas;
        const char* caja;
    } casos[] = {
        {"190", "QD07", "SELMA/SELMAW07.MDB", 2, ""},
        {"IVA", "QF07", "TORNA/TORNAW07.MDB", -1,
         "La lista de declarantes de la base de datos de origen tiene más de 100000 filas."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        registrar(c.codigo, otros(QString::fromLatin1(c.base).section('/', 0, 0) + "/PROGRAMA.EXE"));
        hermana(otros(c.base), true);
        // Adds 100001 persons to the three already there. None is in RETENEDOR, so the form-190
        // query still gives 2 rows, while the VAT query gives 100004 and passes the limit.
        enOrigen(otros(c.base), "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i <= 100000) "
                                "INSERT INTO PERSONAS (NIF, NOMBRE) SELECT printf('%08dA', i), 'PERCEPTOR' FROM n;");
        m_cajas->clear();
        // Keeps -1 unless the script's step runs, which tells a list never shown from an empty
        // one.
        int entradas = -1;
        GuionDialogos guion{[&](QWidget* dlg) {
            entradas = control<QListWidget>(dlg, "LstElegir")->count();
            pulsar(dlg, "Cmd", 1);
        }};
        ClsImportador objImportador = importador(c.tipo);
        EXPECT_EQ(objImportador.booRecuperarDeclarantes(rt::Collection::create()), !*c.caja);
        // Waits only where the list is expected, because esperar fails if a step is left over, as
        // it is in the refused case.
        if (!*c.caja)
            esperar(guion);
        EXPECT_EQ(entradas, c.entradas);
        EXPECT_EQ(m_cajas->prompts().join("|"), QString::fromUtf8(c.caja));
    }
}
