// The processor's page operations: plain pages, pages whose lists run over onto annex
// pages, annex items, listings and the test print.
#include "B_Impresion.h"
#include "ClsProcesadorImpresion.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <limits>

using rt::Collection;
using rt::CollectionPtr;

namespace {

// DATOS and TOTALES are the keys of the two parts of a list's print data, and callers must use the
// same ones. DETALLE is not a key but a value of a list's strSublista_Tipo.
const QString DATOS = QStringLiteral("DATOS");
const QString TOTALES = QStringLiteral("TOTALES");
const QString DETALLE = QStringLiteral("DETALLE");

std::int32_t lngComprobado(std::int64_t p_valor)
{
    // The sum is made in 64 bits and checked before it is narrowed: 2147483648 raises Overflow
    // here, where a bare cast would change the value.
    if (p_valor < std::numeric_limits<std::int32_t>::min() || p_valor > std::numeric_limits<std::int32_t>::max())
        rt::raise(rt::err::Overflow);
    return static_cast<std::int32_t>(p_valor);
}

// The collection that the item holds; the run time's error when it holds none.
CollectionPtr colObjeto(const rt::Variant& p_Item)
{
    CollectionPtr col = p_Item.as<Collection>();
    if (!col)
        rt::raise(rt::err::ObjectRequired);
    return col;
}

// The rows cut into page chunks in order: the first of `p_lngPrimero` rows, the others of
// `p_lngSiguientes`; a chunk is closed when it reaches its size just after a row was added
// (a size of 0 never closes one). The open chunk is added when it holds rows or when no
// chunk was closed, so that a list without rows has one empty chunk.
CollectionPtr colTrocear(const Collection& p_colFilas, std::int32_t p_lngPrimero, std::int32_t p_lngSiguientes)
{
    auto trozos = Collection::create();
    auto trozo = Collection::create();
    for (const rt::Variant& fila : p_colFilas) {
        trozo->add(fila);
        // The size depends on how many chunks are already closed. Seven rows with sizes 3 and 2
        // give chunks of 3, 2 and 2.
        const std::int32_t lngTamaño = trozos->count() == 0 ? p_lngPrimero : p_lngSiguientes;
        if (trozo->count() == lngTamaño) {
            trozos->add(trozo);
            trozo = Collection::create();
        }
    }
    // Six rows with sizes 3 and 3 end exactly on a closed chunk, so no empty third one is added
    // and no blank page follows from it.
    if (trozo->count() > 0 || trozos->count() == 0)
        trozos->add(trozo);
    return trozos;
}

// A list print data of one list: its rows and its totals.
CollectionPtr colEntrada(const rt::Variant& p_Datos, const rt::Variant& p_Totales)
{
    auto entrada = Collection::create();
    entrada->add(p_Totales, TOTALES);
    entrada->add(p_Datos, DATOS);
    return entrada;
}

}  // namespace

clsPaginaImpresionPtr ClsProcesadorImpresion::objPaginaExacta(const QString& p_strPagina, const QString& p_strTitulo) const
{
    bool booFallo = false;
    // booFallo tells the failed lookup apart once the trap has shown its own box, so that the
    // second box can name the page code.
    auto pagina = rt::trap(p_strTitulo, clsPaginaImpresionPtr(), [&] {
        if (!m_colPaginas)
            rt::raise(rt::err::ObjectNotSet);
        // The code is used as it comes, without the trimming and upper-casing that
        // booImprimirPagina applies to its own.
        auto encontrada = m_colPaginas->item(p_strPagina).as<clsPaginaImpresion>();
        if (!encontrada)
            rt::raise(rt::err::ObjectRequired);
        return encontrada;
    }, rt::vbInformation, &booFallo);
    if (booFallo)
        rt::MsgBox(QStringLiteral("No se encuentra la página cuyo código es '") + p_strPagina + u'\'',
                   rt::vbInformation);
    return pagina;
}

