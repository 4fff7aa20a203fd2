#pragma once
#include "F_IMAGENES.h"
#include "clsGesMSG.h"
#include "clsPaginaImpresion.h"
#include "daoDatabase.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>
#include <memory>

class F_PROCESADOR_DOC;

// The print processor: loads the print definitions of one document, or of all, from the
// caller's database (documents, their pages and, through the pages, lists and fields),
// keeps the engine's message table and the caller's settings, and is the engine object
// that page, field and output operations receive.
class ClsProcesadorImpresion {
public:
    // Output modes.
    static constexpr std::int32_t MODO_NINGUNO = 0;
    static constexpr std::int32_t MODO_FICHERO = 1;
    static constexpr std::int32_t MODO_IMPRESORA = 2;

    ClsProcesadorImpresion();
    ~ClsProcesadorImpresion();
    ClsProcesadorImpresion(const ClsProcesadorImpresion&) = delete;
    ClsProcesadorImpresion& operator=(const ClsProcesadorImpresion&) = delete;

    QString strSeparadorFicheroCarga = QStringLiteral("@");
    QString strGrupo;
    QString strIDContenido;

    const rt::CollectionPtr& colCarpetasTemporales() const { return m_colCarpetasTemporales; }
    void setColCarpetasTemporales(rt::CollectionPtr p_col) { m_colCarpetasTemporales = std::move(p_col); }
    const rt::CollectionPtr& colPaginas() const { return m_colPaginas; }
    // A development build of the caller (revision above 0).
    bool booDesarrollo() const { return m_lngAppRevision > 0; }
    // "V", major and minor with two digits each.
    QString strVersionAplicacion() const;

    bool booIniciar(const dao::DatabasePtr& p_Dtb, const QString& p_strIdioma, const QString& p_strDocumento,
                    const QString& p_strCarpetaWMF, const QString& p_strCodigoAplicacion, std::int32_t p_lngAppMajor,
                    std::int32_t p_lngAppMinor, std::int32_t p_lngAppRevision,
                    const QString& p_strTablaImpresosDocumentos, const QString& p_strTablaImpresosPaginas,
                    const QString& p_strTablaImpresosCampos, const QString& p_strTablaImpresosListas,
                    const QString& p_strTablaMensajes);

