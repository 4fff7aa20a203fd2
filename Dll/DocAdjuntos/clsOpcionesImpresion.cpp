#include "clsOpcionesImpresion.h"

void clsOpcionesImpresion::setStrIdioma(const QString& p_strIdioma)
{
    m_frmOpciones.strIdioma = p_strIdioma;
}

void clsOpcionesImpresion::setBooAdministracion(bool p_booAdministracion)
{
    m_frmOpciones.booAdministracion = p_booAdministracion;
}

void clsOpcionesImpresion::MostrarModal()
{
    m_frmOpciones.Show();
}

bool clsOpcionesImpresion::booAceptarPulsado() const
{
    return m_frmOpciones.booAceptarPulsado;
}

QString clsOpcionesImpresion::strValorParametro(const QString& p_strClave) const
{
    return m_frmOpciones.strValorParametro(p_strClave);
}
