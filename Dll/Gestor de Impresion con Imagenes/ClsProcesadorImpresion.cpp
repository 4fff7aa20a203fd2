/*
 * Loads the definition of printed documents from the database and holds it, together with the
 * printer, font, copies and output mode that the printing code asks for. A start either reads the
 * tables or takes over pages that are already loaded; both ways pass through one routine that runs
 * its steps in order and stops at the first failure. Pages are kept in one list and also split
 * into normal and annex pages, with the same page objects in both. The lookups work on that list,
 * so a start has to come before them.
 */
#include "ClsProcesadorImpresion.h"

#include "B_FUN_IMAGEN.h"
#include "F_PROCESADOR_DOC.h"
#include "ZRG_FIC.h"
#include "colConsultaDAO.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

using rt::Collection;
using rt::CollectionPtr;

ClsProcesadorImpresion::ClsProcesadorImpresion() = default;

// Release closes no page-image file and removes no folder: that is the caller's work
// through the output-mode operations.
ClsProcesadorImpresion::~ClsProcesadorImpresion()
{
    m_frmImagenes->Cerrar();
}

QString ClsProcesadorImpresion::strVersionAplicacion() const
{
    // Major 3 and minor 7 give "V0307". Two digits are a minimum width, not a limit: major 112
    // gives "V11207".
    return QStringLiteral("V%1%2").arg(m_lngAppMajor, 2, 10, QChar(u'0')).arg(m_lngAppMinor, 2, 10, QChar(u'0'));
}

// Starts from the database tables. The null passed on to booIniciarObjeto, in the place of the
// shared lists, is what makes it read the definition.
bool ClsProcesadorImpresion::booIniciar(const dao::DatabasePtr& p_Dtb, const QString& p_strIdioma,
                                        const QString& p_strDocumento, const QString& p_strCarpetaWMF,
                                        const QString& p_strCodigoAplicacion, std::int32_t p_lngAppMajor,
                                        std::int32_t p_lngAppMinor, std::int32_t p_lngAppRevision,
                                        const QString& p_strTablaImpresosDocumentos,
                                        const QString& p_strTablaImpresosPaginas,
                                        const QString& p_strTablaImpresosCampos,
                                        const QString& p_strTablaImpresosListas, const QString& p_strTablaMensajes)
{
    return rt::trap(QStringLiteral("booIniciar"), false, [&] {
        strGrupo.clear();
        strIDContenido.clear();
        const Tablas tablas{p_strTablaImpresosDocumentos, p_strTablaImpresosPaginas, p_strTablaImpresosCampos,
                            p_strTablaImpresosListas, p_strTablaMensajes};
        return booIniciarObjeto(p_strIdioma, p_strDocumento, p_Dtb, nullptr, p_strCarpetaWMF, p_strCodigoAplicacion,
                                p_lngAppMajor, p_lngAppMinor, p_lngAppRevision, tablas);
    });
}

// Starts on page lists that the caller already holds, so the document and page tables are not
// read. The table names are still stored, and the message table is read when the caller gives no
// message holder.
bool ClsProcesadorImpresion::booIniciarCopia(
    const dao::DatabasePtr& p_Dtb, const QString& p_strIdioma, const QString& p_strDocumento,
    const rt::CollectionPtr& p_colPaginas, const rt::CollectionPtr& p_colPaginasNormales,
    const rt::CollectionPtr& p_colPaginasAnexo, const std::shared_ptr<clsGesMSG>& p_objGesMensajes,
    const QString& p_strCarpetaWMF, const QString& p_strCodigoAplicacion, std::int32_t p_lngAppMajor,
    std::int32_t p_lngAppMinor, std::int32_t p_lngAppRevision, const QString& p_strTablaDocumentos,
    const QString& p_strTablaPaginas, const QString& p_strTablaCampos, const QString& p_strTablaListas,
    const QString& p_strTablaMensajes)
{
    return rt::trap(QStringLiteral("booIniciar"), false, [&] {
        strGrupo.clear();
        strIDContenido.clear();
        const Tablas tablas{p_strTablaDocumentos, p_strTablaPaginas, p_strTablaCampos, p_strTablaListas,
                            p_strTablaMensajes};
        // A local on the stack: booIniciarObjeto may use its address during the call but must not
        // keep it.
        const Compartido compartido{p_colPaginas, p_colPaginasNormales, p_colPaginasAnexo, p_objGesMensajes};
        return booIniciarObjeto(p_strIdioma, p_strDocumento, p_Dtb, &compartido, p_strCarpetaWMF,
                                p_strCodigoAplicacion, p_lngAppMajor, p_lngAppMinor, p_lngAppRevision, tablas);
    });
}

