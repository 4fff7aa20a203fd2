/*
 * Checks the progress strip of the file transfer, first on its own and then as the window that a
 * download opens through the registered factory. The second test removes the factory at the end
 * because it is global to the process.
 */
#include "F_FTP.h"
#include "F_FTP_Ventana.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(VentanaFTPTest, TheStripShowsTheProgressText)
{
    F_FTP_Ventana tira;
    tira.Mostrar();
    tira.MostrarMensaje("Recuperando \\DA07\\V0100 ...");
    EXPECT_TRUE(tira.isVisible());
    EXPECT_EQ(tira.size(), QSize(390, 25));
    EXPECT_FALSE(tira.imgProceso(0)->isVisible());
    EXPECT_TRUE(tira.imgProceso(1)->isVisible());
    EXPECT_EQ(tira.lblMensaje()->text(), "Recuperando \\DA07\\V0100 ...");
    EXPECT_EQ(tira.lblMensaje()->geometry(), QRect(34, 6, 349, 13));
    const QString captura = qEnvironmentVariable("KQ_CAPTURAS");
    if (!captura.isEmpty())
        tira.grab().save(QDir(captura).filePath("F_FTP.png"));
    tira.Descargar();
    EXPECT_FALSE(tira.isVisible());
}

TEST(VentanaFTPTest, ADownloadShowsTheRegisteredStrip)
{
    F_FTP_Ventana::Registrar();
    QTemporaryDir local;
    QFile f(local.filePath("DOCS.TXT"));
    // An empty file is enough, as the test looks at the strip and not at any content.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    F_FTP ventana;
    ventana.AgregarArchivo("DOCS.TXT", "DA07", local.path(), false);
    ventana.Mostrar();
    // Starts as true so that the change to false is seen to come from the call, whose own return
    // value is still true.
    bool realizado = true;
    EXPECT_TRUE(ventana.booTransferirArchivos(false, realizado));
    EXPECT_FALSE(realizado);
    bool visible = false;
    // The download does not expose its strip, so it is found by object name among the top-level
    // windows.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "F_FTP" && w->isVisible()) {
            visible = true;
            EXPECT_EQ(w->findChild<QLabel*>("lblMensaje")->text(), "Comprobando DOCS.TXT");
        }
    EXPECT_TRUE(visible);
    ventana.Descargar();
    F_FTP_Tira::setFabrica(nullptr);
}

}  // namespace
