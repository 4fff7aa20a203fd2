#pragma once
#include "F_IMPRESORA_DA.h"
#include "IOpcionesImpresion.h"

// The print options dialog of a document as the printing of the document drives it.
class OpcionesImpresionDocumento : public IOpcionesImpresion {
public:
    void setStrIdioma(const QString& p_strIdioma) override { m_frm.strIdioma = p_strIdioma; }
    void setBooAdministracion(bool p_booAdministracion) override { m_frm.booAdministracion = p_booAdministracion; }
    void MostrarModal() override { m_frm.Show(); }
    bool booAceptarPulsado() const override { return m_frm.booAceptarPulsado; }
    QString strValorParametro(const QString& p_strClave) const override { return m_frm.strValorParametro(p_strClave); }

private:
    F_IMPRESORA_DA m_frm;
};
