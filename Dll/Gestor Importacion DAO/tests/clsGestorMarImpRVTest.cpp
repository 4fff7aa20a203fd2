/*
 * Runs the import marks registry against a real database file and checks what it leaves behind:
 * rows in the table, bytes in the marks file and the parameter file, and message boxes. The
 * fixture gives each test a fresh writable copy, and its helpers read and insert rows by plain
 * SQL, past the class under test, so a mistake in the class cannot hide itself. Boxes are recorded
 * instead of shown, and a test that expects a question sets the reply before the call that asks
 * it.
 */
#include "clsGestorMarImpRV.h"

#include "IniProfile.h"
#include "daoEngine.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test works on a copy of the built user database.
class MarcasImportacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_bd = m_dir.filePath(QStringLiteral("RALVOW07.MDB"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(USER_DB), m_bd));
        // QFile::copy carries the permissions over, so a copy of a read-only database would refuse
        // the writes of the tests.
        QFile::setPermissions(m_bd, QFile::ReadOwner | QFile::WriteOwner);
        m_dtb = dao::Engine::instance().openDatabase(m_bd, false, false);
    }
    // Closes whatever m_dtb holds at the end; a test that puts another database there must close
    // the first one itself.
    void TearDown() override { m_dtb->close(); }

    QStringList marcas()
    {
        QStringList lista;
        const auto filas = m_dtb->openRecordset(QStringLiteral("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION ORDER BY 1"));
        for (; !filas->eof(); filas->moveNext())
            lista << filas->field(0).text();
        return lista;
    }
    // Takes the rows as SQL text and skips the trimming and upper-casing of booMarcar, so NULL,
    // blank and lower-case values can get into the table.
    void insertar(const QString& valores)
    {
        m_dtb->execute(QStringLiteral("INSERT INTO MARCAS_IMPORTACION (IDENTIFICADOR) VALUES ") + valores);
    }
    QByteArray leer(const QString& ruta)
    {
        QFile f(ruta);
        // The marker tells a file that cannot be opened from one that is empty, which is a valid
        // marks file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Declared first and so destroyed last: the folder is removed after the database handle has
    // gone.
    QTemporaryDir m_dir;
    QString m_bd;
    dao::DatabasePtr m_dtb;
    rt::ScopedMsgBoxRecorder m_cajas;
    clsGestorMarImpRV m_marcas;
};

