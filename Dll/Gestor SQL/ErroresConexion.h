#pragma once
#include "rtCollection.h"
#include "rtTrap.h"

#include <QString>
#include <utility>

// How the SQL builder traps its errors: the error's description in a box with the
// information icon under the operation's title; the caller then goes on or gives up.
namespace ErroresConexion {

void MostrarError(const QString& p_strDescripcion, const QString& p_strTitulo);

// Runs `paso`; True when it ran to its end, False after the box titled `p_strTitulo`.
template <class F>
bool AtraparPaso(const QString& p_strTitulo, F&& paso)
{
    return rt::trapStep(p_strTitulo, std::forward<F>(paso));
}

// The collection held by a variant; error 424 when it holds none.
rt::CollectionPtr Coleccion(const rt::Variant& p_valor);
// The collection itself; error 91 when it is not set.
const rt::CollectionPtr& Exigir(const rt::CollectionPtr& p_col);

}  // namespace ErroresConexion
