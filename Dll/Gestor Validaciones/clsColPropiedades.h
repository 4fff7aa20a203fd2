#pragma once
#include "rtCollection.h"
#include "rtCurrency.h"
#include "rtVariant.h"

#include <QString>
#include <cstdint>

// Reads values out of a keyed collection of properties that the caller hands over (and
// keeps: later changes of the caller are seen). Items are found by key or by position
// (from 1). The tests never raise; the typed reads give "" or 0 for a missing or empty
// item. Unlike the rest of the system, Propiedad and the typed reads let an rt::Error
// reach the caller: a missing item or collection (Propiedad), or a value that cannot be
// converted to the type asked for.
class clsColPropiedades {
public:
    void setColPropiedades(const rt::CollectionPtr& p_colPropiedades) { m_colPropiedades = p_colPropiedades; }

    // The item itself; raises when it cannot be read.
    rt::Variant Propiedad(const rt::Variant& p_varClave) const;
    QString strPropiedad(const rt::Variant& p_varClave) const;
    // Whole numbers are rounded half to even (2.5 gives 2).
    std::int32_t lngPropiedad(const rt::Variant& p_varClave) const;
    std::int16_t intPropiedad(const rt::Variant& p_varClave) const;
    rt::Currency curPropiedad(const rt::Variant& p_varClave) const;
    double dblPropiedad(const rt::Variant& p_varClave) const;
    // Whether the item can be read; when it can, it is copied into p_varValor if given.
    bool booExiste(const rt::Variant& p_varClave, rt::Variant* p_varValor = nullptr) const;
    // Whether the item exists and is neither empty nor null; only then is it copied.
    bool booTieneValor(const rt::Variant& p_varClave, rt::Variant* p_varValor = nullptr) const;

private:
    rt::CollectionPtr m_colPropiedades;
};
