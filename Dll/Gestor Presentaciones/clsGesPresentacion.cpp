#include "clsGesPresentacion.h"

#include "F_AVANCE.h"
#include "F_AVISOFORMAPAGO.h"
#include "F_CAMBIARFP.h"
#include "F_IMPRESORA.h"
#include "clsArbolErrores.h"
#include "clsGesMSG.h"
#include "frmProgreso.h"

clsGesPresentacion::clsGesPresentacion()
    : frmImpresora(std::make_shared<F_IMPRESORA>()),
      frmAvance(std::make_shared<F_AVANCE>()),
      frmAvisoCartaPago(std::make_shared<F_AVISOFORMAPAGO>()),
      frmCambiarFP(std::make_shared<F_CAMBIARFP>()),
      frmProgreso(std::make_shared<::frmProgreso>()),
      objGestorMensajes(std::make_shared<clsGesMSG>()),
      objArbolErrores(std::make_shared<clsArbolErrores>())
{
}

clsGesPresentacion::~clsGesPresentacion() = default;

void clsGesPresentacion::Cerrar() {}

bool clsGesPresentacion::booCargarConfiguracion(const QString&) { return false; }

QString clsGesPresentacion::strSQL_SELECT() { return {}; }

void clsGesPresentacion::CargarConfiguracionPersonal() {}

void clsGesPresentacion::GuardarConfiguracionPersonal() {}

bool clsGesPresentacion::booCargarDeclaraciones() { return false; }

bool clsGesPresentacion::booMostrarPantallaSeleccion() { return false; }

QString clsGesPresentacion::strListaOrdenacion() const { return {}; }

bool clsGesPresentacion::booComprobarCampoComun(const QString&, const rt::CollectionPtr&) { return false; }

void clsGesPresentacion::MostrarFormularioAvance() {}

void clsGesPresentacion::MostrarFormularioImpresion() {}

void clsGesPresentacion::MostrarFormularioAvisoCartaPago(QWidget*) {}

void clsGesPresentacion::MostrarFormularioCambiarFP() {}

void clsGesPresentacion::MostrarMensajeDomiciliacionCartaPago(std::int16_t, std::int16_t, bool& p_booCancelado, QWidget*)
{
    p_booCancelado = false;
}

void clsGesPresentacion::MostrarMensajeSinOpcionCambioFP(const QString&) {}

bool clsGesPresentacion::booLlamarModuloImpresion(const QString&) { return false; }

void clsGesPresentacion::booMostrarFichero(const QString&) {}

rt::Variant clsGesPresentacion::booActivarFormularioSeleccion() { return {}; }

QString clsGesPresentacion::strNombreFicheroInternet(std::int16_t, const QString&, std::int16_t, std::int32_t,
                                                     const QString&, const QString&, const QString&)
{
    return {};
}

void clsGesPresentacion::ActivarFormularioSeleccion() {}

bool clsGesPresentacion::booMostrarConexionZerbinet() { return false; }

void clsGesPresentacion::MostrarFormularioProgreso() {}

void clsGesPresentacion::ImprimirLista() {}
