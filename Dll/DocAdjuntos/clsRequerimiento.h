#pragma once
#include "clsDocumentoAdjunto.h"

// The answer to a requirement of the tax administration (object record "CONTESTACION",
// document code "REQ").
class clsRequerimiento : public clsDocumentoAdjunto {
public:
    clsRequerimiento();

    // Shows the document in its window "F_REQUER"; returns when the window has closed.
    void MostrarRequerimiento(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas)
    {
        Mostrar(p_strIdioma, p_strModelo, p_booPruebas);
    }

    // Makes the document window; set by the library's windows (and by tests).
    static CreadorVentana gCrearVentana;
};
