#pragma once
#include "clsDefCampo.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>
#include <memory>

// One object as the error definitions describe it, with its fields (clsDefCampo)
// in display order, keyed by field name as stored.
class clsDefObjeto : public rt::Object {
public:
    QString strNombre;
    QString strDesCas;
    QString strDesEus;
    std::int32_t lngOrden = 0;
    rt::CollectionPtr colCampos = rt::Collection::create();

    // The field of that name (trimmed, any case), or nothing after a box.
    std::shared_ptr<clsDefCampo> objCampo(const QString& p_strNombreCampo) const;
};
