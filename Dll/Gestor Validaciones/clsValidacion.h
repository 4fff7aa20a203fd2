#pragma once
#include "rtError.h"

#include <QString>
#include <cstdint>

// The validation state of one value, owned by each validator that analyses a typed
// text. It decides whether a value handed over is new and must be analysed, and keeps
// the validator's answers: the error code and the format and value flags.
// The value flag never reads True while the format flag is False.
class clsValidacion {
public:
    clsValidacion();

    // Forgets the value, the flags and the tags; the error code stays.
    void Reiniciar();

    std::int16_t intError() const { return m_intError; }
    std::int16_t intTag() const { return m_intTag; }
    const QString& strTag() const { return m_strTag; }
    void setIntTag(std::int16_t p_intTag) { m_intTag = p_intTag; }
    void setStrTag(const QString& p_strTag) { m_strTag = p_strTag; }
    void setIntError(std::int16_t p_intError) { m_intError = p_intError; }

    // A text equal to the stored one, already analysed, is left alone; any other text
    // clears the format flag and the error code and marks the state started and
    // changed (an empty text marks it not started).
    void setStrValor(const QString& p_strValor);
    QString strValor() const;

    void setBooValor_Iniciado(bool p_booValor) { m_booValor_Iniciado = p_booValor; }
    void setBooValor_Cambiado(bool p_booValor) { m_booValor_Cambiado = p_booValor; }
    // False also clears the value flag.
    void setBooFormato_Correcto(bool p_booValor);
    // True also clears the error code.
    void setBooValor_Correcto(bool p_booValor);
    // True also clears the error code.
    void setBooProvincia_Correcto(bool p_booValor);

    // The flags, read as False while the value is not started (and, for the value and
    // province flags, while the format is not correct).
    bool booValor_Correcto() const;
    bool booProvincia_Correcto() const;
    bool booFormato_Correcto() const;
    bool booValor_Iniciado() const { return m_booValor_Iniciado; }
    bool booValor_Cambiado() const { return m_booValor_Cambiado; }

    // The box of an unexpected run-time error: "[number]:description", titled with the
    // name of the failing procedure. A failure of the box itself is ignored.
    static void MostrarError(const QString& p_strTitulo, const rt::Error& p_error);

private:
    QString m_strValor;
    bool m_booValor_Iniciado = false;
    bool m_booValor_Cambiado = false;
    bool m_booFormato_Correcto = false;
    bool m_booValor_Correcto = false;
    bool m_booProvincia_Correcto = false;
    std::int16_t m_intError = 0;
    std::int16_t m_intTag = 0;
    QString m_strTag;
};