// The common start. Failure travels through booError, set either by a step or by the trap around
// it. A failed start does not undo the steps before it: the page lists may already be new while
// the values of the last step are still the earlier ones.
bool ClsProcesadorImpresion::booIniciarObjeto(const QString& p_strIdioma, const QString& p_strDocumento,
                                              const dao::DatabasePtr& p_Dtb, const Compartido* p_Compartido,
                                              const QString& p_strCarpetaWMF, const QString& p_strCodigoAplicacion,
                                              std::int32_t p_lngAppMajor, std::int32_t p_lngAppMinor,
                                              std::int32_t p_lngAppRevision, const Tablas& p_Tablas)
{
    bool booError = false;
    // Each step runs only while no earlier step failed; an unexpected error is shown
    // under the operation's title and fails the start.
    const auto paso = [&](auto&& accion) {
        // The lambda returns true even if the step has set booError, so the trap's own result says
        // nothing and is not looked at.
        if (!booError)
            rt::trap(QStringLiteral("booIniciarObjeto"), false, [&] {
                accion();
                return true;
            }, rt::vbInformation, &booError);
    };
    // A processor can be started again, so the earlier mode and messages are dropped before
    // anything can fail.
    paso([&] {
        m_lngModo = MODO_NINGUNO;
        strGrupo.clear();
        strIDContenido.clear();
        m_objGesMensajes.reset();
    });
    paso([&] {
        if (!p_Compartido) {
            if (!booCargarDefinicionImpresos(p_Dtb, p_strIdioma, p_strDocumento, p_Tablas)) {
                rt::MsgBox(QStringLiteral("Error en la carga de la definición de los impresos de '") +
                               (p_Dtb ? p_Dtb->name() : QString()) + QStringLiteral("'."),
                           rt::vbInformation);
                booError = true;
            }
        } else {
            // The lists are taken over as pointers; no page is loaded again. m_colDocumentos is
            // not filled on this path.
            m_colPaginas = p_Compartido->colPaginas;
            m_colPaginasNormales = p_Compartido->colPaginasNormales;
            m_colPaginasAnexo = p_Compartido->colPaginasAnexo;
            m_objGesMensajes = p_Compartido->objGesMensajes;
        }
    });
    paso([&] {
        // A message holder that was handed over is used as it is. A copy without one falls through
        // and loads its own, in the language of this start.
        if (p_Compartido && p_Compartido->objGesMensajes)
            return;
        auto mensajes = std::make_shared<clsGesMSG>();
        mensajes->strTabla = p_Tablas.strMensajes;
        mensajes->strIdioma = p_strIdioma;
        // Stored before the load, so the object stays in place even when the load fails and the
        // start returns false.
        m_objGesMensajes = mensajes;
        if (!mensajes->booCargar(p_Dtb)) {
            rt::MsgBox(QStringLiteral("No se pudo cargar el gestor de mensajes"), rt::vbInformation);
            booError = true;
        }
    });
    paso([&] {
        // The folder is stored only when it exists; otherwise the earlier one stays and the start
        // fails.
        if (ZRG_FIC::booExisteDirectorio(p_strCarpetaWMF)) {
            m_strCarpetaWMF = p_strCarpetaWMF;
        } else {
            rt::MsgBox(QStringLiteral("No se encuentra la carpeta '") + p_strCarpetaWMF + QStringLiteral("'."),
                       rt::vbInformation);
            booError = true;
        }
    });
    // These values come last, so they change only when the definition, the messages and the folder
    // were all accepted.
    paso([&] {
        m_strCodigoAplicacion = rt::UCase(rt::Trim(p_strCodigoAplicacion));
        m_lngAppMajor = p_lngAppMajor;
        m_lngAppMinor = p_lngAppMinor;
        m_lngAppRevision = p_lngAppRevision;
        m_Dtb = p_Dtb;
        m_strTablaDocumentos = p_Tablas.strDocumentos;
        m_strTablaPaginas = p_Tablas.strPaginas;
        m_strTablaCampos = p_Tablas.strCampos;
        m_strTablaListas = p_Tablas.strListas;
        m_strTablaMensajes = p_Tablas.strMensajes;
        m_strIdioma = p_strIdioma;
        m_strDocumento = p_strDocumento;
    });
    return !booError;
}

