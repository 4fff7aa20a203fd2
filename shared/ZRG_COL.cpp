#include "ZRG_COL.h"

#include "rtStrings.h"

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

}  // namespace ZRG_COL
