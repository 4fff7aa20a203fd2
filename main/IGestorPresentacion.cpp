/*
 * Adapts clsGesPresentacion to the IGestorPresentacion interface, so callers can drive the filing
 * manager without depending on its class.
 */
#include "IGestorPresentacion.h"

#include "clsGesPresentacion.h"

namespace {

// Hands the settings to the library's manager when its configuration is loaded, the
// first call that reads them.
class GestorPresentacion final : public IGestorPresentacion {
public:
    // Settings are copied at this moment only: one changed afterwards does not reach the manager
    // until this is called again, so the caller fills them all in first.
    bool booCargarConfiguracion(const QString& p_strBDL) override
    {
        m_objGestor->strIdioma = strIdioma;
        m_objGestor->strBD = strBD;
        m_objGestor->strCaption = strCaption;
        m_objGestor->strConsulta = strConsulta;
        m_objGestor->strFicConfiguracion = strFicConfiguracion;
        m_objGestor->booExclusivo = booExclusivo;
        m_objGestor->booHabilitarFormaPago = booHabilitarFormaPago;
        m_objGestor->objPresentacion = objPresentacion;
        return m_objGestor->booCargarConfiguracion(p_strBDL);
    }
    bool booMostrarPantallaSeleccion() override { return m_objGestor->booMostrarPantallaSeleccion(); }
    void Cerrar() override { m_objGestor->Cerrar(); }

private:
    // Each adapter creates a manager of its own, so settings are not shared between two of them.
    std::shared_ptr<clsGesPresentacion> m_objGestor = std::make_shared<clsGesPresentacion>();
};

}  // namespace

std::unique_ptr<IGestorPresentacion> IGestorPresentacion::Crear() { return std::make_unique<GestorPresentacion>(); }
