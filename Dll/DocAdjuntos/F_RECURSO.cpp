/*
 * Sets up VentanaDocumento for an appeal, with five section captions and a clsRecurso, and opens
 * the two dialogs the appeal adds: identification and suspension. Both work on that same object.
 */
#include "F_RECURSO.h"

#include "F_IDENTIFICACION.h"
#include "F_SOL_SUSPENSION.h"
#include "clsRecurso.h"

F_RECURSO::F_RECURSO(QWidget* p_Padre)
    : VentanaDocumento({"F_RECURSO", "RECURSO", "Recurso de Reposición_", "Inicializar",
          {"Recurrente y Representante_", "Identificación_", "Alegaciones_", "Documentación_",
           "Solicitud de suspensión_"},
          1, "RECU_FIRMA_FEC", false, "PERSONA_RECURRENTE_RECURSO", "PERSONA_REPRESENTANTE_RECURSO",
          "RECURSO_REPOSICION", "F_RECU_PERSONAS", "RECU_REC_", "RECU_REP_", true, "RECU_ALEGACION",
          "RECURSO_ALEGACION", "RECU_DOC", "RECURSO_DOCUMENTACION"},
                       std::make_unique<clsRecurso>(), p_Padre)
{
}

bool F_RECURSO::booMostrarSeccion(const QString& p_strDialogo)
{
    // This downcast holds only while the constructor passes a clsRecurso to the base.
    auto& objRecurso = static_cast<clsRecurso&>(objDocumento());
    if (p_strDialogo == Identificacion) {
        F_IDENTIFICACION frm(this);
        frm.Inicializar(objRecurso, strIdioma(), strModelo(), booPrimeraVez());
        frm.exec();
        return frm.booAceptar;
    }
    if (p_strDialogo == Suspension) {
        F_SOL_SUSPENSION frm(this);
        // Unlike the identification dialog, this one takes no model text.
        frm.Inicializar(objRecurso, strIdioma(), booPrimeraVez());
        frm.exec();
        return frm.booAceptar;
    }
    // A section name matching neither dialog is reported as not accepted.
    return false;
}
