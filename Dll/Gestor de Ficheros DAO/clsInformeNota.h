/*
 * Holds the data of one fault in a record, with a getter and a setter for each value and no checks
 * of its own. clsInformeErrores::AgregarNota fills a note and puts it in its rt::Collection as an
 * rt::Object; lngCorregidos and InformeModificaciones take it out again with as<clsInformeNota>.
 */
#pragma once
#include "rtObject.h"

#include <QString>
#include <cstdint>

// One note of a record correction: a field found wrong, what it held and what was
// written in its place.
class clsInformeNota : public rt::Object {
public:
    const QString& strFormato() const { return m_strFormato; }
    void setStrFormato(const QString& p_strFormato) { m_strFormato = p_strFormato; }
    const QString& strCampo() const { return m_strCampo; }
    void setStrCampo(const QString& p_strCampo) { m_strCampo = p_strCampo; }
    const QString& strDescripcionCampo() const { return m_strDescripcionCampo; }
    void setStrDescripcionCampo(const QString& p_strDescripcion) { m_strDescripcionCampo = p_strDescripcion; }
    std::int32_t lngContador() const { return m_lngContador; }
    void setLngContador(std::int32_t p_lngContador) { m_lngContador = p_lngContador; }
    std::int32_t lngFila() const { return m_lngFila; }
    void setLngFila(std::int32_t p_lngFila) { m_lngFila = p_lngFila; }
    const QString& strValor() const { return m_strValor; }
    void setStrValor(const QString& p_strValor) { m_strValor = p_strValor; }
    // 1 mandatory value missing, 2 wrong numeric content, 3 wrong marker.
    std::int32_t lngError() const { return m_lngError; }
    // The code is stored as given; it is AgregarNota that decides by it whether the record is
    // corrected.
    void setLngError(std::int32_t p_lngError) { m_lngError = p_lngError; }
    const QString& strDesCas() const { return m_strDesCas; }
    void setStrDesCas(const QString& p_strDesCas) { m_strDesCas = p_strDesCas; }
    const QString& strDesEus() const { return m_strDesEus; }
    void setStrDesEus(const QString& p_strDesEus) { m_strDesEus = p_strDesEus; }
    bool booCorregido() const { return m_booCorregido; }
    void setBooCorregido(bool p_booCorregido) { m_booCorregido = p_booCorregido; }
    // Has a meaning only when booCorregido is true; otherwise it may simply be the initial empty
    // text.
    const QString& strValorCorregido() const { return m_strValorCorregido; }
    void setStrValorCorregido(const QString& p_strValor) { m_strValorCorregido = p_strValor; }

private:
    QString m_strFormato;
    QString m_strCampo;
    QString m_strDescripcionCampo;
    // 0 keeps the field out of the notices of InformeModificaciones, even if it was corrected.
    std::int32_t m_lngContador = 0;
    std::int32_t m_lngFila = 0;
    QString m_strValor;
    std::int32_t m_lngError = 0;
    QString m_strDesCas;
    QString m_strDesEus;
    bool m_booCorregido = false;
    QString m_strValorCorregido;
};
