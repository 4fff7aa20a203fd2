/*
 * Takes the place of the program's progress window. The code under test calls the interface's
 * setters, and these store what they receive in public members that a test reads afterwards.
 * Cancelling goes the other way: the test names a step before the run, and showing that step
 * raises the flag that booCancelado returns.
 */
#pragma once
// A progress window for the tests: keeps the bar's values and the steps shown, and
// cancels when a chosen step is shown.
#include "IGestorProgreso.h"

#include <QStringList>
#include <vector>

class ProgresoPrueba : public IGestorProgreso {
public:
    void setStrIdioma(const QString& p_strIdioma) override { idioma = p_strIdioma; }
    void setStrTituloProceso(const QString& p_strTexto) override { titulo = p_strTexto; }
    void setStrIconoAplicacion(const QString& p_strFichero) override { icono = p_strFichero; }
    void setStrMensajeCancelacion(const QString& p_strTexto) override { mensajeCancelacion = p_strTexto; }
    void setCurProgreso(rt::Currency p_curValor) override
    {
        valor = p_curValor;
        // The history keeps the order of the bar's movements, while valor holds just the last one.
        valores.push_back(p_curValor.toDouble());
    }
    rt::Currency curProgreso() const override { return valor; }
    void Mostrar() override { mostrado = true; }
    void setStrProcesoEnCurso(const QString& p_strTexto) override
    {
        pasos << p_strTexto;
        // An empty cancelarEn never cancels, even if an empty step is shown. The comparison is
        // exact, and later steps do not lower the flag.
        if (!cancelarEn.isEmpty() && p_strTexto == cancelarEn)
            cancelado = true;
    }
    void setStrProcesoGeneral(const QString& p_strTexto) override { generales << p_strTexto; }
    bool booCancelado() const override { return cancelado; }
    void ProcesarEventos() override { ++eventos; }

    QString idioma, titulo, icono, mensajeCancelacion, cancelarEn;
    rt::Currency valor;
    std::vector<double> valores;
    QStringList pasos, generales;
    bool mostrado = false;
    bool cancelado = false;
    int eventos = 0;
};
