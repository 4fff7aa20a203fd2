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

// Replaces the item of the key by the value, in the same place: a placeholder keyed
// "*#@_" + key + "_#*" goes in front of the item, the item goes, the value comes in
// front of the placeholder under the key, and the placeholder goes. A step that fails
// shows its description titled "SustituirElementoConClave" and the next step runs.
void SustituirElementoConClave(const rt::CollectionPtr& p_Col, const QString& p_strClave, const rt::Variant& p_Valor);

}  // namespace ZRG_COL
