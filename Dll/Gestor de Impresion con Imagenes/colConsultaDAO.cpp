/*
 * Wraps booConsultaBaseDatos so that callers get the rows as a return value instead of filling a
 * collection of their own. Both overloads run inside rt::trap, with a null collection as the
 * fallback value.
 */
#include "colConsultaDAO.h"

#include "ZRG_BAS.h"
#include "rtTrap.h"

namespace ZRG_BAS {

rt::CollectionPtr colConsultaDAO(const dao::DatabasePtr& p_Dtb, const QString& p_strSQL, std::int32_t p_lngMaxFilas,
                                 const QString& p_strCamposClave, bool p_booPares, bool p_booSinOpciones)
{
    return rt::trap(QStringLiteral("colConsultaDAO"), rt::CollectionPtr(), [&]() -> rt::CollectionPtr {
        auto col = rt::Collection::create();
        // On failure the new collection is dropped, so rows already added to it do not reach the
        // caller.
        if (!booConsultaBaseDatos(p_Dtb, col, p_strSQL, p_lngMaxFilas, p_strCamposClave, p_booPares, p_booSinOpciones))
            return nullptr;
        return col;
    });
}

// This form passes no row limit, key fields or options.
rt::CollectionPtr colConsultaDAO(const dao::DatabasePtr& p_Dtb, const QString& p_strSQL,
                                 const dao::Parameters& p_Parametros)
{
    return rt::trap(QStringLiteral("colConsultaDAO"), rt::CollectionPtr(), [&]() -> rt::CollectionPtr {
        auto col = rt::Collection::create();
        if (!booConsultaBaseDatos(p_Dtb, col, p_strSQL, p_Parametros))
            return nullptr;
        return col;
    });
}

}  // namespace ZRG_BAS