void ClsProcesadorImpresion::MAC_ImprimirPagina(const rt::CollectionPtr& p_Datos, const QString& p_strPagina,
                                                bool p_booImprimirSiempre,
                                                const rt::CollectionPtr& p_colDatosImpresionListas)
{
    const QString strTitulo = QStringLiteral("Imprimir Documento");
    const auto pagina = objPaginaExacta(p_strPagina, strTitulo);
    if (!pagina)
        return;
    rt::trapStep(strTitulo, [&] {
        // The printed flag is needed by ImprimirPag but goes no further: callers of this method
        // don't learn whether the page came out.
        bool booImpresa = false;
        pagina->ImprimirPag(*this, p_Datos, p_booImprimirSiempre, p_colDatosImpresionListas, booImpresa);
    });
}

void ClsProcesadorImpresion::ImprimirPagina(const rt::CollectionPtr& p_Datos, const QString& p_strPagina,
                                            const QString& p_strTitulo, bool p_booImprimirSiempre,
                                            const rt::CollectionPtr& p_colDatosImpresionListas)
{
    // The application title is global, so it is saved and put back. The restoring line is a plain
    // statement and relies on MAC_ImprimirPagina letting no exception out.
    const QString strTituloAnterior = rt::applicationTitle();
    rt::setApplicationTitle(p_strTitulo);
    MAC_ImprimirPagina(p_Datos, p_strPagina, p_booImprimirSiempre, p_colDatosImpresionListas);
    rt::setApplicationTitle(strTituloAnterior);
}

bool ClsProcesadorImpresion::booImprimirPagina(const QString& p_strCodigoPagina, const rt::CollectionPtr& p_colDatosMAC,
                                               const rt::CollectionPtr& p_colDatosImpresionListas,
                                               bool p_booImprimirSiempre, bool& p_booPaginaImpresa)
{
    return rt::trap(QStringLiteral("booImprimirPagina"), false, [&] {
        // The code is trimmed and upper-cased before the lookup, so " pag1 " looks for "PAG1".
        const auto pagina = objPagina(rt::UCase(rt::Trim(p_strCodigoPagina)));
        if (!pagina)
            return false;
        pagina->ImprimirPag(*this, p_colDatosMAC, p_booImprimirSiempre, p_colDatosImpresionListas, p_booPaginaImpresa);
        // True means that the page was found and ImprimirPag raised no error. Whether anything was
        // printed is told by p_booPaginaImpresa alone.
        return true;
    });
}

