/*
 * Keeps one maker of the load dialog for the whole program; establecerFabrica replaces it and
 * crear calls it when set.
 */
#include "IFrmCargarParametros.h"

namespace {

IFrmCargarParametros::Fabrica& fabrica()
{
    static IFrmCargarParametros::Fabrica actual;
    return actual;
}

}  // namespace

void IFrmCargarParametros::establecerFabrica(Fabrica p_Fabrica)
{
    fabrica() = std::move(p_Fabrica);
}

std::unique_ptr<IFrmCargarParametros> IFrmCargarParametros::crear()
{
    return fabrica() ? fabrica()() : nullptr;
}
