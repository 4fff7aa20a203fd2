/*
 * Prints a document in two passes over the processor's pages. ImprimirPaginas first prints the
 * normal pages: for each list, colListaNormal wraps the detail text with TextoAColeccion, keeps
 * the rows that fit and files the rest under the annex page's code. The second pass prints an
 * annex page only if rows were filed for it. Both passes share colAnexos, so the normal pages have
 * to come first. The print options come separately, from a dialog made by gCrearOpcionesImpresion,
 * which must be set beforehand.
 */
#include "PRINCIPAL.h"

#include "ClsProcesadorImpresion.h"
#include "FuncionesBasicas_Importacion.h"
#include "IOpcionesImpresion.h"
#include "clsCampoImpresion.h"
#include "clsListaImpresion.h"
#include "clsPaginaImpresion.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <limits>

namespace PRINCIPAL {

// Stays empty until booInicializarSesion fills it; a factory set before that call is kept.
std::function<std::unique_ptr<IOpcionesImpresion>()> gCrearOpcionesImpresion;

namespace {

const QString DATOS = QStringLiteral("DATOS");
const QString TOTALES = QStringLiteral("TOTALES");

// Counter 7 gives "K_7". The same key finds the text in colMAC and names the value in the rows and
// totals, so the three must keep one format.
QString strClave(std::int32_t lngContador)
{
    return QStringLiteral("K_") + QString::number(lngContador);
}

// The list print data of one list: its rows and its totals.
rt::CollectionPtr colDatosLista(const rt::CollectionPtr& colFilas, const rt::CollectionPtr& colTotales)
{
    auto colLista = rt::Collection::create();
    colLista->add(colTotales, TOTALES);
    colLista->add(colFilas, DATOS);
    return colLista;
}

std::int16_t intCorto(std::int64_t lngValor)
{
    // Raises an error instead of letting the cast wrap: 40000 would otherwise come out as -25536.
    if (lngValor > std::numeric_limits<std::int16_t>::max())
        rt::raise(rt::err::Overflow);
    return static_cast<std::int16_t>(lngValor);
}

// One list of a normal page, filled from the print data; its overflow rows go to the
// page's annex collection and that collection to the document's annex data.
rt::CollectionPtr colListaNormal(const clsListaImpresion& objLista, const rt::CollectionPtr& colMAC,
                                 const rt::CollectionPtr& colAnexoPagina, const rt::CollectionPtr& colAnexos)
{
    const QString strTitulo = QStringLiteral("Imprimir página normal");
    auto colFilas = rt::Collection::create();
    auto colDesborde = rt::Collection::create();
    auto colTotales = rt::Collection::create();
    QString strClaveTexto;
    QString strClaveTotal1;
    QString strClaveTotal2;
    std::int32_t lngAncho = 0;
    // A value of -1 means that no detail field has been found; the text is then never looked up
    // and the list gets no rows.
    std::int32_t lngContadorTexto = -1;
    bool booTotal = false;
    // The detail field gives the text's key and width. Of the other fields the first fills
    // strClaveTotal1 and a later one strClaveTotal2, with booTotal telling which turn it is.
    rt::trapStep(strTitulo, [&] {
        for (const rt::Variant& item : *objLista.colCampos()) {
            const auto campo = item.as<clsCampoImpresion>();
            if (campo->strLST_Tipo == u"DETALLE") {
                strClaveTexto = strClave(campo->lngContador);
                lngAncho = campo->lngLongitud;
                lngContadorTexto = campo->lngContador;
            } else {
                (booTotal ? strClaveTotal2 : strClaveTotal1) = strClave(campo->lngContador);
                booTotal = true;
            }
        }
    });
    QString strTexto;
    if (lngContadorTexto >= 0)
        rt::trapStep(strTitulo, [&] { strTexto = rt::CStr(colMAC->item(strClaveTexto)); });
    std::int16_t intHojas = 0;
    // With room for 10 lines and a text of 13, rows 1 to 10 stay on the page and 11 to 13
    // overflow. If the annex holds 2 lines a sheet, intHojas becomes 2. The count is worked out
    // only when a total field will show it.
    rt::trapStep(strTitulo, [&] {
        if (rt::Trim(strTexto).isEmpty())
            return;
        auto colLineas = rt::Collection::create();
        TextoAColeccion(colLineas, strTexto, lngAncho);
        for (int j = 1; j <= colLineas->count(); ++j) {
            auto colFila = rt::Collection::create();
            colFila->add(colLineas->item(j), strClaveTexto);
            (j <= objLista.lngLineas ? colFilas : colDesborde)->add(colFila);
        }
        if (booTotal)
            CalcularNumHojas(intCorto(colDesborde->count()), intCorto(objLista.lngAdi_NumLineas), intHojas);
    });
    rt::trapStep(strTitulo, [&] {
        if (colDesborde->count() == 0)
            return;
        // The page's lists share colAnexoPagina, each under its own identifier. The check below
        // keeps a second overflowing list from adding the annex page's key twice.
        colAnexoPagina->add(colDesborde, objLista.strID_Lista);
        if (!colAnexos->contains(objLista.strID_PaginaAnexo))
            colAnexos->add(colAnexoPagina, objLista.strID_PaginaAnexo);
    });
    rt::trapStep(strTitulo, [&] {
        if (!booTotal)
            return;
        // No annex sheets prints as a blank, not as "0".
        const QString strHojas = intHojas == 0 ? QString() : QString::number(intHojas);
        colTotales->add(strHojas, strClaveTotal1);
        if (!strClaveTotal2.isEmpty() && !colTotales->contains(strClaveTotal2))
            colTotales->add(strHojas, strClaveTotal2);
    });
    return colDatosLista(colFilas, colTotales);
}

}  // namespace

// Returns false when the dialog is cancelled or an error is trapped. The output arguments are
// written only after acceptance, so a cancelled dialog leaves the caller's values as they were.
bool booRecuperarDatosImpresion(const QString& strIdioma, QString& strLocalidad, QString& strFecha,
                                QString& strImpresora, std::int16_t& intCopias)
{
    return rt::trap(QStringLiteral("Recuperar Datos impresión"), false, [&] {
        if (!gCrearOpcionesImpresion)
            rt::raise(rt::err::ObjectNotSet);
        const auto dialogo = gCrearOpcionesImpresion();
        dialogo->setStrIdioma(strIdioma);
        dialogo->setBooAdministracion(false);
        dialogo->MostrarModal();
        if (!dialogo->booAceptarPulsado())
            return false;
        strLocalidad = dialogo->strValorParametro(QStringLiteral("LOC"));
        strFecha = dialogo->strValorParametro(QStringLiteral("FEC"));
        strImpresora = dialogo->strValorParametro(QStringLiteral("IMP"));
        intCopias = rt::CInt(dialogo->strValorParametro(QStringLiteral("INT")));
        return true;
    });
}

void ImprimirPaginaNormal(ClsProcesadorImpresion& objProcesador, const std::shared_ptr<clsPaginaImpresion>& objPagina,
                          const rt::CollectionPtr& colMAC, const QString& strTitulo, const rt::CollectionPtr& colAnexos)
{
    const QString strTituloError = QStringLiteral("Imprimir página normal");
    auto colDatosListas = rt::Collection::create();
    auto colAnexoPagina = rt::Collection::create();
    // The data of the lists are gathered before the page is printed, because filling them also
    // decides the overflow and the sheet totals the page shows.
    rt::trapStep(strTituloError, [&] {
        for (const rt::Variant& item : *objPagina->colListas()) {
            const auto lista = item.as<clsListaImpresion>();
            colDatosListas->add(colListaNormal(*lista, colMAC, colAnexoPagina, colAnexos), lista->strID_Lista);
        }
    });
    rt::trapStep(strTituloError,
                 [&] { objProcesador.ImprimirPagina(colMAC, objPagina->strCodigo, strTitulo, false, colDatosListas); });
}

void ImprimirPaginaAnexo(ClsProcesadorImpresion& objProcesador, const std::shared_ptr<clsPaginaImpresion>& objPagina,
                         const rt::CollectionPtr& colMAC, const rt::CollectionPtr& colFilas)
{
    rt::trapStep(QStringLiteral("Imprimir Página Anexo"), [&] {
        // An annex page is filled through its first list alone; collections count from 1. Its
        // totals are empty because the sheet count belongs to the normal page.
        const QString strLista = objPagina->colListas()->item(1).as<clsListaImpresion>()->strID_Lista;
        auto colDatosListas = rt::Collection::create();
        colDatosListas->add(colDatosLista(colFilas, rt::Collection::create()), strLista);
        bool booImpresa = false;
        objProcesador.booImprimirPagina_y_Anexos(objPagina->strCodigo, colMAC, colDatosListas, false, booImpresa);
    });
}

// Cuts the text into lines of at most lngAncho characters, at a line break if one is in reach,
// else after the last space. Width 10 turns "uno dos tres" into "uno dos " and "tres".
void TextoAColeccion(const rt::CollectionPtr& colLineas, const QString& strTexto, std::int32_t lngAncho)
{
    constexpr QChar CR = u'\r';
    rt::trapStep(QStringLiteral("Texto a colección"), [&] {
        // A width below one would never shorten the rest.
        if (lngAncho < 1)
            rt::raise(rt::err::InvalidCall);
        QString strResto = strTexto;
        // The closing CR marks where the text ends. Without it a last piece such as "tres dos"
        // would be split at its space although it fits in a width of 10.
        if (!strResto.endsWith(CR))
            strResto += CR;
        while (!rt::Trim(strResto).isEmpty()) {
            const QString strCandidato = strResto.left(lngAncho);
            QString strLinea;
            if (const auto p = strCandidato.indexOf(CR); p >= 0) {
                // The character after the CR is the LF of the pair.
                strLinea = strCandidato.left(p);
                strResto = strResto.mid(p + 2);
            } else if (const auto q = strCandidato.lastIndexOf(u' '); q >= 0) {
                // The space goes with the line, so at least one character is taken off each time
                // and the loop ends even when the space comes first.
                strLinea = strCandidato.left(q + 1);
                strResto = strResto.mid(q + 1);
            } else {
                // A word longer than the width is cut hard: width 4 makes "abcd" and "efgh" of
                // "abcdefgh".
                strLinea = strCandidato;
                strResto = strResto.mid(lngAncho);
            }
            FuncionesBasicas::booNormalizarCadenaHost(strLinea);
            colLineas->add(strLinea);
        }
    });
}

void CalcularNumHojas(std::int16_t intLineas, std::int16_t intLineasPorHoja, std::int16_t& intHojas)
{
    // Cleared first, so an error or a count of no lines leaves 0.
    intHojas = 0;
    rt::trapStep(QStringLiteral("Calcular nº Hojas"), [&] {
        if (intLineas <= 0)
            return;
        // Integer division by zero is undefined in C++, so it is raised as a trappable error. With
        // no lines the function has already returned and the sheet size does not matter.
        if (intLineasPorHoja <= 0)
            rt::raise(rt::err::DivisionByZero);
        // Rounds up: 25 lines at 10 a sheet give 2 + 1 = 3 sheets, 20 lines give 2.
        intHojas = static_cast<std::int16_t>(intLineas / intLineasPorHoja + (intLineas % intLineasPorHoja ? 1 : 0));
    });
}

void ImprimirPaginas(ClsProcesadorImpresion& objProcesador, const rt::CollectionPtr& colMAC, const QString& strTitulo)
{
    auto colAnexos = rt::Collection::create();
    for (const rt::Variant& item : *objProcesador.colPaginas()) {
        const auto pagina = item.as<clsPaginaImpresion>();
        if (pagina->strAnexo == u"N")
            ImprimirPaginaNormal(objProcesador, pagina, colMAC, strTitulo, colAnexos);
    }
    // Starts a second walk because colAnexos is complete only when the last normal page has been
    // handled.
    for (const rt::Variant& item : *objProcesador.colPaginas()) {
        const auto pagina = item.as<clsPaginaImpresion>();
        if (pagina->strAnexo != u"S" || !colAnexos->contains(pagina->strCodigo))
            continue;
        rt::trapStep(QStringLiteral("Imprimir Página Anexo"), [&] {
            const QString strLista = pagina->colListas()->item(1).as<clsListaImpresion>()->strID_Lista;
            const auto colAnexo = colAnexos->item(pagina->strCodigo).as<rt::Collection>();
            // Overflow rows are matched by list identifier, so the first list of the annex page
            // must carry the same strID_Lista as the list that overflowed.
            if (colAnexo && colAnexo->contains(strLista))
                ImprimirPaginaAnexo(objProcesador, pagina, colMAC, colAnexo->item(strLista).as<rt::Collection>());
        });
    }
}

}  // namespace PRINCIPAL
