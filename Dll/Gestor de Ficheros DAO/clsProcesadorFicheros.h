#pragma once
#include "daoDatabase.h"
#include "rtCollection.h"
#include "rtCurrency.h"
#include "rtVariant.h"

#include <QString>
#include <cstdint>
#include <functional>

class ClsFormato;

// The record layout engine: describes fixed-width text records by layouts loaded from a
// layout definition table, and turns values into records and back. Every caller creates
// its own engine for each layout table it loads; the engine keeps no global state.
//
// A value that its field's type refuses is written as the type's rejection text (zeros or
// blanks) after one box, so the record keeps its length. lngValoresRechazados() tells how
// many values the last record built had rejected: a caller that files tax data must not
// go on with a record for which it is not 0.
class clsProcesadorFicheros {
public:
    // Runs a query and gives its rows (each a collection of column texts keyed by upper-case
    // column name), or nullptr when the query failed (the query has shown why).
    using ConsultaFilas = std::function<rt::CollectionPtr(const QString& p_strSQL)>;

    clsProcesadorFicheros();

    // Free for callers; no operation of the engine uses it. "|" at creation.
    const QString& strSeparador() const { return m_strSeparador; }
    void setStrSeparador(const QString& p_strSeparador) { m_strSeparador = p_strSeparador; }
    // Name of the layout at a position (from 1); Empty when there is none.
    rt::Variant strNombreFormato(std::int16_t p_intFormato) const;

    // Value forms for records: an amount with the given decimals (rounded half away from
    // zero) and decimal separator, "-" before a negative amount; p_booConsigno has no effect.
    QString strCUR_FIC(rt::Currency p_curValor, std::int16_t p_intDecimal, const QString& p_strSeparadorDecimales,
                       bool p_booConsigno) const;
    QString strLNG_FIC(std::int32_t p_lngValor) const;
    QString strBOO_FIC_SN(bool p_booValor) const;
    QString strBOO_FIC_X(bool p_booValor) const;

    // Loads every layout of a layout definition table of an open database, replacing the
    // layouts loaded before.
    bool booFormatos_Cargar(const dao::DatabasePtr& p_Dtb, const QString& p_strTablaBD);
    // The same load with the rows given by another query function.
    bool booFormatos_Cargar(const ConsultaFilas& p_Consulta, const QString& p_strTablaBD);

    // Record building: the record of the type from the data, or "" when it cannot be built.
    QString strGenerarRegistro(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos);
    QString strGenerarRegistroValDefecto(const QString& p_strTipo);
    QString strMAVAC_FTO(const QString& p_strTipo);
    QString strMAO_FTO(const QString& p_strTipo, const rt::CollectionPtr& p_Datos);
    QString strMAC_FTO(const QString& p_strTipo, const rt::CollectionPtr& p_Datos);
    QString strCOL_FTO(const QString& p_strTipo, const rt::CollectionPtr& p_Datos);

    // Empties the list and fills it with the fifteen field type codes.
    void ListaTiposDeCampo(const rt::CollectionPtr& p_Col) const;

    // The layouts, keyed by name, in ascending record-type order.
    const rt::CollectionPtr& colFormatos() const { return m_colFormatos; }

    // Values rejected by their field's type in the last record built (0 when none).
    std::int32_t lngValoresRechazados() const { return m_lngValoresRechazados; }

private:
    void CargarFormato(const ConsultaFilas& p_Consulta, const QString& p_strTablaBD, const QString& p_strTipoReg,
                       bool& p_booCorrecto);
    QString strConstruir(const QString& p_strTipo, const rt::CollectionPtr& p_Datos, const QString& p_strMa,
                         const QString& p_strTitulo);

    QString m_strSeparador;
    rt::CollectionPtr m_colFormatos;
    std::int32_t m_lngValoresRechazados = 0;
};
