#include "B_FUN_IMAGEN_Informe.h"
#include "CarpetaWindowsPrueba.h"
#include "F_FTP.h"
#include "ServidorFtpPrueba.h"
#include "SpecialFolders.h"
#include "clsFTP.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The strip's texts, as the user would see them.
class TiraGrabadora : public IF_TIRA_FTP {
public:
    explicit TiraGrabadora(QStringList& textos) : m_textos(textos) {}
    void Mostrar() override { m_textos << "<mostrar>"; }
    void Descargar() override { m_textos << "<descargar>"; }
    void MostrarProceso() override { m_textos << "<proceso>"; }
    void MostrarMensaje(const QString& texto) override { m_textos << texto; }

private:
    QStringList& m_textos;
};

class FTPTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        B_FUN_IMAGEN::EstablecerLogActivo(true);
        F_FTP_Tira::setFabrica([this] { return std::make_unique<TiraGrabadora>(textos); });
        escribir(servidor.filePath("DA07/V0100/DOCS.TXT"), "docs");
        escribir(servidor.filePath("DA07/V0100/PAGS.TXT"), "pags");
        escribir(servidor.filePath("DA07/DA07_V0100.ZRL"), "biblioteca nueva");
        ftp.setStrURL(ftpServidor.direccion());
        ftp.setStrUsuario("usuario");
        ftp.setStrPassword("clave");
        version = biblioteca.filePath("DA07/V0100");
        documento = biblioteca.filePath("DA07");
    }
    void TearDown() override
    {
        F_FTP_Tira::setFabrica(nullptr);
        B_FUN_IMAGEN::EstablecerLogActivo(false);
    }
    static void escribir(const QString& ruta, const QByteArray& datos)
    {
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
    }
    static QByteArray leer(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sin fichero>");
    }
    void encolarTablas(bool conBiblioteca)
    {
        ftp.NuevaTransferencia();
        for (const char* tabla : {"DOCS.TXT", "PAGS.TXT", "CPOS.TXT", "FXML.TXT"})
            ftp.AgregarArchivo(tabla, "DA07\\V0100", version, false);
        if (conBiblioteca)
            ftp.AgregarArchivo("DA07_V0100.ZRL", "DA07", documento, true);
    }
    QStringList lineasInforme() const
    {
        QStringList l;
        if (informe)
            for (const auto& v : *informe)
                l << rt::CStr(v);
        return l;
    }
    CarpetaWindowsPrueba windows;
    QTemporaryDir servidor, biblioteca;
    ServidorFtpPrueba ftpServidor{servidor.path()};
    QString version, documento;
    QStringList textos;
    clsFTP ftp;
    rt::CollectionPtr informe;
    rt::ScopedMsgBoxRecorder boxes;
};

TEST_F(FTPTest, FilesPresentLocallyAreNotFetched)
{
    for (const char* tabla : {"DOCS.TXT", "PAGS.TXT"})
        escribir(version + "/" + tabla, "local");
    ftp.NuevaTransferencia();
    ftp.AgregarArchivo("DOCS.TXT", "DA07\\V0100", version, false);
    ftp.AgregarArchivo("PAGS.TXT", "DA07\\V0100", version, false);
    ftp.setStrURL("servidor.invalido");
    bool realizado = true;
    ASSERT_TRUE(ftp.booRecuperarArchivos(false, realizado, "DA07", informe));
    EXPECT_FALSE(realizado);
    EXPECT_EQ(textos, (QStringList{"<mostrar>", "Comprobando DOCS.TXT", "Comprobando PAGS.TXT", "<descargar>"}));
    EXPECT_EQ(ftp.lngNumArchivos(), 2);
    ftp.NuevaTransferencia();
    EXPECT_EQ(ftp.lngNumArchivos(), 0);
    // A compressed library alone fetches nothing.
    ftp.AgregarArchivo("DA07_V0100.ZRL", "DA07", documento, true);
    EXPECT_EQ(ftp.lngNumArchivos(), 0);
    ASSERT_TRUE(ftp.booRecuperarArchivos(false, realizado, "DA07", informe));
    EXPECT_FALSE(QFile::exists(documento + "/DA07_V0100.ZRL"));
}

TEST_F(FTPTest, AMissingTableFetchesTheLibraryInstead)
{
    for (const char* tabla : {"DOCS.TXT", "PAGS.TXT", "CPOS.TXT"})
        escribir(version + "/" + tabla, "local");
    escribir(documento + "/DA07_V0100.ZRL", "biblioteca vieja");
    encolarTablas(true);
    bool realizado = false;
    ASSERT_TRUE(ftp.booRecuperarArchivos(false, realizado, "DA07", informe)) << lineasInforme().join("\n").toStdString();
    EXPECT_TRUE(realizado);
    EXPECT_EQ(leer(documento + "/DA07_V0100.ZRL"), "biblioteca nueva");
    EXPECT_FALSE(QFile::exists(version + "/FXML.TXT"));
    EXPECT_EQ(textos.mid(5), (QStringList{"<proceso>", "Conectando ...", "Recuperando \\DA07 ...", "<descargar>"}));
}

