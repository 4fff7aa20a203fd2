#pragma once
#include "rtCollection.h"

#include <QString>
#include <functional>

class QWidget;

// What the declarant windows share: centring their frame, closing a window that may sit
// in the main window, and waiting for a modeless window.
namespace ModVentanas {

// The frame centred across, and placed so far above the middle as a button is high.
void CentrarMarco(QWidget* p_Form, QWidget* p_Marco, int p_intAltoBoton);
// Closes the window, or the child window of the main window that holds it.
void Descargar(QWidget* p_Form);
// Opens the window as a child of the main window that holds `p_Desde`, or on its own.
void MostrarVentana(QWidget* p_Desde, QWidget* p_Ventana);
// Sleeps 100 ms and lets window events run between looks, while `p_Activo` holds.
void EsperarMientras(const std::function<bool()>& p_Activo);

}  // namespace ModVentanas
