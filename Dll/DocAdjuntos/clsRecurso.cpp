#include "clsRecurso.h"

#include "IVentanaDocumentoAux.h"

clsDocumentoAdjunto::CreadorVentana clsRecurso::gCrearVentana;

clsRecurso::clsRecurso()
    : clsDocumentoAdjunto(
          {QStringLiteral("RECURSO"), QStringLiteral("RECU_"), QStringLiteral("RECURSO"), QStringLiteral("REP"),
           QStringLiteral("F_RECU_PERSONAS"), QStringLiteral("REC_"),
           {QStringLiteral("RECURSO_REPOSICION"), QStringLiteral("RECURSO_IDENTIFICACION"),
            QStringLiteral("RECURSO_SOLICITUD"), QStringLiteral("RECURSO_ALEGACION"),
            QStringLiteral("RECURSO_DOCUMENTACION"), QStringLiteral("PERSONA_RECURRENTE_RECURSO"),
            QStringLiteral("PERSONA_REPRESENTANTE_RECURSO")},
           QStringLiteral("Recurso de Reposición"), QStringLiteral("Berraztertzeko errekurtsoa"),
           QStringLiteral("Mostrar Recurso"), QStringLiteral("Nuevo Recurso"), QStringLiteral("VALIDAR Recurso"),
           QStringLiteral("(Recurso)MEM->BAS"), QStringLiteral("(Recurso) BAS->MEM"), QStringLiteral("Tratar"),
           true, QStringLiteral("F_IDENTIFICACION"), QStringLiteral("F_SOL_SUSPENSION"),
           {QStringLiteral("RECU_LIQ_ING_DEV"), QStringLiteral("RECU_PROV_APRE"), QStringLiteral("RECU_EMBARGOS"),
            QStringLiteral("RECU_VALORACION"), QStringLiteral("RECU_COMPENSA"), QStringLiteral("RECU_SANCION"),
            QStringLiteral("RECU_OTROS")},
           {QStringLiteral("RECU_DEPOSITO"), QStringLiteral("RECU_AVAL"), QStringLiteral("RECU_FIANZA"),
            QStringLiteral("RECU_SEGURO")},
           QStringLiteral("RECU_ACTO_DES")},
          [] { return gCrearVentana ? gCrearVentana() : nullptr; })
{
}