TEST_F(FTPTest, PlainFilesAreFetchedOneByOneIntoNewFolders)
{
    ftp.NuevaTransferencia();
    ftp.AgregarArchivo("DOCS.TXT", "DA07\\V0100", version, false);
    ftp.AgregarArchivo("DA07_V0100.ZRL", "\\DA07", documento, false);
    bool realizado = false;
    ASSERT_TRUE(ftp.booRecuperarArchivos(false, realizado, "", informe));
    EXPECT_EQ(leer(version + "/DOCS.TXT"), "docs");
    EXPECT_EQ(leer(documento + "/DA07_V0100.ZRL"), "biblioteca nueva");
    EXPECT_TRUE(textos.contains("Recuperando \\DA07\\V0100 ..."));
    EXPECT_TRUE(textos.contains("Recuperando \\DA07 ..."));
}

TEST_F(FTPTest, AFailedDownloadTakesTheLibraryOfAnotherProgram)
{
    QFile::remove(servidor.filePath("DA07/DA07_V0100.ZRL"));
    QTemporaryDir otro;
    escribir(otro.filePath("ZRL/DA07_V0100.ZRL"), "biblioteca de otro programa");
    windows.escribirZraIni("Módulos de impresión", "DA07", otro.filePath("MODULO/KQM07.DLL"));
    escribir(documento + "/DA07_V0100.ZRL", "biblioteca vieja");
    encolarTablas(true);
    bool realizado = false;
    ASSERT_TRUE(ftp.booRecuperarArchivos(false, realizado, " da07 ", informe));
    EXPECT_TRUE(realizado);
    EXPECT_EQ(leer(documento + "/DA07_V0100.ZRL"), "biblioteca de otro programa");
    ASSERT_FALSE(lineasInforme().isEmpty());
    EXPECT_TRUE(lineasInforme()[0].startsWith("[ERR]:[FTP]:")) << lineasInforme()[0].toStdString();
    EXPECT_TRUE(lineasInforme()[0].contains(" => "));

    // Without a registered program, or without a code, the failure stands.
    informe.reset();
    encolarTablas(true);
    ASSERT_FALSE(ftp.booRecuperarArchivos(false, realizado, "", informe));
    windows.escribirZraIni("Módulos de impresión", "DA07", "");
    ASSERT_FALSE(ftp.booRecuperarArchivos(false, realizado, "DA07", informe));
    EXPECT_FALSE(lineasInforme().join("").contains("clave"));
}

TEST_F(FTPTest, ProgramsOfHelpAreTheLastPlaceLookedIn)
{
    QTemporaryDir ayuda;
    escribir(ayuda.filePath("ZRL/DA07_V0100.ZRL"), "de la ayuda");
    windows.escribirZraIni("Programas de Ayuda", "DA07", ayuda.filePath("PROGRAMA.EXE"));
    const QString destino = documento + "/DA07_V0100.ZRL";
    QDir().mkpath(documento);
    ASSERT_TRUE(ftp.booLocalizarLibreriaEnProgramaAyuda("da07", destino, informe));
    EXPECT_EQ(leer(destino), "de la ayuda");
    EXPECT_FALSE(ftp.booLocalizarLibreriaEnProgramaAyuda("OTRO", documento + "/OTRO.ZRL", informe));
    EXPECT_FALSE(ftp.booLocalizarLibreriaEnProgramaAyuda("DA07", " ", informe));
}

TEST_F(FTPTest, AServerThatNeverAnswersTimesOut)
{
    auto mudo = ServidorFtpPrueba::mudo();
    ftp.setStrURL(mudo.direccion());
    ftp.setLngSegundosEspera(1);
    ftp.NuevaTransferencia();
    ftp.AgregarArchivo("DOCS.TXT", "DA07\\V0100", version, false);
    ftp.AgregarArchivo("PAGS.TXT", "DA07\\V0100", version, false);
    bool realizado = false;
    EXPECT_FALSE(ftp.booRecuperarArchivos(false, realizado, "DA07", informe));
    EXPECT_TRUE(realizado);
    ASSERT_EQ(lineasInforme().size(), 1);
    EXPECT_TRUE(lineasInforme()[0].endsWith(" => Tiempo de espera agotado.")) << lineasInforme()[0].toStdString();
    // The first failure stops the job: the second file is not asked for.
    EXPECT_FALSE(textos.contains("Recuperando \\DA07\\V0100 ...") && textos.count("Recuperando \\DA07\\V0100 ...") > 1);
    EXPECT_FALSE(QFile::exists(version + "/DOCS.TXT"));
}

TEST_F(FTPTest, ErrorReportGoesToTheLibraryFolder)
{
    QTemporaryDir programa;
    qputenv(win::ProgramDirVariable, QFile::encodeName(programa.path()));
    ftp.GuardarInformeErrores("");
    qunsetenv(win::ProgramDirVariable);
    EXPECT_EQ(leer(programa.filePath("FTP_ERR.TXT")), "");
    const QString propio = programa.filePath("PROPIO.TXT");
    ftp.GuardarInformeErrores(propio);
    EXPECT_TRUE(QFile::exists(propio));
}

}  // namespace
