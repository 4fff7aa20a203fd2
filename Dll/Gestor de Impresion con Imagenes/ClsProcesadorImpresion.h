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
    QString strPaginaGrid(std::int32_t p_intPagina) const;
    QString strCamposGrid(ClsProcesadorImpresion& p_objPi, const QString& p_strPagina, std::int32_t p_lngNumCampo);
    const rt::CollectionPtr& colPaginasNormales() const { return m_colPaginasNormales; }
    const rt::CollectionPtr& colPaginasAnexo() const { return m_colPaginasAnexo; }
    const std::shared_ptr<clsGesMSG>& objGesMensajes() const { return m_objGesMensajes; }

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
    // The output mode with its page-image writer (file mode) or none; set by the starts
    // of file and printer mode.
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
