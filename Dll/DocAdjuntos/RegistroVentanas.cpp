/*
 * Fills the window factories of the three document classes and of PRINCIPAL; each call of a
 * factory makes a new window owned by its caller, and registering again merely replaces the
 * factories.
 */
#include "RegistroVentanas.h"

#include "F_LISTA_DA.h"
#include "F_RECTIF.h"
#include "F_RECURSO.h"
#include "F_REQUER.h"
#include "PRINCIPAL.h"
#include "clsRectificacion.h"
#include "clsRecurso.h"
#include "clsRequerimiento.h"

namespace RegistroVentanas {

void Registrar()
{
    clsRequerimiento::gCrearVentana = [] { return std::make_unique<F_REQUER>(); };
    clsRectificacion::gCrearVentana = [] { return std::make_unique<F_RECTIF>(); };
    clsRecurso::gCrearVentana = [] { return std::make_unique<F_RECURSO>(); };
    PRINCIPAL::gCrearListaDocumentos = [] { return std::make_unique<F_LISTA_DA>(); };
}

}  // namespace RegistroVentanas
