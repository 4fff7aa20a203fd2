/*
 * Tests clsFicheroTemporal and clsFicheroUnico on real files, with a new folder for each test. The
 * checks compare the names returned with what is on disk: existence, contents and permissions.
 * Object lifetimes are part of the tests, since a clsFicheroTemporal leaves its files behind while
 * a clsFicheroUnico deletes its own, so the inner blocks must not be merged with the code around
 * them. One test forks a second process to compete for the same number.
 */
#include "clsFicheroTemporal.h"
#include "clsFicheroUnico.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Points TMPDIR at the test's own folder, which is where clsFicheroTemporal creates its files when
// it is given no folder.
class TemporalesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running with an unusable folder.
        ASSERT_TRUE(m_temp.isValid());
        qputenv("TMPDIR", m_temp.path().toUtf8());
    }
    // m_temp deletes its folder when the fixture is destroyed, so the variable must not go on
    // naming it for later tests.
    void TearDown() override { qunsetenv("TMPDIR"); }

    static void escribir(const QString& ruta, const QByteArray& texto)
    {
        // Append mode creates a missing file and keeps the contents of an existing one. The file
        // is closed on return, so a following read sees the text.
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
        f.write(texto);
    }
    static QByteArray leer(const QString& ruta)
    {
        QFile f(ruta);
        // The marker tells a file that cannot be opened from an empty one; a comparison with ""
        // therefore also proves that the file exists.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
    }

    QTemporaryDir m_temp;
};

TEST_F(TemporalesTest, FourJobFilesAreDistinctPrivateAndStay)
{
    QStringList nombres;
    {
        // The object is destroyed at the end of this block, and the files are examined after it,
        // so they have to outlast it.
        clsFicheroTemporal temporal;
        for (int i = 0; i < 4; ++i)
            nombres << temporal.strCrear("", QStringLiteral("ZRA"), std::int16_t{0});
        EXPECT_TRUE(temporal.booCreado());
        EXPECT_EQ(temporal.strNF_Temporal(), nombres.last());
        EXPECT_EQ(temporal.strPath(), m_temp.path() + "/");
    }
    EXPECT_EQ(QSet<QString>(nombres.begin(), nombres.end()).size(), 4);
    for (const QString& nombre : nombres) {
        const QFileInfo info(nombre);
        EXPECT_EQ(info.absolutePath(), m_temp.path()) << nombre.toStdString();
        EXPECT_TRUE(info.fileName().startsWith("ZRA")) << nombre.toStdString();
        EXPECT_TRUE(info.fileName().endsWith(".TMP")) << nombre.toStdString();
        EXPECT_TRUE(info.isFile()) << nombre.toStdString();
        EXPECT_EQ(info.size(), 0);
        // No read or write permission may be left for the group or for others.
        EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                  QFile::Permissions());
    }
}

