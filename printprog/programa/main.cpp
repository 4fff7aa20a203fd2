// The print program KQM11007: started by the main program with the path of a parameter
// file; its exit status tells how the run ended.
#include "ButtonKeys.h"
#include "F_PREVIEW.h"
#include "FocusReturn.h"
#include "Principal.h"
#include "QtMsgBox.h"
#include "QtPrinterDirectory.h"
#include "ScreenFonts.h"
#include "SpecialFolders.h"
#include "clsProgresoVentana.h"
#include "frmCargarParametros.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(KQ_VERSION));
    rt::setApplicationTitle(QStringLiteral("KQM11007"));
    // Nobody can answer a box on the offscreen platform: there the boxes go to standard error.
    if (QGuiApplication::platformName() == QStringLiteral("offscreen"))
        rt::setMsgBoxBackend(std::make_shared<rt::BatchMsgBox>());
    else
        rt::setMsgBoxBackend(std::make_shared<forms::QtMsgBox>());
    forms::useInstalledScreenFonts();
    forms::ButtonKeys::install();
    forms::FocusReturn::install();
    frmCargarParametros::instalar();
    F_PREVIEW::instalar();
    printer::useSystemPrinters();
    QStringList argumentos = QCoreApplication::arguments();
    argumentos.removeFirst();
    return Principal::Main(argumentos, win::programDir(),
                           QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(),
                           [] { return std::make_shared<clsProgresoVentana>(); });
}
