#include "clsValBanco.h"

#include "rtConvert.h"
#include "rtError.h"
#include "rtFormat.h"

#include <array>

namespace {

constexpr std::array<int, 10> Pesos = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};

// A part as it is stored: a number as a whole number of at least `ancho` digits.
void normalizar(QString& p_strParte, const QString& p_strValor, int ancho)
{
    try {
        p_strParte = rt::IsNumeric(p_strValor) ? rt::Format(rt::CDbl(p_strValor), QString(ancho, u'0')) : p_strValor;
    } catch (const rt::Error&) {
    }
}

// One control digit: the weighted sum of the text's digits (a non-digit or a missing
// place counts 0), the weights taken from `primerPeso` on.
int digitoControl(const QString& p_strTexto, int primerPeso)
{
    int suma = 0;
    for (int i = primerPeso; i < static_cast<int>(Pesos.size()); ++i) {
        const int lugar = i - primerPeso;
        if (lugar < p_strTexto.size() && p_strTexto[lugar] >= u'0' && p_strTexto[lugar] <= u'9')
            suma += p_strTexto[lugar].digitValue() * Pesos[static_cast<size_t>(i)];
    }
    const int digito = 11 - suma % 11;
    return digito == 10 ? 1 : digito == 11 ? 0 : digito;
}

}  // namespace

void clsValBanco::setStrEntidad(const QString& p_strEntidad) { normalizar(m_strEntidad, p_strEntidad, 4); }

void clsValBanco::setStrSucursal(const QString& p_strSucursal) { normalizar(m_strSucursal, p_strSucursal, 4); }

void clsValBanco::setStrDC(const QString& p_strDC) { normalizar(m_strDC, p_strDC, 2); }

void clsValBanco::setStrCuenta(const QString& p_strCuenta) { normalizar(m_strCuenta, p_strCuenta, 10); }

bool clsValBanco::booValidar() const
{
    if (rt::Val(m_strEntidad) == 0 || rt::Val(m_strCuenta) == 0)
        return false;
    const QString esperado = QString::number(digitoControl(m_strEntidad + m_strSucursal, 2)) +
                             QString::number(digitoControl(m_strCuenta, 0));
    return esperado == m_strDC;
}
