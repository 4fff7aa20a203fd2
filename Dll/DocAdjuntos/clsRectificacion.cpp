#include "clsRectificacion.h"

#include "IVentanaDocumentoAux.h"

clsDocumentoAdjunto::CreadorVentana clsRectificacion::gCrearVentana;

clsRectificacion::clsRectificacion()
    : clsDocumentoAdjunto(
          {QStringLiteral("RECTIFICACION"), QStringLiteral("RECT_"), QStringLiteral("RECTIFICACION"),
           QStringLiteral("REC"), QStringLiteral("F_REC_PERSONAS"), QStringLiteral("CON_"),
           {QStringLiteral("CABECERA_RECTIFICACION"), QStringLiteral("ESCRITO_RECTIFICACION"),
            QStringLiteral("REC_ALEGACION"), QStringLiteral("REC_DOCUMENTACION"),
            QStringLiteral("PERSONA_CONTRIBUYENTE_REC"), QStringLiteral("PERSONA_REPRESENTANTE_REC")},
           QStringLiteral("Escrito de Rectificación"), QStringLiteral("Zuzentze idazkia"),
           QStringLiteral("Mostrar Rectificación"), QStringLiteral("Nueva Rectificación"),
           QStringLiteral("VALIDAR Rectificación"), QStringLiteral("MEM->BAS"),
           QStringLiteral("(Rectificación) BAS->MEM"),
           QStringLiteral("Obtener valores calculados"), false, {}, {}, {}, {}, {}},
          [] { return gCrearVentana ? gCrearVentana() : nullptr; })
{
}
