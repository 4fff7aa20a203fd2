#pragma once
#include "rtCollection.h"
#include "rtCurrency.h"

#include <QString>
#include <cstdint>

// The record layout engine: describes fixed-width text records by layouts loaded from a
// layout definition table, and turns values into records and back. Every caller creates
// its own engine for each layout table it loads; the engine keeps no global state.
class clsProcesadorFicheros {
public:
    clsProcesadorFicheros();

    // Free for callers; no operation of the engine uses it. "|" at creation.
    const QString& strSeparador() const { return m_strSeparador; }
    void setStrSeparador(const QString& p_strSeparador) { m_strSeparador = p_strSeparador; }

    // Value forms for records: an amount with the given decimals (rounded half away from
    // zero) and decimal separator, "-" before a negative amount; p_booConsigno has no effect.
    QString strCUR_FIC(rt::Currency p_curValor, std::int16_t p_intDecimal, const QString& p_strSeparadorDecimales,
                       bool p_booConsigno) const;
    QString strLNG_FIC(std::int32_t p_lngValor) const;
    QString strBOO_FIC_SN(bool p_booValor) const;
    QString strBOO_FIC_X(bool p_booValor) const;

    // Empties the list and fills it with the fifteen field type codes.
    void ListaTiposDeCampo(const rt::CollectionPtr& p_Col) const;

private:
    QString m_strSeparador;
};