TEST_F(TemporalesTest, PrefixFolderAndIndex)
{
    clsFicheroTemporal porDefecto;
    EXPECT_TRUE(QFileInfo(porDefecto.strCrear()).fileName().startsWith("_$$"));
    // Only the first three characters of a longer prefix are used.
    clsFicheroTemporal largo;
    EXPECT_TRUE(QFileInfo(largo.strCrear("", QStringLiteral("ABCDE"))).fileName().startsWith("ABC"));
    // With an empty prefix the name is just four hexadecimal digits and the extension.
    clsFicheroTemporal vacio;
    const QString sinPrefijo = QFileInfo(vacio.strCrear("", QString())).fileName();
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{4}\\.TMP$").match(sinPrefijo).hasMatch()) << sinPrefijo.toStdString();

    // The first folder given stays the instance's folder.
    QTemporaryDir otra;
    clsFicheroTemporal fijo;
    const QString primero = fijo.strCrear(m_temp.path());
    EXPECT_EQ(QFileInfo(primero).absolutePath(), m_temp.path());
    const QString segundo = fijo.strCrear(otra.path());
    EXPECT_EQ(QFileInfo(segundo).absolutePath(), m_temp.path());
    // Creating a second file with the same instance leaves the first one on disk.
    EXPECT_TRUE(QFileInfo::exists(primero));

    // A number of the caller's gives its name and creates nothing.
    clsFicheroTemporal indice;
    // The number is written with four hexadecimal digits: 0x1AB gives 01AB, and -2 gives FFFE, its
    // 16-bit two's complement form. booCreado reads True although no file is made.
    const QString nombre = indice.strCrear(otra.path(), QStringLiteral("ZRA"), std::int16_t{0x1AB});
    EXPECT_EQ(nombre, otra.path() + "/ZRA01AB.TMP");
    clsFicheroTemporal negativo;
    EXPECT_EQ(negativo.strCrear(otra.path(), QStringLiteral("ZRA"), std::int16_t{-2}), otra.path() + "/ZRAFFFE.TMP");
    EXPECT_FALSE(QFileInfo::exists(nombre));
    EXPECT_TRUE(indice.booCreado());
}

TEST_F(TemporalesTest, MissingFolderGivesNoName)
{
    clsFicheroTemporal temporal;
    // A first success gives the instance a name, so the checks below show that the failed call
    // drops it.
    ASSERT_FALSE(temporal.strCrear().isEmpty());
    temporal.setStrPath(m_temp.filePath("falta"));
    EXPECT_EQ(temporal.strCrear(), "");
    EXPECT_FALSE(temporal.booCreado());
    EXPECT_EQ(temporal.strNF_Temporal(), "");
    // A missing folder gives no name even for a number of the caller's, which would create no file
    // anyway.
    EXPECT_EQ(temporal.strCrear("", QStringLiteral("ZRA"), std::int16_t{5}), "");
}

TEST_F(TemporalesTest, RecreateAndDelete)
{
    clsFicheroTemporal temporal;
    // There is nothing to make again before the first strCrear.
    EXPECT_FALSE(temporal.booReCrear());
    const QString nombre = temporal.strCrear();
    escribir(nombre, "datos personales");
    // The file keeps its name and loses its contents.
    EXPECT_TRUE(temporal.booReCrear());
    EXPECT_EQ(leer(nombre), "");

    // A link put in place of a deleted file is not followed.
    const QString victima = m_temp.filePath("victima.txt");
    escribir(victima, "intacto");
    QFile::remove(nombre);
    ASSERT_TRUE(QFile::link(victima, nombre));
    EXPECT_FALSE(temporal.booReCrear());
    EXPECT_EQ(leer(victima), "intacto");
    // Removes the link itself, not its target, and so frees the name for the next step.
    QFile::remove(nombre);

    EXPECT_TRUE(temporal.booReCrear());  // a vanished file is made again
    temporal.Borrar();
    EXPECT_FALSE(QFileInfo::exists(nombre));
    EXPECT_FALSE(temporal.booCreado());
    EXPECT_EQ(temporal.strNF_Temporal(), "");
    // A second deletion, with no file left, must pass without an error.
    temporal.Borrar();
}

