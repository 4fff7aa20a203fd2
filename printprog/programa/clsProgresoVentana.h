#pragma once
#include "IGestorProgreso.h"
#include "clsGestorProgreso.h"

#include <QElapsedTimer>

// The progress library's window as the print program's progress manager.
class clsProgresoVentana : public IGestorProgreso {
public:
    void setStrIdioma(const QString& p_strIdioma) override { m_Gestor.setStrIdioma(p_strIdioma); }
    void setStrTituloProceso(const QString& p_strTexto) override { m_Gestor.setStrTituloProceso(p_strTexto); }
    void setStrIconoAplicacion(const QString& p_strFichero) override { m_Gestor.setStrIconoAplicacion(p_strFichero); }
    void setStrMensajeCancelacion(const QString& p_strTexto) override { m_Gestor.setStrMensajeCancelacion(p_strTexto); }
    void setCurProgreso(rt::Currency p_curValor) override { m_Gestor.setCurProgreso(p_curValor); }
    rt::Currency curProgreso() const override { return m_Gestor.curProgreso(); }
    void Mostrar() override { m_Gestor.Mostrar(); }
    void setStrProcesoEnCurso(const QString& p_strTexto) override { m_Gestor.setStrProcesoEnCurso(p_strTexto); }
    void setStrProcesoGeneral(const QString& p_strTexto) override { m_Gestor.setStrProcesoGeneral(p_strTexto); }
    bool booCancelado() const override { return m_Gestor.booCancelado(); }
    // Handles the window's events, at most a few times a second: the run asks after every
    // step of every declaration, and each time would redraw the window.
    void ProcesarEventos() override;

private:
    clsGestorProgreso m_Gestor;
    QElapsedTimer m_UltimosEventos;
};
