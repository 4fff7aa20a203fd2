/*
 * Checks how ClsConversionBD puts a restored database in the place of the current one, on small
 * databases built from SQL text in a folder made for the test. The usual path is to build a
 * current and a restored file, register the tables in a fixed order, run booTranspasarDatos and
 * compare the bytes or rows of the current file with those before. The two versions choose the
 * route: equal ones copy the restored file whole, different ones refill the registered data
 * tables. A recorder takes the message boxes, so a refusal is recognised by its exact titles and
 * prompts. The checks for leftover temporaries rely on the base fixture, which points TMPDIR into
 * the same folder.
 */
#include "CarpetaPrueba.h"
#include "ClsConversionBD.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QElapsedTimer>

namespace {

// A small user database: a version, a code list kept from the current file, and two
// related data tables.
const char* const Esquema = R"(
CREATE TABLE T_VERSION (NUMERO INTEGER NOT NULL PRIMARY KEY);
CREATE TABLE T_DESTINOS (CODIGO TEXT PRIMARY KEY, DES_CAS TEXT);
CREATE TABLE PERSONAS (NIF TEXT NOT NULL PRIMARY KEY, NOMBRE TEXT, CP TEXT);
CREATE TABLE DECLARANTES (NIF TEXT NOT NULL PRIMARY KEY REFERENCES PERSONAS (NIF) ON DELETE CASCADE, CUENTA TEXT);
CREATE VIEW RESUMEN AS SELECT NIF FROM DECLARANTES;
)";

// The recorder belongs to this class and the folder to its base, so the recorder is set up after
// the folder exists and goes before the folder is removed.
class ConversionBDTest : public CarpetaPrueba {
protected:
    // Makes the parent folder first, so a name such as "copia/R.MDB" works without preparation,
    // and returns the full path that the converter takes.
    QString crear(const QString& nombre, const QString& sql)
    {
        const QString fichero = raiz.filePath(nombre);
        QDir().mkpath(QFileInfo(fichero).path());
        dao::Engine::instance().createDatabase(fichero, sql);
        return fichero;
    }
    // The current database: version 2, one person with a declarant, two destinations.
    QString actual(const QString& extra = {})
    {
        // The extra SQL runs after the tables exist and before they have rows, so an index added
        // there is filled by the inserts below. The person goes in before the declarant because
        // DECLARANTES refers to PERSONAS.
        return crear("trabajo/RALVOW07.MDB", QString::fromLatin1(Esquema) + extra + R"(
INSERT INTO T_VERSION VALUES (2);
INSERT INTO T_DESTINOS VALUES ('P', 'Impresa'); INSERT INTO T_DESTINOS VALUES ('I', 'Internet');
INSERT INTO PERSONAS VALUES ('11111111H', 'ACTUAL', '48001'); INSERT INTO DECLARANTES VALUES ('11111111H', '1');
)");
    }
    // Gives each row as its field texts joined by a bar, in query order. A column without a value
    // leaves an empty text, so a person without CP reads "22222222J|UNA|". Queries that may return
    // several rows need an ORDER BY for the comparison to be stable.
    static QStringList filas(const QString& fichero, const QString& sql)
    {
        auto dtb = dao::Engine::instance().openDatabase(fichero, false, true);
        auto rst = dtb->openRecordset(sql);
        QStringList resultado;
        for (; !rst->eof(); rst->moveNext()) {
            QStringList campos;
            for (int i = 0; i < rst->fieldCount(); ++i)
                campos << rst->field(i).text();
            resultado << campos.join('|');
        }
        return resultado;
    }
    // The registration of the main program, in its order.
    static void registrar(ClsConversionBD& c)
    {
        // True marks a table to be refilled from the restored file, False one that keeps the
        // current rows when the versions differ. The blanks and small letters of " personas " are
        // deliberate input: the name must still match the table PERSONAS. PERSONAS comes before
        // DECLARANTES, whose rows refer to it.
        c.booAgregarTabla("T_VERSION", false);
        c.booAgregarTabla("T_DESTINOS", false);
        c.booAgregarTabla(" personas ", true);
        c.booAgregarTabla("DECLARANTES", true);
    }

