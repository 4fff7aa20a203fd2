/*
 * Runs the real makedb program as a separate process on small SQL files in a temporary folder,
 * then opens the database it wrote. The tests cover a successful build over an existing file, a
 * failing row file that must leave the old output untouched, and the building of the program's own
 * database from its SQL texts.
 */
#include "daoEngine.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class MakedbTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& text)
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text);
        return file.fileName();
    }
    // Gives the program's exit code, or -1 when it crashed, so that a crash never passes for
    // success.
    int run(const QStringList& arguments)
    {
        QProcess process;
        process.start(QStringLiteral(MAKEDB_PATH), arguments);
        process.waitForFinished();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    QTemporaryDir dir;
};

TEST_F(MakedbTest, BuildsTheDatabaseFromTheSchemaAndTheRowFiles)
{
    const QString output = dir.filePath("PRUEBA.MDB");
    const QString schema = write("schema.sql", "CREATE TABLE MENSAJES (CODIGO TEXT COLLATE NOCASE PRIMARY KEY,"
                                               " DES_CAS TEXT COLLATE NOCASE, DES_EUS TEXT COLLATE NOCASE);\n");
    // The text holds UTF-8 bytes, and the line break is made by SQL's char(13,10), so both the
    // encoding and the concatenation must survive the build.
    const QString rows = write("MENSAJES.sql",
                               "INSERT INTO MENSAJES (CODIGO, DES_CAS, DES_EUS) VALUES ('AVISO', 'L\xc3\xadnea 1' || "
                               "char(13,10) || 'l\xc3\xadnea 2', NULL);\n");
    // An older file already stands at the output path; a successful run has to replace it.
    write("PRUEBA.MDB", "old");
    ASSERT_EQ(run({output, schema, rows}), 0);
    auto db = dao::Engine::instance().openDatabase(output, false, true);
    // The lower-case key finds 'AVISO' because the column is declared COLLATE NOCASE.
    auto rs = db->openRecordset("SELECT * FROM MENSAJES WHERE CODIGO = 'aviso'");
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->field("DES_CAS").text(), QString::fromUtf8("Línea 1\r\nlínea 2"));
    EXPECT_TRUE(rs->field("DES_EUS").value().isNull());
    // In this journal mode the database needs no write-ahead log file beside it.
    EXPECT_EQ(db->openRecordset("PRAGMA journal_mode")->field(0).text(), "delete");
}

TEST_F(MakedbTest, AFailingFileLeavesTheOldOutputAlone)
{
    const QString output = write("PRUEBA.MDB", "old");
    const QString schema = write("schema.sql", "CREATE TABLE T (A TEXT PRIMARY KEY);\n");
    // The second row repeats the primary key, so the script fails after its first insert has
    // already run.
    const QString rows = write("T.sql", "INSERT INTO T (A) VALUES ('x');\nINSERT INTO T (A) VALUES ('x');\n");
    EXPECT_NE(run({output, schema, rows}), 0);
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old");
    EXPECT_FALSE(QFile::exists(output + ".tmp"));
}

TEST_F(MakedbTest, TheProgramDatabaseTextBuilds)
{
    const QDir data(QStringLiteral(DATA_DIR "/RALVOR07"));
    // The schema goes first because the row files need its tables; the loop then skips it, as a
    // second run would create the tables again.
    QStringList arguments = {dir.filePath("RALVOR07.MDB"), data.filePath("schema.sql")};
    for (const QString& name : data.entryList({"*.sql"}, QDir::Files, QDir::Name))
        if (name != "schema.sql")
            arguments << data.filePath(name);
    ASSERT_EQ(run(arguments), 0);
    auto db = dao::Engine::instance().openDatabase(arguments.first(), false, true);
    EXPECT_EQ(db->openRecordset("SELECT COUNT(*) FROM LISTA_MESES")->field(0).text(), "12");
}

}  // namespace