TEST_F(TemporalesTest, UniqueNumberedFiles)
{
    const QString carpeta = m_temp.path();
    QString primero;
    {
        clsFicheroUnico uno;
        // The width 6 covers prefix and number together, so US leaves four digits and the starting
        // number 1 gives US0001.
        primero = uno.strCrear(carpeta, QStringLiteral("US"), std::int16_t{6}, QStringLiteral("txt"), 1);
        EXPECT_EQ(primero, carpeta + "/US0001.txt");
        EXPECT_TRUE(uno.booAbierto());
        EXPECT_EQ(uno.strFileName(), "US0001.txt");
        EXPECT_EQ(uno.strCodigo(), "0001");
        EXPECT_EQ(uno.strPath(), carpeta + "/");

        // Another holder's file keeps its contents; the next number is taken.
        escribir(primero, "en uso");
        clsFicheroUnico dos;
        EXPECT_EQ(dos.strCrear(carpeta, QStringLiteral("US"), std::int16_t{6}, QStringLiteral("txt"), 1),
                  carpeta + "/US0002.txt");
        EXPECT_EQ(leer(primero), "en uso");
        EXPECT_EQ(uno.strCrear(), "");  // already holding a file
    }
    // Both holders were destroyed at the end of the block, and each took its own file with it.
    EXPECT_FALSE(QFileInfo::exists(primero));
    EXPECT_FALSE(QFileInfo::exists(carpeta + "/US0002.txt"));

    // A file nobody holds is taken and emptied.
    escribir(primero, "abandonado");
    clsFicheroUnico tres;
    // The extension may be given with or without its dot; both forms lead to the same name.
    EXPECT_EQ(tres.strCrear(carpeta, QStringLiteral("US"), std::int16_t{6}, QStringLiteral(".txt"), 1), primero);
    EXPECT_EQ(leer(primero), "");
}

TEST_F(TemporalesTest, UniqueFileLimits)
{
    const QString carpeta = m_temp.path();
    clsFicheroUnico igual;
    // The width must be greater than the length of the prefix: 2 leaves no room for a digit after
    // US.
    EXPECT_EQ(igual.strCrear(carpeta, QStringLiteral("US"), std::int16_t{2}), "");
    clsFicheroUnico cero;
    EXPECT_EQ(cero.strCrear(carpeta, QStringLiteral("US"), std::int16_t{0}), "");
    clsFicheroUnico falta;
    EXPECT_EQ(falta.strCrear(carpeta + "/falta", QStringLiteral("US"), std::int16_t{6}), "");
    clsFicheroUnico sinCarpeta;
    // A clsFicheroUnico given no folder does not fall back on the temporary one.
    EXPECT_EQ(sinCarpeta.strCrear(std::nullopt, QStringLiteral("US"), std::int16_t{6}), "");
    // None of the refused calls may leave a file behind.
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files), QStringList());

    // Width 1 from 9: only U9; from 10, U0 once and nothing after it.
    clsFicheroUnico nueve;
    // Holders stay in scope to the end of the test, so U9 and then U0 are still taken when the
    // second instance asks for them.
    EXPECT_EQ(nueve.strCrear(carpeta, QStringLiteral("U"), std::int16_t{2}, std::nullopt, 9), carpeta + "/U9");
    clsFicheroUnico otroNueve;
    EXPECT_EQ(otroNueve.strCrear(carpeta, QStringLiteral("U"), std::int16_t{2}, std::nullopt, 9), "");
    clsFicheroUnico diez;
    EXPECT_EQ(diez.strCrear(carpeta, QStringLiteral("U"), std::int16_t{2}, std::nullopt, 10), carpeta + "/U0");
    clsFicheroUnico otroDiez;
    EXPECT_EQ(otroDiez.strCrear(carpeta, QStringLiteral("U"), std::int16_t{2}, std::nullopt, 10), "");
}

TEST_F(TemporalesTest, UniqueFileExtensionAndFolder)
{
    struct Caso {
        const char *valor, *esperado;
    };
    const Caso casos[] = {{"dat", ".dat"}, {".dat", ".dat"}, {".d.at", ".old"}, {".", ".old"},
                          {"  ", ".old"},  {"tar.gz", ".tar.gz"}};
    for (const auto& c : casos) {
        clsFicheroUnico unico;
        // Sets a known extension first: a refused value shows as .old being kept. A value without
        // a leading dot may contain one inside, as tar.gz does, but .d.at is refused.
        unico.setStrFileExt(".old");
        unico.setStrFileExt(c.valor);
        EXPECT_EQ(unico.strFileExt(), c.esperado) << c.valor;
    }
    clsFicheroUnico unico;
    unico.setStrPath(" /srv/Datos ");
    EXPECT_EQ(unico.strPath(), "/srv/Datos/");
    // A blank path is ignored and the previous folder stays.
    unico.setStrPath("  ");
    EXPECT_EQ(unico.strPath(), "/srv/Datos/");
}

