#pragma once
#include "rtObject.h"

#include <QString>
#include <cstdint>

// One error definition: its code, texts in Spanish and Basque, display order and
// severity ("GRAVE", "AVISO" or "MENSAJE", kept exactly as stored).
class clsDefError : public rt::Object {
public:
    std::int32_t lngCodigo = 0;
    QString strDesCas;
    QString strDesEus;
    std::int32_t lngOrden = 0;
    QString strTipo;

    // Trims and upper-cases the severity in place; True when it is one of the three.
    static bool booValidarTipoError(QString& p_strTipo);
};
