/*
 * Empties a collection, looks up a key, and swaps an item for another one in the same place; the
 * first two accept a null collection.
 */
#include "ZRG_COL.h"

#include "rtStrings.h"
#include "rtTrap.h"

namespace ZRG_COL {

void VaciarColeccion(const rt::CollectionPtr& p_Col)
{
    if (p_Col)
        p_Col->clear();
}

bool booExisteClave(const QString& p_strClave, const rt::CollectionPtr& p_Col)
{
    return p_Col && p_Col->contains(rt::UCase(rt::Trim(p_strClave)));
}

void SustituirElementoConClave(const rt::CollectionPtr& p_Col, const QString& p_strClave, const rt::Variant& p_Valor)
{
    const QString titulo = QStringLiteral("SustituirElementoConClave");
    const QString temporal = QStringLiteral("*#@_") + p_strClave + QStringLiteral("_#*");
    const auto col = [&]() -> rt::Collection& {
        if (!p_Col)
            rt::raise(rt::err::ObjectNotSet);
        return *p_Col;
    };
    // The placeholder marks the position before the old item goes. The old item must go before the
    // new one comes in, because both use the same key.
    rt::trapStep(titulo, [&] { col().addBefore(QString(), temporal, p_strClave); });
    rt::trapStep(titulo, [&] { col().remove(p_strClave); });
    rt::trapStep(titulo, [&] { col().addBefore(p_Valor, p_strClave, temporal); });
    rt::trapStep(titulo, [&] { col().remove(temporal); });
}

}  // namespace ZRG_COL