// Reads the documents first and then the pages of each. The result comes from booError, which the
// trap sets on an unexpected error, so each failing path has to set it before leaving.
bool ClsProcesadorImpresion::booCargarDefinicionImpresos(const dao::DatabasePtr& p_Dtb, const QString& p_strIdioma,
                                                         const QString& p_strDocumento, const Tablas& p_Tablas)
{
    bool booError = false;
    rt::trap(QStringLiteral("booCargarDefinicionImpresos"), false, [&] {
        // New lists are made instead of emptying the old ones, because another processor started
        // as a copy may still hold those. If the query then fails, this one is left with empty
        // lists.
        m_colDocumentos = Collection::create();
        m_colPaginas = Collection::create();
        m_colPaginasNormales = Collection::create();
        m_colPaginasAnexo = Collection::create();
        const QString strIdioma = rt::UCase(rt::Trim(p_strIdioma));
        // The code is trimmed and put in capitals first, so " eus " chooses DES_EUS and FIC_EUS.
        // Any other language, an empty one included, chooses the CAS columns.
        const bool booEuskera = strIdioma == u"E" || strIdioma == u"EUS";
        const QString strDes = booEuskera ? QStringLiteral("DES_EUS") : QStringLiteral("DES_CAS");
        const QString strFic = booEuskera ? QStringLiteral("FIC_EUS") : QStringLiteral("FIC_CAS");
        const QString strDocumento = rt::UCase(rt::Trim(p_strDocumento));
        // The alias gives the description one name in both languages, so the code that reads the
        // row need not know which was chosen. Column and table names are joined into the text
        // because a query parameter can stand only for a value.
        QString strSQL = QStringLiteral("SELECT ID_DOCUMENTO,") + strDes + QStringLiteral(" AS DESCRIPCION,MARCAS FROM [") +
                         p_Tablas.strDocumentos + u']';
        dao::Parameters parametros;
        // An empty document code leaves out the condition, and every document in the table is
        // loaded.
        if (!strDocumento.isEmpty()) {
            strSQL += QStringLiteral(" WHERE ID_DOCUMENTO = :documento");
            parametros.emplace_back(QStringLiteral("documento"), strDocumento);
        }
        const CollectionPtr colFilas = ZRG_BAS::colConsultaDAO(p_Dtb, strSQL, parametros);
        if (!colFilas) {
            booError = true;
            return false;
        }
        for (const rt::Variant& fila : *colFilas) {
            auto documento = std::make_shared<clsDocumentoImpresion>();
            if (!documento->booAsignarPopiedades(fila.as<Collection>())) {
                rt::MsgBox(QStringLiteral("Error al cargar los documentos."), rt::vbInformation);
                booError = true;
                // The reading goes on so that each bad row gives its message; the test after the
                // loop then stops before any page is loaded.
                continue;
            }
            m_colDocumentos->add(documento, documento->strCodigo);
        }
        if (booError)
            return false;
        // The result of each call is not used: booError is passed by reference and carries the
        // failure out.
        for (const rt::Variant& item : *m_colDocumentos)
            booCargarPaginas(p_Dtb, *item.as<clsDocumentoImpresion>(), strDes, strFic, p_Tablas, booError);
        return true;
    }, rt::vbInformation, &booError);
    return !booError;
}

