#include "F_CAB_REC.h"

namespace {

const F_CABECERA::Diseno Rectificacion = {
    "F_CAB_REC", "Datos Rectificación_", 2985, "RECTIFICACION", "RECT_", "CABECERA_RECTIFICACION",
    false, true, "Inicializar", "(Cabecera rectificación)MEM->PAN",
};

}  // namespace

F_CAB_REC::F_CAB_REC(QWidget* p_Padre) : F_CABECERA(p_Padre, Rectificacion, m_objPropio) {}
