#pragma once
#include "rtCollection.h"
#include "rtObject.h"

#include <QString>
#include <cstdint>

class ClsProcesadorImpresion;
class clsListaImpresion;

// One printable field of a form page: where its value goes, how many characters wide it
// is, the counter under which the value stands in the data ("K_" + counter), its type
// and alignment, and the list of the page it belongs to, if any.
class clsCampoImpresion : public rt::Object {
public:
    QString strDescripcion;
    QString strPagina;
    std::int32_t lngPx = 0;
    std::int32_t lngPy = 0;
    std::int32_t lngLongitud = 0;
    QString strTipo;        // "TXT", "NUM", "IMP" or "BMP"
    QString strAlineacion;  // "I", "D" or "C"
    std::int32_t lngContador = 0;
    QString strObjeto;
    QString strPropiedad;
    QString strVital;
    QString strTag;
    bool booTabla = false;
    QString strLST_ID;
    QString strLST_Tipo;  // "DETALLE" or "TOTAL"
    std::int32_t lngSalto = 200;

    // The value of the field in the data, fitted to its width; "" after the "Valor Campo"
    // box when the data have no value for it.
    QString strValor(const rt::Collection& p_Datos);
    // Prints the field's value from the page's data at its place.
    void ImprimirCampo(ClsProcesadorImpresion& p_objPi, const rt::Collection& p_Datos);
    // Prints the value as row `p_lngFila` (from 1) of a listing, `p_lngSalto` twips a row.
    void ImprimirCampoListado(ClsProcesadorImpresion& p_objPi, const rt::Collection& p_Datos, std::int32_t p_lngFila,
                              std::int32_t p_lngSalto);
    // Prints a value of a list element: by counter from the data when `p_booRecuperarValorColeccion`,
    // else the value given, fitted to the width; at the element's and sublist's place.
    void ImprimirCampoListaImpresion(ClsProcesadorImpresion& p_objPi, const clsListaImpresion& p_objLista,
                                     std::int32_t p_lngNumSubLista, std::int32_t p_lngNumElemento,
                                     const QString& p_strValor, bool p_booRecuperarValorColeccion,
                                     const rt::Collection* p_colDatos);
    // Prints a free-positioned annex item (K_PX, K_PY, K_ALIN, K_LON, K_TIP, K_VALOR).
    void ImprimirAnexo(ClsProcesadorImpresion& p_objPi, const rt::CollectionPtr& p_Datos);
    // Prints the test value at the field's place.
    void ImprimirCampoPrueba(ClsProcesadorImpresion& p_objPi);
    // The test value: the counter, cut to or padded with "X" to the width.
    QString StrDatoPrueba() const;
    bool booListaNueva() const { return !strLST_ID.isEmpty(); }
    // Description, PX, PY, counter and "S"/"N" for vital, separated by TAB.
    QString strPropiedadesGrid() const;
    bool booVital() const { return strVital != u"N"; }

    // The load from one definition row (column texts keyed by upper-case column name).
    // With `p_booSinMensajes` a missing column is neither shown nor a failure; a TIPO
    // outside the types always is.
    bool booAsignarPropiedades(const rt::CollectionPtr& p_colPropiedades, bool p_booSinMensajes);
    // The value fitted to the width by the alignment; pictures and XML placeholders unchanged
    // (placeholders trimmed and upper-cased).
    QString strAjustarValorImpresion(const QString& p_strValor) const;

private:
    void ImprimirTexto(ClsProcesadorImpresion& p_objPi, const QString& p_strTexto) const;
    void ImprimirTextoEnFila(ClsProcesadorImpresion& p_objPi, const QString& p_strTexto, std::int32_t p_lngFila) const;
    void ImprimirTextoEnPosicion(ClsProcesadorImpresion& p_objPi, const QString& p_strTexto, std::int32_t p_lngX,
                                 std::int32_t p_lngY) const;
};

using clsCampoImpresionPtr = std::shared_ptr<clsCampoImpresion>;