// Adds the pages of one document to the lists, after those of the documents before it. If the
// first document has three pages, the first page of the second is number 4 in m_colPaginas.
bool ClsProcesadorImpresion::booCargarPaginas(const dao::DatabasePtr& p_Dtb, const clsDocumentoImpresion& p_objDocumento,
                                              const QString& p_strColumnaDes, const QString& p_strColumnaFic,
                                              const Tablas& p_Tablas, bool& p_booError)
{
    // The order by ORDEN matters beyond this query: it sets the position that strCodigoPagina and
    // strPaginaGrid take as the page number.
    const CollectionPtr colFilas = ZRG_BAS::colConsultaDAO(
        p_Dtb,
        QStringLiteral("SELECT ID_DOCUMENTO,ID_PAGINA,MARCAS,NUM_HOJA,") + p_strColumnaDes +
            QStringLiteral(" AS DESCRIPCION,") + p_strColumnaFic +
            QStringLiteral(" AS FICHERO,ORIENTACION,ANEXO,ESPECIAL,VITAL,TAG FROM [") + p_Tablas.strPaginas +
            QStringLiteral("] WHERE ID_DOCUMENTO = :documento ORDER BY ORDEN"),
        {{QStringLiteral("documento"), p_objDocumento.strCodigo}});
    if (!colFilas) {
        p_booError = true;
        return false;
    }
    for (const rt::Variant& item : *colFilas) {
        // The flag is shared by the whole load, so after a failure in an earlier document this one
        // adds no pages.
        if (p_booError)
            break;
        const CollectionPtr fila = item.as<Collection>();
        // A row whose page code counts as null is passed over and is not an error.
        if (B_FUN_IMAGEN::booEsNulo(rt::CStr(fila->item(QStringLiteral("ID_PAGINA")))))
            continue;
        auto pagina = std::make_shared<clsPaginaImpresion>();
        if (!pagina->booAsignarPropiedades(p_Dtb, p_objDocumento, fila, p_Tablas.strListas, p_Tablas.strCampos)) {
            p_booError = true;
            break;
        }
        m_colPaginas->add(pagina, pagina->strCodigo);
        // Only an exact "A" makes an annex page. The page is already in the general list, and here
        // the same object goes into one of the other two.
        if (pagina->strAnexo == u"A")
            m_colPaginasAnexo->add(pagina, pagina->strCodigo);
        else
            m_colPaginasNormales->add(pagina, pagina->strCodigo);
    }
    return !p_booError;
}

void ClsProcesadorImpresion::setStrImpresora(const QString& p_strImpresora)
{
    m_strImpresora = rt::Trim(p_strImpresora);
}

// Accepts 1 and 2. Any other code, such as 3, is shown to the user and the earlier orientation
// stays.
void ClsProcesadorImpresion::setLngOrientacion(std::int32_t p_lngOrientacion)
{
    if (p_lngOrientacion == 1 || p_lngOrientacion == 2)
        m_lngOrientacion = p_lngOrientacion;
    else
        rt::MsgBox(QStringLiteral("Código de orientación de página incorrecto: ") + QString::number(p_lngOrientacion),
                   rt::vbInformation);
}

void ClsProcesadorImpresion::TipoLetra(const QString& p_strTipoLetra)
{
    m_strTipoLetra = rt::Trim(p_strTipoLetra);
}

QString ClsProcesadorImpresion::strTipoLetra() const
{
    // Blanks are trimmed when the name is set, so a name of spaces alone also gives "COURIER".
    return m_strTipoLetra.isEmpty() ? QStringLiteral("COURIER") : m_strTipoLetra;
}

// Empty text sets 0. Text that is not a number in the regional format, such as "abc", keeps the
// earlier size without a message.
void ClsProcesadorImpresion::TamañoLetra(const QString& p_strTamaño)
{
    if (p_strTamaño.isEmpty()) {
        m_dblTamañoLetra = 0;
        return;
    }
    if (const auto numero = rt::parseRegionalNumber(rt::Trim(p_strTamaño)))
        m_dblTamañoLetra = *numero;
}

// Empty text sets 0. Text that CLng refuses raises an error, which is dropped here, so the earlier
// number of copies stays.
void ClsProcesadorImpresion::Copias(const QString& p_strCopias)
{
    if (p_strCopias.isEmpty()) {
        m_lngCopias = 0;
        return;
    }
    try {
        m_lngCopias = rt::CLng(rt::Variant(p_strCopias));
    } catch (const rt::Error&) {
    }
}