    const QString& strCarpetaWMF() const { return m_strCarpetaWMF; }
    const QString& strCodigoAplicacion() const { return m_strCodigoAplicacion; }
    void setStrImpresora(const QString& p_strImpresora);
    const QString& strImpresora() const { return m_strImpresora; }
    std::int32_t lngOrientacion() const { return m_lngOrientacion; }
    void setLngOrientacion(std::int32_t p_lngOrientacion);
    void TipoLetra(const QString& p_strTipoLetra);
    QString strTipoLetra() const;
    void TamañoLetra(const QString& p_strTamaño);
    double dblTamañoLetra() const { return m_dblTamañoLetra; }
    void Copias(const QString& p_strCopias);
    std::int32_t lngNumPaginas() const;
    std::int32_t lngNumCampos(const QString& p_strCodigo);
    QString strCodigoPagina(std::int32_t p_intPagina) const;
    clsPaginaImpresionPtr objPagina(const QString& p_strCodigo) const;
    rt::CollectionPtr colCamposPagina(const QString& p_strCodigo);
    // Removes the temporary folder of a copy in file mode and drops its page-image writer.
    void Cerrar_DOC();
    // A copy in file mode with its page-image file open in a new temporary folder, or in
    // printer mode with the printer set up; nullptr after the failure's box.
    std::shared_ptr<ClsProcesadorImpresion> objProcesadorImpresion_ModoFichero(const QString& p_strTipoEjemplar,
                                                                              const QString& p_strReferenciaDocumento,
                                                                              bool p_booSoloDatos);
    std::shared_ptr<ClsProcesadorImpresion> objProcesadorImpresion_ModoImpresion(const QString& p_strImpresora);
    // Printer mode only: 1 portrait, 2 landscape, -1 the processor's orientation.
    void EstablecerOrientacion(std::int32_t p_lngOrientacion);
    // One page with test values in every field, then the end of the document.
    void ImprimirDePrueba(const QString& p_strPagina);
    // A page of free-positioned annex items, then a new page.
    void COL_ImprimirAnexo(const rt::CollectionPtr& p_Datos, const QString& p_strPagina);
    // One page with its data, the message boxes meanwhile under `p_strTitulo`.
    void ImprimirPagina(const rt::CollectionPtr& p_Datos, const QString& p_strPagina, const QString& p_strTitulo,
                        bool p_booImprimirSiempre, const rt::CollectionPtr& p_colDatosImpresionListas);
    void MAC_ImprimirPagina(const rt::CollectionPtr& p_Datos, const QString& p_strPagina, bool p_booImprimirSiempre,
                            const rt::CollectionPtr& p_colDatosImpresionListas);
    // A page whose lists run over: the page once per chunk of a same-page annex, or once
    // followed by the annex pages of its lists.
    bool booImprimirPagina_y_Anexos(const QString& p_strCodigoPagina, const rt::CollectionPtr& p_colDatosMAC,
                                    const rt::CollectionPtr& p_colDatosImpresionListas, bool p_booImprimirSiempre,
                                    bool& p_booPaginaImpresa);
    bool booImprimirPagina(const QString& p_strCodigoPagina, const rt::CollectionPtr& p_colDatosMAC,
                           const rt::CollectionPtr& p_colDatosImpresionListas, bool p_booImprimirSiempre,
                           bool& p_booPaginaImpresa);
    // As many listing pages as the rows need, `p_lngMax` rows a page; the rows are taken
    // from the front of `p_DatosLista`.
    void MAC_ImprimirListado(const rt::CollectionPtr& p_Datos, const rt::CollectionPtr& p_DatosLista,
                             const QString& p_strPagina, std::int32_t p_lngMax, const QString& p_strTitulo,
                             std::int32_t p_lngSalto);
    // Closes the page-image file (file mode) or ends the print job (printer mode).
    void FinalizarDocumento();
    QString strPaginaGrid(std::int32_t p_intPagina) const;
    QString strCamposGrid(ClsProcesadorImpresion& p_objPi, const QString& p_strPagina, std::int32_t p_lngNumCampo);
    // The page-image file of a copy in file mode; empty otherwise.
    QString strFicheroDOC() const;
    void Preview_ModoBorrador(const QString& p_strReferenciaDocumento, const QString& p_strIdioma,
                              const QString& p_strImpresora);
    void Preview_ModoDeclaracion(const QString& p_strReferenciaDocumento, const QString& p_strIdioma,
                                 const QString& p_strImpresora, bool& p_booImpresionSolicitada);
    void Preview_ModoLibre(const QString& p_strIdioma, const QString& p_strImpresora, bool& p_booImpresionSolicitada);
    // Every printable page of a page-image file in one print job, ended when asked.
    bool booImprimir_DocFichero(const QString& p_strFichero, const QString& p_strImpresora, bool p_booEndDoc);
    void FinImpresionDocFichero();
    // Appends the pages of another page-image file to this copy's file.
    bool booAgregarFicheroImpresion(const QString& p_strFichero);
    const rt::CollectionPtr& colPaginasNormales() const { return m_colPaginasNormales; }
    const rt::CollectionPtr& colPaginasAnexo() const { return m_colPaginasAnexo; }
    const std::shared_ptr<clsGesMSG>& objGesMensajes() const { return m_objGesMensajes; }
    // Empties and removes every temporary folder that the copies of this processor made.
    void DestruirCarpetasTemporales();

    // For the engine's own classes.
    const dao::DatabasePtr& Dtb() const { return m_Dtb; }
    const QString& strTablaCampos() const { return m_strTablaCampos; }
    const std::shared_ptr<F_PROCESADOR_DOC>& objFormularioDOC() const { return m_objFormularioDOC; }
    std::int32_t lngModo() const { return m_lngModo; }
    std::optional<printer::Picture> picEjemplarNoValido() const { return m_frmImagenes->picEjemplarNoValido(); }
    std::optional<printer::Picture> picEjemplarNoValidoDesarrollo() const
    {
        return m_frmImagenes->picEjemplarNoValidoDesarrollo();
    }
    // The output mode with its page-image writer (file mode) or none, as the starts of
    // file and printer mode leave them.
    void EstablecerModo(std::int32_t p_lngModo, std::shared_ptr<F_PROCESADOR_DOC> p_objFormularioDOC);
    // The start of a processor copy that shares the loaded pages and the message table.
    bool booIniciarCopia(const dao::DatabasePtr& p_Dtb, const QString& p_strIdioma, const QString& p_strDocumento,
                         const rt::CollectionPtr& p_colPaginas, const rt::CollectionPtr& p_colPaginasNormales,
                         const rt::CollectionPtr& p_colPaginasAnexo, const std::shared_ptr<clsGesMSG>& p_objGesMensajes,
                         const QString& p_strCarpetaWMF, const QString& p_strCodigoAplicacion,
                         std::int32_t p_lngAppMajor, std::int32_t p_lngAppMinor, std::int32_t p_lngAppRevision,
                         const QString& p_strTablaDocumentos, const QString& p_strTablaPaginas,
                         const QString& p_strTablaCampos, const QString& p_strTablaListas,
                         const QString& p_strTablaMensajes);
    const QString& strIdioma() const { return m_strIdioma; }
    const QString& strDocumento() const { return m_strDocumento; }
    const rt::CollectionPtr& colDocumentos() const { return m_colDocumentos; }

