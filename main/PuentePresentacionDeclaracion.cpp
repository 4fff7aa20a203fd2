/*
 * Passes the return form's calls on to the one ClsPresentacion that the bridge owns, so the
 * language set first and the flag read last belong to the same object. Registrar must run before
 * the form or the main window asks for a filing object.
 */
#include "PuentePresentacionDeclaracion.h"

#include "F_DECLARACION110.h"
#include "Mdi.h"

void PuentePresentacionDeclaracion::Registrar()
{
    // The creator makes a new bridge at each call, so no state passes from one to the next.
    F_DECLARACION110::setCreadorPresentacion([] { return std::make_shared<PuentePresentacionDeclaracion>(); });
    Mdi::setCreadorPuentePresentacion([](const QString& p_strIdioma) {
        auto objPresentacion = std::make_shared<ClsPresentacion>();
        // Set here because this caller gets the bare object, without the bridge's setter.
        objPresentacion->strIdioma = p_strIdioma;
        return objPresentacion;
    });
}

void PuentePresentacionDeclaracion::strIdioma(const QString& p_strIdioma) { m_objPresentacion.strIdioma = p_strIdioma; }

bool PuentePresentacionDeclaracion::booValidarSeleccion(const rt::CollectionPtr& p_Datos, const QString& p_strTipo,
                                                        const rt::CollectionPtr& p_colErrores, bool p_booPantalla)
{
    return m_objPresentacion.booValidarSeleccion(p_Datos, p_strTipo, p_colErrores, p_booPantalla);
}

bool PuentePresentacionDeclaracion::booRealizarPresentacion(
    const rt::CollectionPtr& p_Datos, const QString& p_strTipo, bool& p_booRefrescar,
    const std::shared_ptr<clsGesPresentacion>& p_objGesPresentacion)
{
    return m_objPresentacion.booRealizarPresentacion(p_Datos, p_strTipo, p_booRefrescar, p_objGesPresentacion);
}

bool PuentePresentacionDeclaracion::booZerbinetMostrado() const { return m_objPresentacion.booZerbinetMostrado; }
