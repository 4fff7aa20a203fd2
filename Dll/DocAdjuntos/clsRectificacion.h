#pragma once
#include "clsDocumentoAdjunto.h"

// The rectification letter (object record "RECTIFICACION", document code "REC").
class clsRectificacion : public clsDocumentoAdjunto {
public:
    clsRectificacion();

    // Shows the document in its window "F_RECTIF"; returns when the window has closed.
    void MostrarRectificacion(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas)
    {
        Mostrar(p_strIdioma, p_strModelo, p_booPruebas);
    }
    // The period's text of the letter before printing.
    void ObtenerValoresCalculados(const rt::CollectionPtr& p_Datos, const QString& p_strIdioma)
    {
        Tratar(p_Datos, p_strIdioma);
    }

    // Makes the document window; set by the library's windows (and by tests).
    static CreadorVentana gCrearVentana;
};
