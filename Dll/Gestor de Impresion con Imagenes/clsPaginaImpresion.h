#pragma once
#include "clsDocumentoImpresion.h"
#include "clsListaImpresion.h"
#include "daoDatabase.h"
#include "rtCollection.h"
#include "rtObject.h"

#include <QString>
#include <cstdint>

class ClsProcesadorImpresion;

// One page of a printable document as the print definitions describe it: its code, its
// background picture, sheet number, orientation and flags, its marks (named values the
// printing programs test), its repeating lists and its fields (read on first use).
class clsPaginaImpresion : public rt::Object {
public:
    QString strDocumento;
    QString strCodigo;
    QString strDescripcion;
    QString strFichero;
    bool booVital = false;
    QString strTag;
    QString strOrientacion = QStringLiteral("V");  // "H" landscape, "V" portrait
    QString strNumHoja;
    QString strAnexo;
    QString strEspecial;

    std::int32_t lngOrientacion() const;
    // The lists keyed "K_" + list id.
    const rt::CollectionPtr& colListasImpresion() const { return m_colListasImpresion; }
    const rt::CollectionPtr& colListas() const { return m_colListasImpresion; }
    clsListaImpresionPtr objListaImpresion(const QString& p_strCodigo) const;
    QString strMarca(const QString& p_strNombre) const;
    void setStrMarca(const QString& p_strNombre, const QString& p_strValor);
    // Code, description, background, "S"/"N" for vital and tag, separated by TAB.
    QString strPropiedadesGrid() const;
    // The grid line of field number `p_lngNum` (from 1); "" when there is none.
    QString strPropiedadesCampos(ClsProcesadorImpresion& p_objPi, std::int32_t p_lngNum);

    // The load from a row of the engine's pages query: members, marks and lists.
    bool booAsignarPropiedades(const dao::DatabasePtr& p_Dtb, const clsDocumentoImpresion& p_objDocumento,
                               const rt::CollectionPtr& p_colPropiedades, const QString& p_strTablaListas,
                               const QString& p_strTablaCampos);
    // The page's own fields (not those of its lists) in the order PY, PX, read from the
    // engine's database on first use; nullptr when they cannot be read.
    rt::CollectionPtr colCampos(ClsProcesadorImpresion& p_objPi);
    // The background picture's path under the engine's picture folder.
    QString strFicheroPreimpreso(const ClsProcesadorImpresion& p_objPi) const;

    // Prints the page when it is forced, vital, has list data or a vital field with a
    // value, and then starts a new page; `p_booPaginaImpresa` tells whether it printed.
    void ImprimirPag(ClsProcesadorImpresion& p_objPi, const rt::CollectionPtr& p_Datos, bool p_booImprimirSiempre,
                     const rt::CollectionPtr& p_colDatosListas, bool& p_booPaginaImpresa);
    // One listing page of up to `p_lngMax` rows taken from the front of `p_DatosList`.
    void ImprimirListado(ClsProcesadorImpresion& p_objPi, const rt::CollectionPtr& p_Datos,
                         const rt::CollectionPtr& p_DatosList, std::int32_t p_lngMax, std::int32_t p_lngSalto);
    // The background and the annex items, which are taken from the collection.
    void ImprimirAnexo(ClsProcesadorImpresion& p_objPi, const rt::CollectionPtr& p_Datos);
    // The background by the engine's mode, with the development stamp on the printer.
    void ImprimirPreImpreso(ClsProcesadorImpresion& p_objPi);
    // The background and every field with its test value.
    void ImprimirPaginaPrueba(ClsProcesadorImpresion& p_objPi);

private:
    void ImprimirPaginaDatos(ClsProcesadorImpresion& p_objPi, const rt::CollectionPtr& p_Datos,
                             const rt::CollectionPtr& p_colDatosListas);
    void ImprimirPaginaListado(ClsProcesadorImpresion& p_objPi, const rt::CollectionPtr& p_Datos,
                               const rt::CollectionPtr& p_DatosList, std::int32_t p_lngMax, std::int32_t p_lngSalto);
    // Whether a vital field of the page has a value in the data.
    bool booCampoVitalConValor(ClsProcesadorImpresion& p_objPi, const rt::Collection& p_Datos, bool p_booErrorEsValor);
    bool booAsignarMarcas(const QString& p_strMarcas, const clsDocumentoImpresion& p_objDocumento);
    bool booAgregarMarca(const QString& p_strNombre, const QString& p_strValor);
    bool booCargarListas(const dao::DatabasePtr& p_Dtb, const QString& p_strTablaListas,
                         const QString& p_strTablaCampos);
    rt::CollectionPtr colMarca(const QString& p_strNombre) const;

    rt::CollectionPtr m_colMarcas = rt::Collection::create();
    rt::CollectionPtr m_colCampos = rt::Collection::create();
    rt::CollectionPtr m_colListasImpresion = rt::Collection::create();
};

using clsPaginaImpresionPtr = std::shared_ptr<clsPaginaImpresion>;
