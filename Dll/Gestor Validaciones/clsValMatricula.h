#pragma once
#include "clsValidacion.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>

// Checks a Spanish vehicle registration plate: a prefix of at most two letters or
// blanks, one to six digits and a suffix of at most three letters or blanks, with an
// optional separator after the prefix (repeated after the digits). A well-formed plate
// is classified into a format code ("2E", "2R", "2C", "2N" for the national formats,
// "11" to "15" for the provincial ones); it is correct when it has a code and, for the
// provincial formats, its prefix is a province code. The value is analysed as given:
// only the capitals "A" to "Z" are letters.
//
// Error codes (intError): 0 none (no code or an unknown province sets none), 1 prefix
// error, 2 no digit, 3 suffix error, 4 characters left after the suffix, 100 an
// unexpected error.
class clsValMatricula {
public:
    clsValMatricula();

    // The plate with its separators ("-" when none was typed).
    QString strMatriculaS() const;
    QString strMatricula() const { return gated(m_strPrefijo + m_strDigitos + m_strSufijo); }
    std::int16_t intNum_Car_Prefijo() const { return gated(static_cast<std::int16_t>(m_strPrefijo.size())); }
    std::int16_t intNum_Digitos() const { return gated(static_cast<std::int16_t>(m_strDigitos.size())); }
    std::int16_t intNum_Car_Sufijo() const { return gated(static_cast<std::int16_t>(m_strSufijo.size())); }
    // A changed setting analyses the current value again; "" accepts any character that
    // is neither a capital letter, a blank nor a digit.
    void setStrSeparadores_Validos(const QString& p_strSeparadores);
    const QString& strSeparadores_Validos() const { return m_strSeparadores_Validos; }
    // The results of the last analysis, kept after an empty value.
    const QString& strFormato() const { return m_strFormato; }
    const QString& strProvincia() const { return m_strProvincia; }
    QString strPrefijo() const { return gated(m_strPrefijo); }
    bool booFmt_Correcto() const { return m_Validacion.booFormato_Correcto(); }
    bool booVal_Correcto() const { return m_Validacion.booValor_Correcto(); }
    bool booHay_Separador() const { return gated(m_booHay_Separador); }
    bool booHay_Espacio_Sufijo() const { return gated(m_booHay_Espacio_Sufijo); }
    bool booHay_Espacio_Prefijo() const { return gated(m_booHay_Espacio_Prefijo); }
    QString strDigitos() const { return gated(m_strDigitos); }
    // The separator typed, "0" when the value had none.
    QString strSeparador() const { return gated(m_strSeparador); }
    QString strSufijo() const { return gated(m_strSufijo); }
    void setStrValor(const QString& p_strValor);
    QString strValor() const { return m_Validacion.strValor(); }
    std::int16_t intError() const { return m_Validacion.intError(); }

private:
    template <class T>
    T gated(const T& p_valor) const
    {
        return booFmt_Correcto() ? p_valor : T();
    }

    void Iniciar_Propiedades();
    bool Analizar();
    // Each reads its part from the position (1-based): the position after it, 0 on failure.
    int Analizar_Prefijo(int p_intPosicion);
    int Analizar_Digitos(int p_intPosicion);
    int Analizar_Sufijo(int p_intPosicion);
    bool Validar();
    bool ValidarProvincia();

    clsValidacion m_Validacion;
    rt::Collection m_colProvincias;
    QString m_strSeparadores_Validos = QStringLiteral("-");

    QString m_strPrefijo;
    bool m_booHay_Espacio_Prefijo = false;
    QString m_strDigitos;
    QString m_strSufijo;
    bool m_booHay_Espacio_Sufijo = false;
    bool m_booHay_Separador = false;
    QString m_strSeparador = QStringLiteral("0");
    QString m_strFormato;
    QString m_strProvincia;
};
