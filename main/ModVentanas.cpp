/*
 * Small window helpers that keep no state: opening and closing both go through the main window
 * when the window sits in it.
 */
#include "ModVentanas.h"

#include "Mdi.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMdiSubWindow>
#include <QPointer>
#include <QThread>
#include <QWidget>

namespace ModVentanas {

void CentrarMarco(QWidget* p_Form, QWidget* p_Marco, int p_intAltoBoton)
{
    // A 300-high frame in a 400-high form with a 30-high button lands at 50 - 30 = 20; a frame too
    // tall stops at 0.
    p_Marco->move((p_Form->width() - p_Marco->width()) / 2,
                  std::max(0, (p_Form->height() - p_Marco->height()) / 2 - p_intAltoBoton));
}

void Descargar(QWidget* p_Form)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(p_Form->parentWidget()))
        sub->close();
    else
        p_Form->close();
}

void MostrarVentana(QWidget* p_Desde, QWidget* p_Ventana)
{
    if (auto* principal = p_Desde ? qobject_cast<Mdi*>(p_Desde->window()) : nullptr) {
        principal->AbrirVentanaHija(p_Ventana);
        return;
    }
    // Outside the main window Qt deletes it on closing, so it must come from new.
    p_Ventana->setAttribute(Qt::WA_DeleteOnClose);
    p_Ventana->show();
}

void EsperarMientras(const std::function<bool()>& p_Activo)
{
    while (p_Activo()) {
        QThread::msleep(100);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

}  // namespace ModVentanas
