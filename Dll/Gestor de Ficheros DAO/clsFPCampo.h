#pragma once
#include "rtCollection.h"
#include "rtObject.h"

#include <QString>
#include <cstdint>

// One field of a customisable record layout kept in an INI file: a fixed-width slice of
// a text record ("NUM": digits, right-aligned and zero-filled; "TXT": left-aligned and
// blank-filled), with its descriptions, default value and flags. The field keeps itself
// in its own section of the layout file ("Formato01_Campo01"), takes its value out of a
// record, validates a value and fills its slice when a record is built.
class clsFPCampo : public rt::Object {
public:
    const QString& strNombre() const { return m_strNombre; }
    void setStrNombre(const QString& p_strNombre) { m_strNombre = p_strNombre; }
    const QString& strDescripcionCAS() const { return m_strDescripcionCAS; }
    void setStrDescripcionCAS(const QString& p_strDescripcion) { m_strDescripcionCAS = p_strDescripcion; }
    const QString& strDescripcionEUS() const { return m_strDescripcionEUS; }
    void setStrDescripcionEUS(const QString& p_strDescripcion) { m_strDescripcionEUS = p_strDescripcion; }
    const QString& strTipo() const { return m_strTipo; }
    void setStrTipo(const QString& p_strTipo) { m_strTipo = p_strTipo; }
    std::int32_t lngPosicionInicial() const { return m_lngPosicionInicial; }
    void setLngPosicionInicial(std::int32_t p_lngPosicion) { m_lngPosicionInicial = p_lngPosicion; }
    std::int32_t lnglongitud() const { return m_lnglongitud; }
    void setLnglongitud(std::int32_t p_lngLongitud) { m_lnglongitud = p_lngLongitud; }
    // Kept and stored only.
    std::int32_t lngLongitudMaxima() const { return m_lngLongitudMaxima; }
    void setLngLongitudMaxima(std::int32_t p_lngLongitud) { m_lngLongitudMaxima = p_lngLongitud; }
    // For a key field, the value that identifies the record type (in key form once loaded).
    const QString& strValorDefecto() const { return m_strValorDefecto; }
    void setStrValorDefecto(const QString& p_strValor) { m_strValorDefecto = p_strValor; }
    const QString& strTag() const { return m_strTag; }
    void setStrTag(const QString& p_strTag) { m_strTag = p_strTag; }
    bool booImportable() const { return m_booImportable; }
    void setBooImportable(bool p_booImportable) { m_booImportable = p_booImportable; }
    bool booModificable() const { return m_booModificable; }
    void setBooModificable(bool p_booModificable) { m_booModificable = p_booModificable; }
    bool booObligatorio() const { return m_booObligatorio; }
    void setBooObligatorio(bool p_booObligatorio) { m_booObligatorio = p_booObligatorio; }
    bool booClave() const { return m_booClave; }
    void setBooClave(bool p_booClave) { m_booClave = p_booClave; }
    // The value's key is "K_" + counter in counter-keyed value collections; 0: none.
    std::int32_t lngContador() const { return m_lngContador; }
    void setLngContador(std::int32_t p_lngContador) { m_lngContador = p_lngContador; }
    // Place in the record type, from 1; set by the record type's recalculation.
    std::int32_t lngNumero() const { return m_lngNumero; }
    void setLngNumero(std::int32_t p_lngNumero) { m_lngNumero = p_lngNumero; }

    // Writes the fourteen keys into section p_strClaveFormato + "_Campo" + NN.
    bool booGuardar(const QString& p_strFichero, const QString& p_strClaveFormato, std::int32_t p_lngNumero) const;
    // Reads the fourteen keys of section p_strClaveFormatoINI + "_Campo" + NN; a key that
    // fails to convert keeps its property as it was and makes the result False.
    bool booCargar(const QString& p_strFichero, const QString& p_strClaveFormatoINI, std::int32_t p_lngNumero);
    // The field's slice of the record, untrimmed; shorter when the record ends inside it.
    QString strExtraerValor(const QString& p_strRegistro) const;
    // The value in the form in which key values are compared.
    QString strValorClave(const QString& p_strValor) const;
    bool booValidar(const QString& p_strValor, bool& p_booErrorObligatorio, bool& p_booErrorTipo) const;
    // The exact text of the slice, from the value keyed by the field's name.
    QString strObtenerValorSalida(const rt::CollectionPtr& p_colValores) const;
    // Appends the eleven items of the field's display row.
    void ObtenerDatosCampo(const rt::CollectionPtr& p_colValores) const;
    // Last column of the slice; 0 when it cannot be formed.
    std::int32_t lngPosicionFinal() const;

private:
    static QString strClaveCampoINI(const QString& p_strClaveFormato, std::int32_t p_lngNumero);
    // True when every character is a digit; p_strDigitos receives the digits in front of
    // the first other character, p_booTodoCeros whether all of them are "0".
    bool booComprobarValorNumerico(const QString& p_strValor, QString& p_strDigitos, bool& p_booTodoCeros) const;
    QString strValorDeColeccion(const rt::CollectionPtr& p_colValores) const;

    QString m_strNombre;
    QString m_strDescripcionCAS;
    QString m_strDescripcionEUS = QStringLiteral("@");
    QString m_strTipo = QStringLiteral("TXT");
    std::int32_t m_lngPosicionInicial = 0;
    std::int32_t m_lnglongitud = 0;
    std::int32_t m_lngLongitudMaxima = -1;
    QString m_strValorDefecto;
    QString m_strTag;
    bool m_booImportable = false;
    bool m_booModificable = true;
    bool m_booObligatorio = false;
    bool m_booClave = false;
    std::int32_t m_lngContador = 0;
    std::int32_t m_lngNumero = 0;
};