bool ClsProcesadorImpresion::booImprimirPagina_y_Anexos(const QString& p_strCodigoPagina,
                                                        const rt::CollectionPtr& p_colDatosMAC,
                                                        const rt::CollectionPtr& p_colDatosImpresionListas,
                                                        bool p_booImprimirSiempre, bool& p_booPaginaImpresa)
{
    bool booError = false;
    // The two flags collect the annex kind of all lists read so far. Exactly one of them may be
    // set, since a page is either repeated for its annexes or followed by annex pages, not both.
    bool booAnexoMismaPagina = false;
    bool booAnexoPaginaPropia = false;
    std::int32_t lngMaxTrozos = 0;
    // Every step shows its unexpected error under the operation's title, sets the error
    // flag and lets the operation go on.
    const auto paso = [&](auto&& accion) {
        rt::trap(QStringLiteral("booImprimirPagina_ConAnexos"), false, [&] {
            accion();
            return true;
        }, rt::vbInformation, &booError);
    };
    clsPaginaImpresionPtr pagina;
    paso([&] { pagina = objPagina(rt::UCase(rt::Trim(p_strCodigoPagina))); });
    if (!pagina)
        return !booError;
    const CollectionPtr colListas = pagina->colListasImpresion();
    auto colTrozos = Collection::create();
    for (const rt::Variant& item : *colListas) {
        if (booError)
            break;
        paso([&] {
            const auto lista = item.as<clsListaImpresion>();
            // A list holds its own lines plus the same number for each sublist: 20 lines with 2
            // sublists give 20 + 40 = 60 rows. The product is made in 64 bits so that
            // lngComprobado can catch an overflow.
            const std::int32_t lngCapacidad =
                lngComprobado(lista->lngLineas + static_cast<std::int64_t>(lista->lngLineas) * lista->lngSublista_Numero);
            // An annex on the same page has the room of the first page, so the capacity serves for
            // later chunks too; an annex page of its own brings its own line count.
            std::int32_t lngTamañoAnexo = lngCapacidad;
            if (!lista->strID_PaginaAnexo.isEmpty()) {
                lngTamañoAnexo = lista->lngAdi_NumLineas;
                booAnexoPaginaPropia = true;
            } else {
                booAnexoMismaPagina = true;
            }
            // The check runs after each list, so the first list that differs from the earlier ones
            // stops the operation. The return leaves only this step; booError then ends the loop,
            // before anything has been printed.
            if (booAnexoPaginaPropia && booAnexoMismaPagina) {
                rt::MsgBox(QStringLiteral("Los anexos de las listas de la página deben ser, TODOS IGUALES ó TODOS "
                                          "DIFERENTES a la primera página."),
                           rt::vbInformation);
                booError = true;
                return;
            }
            if (!p_colDatosImpresionListas)
                rt::raise(rt::err::ObjectNotSet);
            // A DETALLE list is taken over as the caller gave it, neither cut into chunks nor
            // counted in lngMaxTrozos.
            if (lista->strSublista_Tipo == DETALLE) {
                colTrozos->add(p_colDatosImpresionListas->item(lista->strID_Lista), lista->strID_Lista);
                return;
            }
            const CollectionPtr entrada = p_colDatosImpresionListas->object<Collection>(lista->strID_Lista);
            const CollectionPtr filas = entrada ? entrada->object<Collection>(DATOS) : nullptr;
            if (!filas) {
                rt::MsgBox(QStringLiteral("No se encontró la colección de datos de la lista '") + lista->strID_Lista +
                               QStringLiteral("' en la colección p_colDatosImpresionListas"),
                           rt::vbInformation);
                booError = true;
                return;
            }
            // With a capacity of 60 and an annex of 25 lines, 130 rows become chunks of 60, 25, 25
            // and 20. The first belongs to the main page.
            const CollectionPtr trozos = colTrocear(*filas, lngCapacidad, lngTamañoAnexo);
            colTrozos->add(trozos, lista->strID_Lista);
            lngMaxTrozos = std::max(lngMaxTrozos, trozos->count());
        });
    }
    std::int32_t lngImpresiones = 1;
    paso([&] {
        if (!booAnexoMismaPagina)
            return;
        // The longest list decides how often the page is repeated. With annex pages of their own
        // this step returns earlier and the main page is printed once.
        lngImpresiones = lngMaxTrozos;
        for (const rt::Variant& item : *colTrozos) {
            const CollectionPtr trozos = colObjeto(item);
            // Shorter lists are filled up with empty chunks so that item k exists for each print.
            // If one list has 3 chunks and another 1, the second gets 2 empty ones and prints no
            // rows on pages 2 and 3.
            while (trozos->count() < lngMaxTrozos)
                trozos->add(Collection::create());
        }
    });
    if (!booError) {
        for (std::int32_t k = 1; k <= lngImpresiones; ++k) {
            // Each print gets a new collection, keyed by list like the caller's, with only chunk k
            // of the rows.
            auto colDatosPagina = Collection::create();
            for (const rt::Variant& item : *colListas) {
                paso([&] {
                    if (booError)
                        return;
                    const QString strLista = item.as<clsListaImpresion>()->strID_Lista;
                    // The totals come whole from the caller's data, so they are the same on each
                    // repetition of the page and are not totals of the chunk.
                    const rt::Variant& totales = colObjeto(p_colDatosImpresionListas->item(strLista))->item(TOTALES);
                    colDatosPagina->add(colEntrada(colObjeto(colTrozos->item(strLista))->item(k), totales), strLista);
                });
            }
            if (!booImprimirPagina(p_strCodigoPagina, p_colDatosMAC, colDatosPagina, p_booImprimirSiempre,
                                   p_booPaginaImpresa))
                booError = true;
        }
    }
    // Annex pages follow only a main page that went through without error, and only when the lists
    // name annex pages of their own.
    if (booError || !booAnexoPaginaPropia)
        return !booError;
    for (const rt::Variant& item : *colListas) {
        paso([&] {
            const auto lista = item.as<clsListaImpresion>();
            const auto anexo = objPagina(rt::UCase(rt::Trim(lista->strID_PaginaAnexo)));
            if (!anexo)
                return;
            const CollectionPtr trozos = colObjeto(colTrozos->item(lista->strID_Lista));
            // Chunk 1 is already on the main page, so the annexes start at 2: the 130 rows above
            // need three annex pages. An empty chunk is skipped, as it would print a page without
            // rows.
            for (int j = 2; j <= trozos->count(); ++j) {
                const CollectionPtr trozo = trozos->item(j).as<Collection>();
                if (!trozo || trozo->count() == 0)
                    continue;
                auto colDatosAnexo = Collection::create();
                // The annex page receives this one list with an empty set of totals; the real
                // totals went to the main page.
                colDatosAnexo->add(colEntrada(trozo, Collection::create()), lista->strID_Lista);
                // A separate flag keeps p_booPaginaImpresa speaking of the main page. The annex is
                // printed with p_booImprimirSiempre set to true, whatever the caller asked for the
                // main page.
                bool booImpresa = false;
                if (!booImprimirPagina(anexo->strCodigo, p_colDatosMAC, colDatosAnexo, true, booImpresa))
                    booError = true;
            }
        });
    }
    return !booError;
}

