#include "clsProgresoVentana.h"

#include <QCoreApplication>

void clsProgresoVentana::ProcesarEventos()
{
    QCoreApplication::processEvents();
}
