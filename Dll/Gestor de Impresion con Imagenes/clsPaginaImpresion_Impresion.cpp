// The print operations of a page: the decision, the page with its fields and lists,
// listing pages, annex items, the background and the test page.
#include "B_Impresion.h"
#include "B_PRINTER.h"
#include "ClsProcesadorImpresion.h"
#include "F_PROCESADOR_DOC.h"
#include "clsPaginaImpresion.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <algorithm>

using rt::Collection;
using rt::CollectionPtr;

namespace {

const QString DATOS = QStringLiteral("DATOS");

// The fields of the page, or the run time's error when they cannot be loaded.
CollectionPtr colCamposCargados(clsPaginaImpresion& p_Pagina, ClsProcesadorImpresion& p_objPi)
{
    CollectionPtr campos = p_Pagina.colCampos(p_objPi);
    if (!campos)
        rt::raise(rt::err::ObjectNotSet);
    return campos;
}

// The entry of a list in the list print data; the lookup's box under the title and
// nullptr when it is missing.
CollectionPtr colEntradaLista(const CollectionPtr& p_colDatosListas, const QString& p_strLista,
                              const QString& p_strTitulo)
{
    return rt::trap(p_strTitulo, CollectionPtr(), [&] {
        if (!p_colDatosListas)
            rt::raise(rt::err::ObjectNotSet);
        CollectionPtr entrada = p_colDatosListas->item(p_strLista).as<Collection>();
        if (!entrada)
            rt::raise(rt::err::ObjectRequired);
        return entrada;
    });
}

// The collection that the item holds; the run time's error when it holds none.
CollectionPtr colObjeto(const rt::Variant& p_Item)
{
    CollectionPtr col = p_Item.as<Collection>();
    if (!col)
        rt::raise(rt::err::ObjectRequired);
    return col;
}

// Whether a list's entry brings elements to print: a "SIMPLE" list its DATOS, a
// "DETALLE" list the DATOS of its first sublist.
bool booListaConDatos(const clsListaImpresion& p_Lista, const Collection& p_colEntrada)
{
    if (p_Lista.strSublista_Tipo == u"SIMPLE")
        return colObjeto(p_colEntrada.item(DATOS))->count() > 0;
    if (p_Lista.strSublista_Tipo == u"DETALLE")
        return p_colEntrada.count() > 0 &&
               colObjeto(colObjeto(p_colEntrada.item(1))->item(DATOS))->count() > 0;
    return false;
}

}  // namespace

bool clsPaginaImpresion::booCampoVitalConValor(ClsProcesadorImpresion& p_objPi, const rt::Collection& p_Datos,
                                               bool p_booErrorEsValor)
{
    for (const rt::Variant& item : *colCamposCargados(*this, p_objPi)) {
        const auto campo = item.as<clsCampoImpresion>();
        if (!campo->booVital())
            continue;
        if (!p_booErrorEsValor) {
            if (!rt::Trim(campo->strValor(p_Datos)).isEmpty())
                return true;
            continue;
        }
        try {
            const QString strValor =
                campo->strAjustarValorImpresion(rt::CStr(p_Datos.item(QStringLiteral("K_") + QString::number(campo->lngContador))));
            if (!rt::Trim(strValor).isEmpty())
                return true;
        } catch (const rt::Error&) {
            return true;
        }
    }
    return false;
}

void clsPaginaImpresion::ImprimirPag(ClsProcesadorImpresion& p_objPi, const rt::CollectionPtr& p_Datos,
                                     bool p_booImprimirSiempre, const rt::CollectionPtr& p_colDatosListas,
                                     bool& p_booPaginaImpresa)
{
    p_booPaginaImpresa = false;
    const QString strTitulo = QStringLiteral("Imprimir Pagina");
    rt::trapStep(strTitulo, [&] {
        bool booConDatos = false;
        for (const rt::Variant& item : *m_colListasImpresion) {
            const auto lista = item.as<clsListaImpresion>();
            if (!lista->booNuevaVersion())
                continue;
            const CollectionPtr entrada = colEntradaLista(p_colDatosListas, lista->strID_Lista, strTitulo);
            if (!entrada) {
                rt::MsgBox(QStringLiteral("Página: ") + strCodigo + rt::vbCrLf + QStringLiteral("Lista: ") +
                               lista->strID_Lista + rt::vbCrLf + QStringLiteral("Error: ") +
                               QStringLiteral("No se encuentran los datos de impresión."),
                           rt::vbInformation);
                return;
            }
            booConDatos = booListaConDatos(*lista, *entrada) || booConDatos;
        }
        bool booImprimir = p_booImprimirSiempre || booVital || booConDatos;
        if (!booImprimir) {
            if (!p_Datos)
                rt::raise(rt::err::ObjectNotSet);
            booImprimir = booCampoVitalConValor(p_objPi, *p_Datos, false);
        }
        if (!booImprimir)
            return;
        p_booPaginaImpresa = true;
        ImprimirPaginaDatos(p_objPi, p_Datos, p_colDatosListas);
    });
}

