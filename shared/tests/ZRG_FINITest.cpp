#include "ZRG_FINI.h"

#include "rtCodePage.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ZRG_FINI;

namespace {

class ZRG_FINITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("KQ_WINDOWS_DIR", QFile::encodeName(m_dir.filePath("WINDOWS")));
        qputenv("KQ_PROGRAM_DIR", QFile::encodeName(m_dir.filePath("Programa")));
        QDir(m_dir.path()).mkpath("WINDOWS");
        QDir(m_dir.path()).mkpath("Programa");
        rt::setApplicationTitle("Orvanda");
    }
    void TearDown() override
    {
        qunsetenv("KQ_WINDOWS_DIR");
        qunsetenv("KQ_PROGRAM_DIR");
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    void write(const QString& name, const QString& text) const
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(rt::toCp1252(text));
    }

    QByteArray bytes(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST_F(ZRG_FINITest, ReadsTrimmedValuesCutTo255)
{
    write("p.ini", "[S]\r\nLarga=" + QString(300, u'x') + "\r\nVacia=\r\nBlancos=  a b  \r\n");
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_EQ(strLeerIni(path("p.ini"), "S", "Falta", " A "), "A");
    EXPECT_EQ(strLeerIni(path("p.ini"), "S", "Vacia", "def"), "");
    EXPECT_EQ(strLeerIni(path("p.ini"), "S", "Blancos", ""), "a b");
    EXPECT_EQ(strLeerIni(path("p.ini"), "S", "Larga", "").size(), 255);
    EXPECT_EQ(strLeerIni(path("falta.ini"), "S", "K", "d"), "d");
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(ZRG_FINITest, WritesAndDeletesKeys)
{
    rt::ScopedMsgBoxRecorder boxes;
    EscribirIni(path("p.ini"), "Parametros", "Vacia", QString());
    EXPECT_EQ(strLeerIni(path("p.ini"), "Parametros", "Vacia", "def"), "");
    EscribirIni(path("p.ini"), "Parametros", "Vacia", std::nullopt);
    EXPECT_EQ(strLeerIni(path("p.ini"), "Parametros", "Vacia", "def"), "def");
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(ZRG_FINITest, FailuresShowAPlainBox)
{
    rt::ScopedMsgBoxRecorder boxes;
    EscribirIni(path("falta/p.ini"), "S", "K", QStringLiteral("v"));
    EXPECT_EQ(strLeerIni(rt::Null, "S", "K", "d"), "");
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_TRUE(boxes->prompts()[0].contains(path("falta/p.ini")));
    EXPECT_EQ(boxes->calls()[0].style, rt::vbOKOnly);
    EXPECT_EQ(boxes->titles(), (QStringList{"Orvanda", "Orvanda"}));
    EXPECT_EQ(boxes->prompts()[1], "Uso no válido de Null");
}

TEST_F(ZRG_FINITest, CarpetaDatosProgramaFollowsTheInstallationKind)
{
    write("WINDOWS/ZRA.INI", "[PROGRAMAS DE AYUDA]\r\n"
                             "SELMA=" + path("Selma/SELMA_2007.EXE") + "\r\n"
                             "TORNA = " + path("Torna/bin/TORNA.EXE") + "\r\n"
                             "VACIO=\r\n");
    write("Selma/SELMA_2007.INI", "[Instalacion]\r\nTipoInstalacion=Local\r\n");
    write("Torna/bin/TORNA_2007.INI", "[Instalacion]\r\nTipoInstalacion= red \r\nCarpetaRed=\\\\srv\\datos\r\n");
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_EQ(strCarpetaDatosPrograma("SELMA", "SELMA_2007.INI"), path("Selma/"));
    EXPECT_EQ(strCarpetaDatosPrograma("torna", "TORNA_2007.INI"), "\\\\srv\\datos");
    EXPECT_EQ(strCarpetaDatosPrograma("VACIO", "X.INI"), "");
    EXPECT_EQ(strCarpetaDatosPrograma("RALVO", "RALVO_2006.INI"), "");
    write("Torna/bin/TORNA_2007.INI", "[Instalacion]\r\nTipoInstalacion=RED\r\nCarpetaRed=/srv/datos/\r\n");
    EXPECT_EQ(strCarpetaDatosPrograma("TORNA", "torna_2007.ini"), "/srv/datos/");
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(ZRG_FINITest, MarcaOrigenIsCopiedFromInstalIni)
{
    rt::ScopedMsgBoxRecorder boxes;
    GrabarMarcaOrigenPrograma(path("FicPar.ini"));
    EXPECT_EQ(bytes("FicPar.ini"), "[Parametros]\r\nTIPO_ORIGEN=I\r\n");

    write("Programa/INSTAL.INI", "[Opciones]\r\nTIPO_ORIGEN= C \r\n");
    GrabarMarcaOrigenPrograma(path("FicPar.ini"));
    EXPECT_EQ(bytes("FicPar.ini"), "[Parametros]\r\nTIPO_ORIGEN=C\r\n");

    write("Programa/INSTAL.INI", "[Opciones]\r\nTIPO_ORIGEN=\r\n");
    GrabarMarcaOrigenPrograma(path("FicPar.ini"));
    EXPECT_EQ(bytes("FicPar.ini"), "[Parametros]\r\nTIPO_ORIGEN=\r\n");
    EXPECT_TRUE(boxes->calls().empty());

    GrabarMarcaOrigenPrograma(path("falta/FicPar.ini"));
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->titles(), QStringList{"GrabarMarcaOrigenPrograma"});
    EXPECT_EQ(boxes->calls()[0].icon(), rt::vbInformation);
}

}  // namespace
