/*
 * Holds a column's definition in two forms: the raw properties in a collection keyed by name, and
 * separate members with their own setters. Nothing here keeps the two in step, so setting a member
 * leaves the property of the same meaning unchanged. The kind of data is not stored as such but
 * worked out at each call from the type code, which is compared exactly, case included.
 */
#pragma once
#include "rtCollection.h"
#include "rtCurrency.h"
#include "rtVariant.h"

#include <QString>
#include <cstdint>

// One column of a list's definition: a row of the list definition table, read through its
// members and by column name.
class clsControlLista : public rt::Object {
public:
    // Replaces the whole collection. It must not be null, since the readers use it unchecked.
    void setColPropiedades(rt::CollectionPtr p_colPropiedades) { m_colPropiedades = std::move(p_colPropiedades); }
    // The value under that column name; error 5 when there is none.
    rt::Variant Propiedad(const QString& p_varClave) const;
    // The value converted when it has one (booTieneValor), else "" or 0.
    QString strPropiedad(const QString& p_varClave) const;
    // A 0 may be a stored zero or a value that is missing; booTieneValor tells the two apart. The
    // same holds for the other numeric readers.
    std::int32_t lngPropiedad(const QString& p_varClave) const;
    std::int16_t intPropiedad(const QString& p_varClave) const;
    rt::Currency curPropiedad(const QString& p_varClave) const;
    double dblPropiedad(const QString& p_varClave) const;
    // True also for a name whose value is Empty or Null. p_varValor may be nullptr when only the
    // answer matters.
    bool booExiste(const QString& p_varClave, rt::Variant* p_varValor = nullptr) const;
    // Narrower than booExiste: an Empty or Null value counts as none, and p_varValor is then left
    // alone.
    bool booTieneValor(const QString& p_varClave, rt::Variant* p_varValor = nullptr) const;

    // The texts are returned as references to the members: one kept by a caller changes with the
    // setter and ends with the column.
    const QString& strNombre() const { return m_strNombre; }
    std::int16_t intIndex() const { return m_intIndex; }
    const QString& strTabla() const { return m_strTabla; }
    const QString& strOrigenDato() const { return m_strOrigenDato; }
    std::int32_t lngAncho() const { return m_lngAncho; }
    bool booFijo() const { return m_booFijo; }
    bool booIndice() const { return m_booIndice; }
    const QString& strEtiqueta() const { return m_strEtiqueta; }
    bool booCabecera() const { return m_booCabecera; }
    const QString& strAlineacion() const { return m_strAlineacion; }
    std::int16_t intMaxLong() const { return m_intMaxLong; }
    const QString& strTipoDato() const { return m_strTipoDato; }
    bool booEsClave() const { return m_booEsClave; }

    bool booTexto() const;
    // True for NE, ND, NB, NUM, LNG, CUR and the two amount codes; percentages do not count as
    // numbers here.
    bool booNumerico() const;
    bool booNumericoEntero() const { return m_strTipoDato == QLatin1String("NE"); }
    bool booNumericoNum() const { return m_strTipoDato == QLatin1String("NUM"); }
    bool booNumericoLng() const { return m_strTipoDato == QLatin1String("LNG"); }
    bool booNumericoCur() const { return m_strTipoDato == QLatin1String("CUR"); }
    bool booNumericoDecimal() const { return m_strTipoDato == QLatin1String("ND"); }
    bool booNumericoDoble() const { return m_strTipoDato == QLatin1String("NB"); }
    bool booImporte() const { return m_strTipoDato == QLatin1String("IMP") || m_strTipoDato == QLatin1String("IM"); }
    // Three characters beginning "PR", the third the number of decimals shown.
    bool booPorcentaje() const;
    bool booFecha() const { return m_strTipoDato == QLatin1String("FE"); }
    bool booBooleano() const { return m_strTipoDato == QLatin1String("BO"); }

    // Appends {"CAMPO", "TIPO_ORDEN"} to the order; its error box is "Establecer Orden".
    bool booEstablecerOrden(const QString& p_strCampo, rt::Collection& p_colOrden,
                            const QString& p_strTipoOrden = QStringLiteral("ASC")) const;

    // Set by the definition's loader.
    void setStrNombre(const QString& v) { m_strNombre = v; }
    void setIntIndex(std::int16_t v) { m_intIndex = v; }
    void setStrTabla(const QString& v) { m_strTabla = v; }
    void setStrOrigenDato(const QString& v) { m_strOrigenDato = v; }
    void setLngAncho(std::int32_t v) { m_lngAncho = v; }
    void setBooFijo(bool v) { m_booFijo = v; }
    void setBooIndice(bool v) { m_booIndice = v; }
    void setStrEtiqueta(const QString& v) { m_strEtiqueta = v; }
    void setBooCabecera(bool v) { m_booCabecera = v; }
    void setStrAlineacion(const QString& v) { m_strAlineacion = v; }
    void setIntMaxLong(std::int16_t v) { m_intMaxLong = v; }
    // Stored as given, so "ne" or "NE " would match none of the kinds above.
    void setStrTipoDato(const QString& v) { m_strTipoDato = v; }
    void setBooEsClave(bool v) { m_booEsClave = v; }

private:
    QString m_strNombre;
    std::int16_t m_intIndex = 0;
    QString m_strOrigenDato;
    QString m_strTabla;
    std::int32_t m_lngAncho = 0;
    bool m_booFijo = false;
    bool m_booIndice = false;
    QString m_strAlineacion;
    std::int16_t m_intMaxLong = 0;
    QString m_strEtiqueta;
    bool m_booCabecera = false;
    // Starts empty rather than null, so the typed readers give their defaults before the
    // properties are set.
    rt::CollectionPtr m_colPropiedades = rt::Collection::create();
    QString m_strTipoDato;
    bool m_booEsClave = false;
};
