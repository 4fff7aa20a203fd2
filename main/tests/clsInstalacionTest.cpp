/*
 * Checks how clsInstalacion completes an installation from the INI in the program folder: it
 * resolves path tokens and copies listed files to targets that do not exist yet. Temporary folders
 * take the place of the Windows and system folders through two environment variables, so nothing
 * outside the fixture's folder is written. Each test writes an INI, runs booCompletarInstalacion
 * and then looks at the files and the recorded message boxes.
 */
#include "clsInstalacion.h"

#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void escribir(const QString& ruta, const QByteArray& contenido)
{
    QFile fichero(ruta);
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.write(contenido);
}

// A file that cannot be opened gives a marker text, so a missing file is not mistaken for an empty
// one.
QByteArray leer(const QString& ruta)
{
    QFile fichero(ruta);
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray("<falta>");
}

class Instalacion : public ::testing::Test {
protected:
    // The variables are set before a test builds its clsInstalacion. ZRA.INI and A.DLL are the
    // sources that the INI texts refer to.
    void SetUp() override
    {
        qputenv("KQ_WINDOWS_DIR", QFile::encodeName(raiz.filePath("win")));
        qputenv("KQ_SYSTEM_DIR", QFile::encodeName(raiz.filePath("win/system32")));
        QDir(raiz.path()).mkpath("prog");
        QDir(raiz.path()).mkpath("win/system32");
        escribir(prog("ZRA.INI"), "origen");
        escribir(prog("A.DLL"), "a");
    }
    // The environment belongs to the whole process, so without this later tests would be pointed
    // at a folder that has been deleted.
    void TearDown() override
    {
        qunsetenv("KQ_WINDOWS_DIR");
        qunsetenv("KQ_SYSTEM_DIR");
    }
    QString prog(const QString& nombre = {}) const { return raiz.filePath("prog") + (nombre.isEmpty() ? "" : "/" + nombre); }
    QString win(const QString& nombre) const { return raiz.filePath("win/" + nombre); }
    void ini(const QByteArray& texto) { escribir(prog("RALVO_2007.INI"), texto); }

    QTemporaryDir raiz;
    rt::ScopedMsgBoxRecorder cajas;
};

TEST_F(Instalacion, TokensAreReplacedAtTheStartOnlyAndTheCaseIsKept)
{
    clsInstalacion instalacion(prog());
    const struct {
        QString valor, esperado;
    } casos[] = {
        {"($WINPATH)\\comp.ini", win("comp.ini")},
        {"($APPPATH)sub\\a.dat", prog() + "/sub\\a.dat"},
        {"  ($apppath)\\X.dll  ", prog() + "/X.dll"},
        {"($SYSPATH) \\ k.dll", win("system32/k.dll")},
        {"($APPPATH)", prog() + "/"},
        {"c:\\data\\($APPPATH)\\a", "c:\\data\\($APPPATH)\\a"},
        {"/opt/Datos/Fichero.ini", "/opt/Datos/Fichero.ini"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(instalacion.strResolverFichero(caso.valor), caso.esperado) << caso.valor.toStdString();
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(Instalacion, MissingTargetsAreCopiedAndNothingIsReplaced)
{
    escribir(win("OTRO.INI"), "propio");
    // Targets are read in number order up to the first missing or blank one: group 1 stops before
    // number 5, group 2 at once. Group 3 has no source file. None of this makes the result false.
    ini("[Configuracion]\r\nArchivosInstalacion=3\r\n"
        "[ArchivosInstalacion1]\r\nNombreOrigen=($APPPATH)\\ZRA.INI\r\n"
        "NombreDestino1=($WINPATH)\\ZRA.INI\r\nNombreDestino2=($WINPATH)\\otro.ini\r\n"
        "NombreDestino3=($SYSPATH)\\ZRA.INI\r\nNombreDestino5=($WINPATH)\\CINCO.INI\r\n"
        "[ArchivosInstalacion2]\r\nNombreOrigen=($apppath)\\a.dll\r\nNombreDestino1=  \r\nNombreDestino2=($WINPATH)\\A.DLL\r\n"
        "[ArchivosInstalacion3]\r\nNombreOrigen=($APPPATH)\\NO_EXISTE.DLL\r\nNombreDestino1=($WINPATH)\\NO_EXISTE.DLL\r\n"
        "NombreDestino2=($WINPATH)\\falta\\ZRA.INI\r\n");
    EXPECT_TRUE(clsInstalacion(prog()).booCompletarInstalacion());
    EXPECT_EQ(leer(win("ZRA.INI")), "origen");
    EXPECT_EQ(leer(win("OTRO.INI")), "propio");  // an existing target, under another case, is left as it was
    EXPECT_EQ(leer(win("system32/ZRA.INI")), "origen");
    EXPECT_FALSE(QFile::exists(win("CINCO.INI")));  // after the gap at NombreDestino4
    EXPECT_FALSE(QFile::exists(win("A.DLL")));      // after the blank NombreDestino1
    EXPECT_FALSE(QFile::exists(win("NO_EXISTE.DLL")));
    EXPECT_FALSE(QFile::exists(win("falta")));
    EXPECT_TRUE(cajas->calls().empty());

    // A second run must leave a target that has changed since the first copy, so repeating the
    // call is harmless to edited files.
    escribir(win("ZRA.INI"), "cambiado");
    EXPECT_TRUE(clsInstalacion(prog()).booCompletarInstalacion());
    EXPECT_EQ(leer(win("ZRA.INI")), "cambiado");
}

TEST_F(Instalacion, CountsWithoutGroupsOrWithoutKeyCopyNothing)
{
    // An empty INI and a negative count both mean no groups. A count of 2 with a single group
    // present still handles that group, which is why A.DLL is found below.
    for (const QByteArray& texto : {QByteArray(""), QByteArray("[Configuracion]\r\nArchivosInstalacion=2\r\n"
                                                             "[ArchivosInstalacion1]\r\nNombreOrigen=($APPPATH)\\A.DLL\r\n"
                                                             "NombreDestino1=($WINPATH)\\A.DLL\r\n"),
                                   QByteArray("[Configuracion]\r\nArchivosInstalacion=-4\r\n")}) {
        ini(texto);
        EXPECT_TRUE(clsInstalacion(prog()).booCompletarInstalacion());
    }
    EXPECT_EQ(leer(win("A.DLL")), "a");
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(Instalacion, ACountThatIsNoNumberShowsOneBoxAndFails)
{
    // A key that is present but empty fails just like a word, unlike a key that is absent, which
    // the test above accepts.
    for (const QByteArray& valor : {QByteArray("dos"), QByteArray("")}) {
        cajas->clear();
        ini("[Configuracion]\r\nArchivosInstalacion=" + valor + "\r\n"
            "[ArchivosInstalacion1]\r\nNombreOrigen=($APPPATH)\\A.DLL\r\nNombreDestino1=($WINPATH)\\A.DLL\r\n");
        EXPECT_FALSE(clsInstalacion(prog()).booCompletarInstalacion());
        ASSERT_EQ(cajas->calls().size(), 1u);
        EXPECT_EQ(cajas->calls()[0].title, "Completar Instalación");
        EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
        EXPECT_FALSE(cajas->calls()[0].prompt.isEmpty());
        // Group 1 is valid and would have been copied, so the count is checked before any copying
        // starts.
        EXPECT_FALSE(QFile::exists(win("A.DLL")));
    }
}

}  // namespace
