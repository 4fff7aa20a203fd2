#pragma once
#include "rtTrap.h"

#include <QString>
#include <utility>

// How the object manager's operations trap their errors: the error's description in a
// box with the information icon under the operation's title, then the operation goes on.
namespace ObjetosErrores {

// Runs `paso`; when it throws, shows the box titled `p_strTitulo`, marks `p_booFallo`
// (when given) and returns `p_vacio` instead.
template <class T, class F>
T Atrapar(const QString& p_strTitulo, T p_vacio, F&& paso, bool* p_booFallo = nullptr)
{
    return rt::trap(p_strTitulo, std::move(p_vacio), std::forward<F>(paso), rt::vbInformation, p_booFallo);
}

// The same for a step without result; True when it ran to its end.
template <class F>
bool AtraparPaso(const QString& p_strTitulo, F&& paso)
{
    return rt::trapStep(p_strTitulo, std::forward<F>(paso));
}

}  // namespace ObjetosErrores
