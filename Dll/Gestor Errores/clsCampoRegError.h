#pragma once
#include "rtObject.h"

#include <QString>
#include <cstdint>

// One field of a recorded error: its name (a field of the object, or "$GENERAL" or
// "$AVISO" for the object as a whole), the caller's index and the offending value.
class clsCampoRegError : public rt::Object {
public:
    QString strNombre;
    std::int32_t lngNdx = 0;
    QString strValor;
};
