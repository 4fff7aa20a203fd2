#pragma once
#include "rtCollection.h"

#include <QString>
#include <memory>

class clsGesPresentacion;

// What the return form calls on the main program's filing bridge to print the return on
// screen or to make its Internet filing file: the language, the check of the return, the
// job itself (which makes its own filing manager when given none), and whether the user
// went on to the on-line filing service.
class IPresentacionDeclaracion {
public:
    virtual ~IPresentacionDeclaracion() = default;

    virtual void strIdioma(const QString& p_strIdioma) = 0;
    // Appends one text to p_colErrores for each failed check of the job data for kind
    // "P" (print) or "I" (Internet filing file); True when none was added.
    virtual bool booValidarSeleccion(const rt::CollectionPtr& p_Datos, const QString& p_strTipo,
                                     const rt::CollectionPtr& p_colErrores, bool p_booPantalla) = 0;
    virtual bool booRealizarPresentacion(const rt::CollectionPtr& p_Datos, const QString& p_strTipo,
                                         bool& p_booRefrescar,
                                         const std::shared_ptr<clsGesPresentacion>& p_objGesPresentacion) = 0;
    virtual bool booZerbinetMostrado() const = 0;
};
