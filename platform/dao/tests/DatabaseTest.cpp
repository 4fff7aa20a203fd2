/*
 * Exercises the engine on real database files: opening and locking, the mapping of SQLite failures
 * to DAO error numbers, lookup by name, parameters, creation, isolated opens, attached files and
 * change marks. Many tests start from PeopleSchema, provoke an error, and then count or read rows
 * to show that the refused work left the data as it was. Expected counts therefore depend on the
 * rows that the schema script inserts.
 */
#include "TestDatabase.h"
#include "daoLockFile.h"
#include "rtError.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <sys/wait.h>
#include <unistd.h>

using namespace dao;

namespace {

// Leaves two people and no notes. NIF compares without case, so 'a1' collides with 'A1', and the
// reference from NOTAS has no cascade, so a person with notes cannot be deleted.
const char* const PeopleSchema = R"(
CREATE TABLE PERSONAS (NIF TEXT COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT COLLATE NOCASE NOT NULL, EDAD INTEGER);
CREATE TABLE NOTAS (ID INTEGER PRIMARY KEY, NIF TEXT COLLATE NOCASE REFERENCES PERSONAS(NIF), TEXTO TEXT);
INSERT INTO PERSONAS VALUES ('A1', 'ANA', 30);
INSERT INTO PERSONAS VALUES ('B2', 'BEGOÑA', 41);
)";

int countRows(Database& db, const QString& table)
{
    auto rs = db.openRecordset("SELECT COUNT(*) FROM " + table);
    return rs->field(0).value().toLong();
}

}  // namespace

class DatabaseTest : public TestDatabase {};

