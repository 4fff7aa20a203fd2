#pragma once
#include "Control.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

// The small progress windows of this library: a fixed window without a close box and
// without a task-bar entry, laid out in twips, kept above other windows and placed one
// window height above the middle of the screen.
namespace VentanaFlotante {

std::unique_ptr<QWidget> crearVentana(const QString& p_strNombre, const QString& p_strCaption, int p_intAncho,
                                      int p_intAlto);

// A control of the window, named and placed in twips.
template <class T>
T* crear(QWidget* p_Padre, const QString& p_strNombre, int p_intIzquierda, int p_intArriba, int p_intAncho,
         int p_intAlto)
{
    auto* control = new T(p_Padre);
    control->setObjectName(p_strNombre);
    control->setGeometry(p_intIzquierda / forms::TwipsPerPixel, p_intArriba / forms::TwipsPerPixel,
                         p_intAncho / forms::TwipsPerPixel, p_intAlto / forms::TwipsPerPixel);
    return control;
}

// While the window is loaded, puts the text on the control (a label or a button) and
// lets pending events run, so that the change shows at once.
template <class T>
void ponerTexto(bool p_booCargado, T* p_Control, const QString& p_strTexto)
{
    if (p_booCargado && p_Control) {
        p_Control->setText(p_strTexto);
        QCoreApplication::processEvents();
    }
}

// Runs the action when Esc is pressed in the window and no control takes the key.
void alPulsarEscape(QWidget* p_Ventana, std::function<void()> p_Accion);
// Keeps the window above the windows that are not themselves kept above.
void ponerEncima(QWidget* p_Ventana);
void colocarSobreElCentro(QWidget* p_Ventana);

}  // namespace VentanaFlotante
