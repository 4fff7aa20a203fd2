/*
 * Checks INI path building, INI reads and writes, and program launching against a temporary
 * folder. The fixture points KQ_WINDOWS_DIR at `Windows` inside `m_dir`, so `($WINDIR)` resolves
 * there. It does not create that folder, so a test that writes to it has to make it first.
 * Failures surface as message boxes, which a recorder collects so that tests can compare their
 * number, title and text as well as the return value.
 */
#include "B_Utilidades_Comun.h"

#include "rtCodePage.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace B_Utilidades_Comun;

namespace {

class B_Utilidades_ComunTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("KQ_WINDOWS_DIR", QFile::encodeName(m_dir.filePath("Windows"))); }
    void TearDown() override { qunsetenv("KQ_WINDOWS_DIR"); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

TEST_F(B_Utilidades_ComunTest, RutaFicheroIni)
{
    // The folder mark is trimmed and matched without regard to case. An empty folder means the
    // working folder, and a separator is added only where the folder does not already end in one.
    EXPECT_EQ(varRutaFicheroIni(" ($windir) ", "ZRA.INI").toString(), path("Windows") + "/ZRA.INI");
    EXPECT_EQ(varRutaFicheroIni("", "X.INI").toString(), QDir::currentPath() + "/X.INI");
    EXPECT_EQ(varRutaFicheroIni("C:\\P\\", " X.INI ").toString(), "C:\\P\\X.INI");
    EXPECT_EQ(varRutaFicheroIni("/opt/p", "X.INI").toString(), "/opt/p/X.INI");
    EXPECT_EQ(strCarpetaWindows(), path("Windows"));
    EXPECT_EQ(strRecortarBuffer("abcdef", 3), "abc");
    // A zero or negative length gives an empty text.
    EXPECT_EQ(strRecortarBuffer("abcdef", 0), "");
    EXPECT_EQ(strRecortarBuffer("abcdef", -2), "");
}

TEST_F(B_Utilidades_ComunTest, IniByFolderReadsUntrimmedValuesCutTo1023)
{
    // Without this folder the writes below would fail and show a box.
    QDir().mkpath(path("Windows"));
    rt::ScopedMsgBoxRecorder boxes;
    EscribirIniCarpeta("($WINDIR)", "ZRA.INI", "OPCIONES IMPRESION", "Larga", QString(1500, u'x'));
    // An empty value is still a value: the key stays in the file and hides the default. Writing
    // `std::nullopt`, further down, removes the key, and only then does "def" come back.
    EscribirIniCarpeta("($WINDIR)", "ZRA.INI", "OPCIONES IMPRESION", "Vacia", QString());
    // 1500 characters are written and 1023 come back, so the cut is seen on reading.
    EXPECT_EQ(strLeerIniCarpeta("($WINDIR)", "zra.ini", "opciones impresion", "Larga", "").size(), 1023);
    EXPECT_EQ(strLeerIniCarpeta("($WINDIR)", "ZRA.INI", "OPCIONES IMPRESION", "Vacia", "def"), "");
    EXPECT_EQ(strLeerIniCarpeta("($WINDIR)", "ZRA.INI", "OPCIONES IMPRESION", "Falta", " def"), " def");
    EscribirIniFichero(path("Windows/ZRA.INI"), "OPCIONES IMPRESION", "Vacia", std::nullopt);
    EXPECT_EQ(strLeerIniCarpeta("($WINDIR)", "ZRA.INI", "OPCIONES IMPRESION", "Vacia", "def"), "def");
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(B_Utilidades_ComunTest, FailedWritesShowTheLeerIniBox)
{
    rt::ScopedMsgBoxRecorder boxes;
    // The folder `falta` is never made, so both writes fail and show one box apiece.
    EscribirIniCarpeta(path("falta"), "RALVO_2007.INI", "Instalacion", "PrimeraVez", QStringLiteral("N"));
    EscribirIniFichero(path("falta/p.ini"), "Parametros", "K", QStringLiteral("v"));
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->titles(), (QStringList{"Leer INI", "Leer INI"}));
    EXPECT_EQ(boxes->calls()[0].icon(), rt::vbInformation);
    EXPECT_TRUE(boxes->prompts()[1].contains(path("falta/p.ini")));
}

TEST_F(B_Utilidades_ComunTest, LanzarProcesoWaitsAndPassesEachArgumentWhole)
{
    rt::ScopedMsgBoxRecorder boxes;
    // A blank program name counts as success and shows no box.
    EXPECT_TRUE(booLanzarProceso("   ", {}, true, 1));

    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(booLanzarProceso("sleep", {"0.3"}, true, 1));
    // Returning sooner than the 0.3 seconds of `sleep` would mean that the launch did not wait.
    EXPECT_GE(timer.elapsed(), 300);

    // The blank in the folder name is the point: split at it, the argument would make `touch`
    // create other files and this path would not exist.
    const QString parametros = path("Mis datos/~FicPar.ini");
    QDir().mkpath(path("Mis datos"));
    EXPECT_TRUE(booLanzarProceso("touch", {parametros}, true, 1));
    EXPECT_TRUE(QFile::exists(parametros));
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(B_Utilidades_ComunTest, LanzarProcesoReportsAMissingProgram)
{
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_FALSE(booLanzarProceso(path("TARMEX\\KQM11007.EXE"), {"x"}, true, 1));
    // A missing program is reported even when the caller does not wait for it.
    EXPECT_FALSE(booLanzarProceso("QBK.exe", {}, false, 1));
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->titles(), (QStringList{"booLanzarProceso", "booLanzarProceso"}));
    EXPECT_EQ(boxes->prompts()[0], "No se ha encontrado el archivo");
    EXPECT_EQ(boxes->calls()[0].icon(), rt::vbInformation);
}

TEST_F(B_Utilidades_ComunTest, LanzarProcesoReportsAProgramThatCannotBeStarted)
{
    QFile script(path("QBK"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n");
    script.close();
    // The file exists but has no execute permission, so the error is about permission and not
    // about a missing file. It is also found as `QBK` when asked for as `QBK.exe`.
    QFile::setPermissions(path("QBK"), QFile::ReadOwner | QFile::WriteOwner);
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_FALSE(booLanzarProceso(path("QBK.exe"), {}, true, 1));
    EXPECT_FALSE(booLanzarProceso(path("QBK.exe"), {}, false, 1));
    EXPECT_EQ(boxes->prompts(), (QStringList{"Permiso denegado", "Permiso denegado"}));
    EXPECT_EQ(boxes->titles(), (QStringList{"booLanzarProceso", "booLanzarProceso"}));
}

TEST_F(B_Utilidades_ComunTest, LanzarProcesoFindsWindowsProgramNames)
{
    QDir().mkpath(path("TARMEX"));
    QFile::copy("/bin/true", path("TARMEX/KQM11007"));
    rt::ScopedMsgBoxRecorder boxes;
    // Three differences are bridged at once: the backslash, the case of the folder and the `.EXE`
    // that the file on disk lacks.
    EXPECT_TRUE(booLanzarProceso(path("tarmex\\KQM11007.EXE"), {path("FicPar.ini")}, true, 1));
    EXPECT_TRUE(boxes->calls().empty());
}

}  // namespace