    rt::ScopedMsgBoxRecorder cajas;
};

TEST_F(ConversionBDTest, EqualVersionsCopyTheRestoredFileWhole)
{
    const QString destino = actual();
    // Holds versions 1 and 2 to show that the file counts as version 2, the same as the current
    // one. Reading 1 would send the test down the refill route instead.
    const QString origen = crear("copia/R.MDB", QString::fromLatin1(Esquema) +
                                                    "INSERT INTO T_VERSION VALUES (1); INSERT INTO T_VERSION VALUES (2);"
                                                    "INSERT INTO T_DESTINOS VALUES ('X', 'Otro');");
    ClsConversionBD c;
    registrar(c);
    EXPECT_EQ(c.lngVersionBD(origen), 2);
    ASSERT_TRUE(c.booTranspasarDatos(origen, destino));
    // Equal bytes mean that T_DESTINOS also comes from the restored file, with its single row 'X',
    // although it is registered with False. That flag matters when tables are refilled, not in a
    // whole copy.
    EXPECT_EQ(leer(destino), leer(origen));
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_TRUE(temporales().isEmpty());
}

// Version 1 against version 2 selects the refill, in which columns are paired by name. Pairing by
// position would put 'UNA' into NIF, because the old table lists NOMBRE first.
TEST_F(ConversionBDTest, DifferentVersionsRefillTheDataTablesByColumnName)
{
    const QString destino = actual();
    // Version 1, its columns in another order, a column of the current design missing;
    // its folder's name holds a quote.
    const QString origen = crear("o'brien/R.MDB", R"(
CREATE TABLE T_VERSION (NUMERO INTEGER);
CREATE TABLE T_DESTINOS (CODIGO TEXT, DES_CAS TEXT);
CREATE TABLE PERSONAS (NOMBRE TEXT, NIF TEXT PRIMARY KEY);
CREATE TABLE DECLARANTES (CUENTA TEXT, NIF TEXT PRIMARY KEY);
INSERT INTO T_VERSION VALUES (1); INSERT INTO T_DESTINOS VALUES ('X', 'Otro');
INSERT INTO PERSONAS VALUES ('UNA', '22222222J'); INSERT INTO PERSONAS VALUES ('OTRA', '33333333P');
INSERT INTO DECLARANTES VALUES ('9', '22222222J');
)");
    ClsConversionBD c;
    registrar(c);
    ASSERT_TRUE(c.booTranspasarDatos(origen, destino));
    // The person 'ACTUAL' is gone, so the old rows are removed before the new ones enter. CP,
    // which the old design lacks, stays empty rather than making the copy fail.
    EXPECT_EQ(filas(destino, "SELECT NIF, NOMBRE, CP FROM PERSONAS ORDER BY NIF"),
              (QStringList{"22222222J|UNA|", "33333333P|OTRA|"}));
    EXPECT_EQ(filas(destino, "SELECT NIF, CUENTA FROM DECLARANTES"), QStringList{"22222222J|9"});
    EXPECT_EQ(filas(destino, "SELECT NUMERO FROM T_VERSION"), QStringList{"2"});
    // The code list keeps the current 'I' and 'P' and does not take the restored 'X', as its
    // registration with False asks.
    EXPECT_EQ(filas(destino, "SELECT CODIGO FROM T_DESTINOS ORDER BY CODIGO"), (QStringList{"I", "P"}));
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_TRUE(temporales().isEmpty());
}

