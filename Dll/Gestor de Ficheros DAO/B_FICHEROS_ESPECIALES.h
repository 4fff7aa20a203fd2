#pragma once
#include "rtCollection.h"

#include <QString>

// Brace-list records: items each enclosed in "{" and "}", separated by "," ("{a},{},{c}").
// There is no escape: a "}" always ends an item.
namespace B_FICHEROS_ESPECIALES {

// The record of the items, each trimmed, in collection order; "" after an error box.
QString strComponerRegistro(const rt::CollectionPtr& p_colItems);
// Empties the collection and fills it with the record's items, trimmed; an item whose
// "}" never comes is dropped, and characters outside the braces are skipped.
bool booDescomponerRegistro(const QString& p_strRegistro, const rt::CollectionPtr& p_colItems);

}  // namespace B_FICHEROS_ESPECIALES
