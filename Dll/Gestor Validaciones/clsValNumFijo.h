#pragma once
#include "clsValidacion.h"

#include <QString>
#include <cstdint>

// Checks a fixed number of the administration's province: an optional type letter, a
// seven-digit number and the control letter that the number and the province code
// call for. The value is trimmed and upper-cased and, with automatic formatting,
// padded with zeros. No message is shown.
//
// Error codes (intError): 0 none (a wrong control letter sets none), 1 the part after
// the type letter has 9 characters or more, 2 it has 7 or fewer, 5 one of the seven
// characters of the number is not a digit.
class clsValNumFijo {
public:
    clsValNumFijo() = default;

    // The province code that enters the control letter: the administration's own.
    static QString strCodProvincia() { return QStringLiteral("01"); }

    std::int16_t intError() const { return m_Validacion.intError(); }
    // The normalised value; "" while there is none.
    QString strValor() const { return m_Validacion.strValor(); }
    bool booValCorrecto() const { return m_Validacion.booValor_Correcto(); }
    // Pads values of 1 to 7 characters with zeros when they are set; setting it
    // analyses nothing.
    bool booAutoFormato() const { return m_booAutoFormato; }
    void setBooAutoFormato(bool p_booAutoFormato) { m_booAutoFormato = p_booAutoFormato; }
    bool booFmtCorrecto() const { return m_Validacion.booFormato_Correcto(); }
    QString strLetraControl() const { return booFmtCorrecto() ? m_strLetraControl : QString(); }
    void setStrValor(const QString& p_strValor);
    // The type letter of a well-formed value that does not begin with a digit, else "".
    QString strTipo() const { return booFmtCorrecto() ? m_strTipo : QString(); }

private:
    bool Analizar();
    bool Validar();

    clsValidacion m_Validacion;
    bool m_booAutoFormato = false;
    QString m_strLetraControl;
    QString m_strTipo;
};
