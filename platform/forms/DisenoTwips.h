#pragma once
#include "Control.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

// Dialogs laid out in twips. Each control keeps its place in twips beside its pixel
// geometry, so moving it by an odd number of twips loses nothing and the layout can be
// read back as designed.
namespace DisenoTwips {

// Places the widget (a window: its client area) and remembers the twips.
void colocar(QWidget* p_Control, const QRect& p_rectTwips);
// The place last given in twips; a widget never placed gives its pixels in twips.
QRect geometria(const QWidget* p_Control);
void moverArriba(QWidget* p_Control, int p_intTop);
void cambiarAlto(QWidget* p_Control, int p_intAlto);
// Runs the action whenever the widget's size changes (a window's resize rule).
void alCambiarTamano(QWidget* p_Control, std::function<void()> p_Accion);

// A named control (of a control array when p_intIndice is 0 or more) in twips.
template <class T>
T* crear(QWidget* p_Padre, const QString& p_strNombre, int p_intIndice, const QRect& p_rectTwips)
{
    auto* control = new T(p_Padre);
    control->setObjectName(p_strNombre);
    if (p_intIndice >= 0)
        control->setProperty(forms::IndexProperty, p_intIndice);
    colocar(control, p_rectTwips);
    return control;
}

// The control of that name and index in the window, or nullptr.
template <class T>
T* buscar(const QWidget* p_Ventana, const QString& p_strNombre, int p_intIndice = -1)
{
    if (!p_Ventana)
        return nullptr;
    for (T* control : p_Ventana->findChildren<T*>(p_strNombre)) {
        const QVariant indice = control->property(forms::IndexProperty);
        if (p_intIndice < 0 ? !indice.isValid() : (indice.isValid() && indice.toInt() == p_intIndice))
            return control;
    }
    return nullptr;
}

}  // namespace DisenoTwips
