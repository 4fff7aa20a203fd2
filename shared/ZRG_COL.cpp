#include "ZRG_COL.h"

namespace ZRG_COL {

void VaciarColeccion(const rt::CollectionPtr& p_Col)
{
    if (!p_Col)
        return;
    while (p_Col->count() > 0)
        p_Col->remove(1);
}

}  // namespace ZRG_COL