void ClsProcesadorImpresion::COL_ImprimirAnexo(const rt::CollectionPtr& p_Datos, const QString& p_strPagina)
{
    const QString strTitulo = QStringLiteral("Imprimir Documento");
    const auto pagina = objPaginaExacta(p_strPagina, strTitulo);
    if (!pagina)
        return;
    rt::trapStep(strTitulo, [&] { pagina->ImprimirAnexo(*this, p_Datos); });
    // The new page is a step of its own, so it is also made when printing the annex failed with an
    // error.
    rt::trapStep(strTitulo, [&] { B_Impresion::NuevaPagina(*this); });
}

void ClsProcesadorImpresion::MAC_ImprimirListado(const rt::CollectionPtr& p_Datos, const rt::CollectionPtr& p_DatosLista,
                                                 const QString& p_strPagina, std::int32_t p_lngMax,
                                                 const QString& p_strTitulo, std::int32_t p_lngSalto)
{
    const QString strTitulo = QStringLiteral("Imprimir Documento");
    const QString strTituloAnterior = rt::applicationTitle();
    rt::setApplicationTitle(p_strTitulo);
    if (const auto pagina = objPaginaExacta(p_strPagina, strTitulo)) {
        // The count stays 0 when the next step raises an error, and then the print loop does not
        // run at all.
        std::int32_t lngPaginas = 0;
        rt::trapStep(strTitulo, [&] {
            // Fewer than one row a page would be a division by zero.
            if (p_lngMax < 1)
                rt::raise(rt::err::DivisionByZero);
            if (!p_DatosLista)
                rt::raise(rt::err::ObjectNotSet);
            const std::int32_t lngFilas = p_DatosLista->count();
            // The division is rounded up: 25 rows at 10 a page give 2 + 1 = 3 pages, 20 rows give
            // 2, and no rows give 0, so nothing is printed.
            const std::int32_t lngTotal = lngFilas / p_lngMax + (lngFilas % p_lngMax > 0 ? 1 : 0);
            // The limit is 32767 pages; a longer listing is refused as a whole, before its first
            // page.
            if (lngTotal > std::numeric_limits<std::int16_t>::max())
                rt::raise(rt::err::Overflow);
            lngPaginas = lngTotal;
        });
        // The number of pages is fixed beforehand, because ImprimirListado takes rows off the list
        // and a count made during the loop would shrink. Each page has its own traps, so an error
        // on one does not stop the following ones.
        for (std::int32_t n = 1; n <= lngPaginas; ++n) {
            rt::trapStep(strTitulo, [&] { pagina->ImprimirListado(*this, p_Datos, p_DatosLista, p_lngMax, p_lngSalto); });
            rt::trapStep(strTitulo, [&] { B_Impresion::NuevaPagina(*this); });
        }
    }
    // This stands outside the lookup's block, so the title is also put back when the page was not
    // found.
    rt::setApplicationTitle(strTituloAnterior);
}

void ClsProcesadorImpresion::ImprimirDePrueba(const QString& p_strPagina)
{
    const QString strTitulo = QStringLiteral("Impresion de prueba");
    const auto pagina = objPaginaExacta(p_strPagina, strTitulo);
    if (!pagina)
        return;
    rt::trapStep(strTitulo, [&] { pagina->ImprimirPaginaPrueba(*this); });
    // The document is ended even if the test page failed, so that the file or print job does not
    // stay open. When the page is not found the method has already returned, and the document is
    // left as it was.
    FinalizarDocumento();
}