TEST_F(DatabaseTest, MissingFileIsNotCreated)
{
    const QString missing = path("NADA.MDB");
    // Tries all four mixes of the two flags, since a writable open is the one that could create
    // the file.
    for (bool exclusive : {false, true})
        for (bool readOnly : {false, true})
            EXPECT_DAO_ERROR(Engine::instance().openDatabase(missing, exclusive, readOnly), err::FileNotFound);
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(DatabaseTest, FileThatIsNoDatabaseIsRefused)
{
    QFile file(path("TEXTO.MDB"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // As long as a common database page, but without the SQLite header.
    file.write(QByteArray(4096, 'x'));
    file.close();
    EXPECT_DAO_ERROR(Engine::instance().openDatabase(file.fileName()), err::UnrecognisedFormat);
}

// SQLite itself takes a zero-length file for a new, empty database, so the engine has to refuse it
// on its own account.
TEST_F(DatabaseTest, EmptyFileIsNoDatabase)
{
    QFile file(path("VACIO.MDB"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (bool readOnly : {false, true})
        EXPECT_DAO_ERROR(Engine::instance().openDatabase(file.fileName(), false, readOnly), err::UnrecognisedFormat);
    // Still empty, so not even the writable attempt wrote a header into it.
    EXPECT_EQ(QFile(file.fileName()).size(), 0);
}

TEST_F(DatabaseTest, DamagedDatabaseIsNamedInTheError)
{
    QString script = "CREATE TABLE T (ID INTEGER PRIMARY KEY, TEXTO TEXT);";
    // 400 rows of 200 characters come to some 80,000 bytes, so the middle of the file lies far
    // from the header and the schema on its first page.
    for (int i = 0; i < 400; ++i)
        script += QStringLiteral("INSERT INTO T VALUES (%1, '%2');").arg(i).arg(QString(200, u'x'));
    const QString file = create("D.MDB", script);
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    damaged.seek(damaged.size() / 2);
    damaged.write(QByteArray(4096, '\xff'));
    damaged.close();
    // The open, the query and the count are all inside the try, so the test does not depend on
    // which of them meets the damage first.
    try {
        Engine::instance().openDatabase(file)->openRecordset("SELECT * FROM T")->recordCount();
        ADD_FAILURE() << "no error raised";
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.number(), err::Corrupted);
        EXPECT_TRUE(error.description().contains(file)) << error.what();
    }
}

TEST_F(DatabaseTest, ExclusiveAndSharedOpensExcludeEachOther)
{
    const QString file = create("B.MDB", PeopleSchema);
    {
        // Two shared opens get on together, one writable and one read-only. Both are released at
        // the end of this block, which the exclusive open below needs.
        auto shared1 = Engine::instance().openDatabase(file);
        auto shared2 = Engine::instance().openDatabase(file, false, true);
        EXPECT_DAO_ERROR(Engine::instance().openDatabase(file, true, false), err::FileInUse);
    }
    // Exclusive and read-only at once: reading only does not make it share the file.
    auto exclusive = Engine::instance().openDatabase(file, true, true);
    EXPECT_DAO_ERROR(Engine::instance().openDatabase(file), err::FileInUse);
    // The variable is still alive here, so it is close() that must give up the hold, not the
    // destructor.
    exclusive->close();
    EXPECT_NO_THROW(Engine::instance().openDatabase(file));
}

TEST_F(DatabaseTest, ExclusiveOpenFailsWhileAnotherProcessHoldsTheDatabase)
{
    const QString file = create("P.MDB", PeopleSchema);
    // The child writes to "ready" once it has the database open, and the parent writes to "done"
    // when the child may end. Without them the checks could run before the open or after the exit.
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto db = Engine::instance().openDatabase(file);
        char c = 'r';
        (void)!write(ready[1], &c, 1);
        (void)!read(done[0], &c, 1);
        // Ends the child without running destructors or the rest of the test program, so the
        // database is never closed explicitly and its hold has to end with the process.
        _exit(0);
    }
    char c = 0;
    // Blocks until the child has the database open.
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    EXPECT_DAO_ERROR(Engine::instance().openDatabase(file, true, true), err::FileInUse);
    // The child's hold is a shared one, so another shared open is still let in.
    EXPECT_NO_THROW(Engine::instance().openDatabase(file, false, true));
    (void)!write(done[1], &c, 1);
    int status = 0;
    // The exclusive open that follows can succeed only once the child is gone.
    waitpid(child, &status, 0);
    EXPECT_NO_THROW(Engine::instance().openDatabase(file, true, true));
    for (int fd : {ready[0], ready[1], done[0], done[1]})
        close(fd);
}

TEST_F(DatabaseTest, ExecuteMapsFailuresToEngineErrors)
{
    auto db = Engine::instance().openDatabase(create("E.MDB", PeopleSchema));
    // Each text is paired with the error it must raise. An unknown column, as in "SET NADA = 1",
    // is reported as a missing parameter, not as a missing field.
    struct Case {
        const char* sql;
        int number;
    } cases[] = {
        {"INSERT INTO PERSONAS VALUES ('A1', 'OTRA', 1)", err::DuplicateKey},
        {"INSERT INTO PERSONAS VALUES ('a1', 'OTRA', 1)", err::DuplicateKey},  // keys compare without case
        {"INSERT INTO NOTAS (NIF, TEXTO) VALUES ('ZZ', 'x')", err::RelatedRecordMissing},
        {"DELETE FROM PERSONAS WHERE NIF = 'A1'", err::RelatedRecordsExist},
        {"INSERT INTO PERSONAS (NIF) VALUES ('C3')", err::NotNull},
        {"DELETE FROM NO_EXISTE", err::NoSuchTable},
        {"UPDATE PERSONAS SET NADA = 1", err::TooFewParameters},
        {"INSRT INTO PERSONAS VALUES (1)", err::SyntaxError},
        {"SELECT * FROM PERSONAS", err::CannotExecuteSelect},
        {"DELETE FROM NOTAS; DELETE FROM PERSONAS", err::TextAfterStatement},
        {"   ", err::InvalidSql},
    };
    // Gives A1 a note before the loop; without it the DELETE of A1 would succeed instead of
    // raising RelatedRecordsExist.
    db->execute("INSERT INTO NOTAS (NIF, TEXTO) VALUES ('A1', 'nota')", dbFailOnError);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_DAO_ERROR(db->execute(c.sql, dbFailOnError), c.number);
    }
    // Both tables keep their rows, which also shows that the text with two DELETE statements did
    // not run its first one.
    EXPECT_EQ(countRows(*db, "PERSONAS"), 2);
    EXPECT_EQ(countRows(*db, "NOTAS"), 1);
}

TEST_F(DatabaseTest, FailingStatementChangesNothing)
{
    auto db = Engine::instance().openDatabase(create("F.MDB", PeopleSchema + QString(R"(
        CREATE TABLE NUEVAS (NIF TEXT COLLATE NOCASE, NOMBRE TEXT);
        INSERT INTO NUEVAS VALUES ('C3', 'CARMEN');
        INSERT INTO NUEVAS VALUES ('b2', 'REPETIDA');
    )")));
    // C3 alone could be inserted, but 'b2' equals the existing 'B2'. Had the good row been kept,
    // the count below would be 3.
    EXPECT_DAO_ERROR(db->execute("INSERT INTO PERSONAS (NIF, NOMBRE) SELECT NIF, NOMBRE FROM NUEVAS", dbFailOnError),
                     err::DuplicateKey);
    EXPECT_EQ(countRows(*db, "PERSONAS"), 2);
    // Matches both rows, BEGOÑA by age 41 and ANA by NIF. It raises without dbFailOnError too.
    EXPECT_DAO_ERROR(db->execute("UPDATE PERSONAS SET NOMBRE = NULL WHERE EDAD > 35 OR NIF = 'A1'"), err::NotNull);
    auto rs = db->openRecordset("SELECT NOMBRE FROM PERSONAS ORDER BY NIF");
    EXPECT_EQ(rs->field(0).text(), "ANA");
    db->execute("UPDATE PERSONAS SET EDAD = EDAD + 1", dbFailOnError);
    // Both rows are updated, so the count is 2.
    EXPECT_EQ(db->recordsAffected(), 2);
}

TEST_F(DatabaseTest, ReadOnlyDatabaseRefusesWrites)
{
    // The second argument asks for exclusive use and the third for reading only.
    auto db = Engine::instance().openDatabase(create("R.MDB", PeopleSchema), false, true);
    EXPECT_DAO_ERROR(db->execute("DELETE FROM NOTAS", dbFailOnError), err::ReadOnly);
}

TEST_F(DatabaseTest, ClosedDatabaseRaisesAndClosesTwiceQuietly)
{
    auto db = Engine::instance().openDatabase(create("C.MDB", PeopleSchema));
    db->close();
    EXPECT_NO_THROW(db->close());
    EXPECT_FALSE(db->isOpen());
    EXPECT_DAO_ERROR(db->execute("DELETE FROM NOTAS"), err::ObjectClosed);
}

TEST_F(DatabaseTest, TablesQueriesAndFieldsAreLookedUpWithoutCase)
{
    auto db = Engine::instance().openDatabase(create("L.MDB", PeopleSchema + QString(R"(
        CREATE VIEW RESUMEN AS SELECT P.NIF, P.NOMBRE AS Nombre FROM PERSONAS P;
        CREATE TABLE dao_stored_queries (NAME TEXT COLLATE NOCASE PRIMARY KEY, SQL TEXT NOT NULL);
        INSERT INTO dao_stored_queries VALUES ('POR_NIF', 'SELECT NOMBRE, EDAD FROM PERSONAS WHERE NIF = :pNif');
    )")));
    // Only user tables count: the view, the table that holds stored queries and SQLite's own
    // schema table are all denied.
    EXPECT_TRUE(db->tableExists("personas"));
    EXPECT_FALSE(db->tableExists("RESUMEN"));
    EXPECT_FALSE(db->tableExists("dao_stored_queries"));
    EXPECT_FALSE(db->tableExists("sqlite_master"));
    // A query may be a view or a row of dao_stored_queries, and both are found without case.
    EXPECT_TRUE(db->queryExists("resumen"));
    EXPECT_TRUE(db->queryExists("por_nif"));
    EXPECT_FALSE(db->queryExists("PERSONAS"));
    EXPECT_EQ(db->fieldNames("Personas"), QStringList({"NIF", "NOMBRE", "EDAD"}));
    // The prefix of P.NIF is gone, while the alias keeps the case it was written in.
    EXPECT_EQ(db->fieldNames("RESUMEN"), QStringList({"NIF", "Nombre"}));
    // The fields are known although :pNif has no value, so asking for them must not require the
    // parameter to be set.
    EXPECT_EQ(db->fieldNames("POR_NIF"), QStringList({"NOMBRE", "EDAD"}));
    EXPECT_DAO_ERROR(db->fieldNames("NADA"), err::NoSuchTable);
}

TEST_F(DatabaseTest, QueryDefinitionsTakeNamedParameters)
{
    auto db = Engine::instance().openDatabase(create("Q.MDB", PeopleSchema + QString(R"(
        CREATE TABLE dao_stored_queries (NAME TEXT COLLATE NOCASE PRIMARY KEY, SQL TEXT NOT NULL);
        INSERT INTO dao_stored_queries VALUES ('POR_NIF', 'SELECT NOMBRE FROM PERSONAS WHERE NIF = :pNif');
        CREATE VIEW TODAS AS SELECT NIF FROM PERSONAS;
    )")));
    auto stored = db->queryDef("por_nif");
    EXPECT_EQ(stored->parameterNames(), QStringList{"pNif"});
    // An unset parameter is an error when the recordset opens, not an empty result.
    EXPECT_DAO_ERROR(stored->openRecordset(dbOpenSnapshot, dbForwardOnly | dbReadOnly), err::TooFewParameters);
    // Two comparisons ignore case here: "PNIF" finds the parameter pNif, and the value "b2" finds
    // the row B2 through the column's NOCASE collation.
    stored->setParameter("PNIF", "b2");
    EXPECT_EQ(stored->openRecordset()->field("nombre").text(), "BEGOÑA");
    EXPECT_DAO_ERROR(stored->setParameter("otro", 1), err::ItemNotFound);
    EXPECT_EQ(db->queryDef("TODAS")->openRecordset()->recordCount(), 2);
    EXPECT_DAO_ERROR(db->queryDef("NINGUNA"), err::ItemNotFound);

    auto temporary = db->createQueryDef("UPDATE PERSONAS SET NOMBRE = :nombre WHERE NIF = :nif");
    // The quote and the semicolon would break or extend the statement if pasted into it; bound as
    // a value, they are stored as they stand.
    temporary->setParameter("nombre", "O'Brien; DROP TABLE PERSONAS");
    temporary->setParameter("nif", "A1");
    temporary->execute(dbFailOnError);
    EXPECT_EQ(db->openRecordset("SELECT NOMBRE FROM PERSONAS WHERE NIF = 'A1'")->field(0).text(),
              "O'Brien; DROP TABLE PERSONAS");
}

TEST_F(DatabaseTest, CreateDatabaseNeverOverwritesAndLeavesNothingOnFailure)
{
    const QString file = create("N.MDB", "CREATE TABLE T (A TEXT);");
    // The name is taken, so the script must not run; the next check finds the first table still
    // there.
    EXPECT_DAO_ERROR(Engine::instance().createDatabase(file, "CREATE TABLE U (A TEXT);"), err::DatabaseExists);
    EXPECT_TRUE(Engine::instance().openDatabase(file)->tableExists("T"));

    const QString broken = path("MAL.MDB");
    // The script fails at its last statement, after the table and a row were made, so the
    // unfinished file has to be removed.
    EXPECT_DAO_ERROR(Engine::instance().createDatabase(broken, "CREATE TABLE T (A TEXT PRIMARY KEY);"
                                                               "INSERT INTO T VALUES ('x'); INSERT INTO T VALUES ('x');"),
                     err::DuplicateKey);
    EXPECT_FALSE(QFile::exists(broken));
    // The same for a broken reference: no person has the NIF 'ZZ'.
    EXPECT_DAO_ERROR(Engine::instance().createDatabase(broken, PeopleSchema + QString("INSERT INTO NOTAS VALUES (1, 'ZZ', 'x');")),
                     err::RelatedRecordMissing);
    EXPECT_FALSE(QFile::exists(broken));
}

TEST_F(DatabaseTest, IsolatedOpenTakesNoLockFileAndTrustsNoSchema)
{
    // The views of an outside file reach only harmless functions, and the connection
    // cannot rewrite the schema behind the engine's back.
    const QString file = create("FUERA.MDB", QString::fromUtf8(PeopleSchema) +
                                                 "CREATE VIEW V_BIEN AS SELECT NIF, upper(NOMBRE) AS N FROM PERSONAS;");
    // The second argument of openIsolated asks for reading only.
    auto db = Engine::instance().openIsolated(file, true);
    EXPECT_FALSE(QFile::exists(LockFile::pathFor(file)));
    EXPECT_EQ(db->openRecordset("SELECT N FROM V_BIEN ORDER BY NIF")->field(0).text(), "ANA");
    EXPECT_EQ(db->openRecordset("PRAGMA trusted_schema")->field(0).value().toLong(), 0);
    EXPECT_DAO_ERROR(db->execute("DELETE FROM PERSONAS"), err::ReadOnly);
    auto rw = Engine::instance().openIsolated(file, false);
    rw->execute("PRAGMA writable_schema = ON");
    EXPECT_ANY_THROW(rw->execute("UPDATE sqlite_master SET sql = '' WHERE name = 'PERSONAS'"));
    EXPECT_DAO_ERROR(Engine::instance().openIsolated(path("NADA.MDB"), true), err::FileNotFound);
}

TEST_F(DatabaseTest, IsolatedStatementsEndAtTheirStepLimit)
{
    // A view that never ends is stopped after a second or so, in a plain statement and in
    // an attached file alike; the work of a statement over a large table is not.
    const QString endless = create("SINFIN.MDB",
                                   "CREATE VIEW T_VERSION AS WITH RECURSIVE c(NUMERO) AS (SELECT 1 UNION ALL "
                                   "SELECT NUMERO + 1 FROM c) SELECT NUMERO FROM c;");
    // This recursion has an end: it fills T with the numbers 1 to 50000 and their eight-digit
    // texts.
    const QString big = create("GRANDE.MDB", "CREATE TABLE T (N INTEGER, TEXTO TEXT);"
                                             "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 50000)"
                                             " INSERT INTO T SELECT n, printf('%08d', n) FROM c;");
    QElapsedTimer timer;
    timer.start();
    auto db = Engine::instance().openIsolated(endless, true);
    // MAX has to read the whole view before it can give a row, so the error comes while the
    // recordset opens.
    EXPECT_DAO_ERROR(db->openRecordset("SELECT MAX(NUMERO) FROM T_VERSION"), err::QueryTooComplex);
    auto large = Engine::instance().openIsolated(big, false);
    large->attachReadOnly(endless, "src");
    // Here the endless view feeds an INSERT into the other file, so the limit must stop a write
    // and undo its rows.
    EXPECT_DAO_ERROR(large->execute("INSERT INTO T (N) SELECT NUMERO FROM src.T_VERSION"), err::QueryTooComplex);
    EXPECT_LT(timer.elapsed(), 30000);  // never ending, they would hang the test
    // Each statement has its own allowance.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(large->openRecordset("SELECT COUNT(DISTINCT TEXTO) FROM T")->field(0).value().toLong(), 50000);
    // Back to 50000 rows, read over an ordinary connection: nothing of the stopped INSERT was
    // kept.
    EXPECT_EQ(countRows(*Engine::instance().openDatabase(big, false, true), "T"), 50000);
}

TEST_F(DatabaseTest, IsolatedStatementsEndAtTheirTimeLimit)
{
    // Few steps, each of which takes long: the step limit alone would let it run for
    // minutes.
    const QString slow = create("LENTA.MDB", "CREATE TABLE T (N INTEGER);"
                                             "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 50000)"
                                             " INSERT INTO T SELECT n FROM c;");
    QElapsedTimer timer;
    timer.start();
    auto db = Engine::instance().openIsolated(slow, true);
    // For each row printf builds a text of 4,000,000 + N characters, about 200 thousand million
    // over 50,000 rows, while the statement itself takes few steps per row.
    EXPECT_DAO_ERROR(db->openRecordset("SELECT COUNT(*) FROM T WHERE length(printf('%.*c', 4000000 + N, 'x')) > 0"),
                     err::QueryTooComplex);
    EXPECT_LT(timer.elapsed(), 20000);
}

TEST_F(DatabaseTest, IntegrityCheckNamesTheDamage)
{
    const QString file = create("DANADA.MDB", QString::fromUtf8(PeopleSchema) + "CREATE INDEX NOMBRES ON PERSONAS (NOMBRE);");
    // An empty text means that no problem was found.
    EXPECT_EQ(Engine::instance().openIsolated(file, true)->integrityProblem(), QString());
    {
        // An index entry taken away behind the engine's back.
        auto db = Engine::instance().openDatabase(file);
        // An ordinary open allows this, whereas the isolated one above refuses the write to the
        // schema.
        db->execute("PRAGMA writable_schema = ON");
        // Only the definition changes: the index still holds the names, but is now declared over
        // EDAD, so its entries no longer agree with the rows.
        db->execute("UPDATE sqlite_master SET sql = 'CREATE INDEX NOMBRES ON PERSONAS (EDAD)' WHERE name = 'NOMBRES'");
    }
    // A new connection reads the altered definition; the one that wrote it went with the block.
    EXPECT_NE(Engine::instance().openIsolated(file, true)->integrityProblem(), QString());
}

TEST_F(DatabaseTest, AttachedFileIsReadOnlyAndItsPathIsBound)
{
    // A quote in the folder's name reaches the engine as a value, never as SQL.
    QDir().mkpath(path("o'brien #1?"));
    // Besides the quote, "#" and "?" have a meaning in SQLite's URI file names, so the path must
    // survive that form as well.
    const QString source = path("o'brien #1?/ORIGEN.MDB");
    dao::Engine::instance().createDatabase(source, QString::fromUtf8(PeopleSchema));
    const QString target = create("DESTINO.MDB", "CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY, NOMBRE TEXT, EDAD INTEGER);");
    auto db = Engine::instance().openIsolated(target, false);
    db->attachReadOnly(source, "src");
    // Both files have a PERSONAS table, so main and src tell them apart.
    db->execute("INSERT INTO main.PERSONAS (NIF, NOMBRE) SELECT NIF, NOMBRE FROM src.PERSONAS");
    EXPECT_EQ(countRows(*db, "main.PERSONAS"), 2);
    // The main file is writable, yet the attached one must still refuse changes.
    EXPECT_DAO_ERROR(db->execute("DELETE FROM src.PERSONAS"), err::ReadOnly);
    db->detach("src");
    EXPECT_ANY_THROW(db->openRecordset("SELECT * FROM src.PERSONAS"));
    // The path can be any text, but the schema name must be a proper name.
    EXPECT_DAO_ERROR(db->attachReadOnly(source, "x; DROP TABLE PERSONAS"), err::InvalidArgument);
    EXPECT_DAO_ERROR(db->attachReadOnly(path("NADA.MDB"), "src"), err::FileNotFound);
    // The two copied rows outlive the detach and the refused attachments.
    EXPECT_EQ(countRows(*db, "PERSONAS"), 2);
}

TEST_F(DatabaseTest, TheChangeMarkMovesWithEveryChangeOfTheFileWhateverConnectionMadeIt)
{
    const QString file = create("MARCA.MDB", PeopleSchema);
    auto db = Engine::instance().openDatabase(file);
    auto otra = Engine::instance().openDatabase(file);
    const Database::ChangeMark inicio = db->changeMark();
    db->openRecordset("SELECT * FROM PERSONAS");  // reading changes nothing
    EXPECT_EQ(db->changeMark(), inicio);

    otra->execute("INSERT INTO PERSONAS VALUES ('C3', 'CARMEN', 25)");
    // lastChangeMark gives the mark as last known to this connection, without looking at the file;
    // changeMark below does look.
    EXPECT_EQ(db->lastChangeMark(), inicio);  // not seen before the file is looked at
    const Database::ChangeMark trasOtra = db->changeMark();
    EXPECT_NE(trasOtra, inicio);
    EXPECT_EQ(db->changeMark(), trasOtra);

    db->execute("DELETE FROM PERSONAS WHERE NIF = 'C3'");
    // The connection's own change shows in lastChangeMark at once, with no look at the file.
    const Database::ChangeMark trasPropia = db->lastChangeMark();
    EXPECT_NE(trasPropia, trasOtra);
    EXPECT_EQ(db->changeMark(), trasPropia);
    // The deletion is undone before it is committed, so the mark seen by the other connection must
    // stay.
    otra->execute("BEGIN");
    otra->execute("DELETE FROM PERSONAS");
    otra->execute("ROLLBACK");
    EXPECT_EQ(db->changeMark(), trasPropia);  // nothing committed

    // The data is the same, but the mark must differ once the connection beneath has been
    // replaced.
    db->adoptConnection(*Engine::instance().openDatabase(file));
    EXPECT_NE(db->changeMark(), trasPropia);
}
