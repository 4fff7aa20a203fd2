#pragma once
#include "F_IMPRESORA_DA.h"
#include "IOpcionesImpresion.h"

// The print options of a document asked through the documents' own print-options dialog.
class clsOpcionesImpresion : public IOpcionesImpresion {
public:
    void setStrIdioma(const QString& p_strIdioma) override;
    void setBooAdministracion(bool p_booAdministracion) override;
    void MostrarModal() override;
    bool booAceptarPulsado() const override;
    QString strValorParametro(const QString& p_strClave) const override;

private:
    F_IMPRESORA_DA m_frmOpciones;
};