TEST_F(MarcasImportacion, MarcarGuardaUnaFilaRecortadaEnMayusculas)
{
    EXPECT_TRUE(m_marcas.booMarcar(QStringLiteral("  12345678z "), m_dtb));
    // The same identifier as above once trimmed and upper-cased: it succeeds without a second row.
    // The blank one below also succeeds and stores nothing.
    EXPECT_TRUE(m_marcas.booMarcar(QStringLiteral("12345678Z"), m_dtb));
    EXPECT_TRUE(m_marcas.booMarcar(QStringLiteral("   "), m_dtb));
    EXPECT_EQ(marcas(), QStringList{"12345678Z"});
    EXPECT_TRUE(m_marcas.booMarcado(QStringLiteral(" 12345678z"), m_dtb));
    // The start of a marked identifier does not count as marked; the match is on the whole value.
    EXPECT_FALSE(m_marcas.booMarcado(QStringLiteral("12345678"), m_dtb));
    EXPECT_FALSE(m_marcas.booMarcado(QString(), m_dtb));
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(MarcasImportacion, DesmarcarExactoOPorPrefijoLiteral)
{
    for (const char* id : {"12345678Z", "1234X", "X1234", "1234", "O'BRIEN", "O'BRIENX", "A*", "AB", "A%1", "A_1", "AX1"})
        ASSERT_TRUE(m_marcas.booMarcar(QString::fromUtf8(id), m_dtb));

    EXPECT_TRUE(m_marcas.booDesMarcar(QStringLiteral("1234"), m_dtb, false));
    // The order is the database's own, not that of the byte codes: A_1 comes before AB although _
    // has a higher code than B.
    EXPECT_EQ(marcas(), (QStringList{"12345678Z", "1234X", "A%1", "A*", "A_1", "AB", "AX1", "O'BRIEN", "O'BRIENX", "X1234"}));

    // The prefix takes 1234X and 12345678Z; X1234 stays, since it holds the digits but does not
    // begin with them.
    EXPECT_TRUE(m_marcas.booDesMarcar(QStringLiteral("1234"), m_dtb, true));
    EXPECT_EQ(marcas(), (QStringList{"A%1", "A*", "A_1", "AB", "AX1", "O'BRIEN", "O'BRIENX", "X1234"}));

    // Quotes and the wildcards of either engine stand for themselves.
    EXPECT_TRUE(m_marcas.booDesMarcar(QStringLiteral("o'brien"), m_dtb, false));
    // Read as a wildcard, A* would also take AB and AX1, and a_ further down would take AX1. Taken
    // literally, these three calls remove A*, A%1 and A_1, one row apiece.
    EXPECT_TRUE(m_marcas.booDesMarcar(QStringLiteral("A*"), m_dtb, true));
    EXPECT_TRUE(m_marcas.booDesMarcar(QStringLiteral("A%"), m_dtb, true));
    EXPECT_TRUE(m_marcas.booDesMarcar(QStringLiteral("a_"), m_dtb, true));
    EXPECT_EQ(marcas(), (QStringList{"AB", "AX1", "O'BRIENX", "X1234"}));
    EXPECT_TRUE(m_marcas.booMarcado(QStringLiteral("O'BRIENX"), m_dtb));
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(MarcasImportacion, UnaSentenciaQueFallaDaFalsoSinMensaje)
{
    // Without its table both the insert and the delete fail in the engine.
    m_dtb->execute(QStringLiteral("DROP TABLE MARCAS_IMPORTACION"));
    EXPECT_FALSE(m_marcas.booMarcar(QStringLiteral("A"), m_dtb));
    EXPECT_FALSE(m_marcas.booDesMarcar(QStringLiteral("A"), m_dtb, true));
    EXPECT_TRUE(m_cajas->calls().empty());
    // A read that fails is an unexpected error: its box, and not marked.
    EXPECT_FALSE(m_marcas.booMarcado(QStringLiteral("A"), m_dtb));
    EXPECT_EQ(m_cajas->titles(), QStringList{"booMarcado"});
}

TEST_F(MarcasImportacion, ComprobarBDEnSusTresEstados)
{
    // Table and column present, the column in another letter case: nothing changes.
    m_dtb->execute(QStringLiteral("DROP TABLE MARCAS_IMPORTACION"));
    m_dtb->execute(QStringLiteral("CREATE TABLE marcas_importacion (identificador TEXT, OTRO TEXT)"));
    m_dtb->execute(QStringLiteral("INSERT INTO MARCAS_IMPORTACION VALUES ('A', 'x')"));
    EXPECT_TRUE(m_marcas.booComprobarBD(m_dtb));
    // The column's lower-case spelling and the extra column OTRO show that the table was not
    // created anew.
    EXPECT_EQ(m_dtb->fieldNames(QStringLiteral("MARCAS_IMPORTACION")), (QStringList{"identificador", "OTRO"}));
    EXPECT_TRUE(m_cajas->calls().empty());

    // No table: created without a question.
    m_dtb->execute(QStringLiteral("DROP TABLE MARCAS_IMPORTACION"));
    EXPECT_TRUE(m_marcas.booComprobarBD(m_dtb));
    EXPECT_EQ(m_dtb->fieldNames(QStringLiteral("MARCAS_IMPORTACION")), QStringList{"IDENTIFICADOR"});
    EXPECT_TRUE(m_cajas->calls().empty());

    // A table without the column: one question; No keeps it, Yes replaces it.
    m_dtb->execute(QStringLiteral("DROP TABLE MARCAS_IMPORTACION"));
    m_dtb->execute(QStringLiteral("CREATE TABLE MARCAS_IMPORTACION (NIF TEXT)"));
    const QString pregunta = QString::fromUtf8("Ya existe la tabla 'MARCAS_IMPORTACION' ¿Desea eliminarla?");
    m_cajas->answer(rt::vbNo);
    EXPECT_FALSE(m_marcas.booComprobarBD(m_dtb));
    EXPECT_EQ(m_dtb->fieldNames(QStringLiteral("MARCAS_IMPORTACION")), QStringList{"NIF"});
    m_cajas->answer(rt::vbYes);
    EXPECT_TRUE(m_marcas.booComprobarBD(m_dtb));
    EXPECT_EQ(m_dtb->fieldNames(QStringLiteral("MARCAS_IMPORTACION")), QStringList{"IDENTIFICADOR"});
    // One question for each of the two calls on the wrong table; the earlier states added none.
    ASSERT_EQ(m_cajas->calls().size(), 2u);
    for (const auto& caja : m_cajas->calls()) {
        EXPECT_EQ(caja.prompt, pregunta);
        EXPECT_EQ(caja.style, rt::vbYesNo + rt::vbQuestion);
    }
}

TEST_F(MarcasImportacion, ComprobarBDQueNoPuedeCrearLaTablaLoDice)
{
    const QString copia = m_dir.filePath(QStringLiteral("sin_tabla.mdb"));
    dao::Engine::instance().createDatabase(copia, "CREATE TABLE MARCAS_IMPORTACION (NIF TEXT);");
    // The file is made read-only and also opened that way, so after the Yes the drop must fail.
    QFile::setPermissions(copia, QFile::ReadOwner);
    auto soloLectura = dao::Engine::instance().openDatabase(copia, false, true);

    m_cajas->answer(rt::vbYes);
    EXPECT_FALSE(m_marcas.booComprobarBD(soloLectura));
    // The last prompt is looked at because the question about dropping the table was recorded
    // before it.
    EXPECT_EQ(m_cajas->prompts().back(), "No se pudo eliminar la tabla existente 'MARCAS_IMPORTACION'.");
    m_cajas->clear();

    // The fixture's database is closed here because m_dtb is about to point to another one, which
    // TearDown will close.
    m_dtb->close();
    const QString vacia = m_dir.filePath(QStringLiteral("vacia.mdb"));
    dao::Engine::instance().createDatabase(vacia, "CREATE TABLE OTRA (X TEXT);");
    QFile::setPermissions(vacia, QFile::ReadOwner);
    m_dtb = dao::Engine::instance().openDatabase(vacia, false, true);
    EXPECT_FALSE(m_marcas.booComprobarBD(m_dtb));
    // With no table of that name there is nothing to ask, so the failure message is the single
    // box.
    EXPECT_EQ(m_cajas->prompts(), QStringList{QString::fromUtf8("No se pudo crear la tabla de marcas de importación.")});
    EXPECT_EQ(m_cajas->calls().front().style, rt::vbInformation);
    soloLectura->close();
}

TEST_F(MarcasImportacion, FicheroDeMarcasOrdenadoConSuEntradaEnElFicheroDeParametros)
{
    const QString fichero = m_dir.filePath(QStringLiteral("marcas.txt"));
    const QString parametros = m_dir.filePath(QStringLiteral("parametros.ini"));
    {
        // Old content in the file shows that the marks replace it and are not appended.
        QFile previo(fichero);
        ASSERT_TRUE(previo.open(QIODevice::WriteOnly));
        previo.write("contenido anterior que se sustituye\r\n");
    }

    // An empty table: an empty file, and the entry all the same.
    EXPECT_TRUE(m_marcas.booGenerarFicheroMarcas(m_dtb, fichero, parametros));
    EXPECT_EQ(leer(fichero), QByteArray());
    EXPECT_EQ(leer(parametros), ("[ZRA]\r\nFicheroMarcasImportacion=" + fichero + "\r\n").toUtf8());

    // NULL and the blank value must give no line, and the lower-case values come out in upper
    // case: five rows become three lines.
    insertar(QStringLiteral("('b'), ('A'), (NULL), ('   '), ('peña')"));
    EXPECT_TRUE(m_marcas.booGenerarFicheroMarcas(m_dtb, fichero, parametros));
    // The literal is split after \xD1 because a hexadecimal escape takes in every hex digit that
    // follows, and the A would become part of it.
    EXPECT_EQ(leer(fichero), QByteArray("A\r\nB\r\nPE\xD1" "A\r\n"));
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(MarcasImportacion, FicheroDeMarcasQueNoSePuedeEscribirNoDejaEntrada)
{
    const QString parametros = m_dir.filePath(QStringLiteral("parametros.ini"));
    EXPECT_FALSE(m_marcas.booGenerarFicheroMarcas(m_dtb, m_dir.filePath(QStringLiteral("no/existe/marcas.txt")),
                                                  parametros));
    EXPECT_EQ(m_cajas->titles(), QStringList{"booGenerarFicheroMarcas"});
    // The entry is written after the marks, so a failed marks file leaves the parameter file
    // uncreated.
    EXPECT_FALSE(QFile::exists(parametros));

    // A disk that is full takes the lines into the file's buffer and refuses them there.
    m_cajas->clear();
    // A row is needed here: an empty table writes no bytes, and the full device would have nothing
    // to refuse.
    insertar(QStringLiteral("('12345678Z')"));
    EXPECT_FALSE(m_marcas.booGenerarFicheroMarcas(m_dtb, QStringLiteral("/dev/full"), parametros));
    EXPECT_EQ(m_cajas->titles(), QStringList{"booGenerarFicheroMarcas"});
    EXPECT_FALSE(QFile::exists(parametros));

    // The marks are written but the parameter file cannot take the entry.
    m_cajas->clear();
    const QString fichero = m_dir.filePath(QStringLiteral("marcas.txt"));
    // This failure gives False without a box, and the marks file already written stays on disk.
    EXPECT_FALSE(m_marcas.booGenerarFicheroMarcas(m_dtb, fichero, m_dir.filePath(QStringLiteral("no/existe.ini"))));
    EXPECT_TRUE(QFile::exists(fichero));
    EXPECT_TRUE(m_cajas->calls().empty());
}

}  // namespace
