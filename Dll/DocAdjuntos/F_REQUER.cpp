/*
 * Supplies the settings and the clsRequerimiento object that VentanaDocumento works from, and
 * opens the header dialog when the base asks for that section.
 */
#include "F_REQUER.h"

#include "F_CAB_REQ.h"
#include "clsRequerimiento.h"

F_REQUER::F_REQUER(QWidget* p_Padre)
    : VentanaDocumento({"F_REQUER", "CONTESTACION", "Contestación a Requerimiento_", "Pasar Clase",
          {"Datos Requerimiento_", "Contribuyente y Representante_", "Alegaciones_", "Documentación_"}, -1,
          "CONT_FIRMA_FEC", true, "PERSONA_CONTRIBUYENTE_REQ", "PERSONA_REPRESENTANTE_REQ",
          "CONTESTACION_REQUERIMIENTO", "F_REQ_PERSONAS", "CONT_CON_", "CONT_REP_", false, "CONT_CON_ALEG",
          "REQ_ALEGACION", "CONT_CON_DOC", "REQ_DOCUMENTACION"},
                       std::make_unique<clsRequerimiento>(), p_Padre)
{
}

bool F_REQUER::booMostrarSeccion(const QString& p_strDialogo)
{
    // Only the header is shown from here; other names return False with no dialog.
    if (p_strDialogo != Cabecera)
        return false;
    F_CAB_REQ frm(this);
    // The static cast depends on the object type chosen in the constructor.
    frm.Inicializar(static_cast<clsRequerimiento&>(objDocumento()), strIdioma(), strModelo(), booPrimeraVez());
    frm.exec();
    return frm.booAceptar;
}
