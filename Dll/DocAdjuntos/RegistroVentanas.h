#pragma once

// The windows of the auxiliary documents as their document objects and the environment
// make them: the three document windows and the list of stored documents. The program
// registers them once at its start.
namespace RegistroVentanas {

void Registrar();

}  // namespace RegistroVentanas