TEST_F(ConversionBDTest, RejectedStatementLeavesTheCurrentDatabaseAsItWas)
{
    const QString destino = actual();
    const QByteArray antes = leer(destino);
    // None of these files has T_VERSION, so they count as version 0 against 2 and take the refill
    // route, where a single statement can fail. In the last case PERSONAS can be read and
    // DECLARANTES is missing, so work done directly on the current file could leave it half
    // replaced.
    struct Caso {
        const char* nombre;
        const char* sql;
    } casos[] = {
        // a column the current table lacks
        {"columna.MDB", "CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY, NOMBRE TEXT, MOVIL TEXT);"
                        "CREATE TABLE DECLARANTES (NIF TEXT, CUENTA TEXT); INSERT INTO PERSONAS VALUES ('A', 'B', 'C');"},
        // a declarant without its person
        {"huerfano.MDB", "CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY, NOMBRE TEXT);"
                         "CREATE TABLE DECLARANTES (NIF TEXT, CUENTA TEXT); INSERT INTO DECLARANTES VALUES ('Z', '1');"},
        // a registered table missing
        {"sintabla.MDB", "CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY, NOMBRE TEXT);"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The recorder is shared by all passes, so it is emptied to let the exact list of titles
        // below hold for one case.
        cajas->clear();
        const QString origen = crear(QString::fromLatin1(caso.nombre), QString::fromLatin1(caso.sql));
        ClsConversionBD c;
        registrar(c);
        EXPECT_FALSE(c.booTranspasarDatos(origen, destino));
        EXPECT_EQ(leer(destino), antes);
        EXPECT_TRUE(temporales().isEmpty());
        // The origin has no T_VERSION: its version reads 0, then the copy fails.
        ASSERT_EQ(cajas->titles(), (QStringList{"Nueva Versión", "Copia Registro de Tablas"}));
    }
}

TEST_F(ConversionBDTest, FileThatIsNoDatabaseChangesNothing)
{
    const QString destino = actual();
    const QByteArray antes = leer(destino);
    const QString origen = raiz.filePath("JET.MDB");
    QFile f(origen);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The length 19 is given because the text contains zero bytes, at which a plain C string would
    // end: 4 leading bytes plus the 15 characters of the name. The 2000 zeros after it make the
    // file 2019 bytes long.
    f.write(QByteArray("\x00\x01\x00\x00Standard Jet DB", 19) + QByteArray(2000, '\0'));
    // Closing writes out what is still buffered, so that the converter sees the complete file.
    f.close();
    ClsConversionBD c;
    registrar(c);
    EXPECT_FALSE(c.booTranspasarDatos(origen, destino));
    EXPECT_EQ(leer(destino), antes);
    // Refused by the check of the restored file, before any version is read.
    EXPECT_EQ(cajas->titles(), QStringList{"Comprobar Base de Datos"});
    EXPECT_TRUE(cajas->prompts().first().startsWith("Formato de base de datos no reconocido"));
}

TEST_F(ConversionBDTest, TableCheckOfTheCurrentDatabase)
{
    // Version 1 differs from the current 2, so the transfer takes the refill route, the one on
    // which the tables of the current database are checked against the registered ones.
    const QString origen = crear("R.MDB", QString::fromLatin1(Esquema) + "INSERT INTO T_VERSION VALUES (1);");
    {
        SCOPED_TRACE("a table more");
        const QString destino = actual("CREATE TABLE EXTRA (X INTEGER);");
        const QByteArray antes = leer(destino);
        ClsConversionBD c;
        registrar(c);
        EXPECT_FALSE(c.booTranspasarDatos(origen, destino));
        // The database has 5 tables against 4 registered, and the message names the unregistered
        // one instead of giving the two counts.
        EXPECT_EQ(cajas->prompts(), QStringList{"No se encuentra la tabla 'EXTRA'."});
        EXPECT_EQ(leer(destino), antes);
        // Skipped on request, until the next registration.
        cajas->clear();
        // The same object is used again, so its four registrations still stand and the flag alone
        // makes the difference. The booAgregarTabla call further down must clear it, so that a
        // skip granted for one set of tables does not carry over to a larger one.
        c.booTransferirTodas = true;
        EXPECT_TRUE(c.booTranspasarDatos(origen, destino));
        EXPECT_TRUE(cajas->calls().empty());
        c.booAgregarTabla("OTRA", false);
        EXPECT_FALSE(c.booTransferirTodas);
        // The next block builds its own current database at this same path, without EXTRA.
        QFile::remove(destino);
    }
    {
        SCOPED_TRACE("a registered table missing");
        cajas->clear();
        const QString destino = actual();
        ClsConversionBD c;
        registrar(c);
        c.booAgregarTabla("MARCAS_IMPORTACION", false);
        EXPECT_FALSE(c.booTranspasarDatos(origen, destino));
        // The counts are 4 and 5: the database has T_VERSION, T_DESTINOS, PERSONAS and
        // DECLARANTES, and the view RESUMEN is not counted as a table.
        EXPECT_EQ(cajas->prompts(),
                  QStringList{"El número de tablas de la BD 4 es diferente al de tablas consignadas 5."});
    }
    EXPECT_TRUE(temporales().isEmpty());
}

// Two files without T_VERSION both read as version 0, so the restored one is copied whole. The
// current file has one table against four registered and still passes, which shows that the table
// count is not checked on this route.
TEST_F(ConversionBDTest, BothWithoutVersionCountAsEqual)
{
    const QString destino = crear("D.MDB", "CREATE TABLE PERSONAS (NIF TEXT);");
    const QString origen = crear("O.MDB", "CREATE TABLE PERSONAS (NIF TEXT); INSERT INTO PERSONAS VALUES ('A');");
    ClsConversionBD c;
    registrar(c);
    EXPECT_TRUE(c.booTranspasarDatos(origen, destino));
    EXPECT_EQ(leer(destino), leer(origen));
    // One box for each file whose version could not be read; neither stops the copy.
    EXPECT_EQ(cajas->titles(), (QStringList{"Nueva Versión", "Nueva Versión"}));
}

TEST_F(ConversionBDTest, RegistrationAndArguments)
{
    ClsConversionBD c;
    EXPECT_TRUE(c.booAgregarTabla("PERSONAS", true));
    // Names are compared without regard to case, and the differing second argument does not make
    // the entry a new one.
    EXPECT_FALSE(c.booAgregarTabla("personas", false));
    // Has to stop the test when it fails, because the lines below take the first and last box.
    ASSERT_EQ(cajas->calls().size(), 2u);
    EXPECT_EQ(cajas->titles().first(), "booAgregarTabla");
    EXPECT_EQ(cajas->prompts().last(), "Nombre de Tabla repetido 'PERSONAS'.");
    EXPECT_EQ(cajas->calls().back().icon(), 0);

    cajas->clear();
    // A file that does not exist gives version 0 and a box, not an error that the caller must
    // catch.
    EXPECT_EQ(c.lngVersionBD(raiz.filePath("NADA.MDB")), 0);
    EXPECT_EQ(cajas->prompts(), QStringList{"No se encuentra la base de datos cuya versión desea consultar.\r\n\r\n"
                                            "Base de datos: " + raiz.filePath("NADA.MDB")});
    cajas->clear();
    // Both arguments are checked before giving up, so two empty paths give two boxes.
    EXPECT_FALSE(c.booTranspasarDatos("", ""));
    EXPECT_EQ(cajas->prompts(), (QStringList{"Debe establecer el parametro 'strBD_Origen'.",
                                             "Debe establecer el parametro 'strBD_Destino'."}));
}

// A restored file may hold views, triggers or computed values that run when it is read or used.
// Each case must be refused by the check that comes before the version is read, with one box and
// the current file unchanged.
TEST_F(ConversionBDTest, RestoredFileIsReadAsDataOnly)
{
    const QString destino = actual();
    const QByteArray antes = leer(destino);
    // A query that never runs out of rows: reading a view built on it would hang the converter.
    // The text stops after "AS " so that each case can give the column the name the program
    // expects.
    const QString endless = "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c) SELECT n AS ";
    // The current design with the current version, which would be copied whole if accepted. Cases
    // built on it differ from an acceptable file in one respect; the cases with version 1 cover
    // the refill route.
    const QString igual = QString::fromLatin1(Esquema) + "INSERT INTO T_VERSION VALUES (2);";
    struct Caso {
        const char* nombre;
        QString sql;
        QString caja;
        bool wal = false;
    } casos[] = {
        {"endless T_VERSION", QString::fromLatin1(Esquema).replace("CREATE TABLE T_VERSION (NUMERO INTEGER NOT NULL PRIMARY KEY);",
                                                                  "CREATE VIEW T_VERSION AS " + endless + "NUMERO FROM c;"),
         "En la base de datos de la copia 'T_VERSION' no es una tabla."},
        {"endless PERSONAS, older version",
         "CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES (1);"
         "CREATE VIEW PERSONAS AS " + endless + "NIF, 'X' AS NOMBRE FROM c; CREATE TABLE DECLARANTES (NIF TEXT, CUENTA TEXT);",
         "En la base de datos de la copia 'PERSONAS' no es una tabla."},
        {"a view of its own", igual + "CREATE VIEW OTRA AS SELECT 1;",
         "La base de datos de la copia contiene 'OTRA', que no es de este programa."},
        {"the program's view changed", QString(igual).replace("SELECT NIF FROM DECLARANTES", "SELECT NIF FROM PERSONAS"),
         "La base de datos de la copia contiene 'RESUMEN', que no es de este programa."},
        {"a trigger", igual + "CREATE TRIGGER T AFTER INSERT ON PERSONAS BEGIN DELETE FROM DECLARANTES; END;",
         "La base de datos de la copia contiene 'T', que no es de este programa."},
        {"a column missing", QString(igual).replace("NOMBRE TEXT, CP TEXT", "NOMBRE TEXT"),
         "En la base de datos de la copia falta la columna 'CP' de la tabla 'PERSONAS'."},
        {"endless view named in small letters, older version",
         "CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES (1);"
         "CREATE VIEW personas AS " + endless + "NIF, 'X' AS NOMBRE FROM c; CREATE TABLE DECLARANTES (NIF TEXT, CUENTA TEXT);",
         "En la base de datos de la copia 'PERSONAS' no es una tabla."},
        // One row of a few bytes that reads as fifty megabytes: a few hundred such rows
        // would fill the disk with the converted copy.
        {"a computed column, older version",
         "CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES (1);"
         "CREATE TABLE PERSONAS (NIF TEXT, NOMBRE TEXT AS (printf('%.*c', 50000000, 'x')));"
         "INSERT INTO PERSONAS (NIF) VALUES ('1'); CREATE TABLE DECLARANTES (NIF TEXT, CUENTA TEXT);",
         "En la base de datos de la copia la tabla 'PERSONAS' tiene columnas calculadas."},
        {"a computed column added to the program's table",
         QString(igual).replace("CP TEXT", "CP TEXT, EXTRA TEXT AS (printf('%.*c', 50000000, 'x')) STORED"),
         "En la base de datos de la copia la tabla 'PERSONAS' tiene columnas calculadas."},
        // What the program would compute into every row it adds after the restore.
        {"an index of its own", igual + "CREATE INDEX GRANDE ON PERSONAS (printf('%.*c', 50000000, NIF));",
         "La base de datos de la copia contiene 'GRANDE', que no es de este programa."},
        {"a default of its own",
         QString(igual).replace("CP TEXT", "CP TEXT, EXTRA TEXT DEFAULT (printf('%.*c', 50000000, 'x'))"),
         "En la base de datos de la copia el valor por defecto de la columna 'EXTRA' de la tabla 'PERSONAS' "
         "no es de este programa."},
        {"a database in write-ahead-log mode", igual, "La base de datos de la copia no es de este programa.", true},
        {"a table whose rows a module makes", QString(igual).replace(
             "CREATE TABLE DECLARANTES (NIF TEXT NOT NULL PRIMARY KEY REFERENCES PERSONAS (NIF) ON DELETE CASCADE, CUENTA TEXT);",
             "CREATE VIRTUAL TABLE DECLARANTES USING fts5(NIF, CUENTA);"),
         "En la base de datos de la copia 'DECLARANTES' no es una tabla."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        cajas->clear();
        // The position in the array gives the file name, 0.MDB for the first case, because the
        // case titles are sentences and not file names.
        const QString origen = crear(QStringLiteral("copia/%1.MDB").arg(&caso - casos), caso.sql);
        // The journal mode is stored in the database file itself, so it remains after this
        // short-lived connection closes. Tables and rows are those of an acceptable file; the mode
        // is the sole reason to refuse it.
        if (caso.wal)
            dao::Engine::instance().openIsolated(origen, false)->openRecordset("PRAGMA journal_mode = WAL");
        ClsConversionBD c;
        registrar(c);
        bool guardada = false;
        // The assignment both records the call and returns True. The flag must stay False: a
        // refused file may not even lead to the current database being saved aside.
        c.fnGuardarActual = [&](const QString&) { return guardada = true; };
        QElapsedTimer reloj;
        reloj.start();
        EXPECT_FALSE(c.booTranspasarDatos(origen, destino));
        EXPECT_LT(reloj.elapsed(), 15000);  // a hang would never end
        EXPECT_EQ(leer(destino), antes);
        EXPECT_FALSE(guardada);
        EXPECT_EQ(cajas->prompts(), QStringList{caso.caja});
        EXPECT_EQ(cajas->titles(), QStringList{"Comprobar Base de Datos"});
        EXPECT_TRUE(temporales().isEmpty());
        // Opening a database in this mode the ordinary way can create these companion files beside
        // it, so their absence shows that the check leaves nothing in the folder of the copy.
        EXPECT_TRUE(QDir(QFileInfo(origen).path()).entryList({"*-wal", "*-shm"}, QDir::Files).isEmpty());
    }
}

TEST_F(ConversionBDTest, CurrentDatabaseIsKeptBeforeItIsReplaced)
{
    const QString destino = actual();
    const QByteArray antes = leer(destino);
    const QString origen = crear("copia/R.MDB", QString::fromLatin1(Esquema) + "INSERT INTO T_VERSION VALUES (1);"
                                                                               "INSERT INTO PERSONAS VALUES ('2', 'B', '');");
    // The refusal has to come first: it leaves the current file as it was, so the second pass
    // starts from the same bytes and can be compared with the same "antes". After the accepted
    // pass the file is a different one.
    for (bool guardar : {false, true}) {
        ClsConversionBD c;
        registrar(c);
        QByteArray vista;
        // Reads the file at the moment of the call. Finding the old bytes there proves that the
        // callback runs before the replacement, while there is still something to keep.
        c.fnGuardarActual = [&](const QString& actualBD) {
            vista = leer(actualBD);
            return guardar;
        };
        EXPECT_EQ(c.booTranspasarDatos(origen, destino), guardar);
        EXPECT_EQ(vista, antes);
        // Returning False from the callback must stop the replacement, and returning True must let
        // it happen; the one comparison covers both passes.
        EXPECT_EQ(leer(destino) == antes, !guardar);
        EXPECT_TRUE(temporales().isEmpty());
    }
    // Person 2 alone remains: the restored rows replace 11111111H and are not added to it.
    EXPECT_EQ(filas(destino, "SELECT NIF FROM PERSONAS"), QStringList{"2"});
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ConversionBDTest, ConvertedDatabaseThatIsNotWholeIsNeverPutInPlace)
{
    // The current database's own damage (an index out of step with its table) carries
    // into the converted copy, which the integrity check then refuses.
    const QString destino = actual("CREATE INDEX DESCRIPCIONES ON T_DESTINOS (DES_CAS);");
    {
        // Rewrites the index definition to name CODIGO while its stored entries were built from
        // DES_CAS, so it holds 'Impresa' where 'P' is now expected. The block ends here to close
        // the connection before the bytes are read for comparison.
        auto dtb = dao::Engine::instance().openDatabase(destino);
        dtb->execute("PRAGMA writable_schema = ON");
        dtb->execute("UPDATE sqlite_master SET sql = 'CREATE INDEX DESCRIPCIONES ON T_DESTINOS (CODIGO)' "
                     "WHERE name = 'DESCRIPCIONES'");
    }
    const QByteArray antes = leer(destino);
    // Version 1 forces the refill. T_DESTINOS then keeps its current rows, and with them the
    // mismatched index, which a whole copy of the restored file would have replaced.
    const QString origen = crear("copia/R.MDB", QString::fromLatin1(Esquema) + "INSERT INTO T_VERSION VALUES (1);");
    ClsConversionBD c;
    registrar(c);
    EXPECT_FALSE(c.booTranspasarDatos(origen, destino));
    EXPECT_EQ(leer(destino), antes);
    EXPECT_EQ(cajas->prompts(), QStringList{"La base de datos convertida está dañada."});
    EXPECT_EQ(cajas->titles(), QStringList{"Transpasar Datos"});
    EXPECT_TRUE(temporales().isEmpty());
}

}  // namespace
