#pragma once
#include "clsValidacion.h"
#include "rtVariant.h"

#include <QString>
#include <cstdint>

// Checks a number typed as text: an optional sign ("+", "-" or a blank), integer
// digits, one decimal separator and decimal digits. There is no range check, so the
// value is correct exactly when it is well formed. The parts read empty (0, "", False)
// while the format is not correct. Thousands separators are not recognised.
//
// Error codes (intError): 0 none, 1 the first character is neither a digit nor a sign,
// 2 a character of the integer part is neither a digit nor an accepted separator, 3 a
// character after the decimal separator is not a digit, 100 an unexpected error.
class clsValNumero {
public:
    clsValNumero() = default;

    // The integer digits grouped in thousands with the first character of the
    // argument ("." when it is missing, none when it is empty); no sign.
    QString strEntero_con_miles(const rt::Variant& p_strSeparador_de_miles = {}) const;
    std::int16_t intError() const { return m_Validacion.intError(); }
    bool booVal_Correcto() const { return m_Validacion.booValor_Correcto(); }
    bool booFmt_Correcto() const { return m_Validacion.booFormato_Correcto(); }
    QString strValor() const { return m_Validacion.strValor(); }
    bool booEs_Cero() const { return booFmt_Correcto() && m_booEs_Cero; }
    bool booEs_Decimal() const { return booFmt_Correcto() && m_booEs_Decimal; }
    // The separator typed, " " when the number has none.
    QString strSeparador_Decimal() const { return booFmt_Correcto() ? m_strSeparador_Decimal : QString(); }
    double dblValor_Entero() const { return booFmt_Correcto() ? m_dblValor_Entero : 0; }
    double dblValor_Numerico() const { return booFmt_Correcto() ? m_dblValor_Numerico : 0; }
    // The decimal digits read as a whole number (05 gives 5).
    double dblValor_Decimal() const { return booFmt_Correcto() ? m_dblValor_Decimal : 0; }
    // The integer digits kept, without sign and leading zeros.
    QString strValor_Entero() const { return booFmt_Correcto() ? m_strValor_Entero : QString(); }
    QString strValor_Decimal() const { return booEs_Decimal() ? m_strValor_Decimal : QString(); }
    std::int16_t intNum_Enteros() const { return booFmt_Correcto() ? m_intNum_Enteros : std::int16_t(0); }
    std::int16_t intNum_Decimales() const { return booFmt_Correcto() ? m_intNum_Decimales : std::int16_t(0); }
    QString strSigno() const { return booTiene_Signo() ? m_strSigno : QString(); }
    bool booNegativo() const { return booFmt_Correcto() && m_booNegativo; }
    bool booPositivo() const { return booFmt_Correcto() && m_booPositivo; }
    // Leading zeros of the integer part that were dropped.
    std::int16_t intNum_Ceros_Izquierda() const
    {
        return booFmt_Correcto() ? m_intNum_Ceros_Izquierda : std::int16_t(0);
    }
    bool booTiene_Signo() const { return booFmt_Correcto() && m_booTiene_Signo; }
    void setStrValor(const QString& p_strValor);
    // A changed setting analyses the current value again; "" accepts any non-digit.
    void setStrSeparadores_Decimales_Validos(const QString& p_strSeparadores);
    const QString& strSeparadores_Decimales_Validos() const { return m_strSeparadores_Decimales_Validos; }

private:
    void Iniciar_Propiedades();
    void Analizar();

    mutable clsValidacion m_Validacion;
    QString m_strSeparadores_Decimales_Validos = QStringLiteral(".,");

    bool m_booTiene_Signo = false;
    QString m_strSigno = QStringLiteral(" ");
    bool m_booPositivo = false;
    bool m_booNegativo = false;
    std::int16_t m_intNum_Ceros_Izquierda = 0;
    std::int16_t m_intNum_Enteros = 0;
    double m_dblValor_Entero = 0;
    QString m_strValor_Entero;
    bool m_booEs_Decimal = false;
    QString m_strSeparador_Decimal = QStringLiteral(" ");
    std::int16_t m_intNum_Decimales = 0;
    double m_dblValor_Decimal = 0;
    QString m_strValor_Decimal;
    bool m_booEs_Cero = false;
    double m_dblValor_Numerico = 0;
};
