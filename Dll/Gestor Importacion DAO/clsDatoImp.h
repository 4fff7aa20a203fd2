#pragma once
#include "rtCollection.h"
#include "rtObject.h"

#include <QString>

// One record accepted by the import wizard: its values as a MAC (keyed "K_" and the
// field's counter), the entity it belongs to, its key and the key of its parent record.
class clsDatoImp : public rt::Object {
public:
    rt::CollectionPtr colMac = rt::Collection::create();
    QString strEntidad;
    QString strClave;
    QString strClavePadre;  // "" for a record without parent
};