    // The folder name for try `p_lngContador`: "ZRA" of the base folder, then "P", a
    // random number from 1 to 999 and the counter, each of at least three digits.
    static QString strNombreCarpetaTemporal(const QString& p_strBase, std::int32_t p_lngContador);

private:
    struct Tablas {
        QString strDocumentos, strPaginas, strCampos, strListas, strMensajes;
    };
    struct Compartido {
        rt::CollectionPtr colPaginas, colPaginasNormales, colPaginasAnexo;
        std::shared_ptr<clsGesMSG> objGesMensajes;
    };
    bool booIniciarObjeto(const QString& p_strIdioma, const QString& p_strDocumento, const dao::DatabasePtr& p_Dtb,
                          const Compartido* p_Compartido, const QString& p_strCarpetaWMF,
                          const QString& p_strCodigoAplicacion, std::int32_t p_lngAppMajor,
                          std::int32_t p_lngAppMinor, std::int32_t p_lngAppRevision, const Tablas& p_Tablas);
    bool booCargarDefinicionImpresos(const dao::DatabasePtr& p_Dtb, const QString& p_strIdioma,
                                     const QString& p_strDocumento, const Tablas& p_Tablas);
    bool booCargarPaginas(const dao::DatabasePtr& p_Dtb, const clsDocumentoImpresion& p_objDocumento,
                          const QString& p_strColumnaDes, const QString& p_strColumnaFic, const Tablas& p_Tablas,
                          bool& p_booError);
    std::shared_ptr<ClsProcesadorImpresion> objCopiaProcesadorImpresion();
    bool booIniciarDOC_ModoFichero(const QString& p_strTipoEjemplar, const QString& p_strReferenciaDocumento,
                                   bool p_booSoloDatos);
    bool booIniciarDOC_ModoImpresora(const QString& p_strImpresora);
    void MostrarPreview(bool p_booMostrarEjemplarNoValido, const QString& p_strReferencia, const QString& p_strIdioma,
                        const QString& p_strImpresora, std::int32_t p_lngTipoPreview, bool& p_booImpresionSolicitada);
    // The page under that key of the page list, exactly as given; nullptr after the
    // lookup's box under `p_strTitulo` and the "No se encuentra la página" box.
    clsPaginaImpresionPtr objPaginaExacta(const QString& p_strPagina, const QString& p_strTitulo) const;

    rt::CollectionPtr m_colCarpetasTemporales = rt::Collection::create();
    std::shared_ptr<F_IMAGENES> m_frmImagenes = std::make_shared<F_IMAGENES>();
    std::shared_ptr<clsGesMSG> m_objGesMensajes;
    dao::DatabasePtr m_Dtb;
    QString m_strTablaDocumentos, m_strTablaPaginas, m_strTablaCampos, m_strTablaListas, m_strTablaMensajes;
    QString m_strIdioma;
    QString m_strDocumento;
    rt::CollectionPtr m_colDocumentos;
    rt::CollectionPtr m_colPaginas = rt::Collection::create();
    rt::CollectionPtr m_colPaginasNormales;
    rt::CollectionPtr m_colPaginasAnexo;
    QString m_strCarpetaWMF;
    std::int32_t m_lngAppMajor = 0, m_lngAppMinor = 0, m_lngAppRevision = 0;
    QString m_strCodigoAplicacion;
    std::int32_t m_lngModo = MODO_NINGUNO;
    std::shared_ptr<F_PROCESADOR_DOC> m_objFormularioDOC;
    QString m_strImpresora;
    std::int32_t m_lngOrientacion = 1;
    std::int32_t m_lngCopias = 1;
    QString m_strTipoLetra = QStringLiteral("COURIER NEW");
    double m_dblTamañoLetra = 8;
};
