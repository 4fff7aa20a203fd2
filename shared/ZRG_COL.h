#pragma once
#include "rtCollection.h"

// Collection helpers.
namespace ZRG_COL {

// Removes every item; a missing collection is left alone. Never fails.
void VaciarColeccion(const rt::CollectionPtr& p_Col);

}  // namespace ZRG_COL
