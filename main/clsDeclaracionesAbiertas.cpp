#include "clsDeclaracionesAbiertas.h"

#include "F_DECLARACION110.h"
#include "rtStrings.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <map>
#include <utility>

namespace {

using Clave = std::pair<QString, std::int32_t>;

std::map<Clave, QPointer<F_DECLARACION110>>& Abiertas()
{
    static std::map<Clave, QPointer<F_DECLARACION110>> abiertas;
    return abiertas;
}

Clave clave(const QString& strNif, std::int32_t lngContador) { return {rt::UCase(rt::Trim(strNif)), lngContador}; }

F_DECLARACION110* Formulario(const QString& strNif, std::int32_t lngContador)
{
    const auto abierta = Abiertas().find(clave(strNif, lngContador));
    if (abierta == Abiertas().end())
        return nullptr;
    F_DECLARACION110* frm = abierta->second;
    return frm && frm->booActivo ? frm : nullptr;
}

}  // namespace

void clsDeclaracionesAbiertas::Abrir(const QString& p_strNif, std::int32_t p_lngContador,
                                     F_DECLARACION110* p_Formulario)
{
    Abiertas()[clave(p_strNif, p_lngContador)] = p_Formulario;
}

void clsDeclaracionesAbiertas::Cerrar(const QString& p_strNif, std::int32_t p_lngContador)
{
    Abiertas().erase(clave(p_strNif, p_lngContador));
}

bool clsDeclaracionesAbiertas::booAbierta(const QString& p_strNif, std::int32_t p_lngContador)
{
    return Formulario(p_strNif, p_lngContador) != nullptr;
}

bool clsDeclaracionesAbiertas::booTraerAlFrente(const QString& p_strNif, std::int32_t p_lngContador)
{
    F_DECLARACION110* frm = Formulario(p_strNif, p_lngContador);
    if (!frm)
        return false;
    auto* sub = qobject_cast<QMdiSubWindow*>(frm->parentWidget());
    if (QMdiArea* area = sub ? sub->mdiArea() : nullptr) {
        area->setActiveSubWindow(sub);
        sub->showMaximized();
    } else {
        frm->raise();
        frm->activateWindow();
    }
    return true;
}
