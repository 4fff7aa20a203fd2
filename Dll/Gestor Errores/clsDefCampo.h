#pragma once
#include "rtObject.h"

#include <QString>
#include <cstdint>

// One field of an object as the error definitions describe it.
class clsDefCampo : public rt::Object {
public:
    QString strNombre;
    QString strDesCas;
    QString strDesEus;
    std::int32_t lngOrden = 0;
};
