#pragma once
#include "rtCollection.h"
#include "rtError.h"

#include <QString>
#include <exception>
#include <utility>

// How the SQL builder traps its errors: the error's description in a box with the
// information icon under the operation's title; the caller then goes on or gives up.
namespace ErroresConexion {

void MostrarError(const QString& p_strDescripcion, const QString& p_strTitulo);

// Runs `paso`; True when it ran to its end, False after the box titled `p_strTitulo`.
template <class F>
bool AtraparPaso(const QString& p_strTitulo, F&& paso)
{
    try {
        std::forward<F>(paso)();
        return true;
    } catch (const rt::Error& e) {
        MostrarError(e.description(), p_strTitulo);
    } catch (const std::exception& e) {
        MostrarError(QString::fromUtf8(e.what()), p_strTitulo);
    }
    return false;
}

// The collection held by a variant; error 424 when it holds none.
rt::CollectionPtr Coleccion(const rt::Variant& p_valor);
// The collection itself; error 91 when it is not set.
const rt::CollectionPtr& Exigir(const rt::CollectionPtr& p_col);

}  // namespace ErroresConexion
