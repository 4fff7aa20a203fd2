#pragma once
#include "Control.h"

#include <QString>
#include <cstdint>

class QWidget;

// How the screen definitions and interfaces reach the controls of a window: by name
// and index, by the control kind of the definition tables (TIPOCONTROL). Each routine
// shows its own errors and never raises.
namespace B_Controles {

// The control of that name and index (below 0: not part of a control array), or the
// window itself for the kind "FORM".
bool booAsignarControl(QWidget* p_Form, const QString& p_strNombre, std::int32_t p_lngIndice,
                       const QString& p_strTipo, forms::Control& p_Control);
void AsignarDescripcionControl(forms::Control p_Control, const QString& p_strTipo, const QString& p_strTexto);
void RecuperarValorControl(forms::Control p_Control, const QString& p_strTipo, QString& p_strValor);
void AsignarValorControl(forms::Control p_Control, const QString& p_strTipo, const QString& p_strValor);
void InicializarControl(forms::Control p_Control, const QString& p_strTipo, const QString& p_strAlineacion,
                        const QString& p_strFormato, bool p_booSigno, bool p_booMayusculas, std::int32_t p_lngLongitud,
                        const QString& p_strToolTip, std::int32_t p_lngDecimales, std::int32_t p_lngMaximoDigitos,
                        bool p_booCualquierCaracter, bool p_booAlfabeticos, bool p_booDigitos, bool p_booEspacios,
                        const QString& p_strOtrosCaracteres, const QString& p_strProhibidos);

// The Text of a control: the calling program's own text controls through their
// interface, any other control as the platform gives it; raises 438 without a Text.
QString TextoControl(forms::Control p_Control);
void AsignarTextoControl(forms::Control p_Control, const QString& p_strTexto);

}  // namespace B_Controles
