#pragma once
#include "rtCollection.h"

#include <QString>

// The connection rows come sorted by connection, table and field; each level of the
// loader takes the leading rows that share their first value.
namespace GruposFilas {

// Moves the leading rows whose first value, trimmed and upper-cased, equals that of the
// first row into a new group, without that value; `p_strNombre` receives it.
rt::CollectionPtr SacarGrupo(const rt::CollectionPtr& p_Filas, QString& p_strNombre);

}  // namespace GruposFilas
