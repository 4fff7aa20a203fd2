/*
 * Lets Qt handle waiting events for the progress window, unless under 200 milliseconds have passed
 * since the last handling ended.
 */
#include "clsProgresoVentana.h"

#include <QCoreApplication>

namespace {

constexpr qint64 MilisegundosEntreEventos = 200;

}  // namespace

void clsProgresoVentana::ProcesarEventos()
{
    if (m_UltimosEventos.isValid() && m_UltimosEventos.elapsed() < MilisegundosEntreEventos)
        return;
    QCoreApplication::processEvents();
    m_UltimosEventos.start();
}
