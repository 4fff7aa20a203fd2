#include "clsRequerimiento.h"

#include "IVentanaDocumentoAux.h"

clsDocumentoAdjunto::CreadorVentana clsRequerimiento::gCrearVentana;

clsRequerimiento::clsRequerimiento()
    : clsDocumentoAdjunto(
          {QStringLiteral("CONTESTACION"), QStringLiteral("CONT_"), QStringLiteral("REQUERIMIENTO"),
           QStringLiteral("REQ"), QStringLiteral("F_REQ_PERSONAS"), QStringLiteral("CON_"),
           {QStringLiteral("CABECERA_REQUERIMIENTO"), QStringLiteral("CONTESTACION_REQUERIMIENTO"),
            QStringLiteral("REQ_ALEGACION"), QStringLiteral("REQ_DOCUMENTACION"),
            QStringLiteral("PERSONA_CONTRIBUYENTE_REQ"), QStringLiteral("PERSONA_REPRESENTANTE_REQ")},
           QStringLiteral("Contestación a Requerimiento"), QStringLiteral("Agindei erantzuna"),
           QStringLiteral("Mostrar Requerimiento"), QStringLiteral("Nuevo Requerimiento"),
           QStringLiteral("VALIDAR Requerimiento"), QStringLiteral("MEM->BAS"),
           QStringLiteral("(Requerimiento) BAS->MEM"),
           QStringLiteral("Tratar"), false, {}, {}, {}, {}, {}},
          [] { return gCrearVentana ? gCrearVentana() : nullptr; })
{
}
