#pragma once
#include "rtError.h"

#include <QString>
#include <exception>
#include <utility>

// How the object manager's operations trap their errors: the error's description in a
// box with the information icon under the operation's title, then the operation goes on.
namespace ObjetosErrores {

void MostrarError(const QString& p_strDescripcion, const QString& p_strTitulo);

// Runs `paso`; when it throws, shows the box titled `p_strTitulo`, marks `p_booFallo`
// (when given) and returns `p_vacio` instead.
template <class T, class F>
T Atrapar(const QString& p_strTitulo, T p_vacio, F&& paso, bool* p_booFallo = nullptr)
{
    try {
        return std::forward<F>(paso)();
    } catch (const rt::Error& e) {
        MostrarError(e.description(), p_strTitulo);
    } catch (const std::exception& e) {
        MostrarError(QString::fromUtf8(e.what()), p_strTitulo);
    }
    if (p_booFallo)
        *p_booFallo = true;
    return p_vacio;
}

// The same for a step without result; True when it ran to its end.
template <class F>
bool AtraparPaso(const QString& p_strTitulo, F&& paso)
{
    return Atrapar(p_strTitulo, false, [&] {
        std::forward<F>(paso)();
        return true;
    });
}

}  // namespace ObjetosErrores
