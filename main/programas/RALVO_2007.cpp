// The main program: the start-up, then the main window's loop; when the program ends,
// the network interface's end of life.
#include "ButtonKeys.h"
#include "Capturas.h"
#include "ClsLLamarInforme.h"
#include "F_DECLARACION_LISTA.h"
#include "F_ELEGIR.h"
#include "F_GUARDAR.h"
#include "FocusReturn.h"
#include "Mdi.h"
#include "PuentePresentacionDeclaracion.h"
#include "QtMsgBox.h"
#include "QtPrinterDirectory.h"
#include "RALVO_MAIN.h"
#include "RegistroVentanas.h"
#include "ScreenFonts.h"
#include "rtMsgBox.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("RALVO_2007"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KQ_VERSION));
    rt::setApplicationTitle(QStringLiteral("RALVO_2007"));
    forms::QtMsgBox::install();
    forms::ButtonKeys::install();
    forms::FocusReturn::install();
    forms::useInstalledScreenFonts();
    // The system's printers and the virtual printer "PDF", for the listings and the returns.
    printer::useSystemPrinters();
    Capturas::Instalar();
    F_DECLARACION_LISTA::Registrar();
    PuentePresentacionDeclaracion::Registrar();
    F_GUARDAR::Registrar();
    F_ELEGIR::Registrar();
    ClsLLamarInforme::Registrar();
    RegistroVentanas::Registrar();

    RALVO_MAIN::Main();
    int intResultado = 0;
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (qobject_cast<Mdi*>(ventana)) {
            intResultado = QApplication::exec();
            break;
        }
    RALVO_MAIN::LiberarObjetosGlobales();
    RALVO_MAIN::FinalizarGestorRed();
    return intResultado;
}
