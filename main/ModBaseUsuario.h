#pragma once
#include "daoDatabase.h"

// What the user database holds beyond what the databases of earlier releases held.
namespace ModBaseUsuario {

// Adds to a database made before it the index that keeps the declarants' names in the
// Spanish order (as the database's schema has it), so that the declarant list reads its
// first page off the index instead of sorting every name. A database that cannot take
// it now (read only, held by another workstation) goes on without it: its list is only
// slower.
void AsegurarIndices(const dao::DatabasePtr& p_Dtb);

}  // namespace ModBaseUsuario
