#pragma once
#include "rtCollection.h"
#include "rtObject.h"

#include <QString>
#include <memory>

class clsGesPresentacion;

// What the filing library calls on the caller's filing bridge (`objPresentacion`): the
// check of a selection, the print or filing job, and the payment-method change.
class IPresentacion : public rt::Object {
public:
    // Appends one text to p_colErrores for each failed check of the list rows p_colFilas
    // for kind "P" (print) or "I" (Internet filing file); True when none was added.
    virtual bool booValidarSeleccion(const rt::CollectionPtr& p_colFilas, const QString& p_strTipo,
                                     const rt::CollectionPtr& p_colErrores, bool p_booPantalla = false) = 0;
    // Runs the job on the rows; p_booRefrescar tells whether the list must be reloaded.
    virtual bool booRealizarPresentacion(const rt::CollectionPtr& p_colFilas, const QString& p_strTipo,
                                         bool& p_booRefrescar,
                                         const std::shared_ptr<clsGesPresentacion>& p_objGesPresentacion) = 0;
    virtual bool booModificarFormaPago(const std::shared_ptr<clsGesPresentacion>& p_objGesPresentacion,
                                       const rt::CollectionPtr& p_colFila) = 0;
};
