/*
 * Reads one column's properties from a collection keyed by name and sorts its data type code into
 * families such as text, number or percentage. The typed readers go through booTieneValor, which
 * builds on booExiste, so a value missing, Empty or Null gives the default; Propiedad takes the
 * item directly and raises instead.
 */
#include "clsControlLista.h"

#include "rtConvert.h"
#include "rtTrap.h"

rt::Variant clsControlLista::Propiedad(const QString& p_varClave) const { return m_colPropiedades->item(p_varClave); }

QString clsControlLista::strPropiedad(const QString& p_varClave) const
{
    rt::Variant valor;
    return booTieneValor(p_varClave, &valor) ? rt::CStr(valor) : QString();
}

std::int32_t clsControlLista::lngPropiedad(const QString& p_varClave) const
{
    rt::Variant valor;
    // Only absence gives 0: a value that is there but does not convert raises the error of CLng.
    return booTieneValor(p_varClave, &valor) ? rt::CLng(valor) : 0;
}

std::int16_t clsControlLista::intPropiedad(const QString& p_varClave) const
{
    rt::Variant valor;
    return booTieneValor(p_varClave, &valor) ? rt::CInt(valor) : std::int16_t(0);
}

rt::Currency clsControlLista::curPropiedad(const QString& p_varClave) const
{
    rt::Variant valor;
    return booTieneValor(p_varClave, &valor) ? rt::CCur(valor) : rt::Currency();
}

double clsControlLista::dblPropiedad(const QString& p_varClave) const
{
    rt::Variant valor;
    return booTieneValor(p_varClave, &valor) ? rt::CDbl(valor) : 0;
}

bool clsControlLista::booExiste(const QString& p_varClave, rt::Variant* p_varValor) const
{
    if (!m_colPropiedades->contains(p_varClave))
        return false;
    // p_varValor is written only when the name is found; otherwise the caller's variable keeps
    // what it held.
    if (p_varValor)
        *p_varValor = m_colPropiedades->item(p_varClave);
    return true;
}

bool clsControlLista::booTieneValor(const QString& p_varClave, rt::Variant* p_varValor) const
{
    rt::Variant valor;
    if (!booExiste(p_varClave, &valor) || valor.isEmpty() || valor.isNull())
        return false;
    if (p_varValor)
        *p_varValor = valor;
    return true;
}

bool clsControlLista::booTexto() const
{
    return m_strTipoDato == QLatin1String("STR") || m_strTipoDato == QLatin1String("TXT")
        || m_strTipoDato == QLatin1String("TX");
}

bool clsControlLista::booNumerico() const
{
    return booNumericoEntero() || booNumericoDecimal() || booNumericoDoble() || booNumericoNum() || booNumericoLng()
        || booNumericoCur() || booImporte();
}

bool clsControlLista::booPorcentaje() const
{
    // "PR2" is a percentage, while "PR" and "PR10" are not, for their length.
    return m_strTipoDato.size() == 3 && m_strTipoDato.startsWith(QLatin1String("PR"));
}

bool clsControlLista::booEstablecerOrden(const QString& p_strCampo, rt::Collection& p_colOrden,
                                         const QString& p_strTipoOrden) const
{
    return rt::trap(QStringLiteral("Establecer Orden"), false, [&] {
        auto entrada = rt::Collection::create();
        entrada->add(p_strCampo, QStringLiteral("CAMPO"));
        entrada->add(p_strTipoOrden, QStringLiteral("TIPO_ORDEN"));
        // Added once both entries are in, so an error while filling them leaves the order as it
        // was.
        p_colOrden.add(entrada);
        return true;
    });
}