TEST_F(TemporalesTest, AnotherProcessNeverTakesTheSameNumber)
{
    const QString carpeta = m_temp.path();
    // Two pipes keep the processes in step: through listo the child reports that it has its file,
    // and through fin the parent tells it to end. Index 0 is the reading end and 1 the writing
    // end.
    int listo[2], fin[2];
    ASSERT_EQ(::pipe(listo), 0);
    ASSERT_EQ(::pipe(fin), 0);
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    // A failed expectation in the child would not reach the parent's results, so the child sends
    // its outcome as one letter. It leaves through _exit, which runs no destructors: the shared
    // test folder is not deleted and the remaining tests are not run twice.
    if (hijo == 0) {
        clsFicheroUnico suyo;
        const bool creado = suyo.strCrear(carpeta, QStringLiteral("P"), std::int16_t{3}) == carpeta + "/P00";
        char c = creado ? 'S' : 'N';
        (void)!::write(listo[1], &c, 1);
        (void)!::read(fin[0], &c, 1);
        ::_exit(0);
    }
    char respuesta = 0;
    // Blocks until the child has reported, so the number 00 is already taken when the parent asks
    // for one.
    ASSERT_EQ(::read(listo[0], &respuesta, 1), 1);
    EXPECT_EQ(respuesta, 'S');
    {
        // This holder is destroyed before P00 is checked, which shows that its clean-up touches
        // only its own P01.
        clsFicheroUnico mio;
        EXPECT_EQ(mio.strCrear(carpeta, QStringLiteral("P"), std::int16_t{3}), carpeta + "/P01");
    }
    EXPECT_TRUE(QFileInfo::exists(carpeta + "/P00"));  // still the other process's
    const char c = 'x';
    // The child has held its file up to here; this byte lets it finish.
    ASSERT_EQ(::write(fin[1], &c, 1), 1);
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    for (int fd : {listo[0], listo[1], fin[0], fin[1]})
        ::close(fd);
}

TEST_F(TemporalesTest, ClosedUniqueFileIsDeletedOnlyWhenNobodyHoldsIt)
{
    const QString carpeta = m_temp.path();
    // Held by pointer so that the test can destroy it while the second holder is still alive.
    auto uno = std::make_unique<clsFicheroUnico>();
    const QString nombre = uno->strCrear(carpeta, QStringLiteral("US"), std::int16_t{6});
    EXPECT_EQ(nombre, carpeta + "/US0000");
    // The answer is False although the file does get closed, as the next check shows; booBorrar
    // below answers in the same way.
    EXPECT_FALSE(uno->booCerrar());
    EXPECT_FALSE(uno->booAbierto());

    clsFicheroUnico dos;
    // The closed file is still on disk but nobody holds it, so its number is given out again.
    EXPECT_EQ(dos.strCrear(carpeta, QStringLiteral("US"), std::int16_t{6}), nombre);
    uno.reset();  // its file now belongs to the second holder
    EXPECT_TRUE(QFileInfo::exists(nombre));
    EXPECT_FALSE(dos.booBorrar());
    EXPECT_FALSE(QFileInfo::exists(nombre));
    // The name can still be read after the file has been deleted.
    EXPECT_EQ(dos.strFileName(), "US0000");

    clsFicheroUnico tres;
    EXPECT_EQ(tres.strCrear(carpeta, QStringLiteral("US"), std::int16_t{6}), nombre);
    tres.booCerrar();
    tres.booBorrar();  // closed, and nobody else holds it
    EXPECT_FALSE(QFileInfo::exists(nombre));
}

}  // namespace
