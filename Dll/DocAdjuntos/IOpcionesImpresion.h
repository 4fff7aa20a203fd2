#pragma once
#include <QString>

// The print options dialog as the printing of a document drives it: given the language
// and whether the administration copies are offered, shown modally, then asked whether
// it was accepted and for its parameters ("LOC" place, "FEC" date, "IMP" printer, "INT"
// copies).
class IOpcionesImpresion {
public:
    virtual ~IOpcionesImpresion() = default;

    virtual void setStrIdioma(const QString& p_strIdioma) = 0;
    virtual void setBooAdministracion(bool p_booAdministracion) = 0;
    virtual void MostrarModal() = 0;
    virtual bool booAceptarPulsado() const = 0;
    virtual QString strValorParametro(const QString& p_strClave) const = 0;
};