void clsPaginaImpresion::ImprimirPaginaDatos(ClsProcesadorImpresion& p_objPi, const rt::CollectionPtr& p_Datos,
                                             const rt::CollectionPtr& p_colDatosListas)
{
    const QString strTitulo = QStringLiteral("Imprimir Página");
    rt::trapStep(strTitulo, [&] { p_objPi.EstablecerOrientacion(lngOrientacion()); });
    rt::trapStep(strTitulo, [&] { ImprimirPreImpreso(p_objPi); });
    rt::trapStep(strTitulo, [&] {
        if (!p_Datos)
            rt::raise(rt::err::ObjectNotSet);
        for (const rt::Variant& item : *colCamposCargados(*this, p_objPi))
            item.as<clsCampoImpresion>()->ImprimirCampo(p_objPi, *p_Datos);
    });
    rt::trapStep(strTitulo, [&] {
        for (const rt::Variant& item : *m_colListasImpresion) {
            const auto lista = item.as<clsListaImpresion>();
            if (!lista->booNuevaVersion())
                continue;
            const CollectionPtr entrada = colEntradaLista(p_colDatosListas, lista->strID_Lista, strTitulo);
            if (!entrada) {
                rt::MsgBox(QStringLiteral("No se encuentran los datos de impresión de la lista '") + lista->strID_Lista +
                               QStringLiteral("' de la página '") + strCodigo + QStringLiteral("'."),
                           rt::vbInformation);
                continue;
            }
            lista->booImprimir(p_objPi, entrada, true);
        }
    });
    rt::trapStep(strTitulo, [&] { B_Impresion::NuevaPagina(p_objPi); });
}

void clsPaginaImpresion::ImprimirListado(ClsProcesadorImpresion& p_objPi, const rt::CollectionPtr& p_Datos,
                                         const rt::CollectionPtr& p_DatosList, std::int32_t p_lngMax,
                                         std::int32_t p_lngSalto)
{
    const bool booImprimir = rt::trap(QStringLiteral("Imprimir listado"), false, [&] {
        if (booVital)
            return true;
        if (!p_Datos)
            rt::raise(rt::err::ObjectNotSet);
        return booCampoVitalConValor(p_objPi, *p_Datos, true);
    });
    if (booImprimir)
        ImprimirPaginaListado(p_objPi, p_Datos, p_DatosList, p_lngMax, p_lngSalto);
}

void clsPaginaImpresion::ImprimirPaginaListado(ClsProcesadorImpresion& p_objPi, const rt::CollectionPtr& p_Datos,
                                               const rt::CollectionPtr& p_DatosList, std::int32_t p_lngMax,
                                               std::int32_t p_lngSalto)
{
    const QString strTitulo = QStringLiteral("Imprimir Página Listado");
    rt::trapStep(strTitulo, [&] { ImprimirPreImpreso(p_objPi); });
    CollectionPtr campos;
    rt::trapStep(strTitulo, [&] {
        campos = colCamposCargados(*this, p_objPi);
        if (!p_Datos)
            rt::raise(rt::err::ObjectNotSet);
        for (const rt::Variant& item : *campos) {
            const auto campo = item.as<clsCampoImpresion>();
            if (!campo->booTabla)
                campo->ImprimirCampo(p_objPi, *p_Datos);
        }
    });
    rt::trapStep(strTitulo, [&] {
        if (!campos || !p_DatosList)
            rt::raise(rt::err::ObjectNotSet);
        const std::int32_t lngFilas = std::min<std::int32_t>(p_lngMax, p_DatosList->count());
        for (std::int32_t i = 1; i <= lngFilas; ++i) {
            const CollectionPtr fila = p_DatosList->item(1).as<Collection>();
            if (!fila)
                rt::raise(rt::err::ObjectRequired);
            for (const rt::Variant& item : *campos) {
                const auto campo = item.as<clsCampoImpresion>();
                if (campo->booTabla)
                    campo->ImprimirCampoListado(p_objPi, *fila, i, p_lngSalto);
            }
            p_DatosList->remove(1);
        }
    });
}

void clsPaginaImpresion::ImprimirAnexo(ClsProcesadorImpresion& p_objPi, const rt::CollectionPtr& p_Datos)
{
    const QString strTitulo = QStringLiteral("Imprimir Anexo");
    rt::trapStep(strTitulo, [&] { ImprimirPreImpreso(p_objPi); });
    if (!p_Datos)
        return;
    while (p_Datos->count() > 0) {
        rt::trapStep(strTitulo, [&] {
            clsCampoImpresion campo;
            campo.ImprimirAnexo(p_objPi, p_Datos->item(1).as<Collection>());
        });
        p_Datos->remove(1);
    }
}

void clsPaginaImpresion::ImprimirPreImpreso(ClsProcesadorImpresion& p_objPi)
{
    const QString strTitulo = QStringLiteral("Imprimir Preimpreso");
    rt::trapStep(strTitulo, [&] {
        const QString strRuta = strFicheroPreimpreso(p_objPi);
        if (p_objPi.lngModo() == ClsProcesadorImpresion::MODO_FICHERO) {
            if (!p_objPi.objFormularioDOC())
                rt::raise(rt::err::ObjectNotSet);
            p_objPi.objFormularioDOC()->booCargarPreimpreso(strRuta, strNumHoja, strDescripcion, strOrientacion,
                                                            strEspecial);
        } else if (p_objPi.lngModo() == ClsProcesadorImpresion::MODO_IMPRESORA) {
            rt::trapStep(strTitulo, [&] { B_PRINTER::Impresora_ImprimirPreimpreso(strRuta); });
            if (p_objPi.booDesarrollo())
                B_Impresion::ImprimirMarcarEjemplarNoValido(p_objPi, B_Impresion::DESTINO_IMPRESORA, nullptr,
                                                            p_objPi.picEjemplarNoValidoDesarrollo());
        }
    });
}

void clsPaginaImpresion::ImprimirPaginaPrueba(ClsProcesadorImpresion& p_objPi)
{
    try {
        ImprimirPreImpreso(p_objPi);
        if (const CollectionPtr campos = colCampos(p_objPi))
            for (const rt::Variant& item : *campos)
                item.as<clsCampoImpresion>()->ImprimirCampoPrueba(p_objPi);
    } catch (const rt::Error&) {
    }
}
