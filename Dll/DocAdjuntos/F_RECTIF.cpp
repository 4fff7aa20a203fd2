/*
 * Supplies the settings and the clsRectificacion object that VentanaDocumento works from, and
 * opens the header dialog when the base asks for that section.
 */
#include "F_RECTIF.h"

#include "F_CAB_REC.h"
#include "clsRectificacion.h"

F_RECTIF::F_RECTIF(QWidget* p_Padre)
    : VentanaDocumento({"F_RECTIF", "RECTIFICACION", "Escrito de Rectificación_", "Inicializar",
          {"Datos Requerimiento_", "Contribuyente y Representante_", "Alegaciones_", "Documentación_"}, -1,
          "RECT_FIRMA_FEC", false, "PERSONA_CONTRIBUYENTE_REC", "PERSONA_REPRESENTANTE_REC",
          "ESCRITO_RECTIFICACION", "F_REC_PERSONAS", "RECT_CON_", "RECT_REP_", false, "RECT_CON_ALEG",
          "REC_ALEGACION", "RECT_CON_DOC", "REC_DOCUMENTACION"},
                       std::make_unique<clsRectificacion>(), p_Padre)
{
}

bool F_RECTIF::booMostrarSeccion(const QString& p_strDialogo)
{
    // Any section name other than the header's opens nothing and counts as not accepted.
    if (p_strDialogo != Cabecera)
        return false;
    F_CAB_REC frm(this);
    // The cast relies on the constructor handing the base a clsRectificacion.
    frm.Inicializar(static_cast<clsRectificacion&>(objDocumento()), strIdioma(), strModelo(), booPrimeraVez());
    frm.exec();
    return frm.booAceptar;
}
