#pragma once
#include "clsCampoImpresion.h"
#include "daoDatabase.h"
#include "rtCollection.h"
#include "rtObject.h"

#include <QString>
#include <cstdint>

class ClsProcesadorImpresion;
class clsPaginaImpresion;

// One repeating list of a page: a group of fields printed once per element of the list's
// data at a fixed step, in one or more sublists, with total fields under each sublist.
// A list loaded by its annex page (external) keeps only its element fields, moved so
// that the first one stands at the annex position.
class clsListaImpresion : public rt::Object {
public:
    QString strID_Documento;
    QString strID_Pagina;
    QString strID_Lista;
    QString strID_PaginaDefinicion;
    std::int32_t lngContador = 0;
    std::int32_t lngLineas = 0;
    std::int32_t lngSalto = 0;
    QString strOrientacion;  // "C" columns, "F" rows
    QString strID_PaginaAnexo;
    std::int32_t lngAdi_Px = 0;
    std::int32_t lngAdi_Py = 0;
    std::int32_t lngAdi_NumLineas = 0;
    std::int32_t lngSublista_Numero = 0;
    std::int32_t lngSublista_Salto = 0;
    QString strSublista_Tipo;  // "SIMPLE" or "DETALLE"
    QString strCampoLibre;

    std::int32_t lngCapacidad() const;
    // The fields in load order; nullptr (after a box) before they are loaded.
    rt::CollectionPtr colCampos() const;
    std::int32_t lngIncrementoX() const { return strOrientacion == u"C" ? lngSalto : 0; }
    std::int32_t lngIncrementoY() const { return strOrientacion == u"C" ? 0 : lngSalto; }
    bool booNuevaVersion() const { return lngContador == 0; }
    bool booExterna() const { return strID_Pagina != strID_PaginaDefinicion; }

    // Loads the list from a row of the lists table, then its fields from the fields table.
    bool booCargar(const clsPaginaImpresion& p_Pagina, const rt::CollectionPtr& p_colPropiedades,
                   const dao::DatabasePtr& p_Dtb, const QString& p_strTablaCampos);
    // Prints the list's entry of the list print data (values by counter, or by position).
    bool booImprimir(ClsProcesadorImpresion& p_objPi, const rt::CollectionPtr& p_colDatos,
                     bool p_booRecuperarDatosPorContador);
    // Prints one element ("DETALLE", element from 1) or one sublist's totals ("TOTAL", element 0).
    bool booImprimirElementoLista(ClsProcesadorImpresion& p_objPi, const rt::CollectionPtr& p_colDatos,
                                  std::int32_t p_lngSubLista, std::int32_t p_lngNumElemento,
                                  bool p_booRecuperarDatosPorContador, const QString& p_strTipoElemento);

private:
    bool booCargarCampos(const dao::DatabasePtr& p_Dtb, const QString& p_strTablaCampos);
    bool booCargarCamposNuevaVersion(const dao::DatabasePtr& p_Dtb, const QString& p_strTablaCampos);
    bool booCargarCamposVersionAnterior(const dao::DatabasePtr& p_Dtb, const QString& p_strTablaCampos);
    bool booAgregarCampos(const rt::Collection& p_colFilas, bool p_booSoloDetalle);
    void DesplazarCamposAnexo();
    bool booComprobarParametros(const rt::CollectionPtr& p_colDatos) const;
    QString strDeLaPagina() const;

    rt::CollectionPtr m_colCampos;
};

using clsListaImpresionPtr = std::shared_ptr<clsListaImpresion>;
