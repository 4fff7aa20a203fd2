/*
 * Reads pass through three layers: Propiedad fetches the item or raises, booExiste turns that
 * error into False, and booTieneValor also rejects empty and null values. The typed reads stand on
 * booTieneValor and convert after it has returned, so a missing item gives the default while a
 * failed conversion reaches the caller.
 */
#include "clsColPropiedades.h"

#include "rtConvert.h"
#include "rtError.h"

rt::Variant clsColPropiedades::Propiedad(const rt::Variant& p_varClave) const
{
    // An unset collection raises here, inside booExiste's try block, so the tests and the typed
    // reads treat it like a missing item.
    if (!m_colPropiedades)
        rt::raise(rt::err::ObjectNotSet);
    return m_colPropiedades->item(p_varClave);
}

bool clsColPropiedades::booExiste(const rt::Variant& p_varClave, rt::Variant* p_varValor) const
{
    try {
        const rt::Variant valor = Propiedad(p_varClave);
        if (p_varValor)
            *p_varValor = valor;
        return true;
    } catch (const rt::Error&) {
        return false;
    }
}

bool clsColPropiedades::booTieneValor(const rt::Variant& p_varClave, rt::Variant* p_varValor) const
{
    // The value is tested in a local copy, so the caller's variant keeps its old content when the
    // item is empty or null.
    rt::Variant valor;
    if (!booExiste(p_varClave, &valor) || valor.isEmpty() || valor.isNull())
        return false;
    if (p_varValor)
        *p_varValor = valor;
    return true;
}

QString clsColPropiedades::strPropiedad(const rt::Variant& p_varClave) const
{
    rt::Variant valor;
    return booTieneValor(p_varClave, &valor) ? rt::CStr(valor) : QString();
}

std::int32_t clsColPropiedades::lngPropiedad(const rt::Variant& p_varClave) const
{
    rt::Variant valor;
    return booTieneValor(p_varClave, &valor) ? rt::CLng(valor) : 0;
}

std::int16_t clsColPropiedades::intPropiedad(const rt::Variant& p_varClave) const
{
    rt::Variant valor;
    return booTieneValor(p_varClave, &valor) ? rt::CInt(valor) : std::int16_t(0);
}

rt::Currency clsColPropiedades::curPropiedad(const rt::Variant& p_varClave) const
{
    rt::Variant valor;
    return booTieneValor(p_varClave, &valor) ? rt::CCur(valor) : rt::Currency();
}

double clsColPropiedades::dblPropiedad(const rt::Variant& p_varClave) const
{
    rt::Variant valor;
    return booTieneValor(p_varClave, &valor) ? rt::CDbl(valor) : 0;
}
