#pragma once
#include "rtCurrency.h"

#include <QString>

// The progress window as the print program drives it: its texts, the bar, the user's
// cancelling, and the points at which the window may handle its events. The program
// hands the real window over (clsGestorProgreso of the progress library); the
// declaration classes only see this.
class IGestorProgreso {
public:
    virtual ~IGestorProgreso() = default;

    virtual void setStrIdioma(const QString& p_strIdioma) = 0;
    virtual void setStrTituloProceso(const QString& p_strTexto) = 0;
    virtual void setStrIconoAplicacion(const QString& p_strFichero) = 0;
    virtual void setStrMensajeCancelacion(const QString& p_strTexto) = 0;
    virtual void setCurProgreso(rt::Currency p_curValor) = 0;
    virtual rt::Currency curProgreso() const = 0;
    virtual void Mostrar() = 0;
    virtual void setStrProcesoEnCurso(const QString& p_strTexto) = 0;
    virtual void setStrProcesoGeneral(const QString& p_strTexto) = 0;
    virtual bool booCancelado() const = 0;
    // Lets the window repaint and handle its cancel button.
    virtual void ProcesarEventos() = 0;
};
