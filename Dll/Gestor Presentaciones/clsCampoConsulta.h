#pragma once
#include "rtCollection.h"
#include "rtObject.h"

#include <QString>
#include <cstdint>
#include <memory>

class clsGesPresentacion;

// One column of the filing manager's list of returns, loaded from a row of its column
// table: the field of the list query for each language, heading, alignment and printed
// width, whether it is shown and sortable, its place in the initial sort order, its
// display conversion and its current filter value.
//
// The backup library builds it as `Variante::CopiaSeguridad`: it has no owner and takes
// its language from its own strIdioma, reads neither the query fields nor the sort and
// format settings (strCampoTabla then gives ""), and keeps a hidden column's alignment.
class clsCampoConsulta : public rt::Object {
public:
    enum class Variante { Presentacion, CopiaSeguridad };

    explicit clsCampoConsulta(Variante p_Variante = Variante::Presentacion);

    std::weak_ptr<clsGesPresentacion> objGesPresentacion;  // the owner; its language is read
    QString strNombre;
    QString strTipo;             // "STR" a text, anything else a number
    std::int32_t lngLongitud = 0;  // printed width in characters
    QString strAlinecion;        // "C" centred, "D" right, else left; "I" for a hidden column
    QString strDescripcion;
    bool booVisible = false;
    bool booOrdenable = false;
    std::int16_t intOrdenInicial = 0;  // place in the initial sort order; 0 none
    QString strValorSeleccion;   // the filter value; "" none
    QString strTitulo;
    QString strFormateo;         // "IMPORTE" marks an amount
    QString strCampoTablaCas;
    QString strCampoTablaEus;
    QString strIdioma;           // backup library only: its language

    // The list-query field in the current language.
    QString strCampoTabla() const;
    // Fills the members from a row of the column table (texts keyed by upper-cased field
    // names); True when no step failed.
    bool booCargar(const rt::CollectionPtr& p_Valores);
    // The filter value as an SQL literal; "NULL" when there is no usable filter.
    QString strValorSQL() const;
    // The list-view alignment: 2 centre, 1 right, 0 left.
    std::int32_t lngColAlignment() const;
    // The text fitted to the printed width by the column's alignment.
    QString strValorFormateado(const QString& p_strValor) const;

private:
    QString strIdiomaActual() const;
    bool booCastellano() const;

    Variante m_Variante;
};
