#pragma once
#include "rtCollection.h"

// Collection helpers.
namespace ZRG_COL {

// Removes every item; a missing collection is left alone. Never fails.
void VaciarColeccion(const rt::CollectionPtr& p_Col);

// True when the collection holds an item under the key, trimmed and upper-cased
// (keys compare without regard to case); the collection is left as it was. A missing
// collection holds nothing.
bool booExisteClave(const QString& p_strClave, const rt::CollectionPtr& p_Col);

}  // namespace ZRG_COL