std::int32_t ClsProcesadorImpresion::lngNumPaginas() const
{
    return m_colPaginas ? m_colPaginas->count() : 0;
}

// An unknown page, a missing field list and an error all give 0 without a message, so 0 does not
// prove that the page exists.
std::int32_t ClsProcesadorImpresion::lngNumCampos(const QString& p_strCodigo)
{
    try {
        const QString strCodigo = rt::UCase(rt::Trim(p_strCodigo));
        const auto pagina = m_colPaginas ? m_colPaginas->object<clsPaginaImpresion>(strCodigo) : nullptr;
        const CollectionPtr campos = pagina ? pagina->colCampos(*this) : nullptr;
        return campos ? campos->count() : 0;
    } catch (const rt::Error&) {
        return 0;
    }
}

// Pages count from 1. With five pages, 0 and 6 both give an empty code instead of an error.
QString ClsProcesadorImpresion::strCodigoPagina(std::int32_t p_intPagina) const
{
    if (!m_colPaginas || p_intPagina < 1 || p_intPagina > m_colPaginas->count())
        return {};
    return m_colPaginas->item(p_intPagina).as<clsPaginaImpresion>()->strCodigo;
}

// The search is made without regard to case or outer spaces, while the message shows the code as
// the caller wrote it. Callers must expect null after the message.
clsPaginaImpresionPtr ClsProcesadorImpresion::objPagina(const QString& p_strCodigo) const
{
    const QString strCodigo = rt::UCase(rt::Trim(p_strCodigo));
    auto pagina = m_colPaginas ? m_colPaginas->object<clsPaginaImpresion>(strCodigo) : nullptr;
    if (!pagina)
        rt::MsgBox(QStringLiteral("No se pudo recuperar la página '") + p_strCodigo + QStringLiteral("'."),
                   rt::vbOKOnly);
    return pagina;
}

rt::CollectionPtr ClsProcesadorImpresion::colCamposPagina(const QString& p_strCodigo)
{
    return rt::trap(QStringLiteral("colCamposPagina"), CollectionPtr(), [&]() -> CollectionPtr {
        const auto pagina = objPagina(p_strCodigo);
        // objPagina has already told the user that the page is missing, so no second message is
        // shown.
        if (!pagina)
            return nullptr;
        CollectionPtr campos = pagina->colCampos(*this);
        if (!campos)
            rt::MsgBox(QStringLiteral("No se pudo recuperar la lista de campos de la página '") + p_strCodigo +
                           QStringLiteral("'."),
                       rt::vbInformation);
        return campos;
    });
}

QString ClsProcesadorImpresion::strPaginaGrid(std::int32_t p_intPagina) const
{
    return rt::trap(QStringLiteral("Grid Página"), QString(), [&] {
        if (!m_colPaginas)
            rt::raise(rt::err::ObjectNotSet);
        // The number is not checked here, unlike in strCodigoPagina: an error from the lookup is
        // shown under the title and the result is empty.
        return m_colPaginas->item(p_intPagina).as<clsPaginaImpresion>()->strPropiedadesGrid();
    });
}

// The page is looked up in this object's list, but its fields are worked out with p_objPi, which
// may be another processor.
QString ClsProcesadorImpresion::strCamposGrid(ClsProcesadorImpresion& p_objPi, const QString& p_strPagina,
                                              std::int32_t p_lngNumCampo)
{
    return rt::trap(QStringLiteral("Grid Campos"), QString(), [&] {
        if (!m_colPaginas)
            rt::raise(rt::err::ObjectNotSet);
        const auto pagina = m_colPaginas->item(rt::UCase(rt::Trim(p_strPagina))).as<clsPaginaImpresion>();
        return pagina->strPropiedadesCampos(p_objPi, p_lngNumCampo);
    });
}

// Stores both values as given, without a check. The form given here replaces the earlier one even
// when it is null, and in file mode B_Impresion::NuevaPagina does nothing without a form, so the
// two have to be set to match.
void ClsProcesadorImpresion::EstablecerModo(std::int32_t p_lngModo, std::shared_ptr<F_PROCESADOR_DOC> p_objFormularioDOC)
{
    m_lngModo = p_lngModo;
    m_objFormularioDOC = std::move(p_objFormularioDOC);
}
