#pragma once
#include "clsValidacion.h"

#include <QChar>
#include <QString>
#include <cstdint>

// Checks a Spanish tax identification number: a natural person's NIF or NIE (kind
// "PF") or a legal person's CIF (kind "PJ"). The value is trimmed and upper-cased,
// optionally padded with zeros, analysed for its format and its control letter or
// digit, and the kind of taxpayer its first character denotes is reported. The kind
// properties follow the format only, not the control character.
//
// Error codes (intError): 0 none (a wrong control character sets none), 1 ten
// characters or more, 2 eight or fewer, 3 a CIF that begins with a digit, 4 a first
// character outside the kind's letters, 5 a non-digit in the number part; any other
// code is the number of an unexpected run-time error.
class clsValNIF {
public:
    clsValNIF() = default;

    bool booPFNormal() const { return booPFTipo(u'0'); }
    bool booPFMenorDeEdad() const { return booPFTipo(u'K'); }
    bool booPFResidenteEnExtranjero() const { return booPFTipo(u'L'); }
    bool booPFExtranjeroConNie() const { return booPFTipo(u'X'); }
    bool booPFExtranjeroConNieNoResidente() const { return booPFTipo(u'M'); }
    bool booPFExtranjeroSinNie() const { return booPFTipo(u'T'); }
    bool booPJSociedadAnonima() const { return booPJTipo(u'A'); }
    bool booPJSociedadLimitada() const { return booPJTipo(u'B'); }
    bool booPJSociedadColectiva() const { return booPJTipo(u'C'); }
    bool booPJSociedadComanditaria() const { return booPJTipo(u'D'); }
    bool booPJComunidadDeBienes() const { return booPJTipo(u'E'); }
    bool booPJSociedadCooperativa() const { return booPJTipo(u'F'); }
    bool booPJAsociacion() const { return booPJTipo(u'G'); }
    bool booPJSociedadCivil() const { return booPJTipo(u'J'); }
    bool booPJComunidadDePropietarios() const { return booPJTipo(u'H'); }
    bool booPJEntidadNoResidente() const { return booPJTipo(u'N') || booPJEstablecimientoNOResidente(); }
    bool booPJCorporacionLocal() const { return booPJTipo(u'P'); }
    bool booPJOrganismoAutonomo() const { return booPJTipo(u'Q'); }
    bool booPJOrganoDeLaAdministracion() const { return booPJTipo(u'S'); }
    bool booPJOrganismoEstatalLocal() const
    {
        return booPJCorporacionLocal() || booPJOrganismoAutonomo() || booPJOrganoDeLaAdministracion();
    }
    bool booPJEstablecimientoNOResidente() const { return booPJTipo(u'W'); }
    bool booPJInstitucionReligiosa() const { return booPJTipo(u'R'); }
    // Accepts every non-empty value as correct; changing it analyses the value again.
    bool booDesconocido() const { return m_booDesconocido; }
    void setBooDesconocido(bool p_booDesconocido);
    std::int16_t intError() const { return m_Validacion.intError(); }
    // The normalised value; "" while there is none.
    QString strValor() const { return m_Validacion.strValor(); }
    bool booVal_Correcto() const { return m_Validacion.booValor_Correcto(); }
    // Pads values of 1 to 8 characters with zeros when they are set.
    bool booAutoFormato() const { return m_booAutoFormato; }
    void setBooAutoFormato(bool p_booAutoFormato) { m_booAutoFormato = p_booAutoFormato; }
    bool booPJ() const { return m_Validacion.booFormato_Correcto() && m_booPJ; }
    QString strLetra_Control() const { return m_Validacion.booFormato_Correcto() ? m_strLetra_Control : QString(); }
    QString strDigito_Control() const { return m_Validacion.booFormato_Correcto() ? m_strDigito_Control : QString(); }
    bool booPF() const { return m_Validacion.booFormato_Correcto() && m_booPF; }
    // Sets and analyses a value as either kind, as a natural person's number only, or
    // as a legal person's number only. A value equal to the one analysed is not
    // analysed again, whichever setter hands it over.
    void setStrValor(const QString& p_strValor) { Asignar_Valor(p_strValor, Tipo::Cualquiera); }
    void setStrValorNIF(const QString& p_strValor) { Asignar_Valor(p_strValor, Tipo::PersonaFisica); }
    void setStrValorCIF(const QString& p_strValor) { Asignar_Valor(p_strValor, Tipo::PersonaJuridica); }

private:
    enum class Tipo { Cualquiera, PersonaFisica, PersonaJuridica };

    bool booPFTipo(QChar p_chrLetra) const { return booPF() && primeraLetra() == p_chrLetra; }
    bool booPJTipo(QChar p_chrLetra) const { return booPJ() && primeraLetra() == p_chrLetra; }
    // The first character of the value, a digit counting as "0".
    QChar primeraLetra() const;

    void Asignar_Valor(const QString& p_strValor, Tipo p_Tipo);
    bool Analizar(Tipo p_Tipo);
    bool Validar(Tipo p_Tipo);
    bool AnalizarComoNif();
    bool AnalizarComoCif();
    // Shows an unexpected error and keeps its number as the error code.
    void Fallo(const QString& p_strOperacion, const rt::Error& p_error);

    clsValidacion m_Validacion;
    bool m_booAutoFormato = false;
    bool m_booDesconocido = false;
    bool m_booPJ = false;
    bool m_booPF = false;
    QString m_strLetra_Control;
    QString m_strDigito_Control;
};
