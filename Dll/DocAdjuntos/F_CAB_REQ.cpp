#include "F_CAB_REQ.h"

namespace {

const F_CABECERA::Diseno Requerimiento = {
    "F_CAB_REQ", "Datos Requerimiento_", 3000, "CONTESTACION", "CONT_", "CABECERA_REQUERIMIENTO",
    true, false, "Pasar Clase", "(Cabecera requerimiento)MEM->PAN",
};

}  // namespace

F_CAB_REQ::F_CAB_REQ(QWidget* p_Padre) : F_CABECERA(p_Padre, Requerimiento, m_objPropio) {}
