#pragma once
#include "clsProcesadorFicheros.h"
#include "rtObject.h"

#include <QString>
#include <memory>

// One import format of the wizard: the record layouts of one layout table, held by a
// record layout processor of its own, and the texts the wizard shows for it.
class clsFtoImportacion : public rt::Object {
public:
    QString strNombre;       // trimmed and upper-cased: its key among the formats
    QString strFichero;      // the layout table its layouts were loaded from
    QString strDescripcion;  // shown in the wizard's list of formats
    bool booEditable = false;
    QString strNotaAviso;
    std::shared_ptr<clsProcesadorFicheros> objGesFicheros = std::make_shared<clsProcesadorFicheros>();
};
