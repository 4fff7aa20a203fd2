#pragma once
#include "clsDocumentoAdjunto.h"

// The appeal for reconsideration (object record "RECURSO", document code "REP"): the
// appellant and a representative, the appealed act, the suspension request with its
// guarantee and the appellant's bank account.
class clsRecurso : public clsDocumentoAdjunto {
public:
    clsRecurso();

    // Shows the appeal in its window "F_RECURSO"; returns when the window has closed.
    void MostrarRecurso(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas)
    {
        Mostrar(p_strIdioma, p_strModelo, p_booPruebas);
    }

    // Makes the appeal window; set by the library's windows (and by tests).
    static CreadorVentana gCrearVentana;
};
