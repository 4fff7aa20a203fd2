// The Internet filing batch of a run: each declaration added to the filing-file builder,
// the batch's check and control values, the filing file, and the Internet sheet.
#include "clsQT110.h"
#include "clsQT110Valores.h"

#include "ClsProcesadorImpresion.h"
#include "FuncionesBasicas_Programa.h"
#include "IGestorProgreso.h"
#include "KQM07_PrintParams/clsGestorMensajes.h"
#include "ZRG_FIC_Impresion.h"
#include "clsDeclaracion110.h"
#include "clsGestorParametros.h"
#include "clsGestor_XML.h"
#include "rtFormat.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QFileInfo>

namespace {

const QString XMLIMP = QStringLiteral("XMLIMP");
const QString GRV = QStringLiteral("GRV");
// Errors of the batch as a whole have no declaration reference, so dashes take its place: this
// text for the batch check, the next one for the filing file.
const QString REFERENCIA_LOTE = QStringLiteral("-----------");
const QString REFERENCIA_FICHERO = QStringLiteral("----------");

}  // namespace

// Builds the declaration's print map and hands it to clsGestorXML together with p_colPDF and a new
// coordinates file. The steps do not depend on each other's success, so the builder is called even
// after a failure, and the result is false if any of them failed.
bool clsQT110::booAcumularDeclaracionInternet(const rt::CollectionPtr& p_colValores, const rt::CollectionPtr& p_colPDF,
                                              QString& p_strFicheroCoordenadas)
{
    const QString titulo = QStringLiteral("Acumular Declaración Internet");
    bool booFallo = false;
    const auto paso = [&](auto&& p_Paso) {
        if (!rt::trapStep(titulo, p_Paso))
            booFallo = true;
    };
    paso([&] {
        // The path goes back to the caller through the parameter, and the file is not deleted
        // here.
        p_strFicheroCoordenadas = ZRG_FIC::strCrearFicheroTemporal(QStringLiteral("ZRI"));
        if (p_strFicheroCoordenadas.isEmpty())
            booFallo = true;
    });
    auto MAC = rt::Collection::create();
    paso([&] {
        clsDeclaracion110 declaracion;
        declaracion.clsGestorObjetos = clsGestorObjetos;
        declaracion.clsGestorParametros = clsGestorParametros;
        declaracion.clsGestorMensajes = clsGestorMensajes;
        declaracion.clsGestorErrores = clsGestorErrores;
        // The last argument asks for the Internet form of the values, the same flag that
        // booImprInteresadoAdministracion passes on from its caller.
        if (!declaracion.booObtenerMAC_IMP(*clsGestorObjetos, p_colValores, MAC, true))
            booFallo = true;
    });
    // A declaration whose values could not be read still goes to the builder.
    paso([&] { clsGestorXML->AddDeclaracion(MAC, rt::Collection::create(), p_colPDF, false, p_strFicheroCoordenadas); });
    return !booFallo;
}

// Adds the number to the list and returns true the first time it is seen. Case and outer blanks do
// not count: "12a " and "12A" are the same. An empty number is a key like any other, so a second
// declaration without one is taken as a repeat. An error also gives false, which the caller
// reports as a repeat.
bool clsQT110::booAgregarNIF(const QString& p_strNIF, QStringList& p_colNIF)
{
    try {
        const QString clave = rt::UCase(rt::Trim(p_strNIF));
        if (p_colNIF.contains(clave))
            return false;
        p_colNIF << clave;
        return true;
    } catch (...) {
        return false;
    }
}

// Checks that the declarations of the batch agree in model, year and period and do not repeat a
// NIF, then fills p_colXML with the control values that booGenerarFicheroInternet hands to the
// builder. The loop does not stop at an error, so one run can report problems in several
// declarations. If anything fails during the checks, p_colXML is left as it was.
bool clsQT110::booValidarModeloEjercicioPeriodoXML(const rt::CollectionPtr& p_colDatosInternet,
                                                   const rt::CollectionPtr& p_colErrores,
                                                   const rt::CollectionPtr& p_colXML)
{
    const QString titulo = QStringLiteral("Validar Modelo, Ejercicio y Período");
    bool booFallo = false;
    // An error while a condition is tested counts as the condition being met.
    const auto cumple = [&](auto&& p_Condicion) {
        bool booError = false;
        const bool booCumple = rt::trap(titulo, true, p_Condicion, rt::vbInformation, &booError);
        if (booError)
            booFallo = true;
        return booCumple;
    };
    // Adds the message and marks the batch as failed, whether or not the message itself could be
    // built.
    const auto error = [&](const char* p_strCodigo, const QString& p_strAñadido) {
        if (!rt::trapStep(titulo, [&] {
                const QString codigo = QString::fromLatin1(p_strCodigo);
                AgregarError(codigo, GRV, strMensaje(codigo, GRV) + p_strAñadido, REFERENCIA_LOTE, p_colErrores);
            }))
            booFallo = true;
        booFallo = true;
    };

    QStringList colNIF;
    QString strModeloLote, strPeriodoLote;
    std::int32_t lngEjercicioLote = 0;
    const std::int32_t lngDeclaraciones = p_colDatosInternet ? p_colDatosInternet->count() : 0;
    for (std::int32_t i = 1; i <= lngDeclaraciones; ++i) {
        // Declared inside the loop so that a declaration that cannot be read is checked with empty
        // values and not with those of the one before.
        QString strModelo, strPeriodo, strNIF;
        std::int32_t lngEjercicio = 0;
        if (!rt::trapStep(titulo, [&] {
                Valores valores(*clsGestorObjetos, p_colDatosInternet->item(i).as<rt::Collection>());
                strModelo = valores.str(XMLIMP, QStringLiteral("XML_MODELO"));
                lngEjercicio = valores.lng(XMLIMP, QStringLiteral("XML_EJERCICIO"));
                strPeriodo = valores.str(XMLIMP, QStringLiteral("XML_PERIODO"));
                strNIF = valores.str(XMLIMP, QStringLiteral("XML_NIF"));
            }))
            booFallo = true;
        if (!booAgregarNIF(strNIF, colNIF))
            error("110", QStringLiteral(" -> ") + strNIF);
        // Only models 110 and 111 are accepted, and each declaration is tested, not just the
        // first.
        if (cumple([&] { return strModelo != QStringLiteral("110") && strModelo != QStringLiteral("111"); }))
            error("005", strModeloLote);
        // The first declaration sets the values for the batch. This has to come before the
        // comparisons, where the first then agrees with itself.
        if (i == 1) {
            strPeriodoLote = strPeriodo;
            lngEjercicioLote = lngEjercicio;
            strModeloLote = strModelo;
        }
        if (cumple([&] { return strModelo != strModeloLote; }))
            error("200", QString());
        // Unlike the model and the year, the period is compared only while nothing has failed.
        // Message 109 therefore appears at most once, and not at all after an earlier error.
        if (!booFallo && cumple([&] { return strPeriodo != strPeriodoLote; }))
            error("109", QString());
        if (cumple([&] { return lngEjercicio != lngEjercicioLote; }))
            error("108", QString());
    }
    if (!booFallo
        && !rt::trapStep(titulo, [&] {
               // An empty batch has no first declaration to take the values from.
               Valores valores(*clsGestorObjetos, p_colDatosInternet->item(1).as<rt::Collection>());
               const auto clave = [&](const char* p_strPropiedad) {
                   return QStringLiteral("K_") +
                          QString::number(clsGestorObjetos->lngContador(XMLIMP, QString::fromLatin1(p_strPropiedad)));
               };
               // The controls are gathered in a collection of their own first, so an error while
               // reading them leaves the previous contents of p_colXML in place.
               const auto controles = rt::Collection::create();
               controles->add(valores.str(XMLIMP, QStringLiteral("XML_MODELO")), clave("XML_MODELO"));
               // The year is added as a number; the other controls are added as text.
               controles->add(valores.lng(XMLIMP, QStringLiteral("XML_EJERCICIO")), clave("XML_EJERCICIO"));
               for (const char* propiedad : {"XML_COD_PERIODO", "XML_ORIGEN", "XML_VERSIONORIGEN"})
                   controles->add(valores.str(XMLIMP, QString::fromLatin1(propiedad)), clave(propiedad));
               // Cleared only now that the controls are complete. The copy keeps both order and
               // keys.
               p_colXML->clear();
               for (std::int32_t i = 1; i <= controles->count(); ++i)
                   p_colXML->add(controles->item(i), controles->keyAt(i));
           }))
        booFallo = true;
    return !booFallo;
}

// Has the builder write the filing file from the declarations added by
// booAcumularDeclaracionInternet, with the controls from booValidarModeloEjercicioPeriodoXML. Both
// therefore have to run first. On failure one error is added, chosen by the builder's code.
bool clsQT110::booGenerarFicheroInternet(const QString& p_strFicheroInternet, const rt::CollectionPtr&,
                                         const rt::CollectionPtr& p_colErrores, const rt::CollectionPtr& p_colXML)
{
    const QString titulo = QStringLiteral("Generar Fichero Internet");
    bool booGenerado = false;
    bool booFallo = false;
    if (!rt::trapStep(titulo, [&] {
            booGenerado = clsGestorXML->booGenerarFichero(p_strFicheroInternet, p_colXML, false,
                                                          m_intNumeroDeclaracionProceso, true);
        }))
        booFallo = true;
    // Both tests count: the builder can answer false without an error, and an error can occur
    // without an answer.
    if (booGenerado && !booFallo)
        return true;
    rt::trapStep(titulo, [&] {
        // E1 gives message 163 and E2 gives 106. Whatever else the builder holds, an empty code
        // included, falls to 107, so a failure is not left without a message.
        const QString strError = clsGestorXML->strCodigoError();
        const QString codigo = strError == QStringLiteral("E1")   ? QStringLiteral("163")
                               : strError == QStringLiteral("E2") ? QStringLiteral("106")
                                                                  : QStringLiteral("107");
        AgregarError(codigo, GRV, strMensaje(codigo, GRV), REFERENCIA_FICHERO, p_colErrores);
    });
    return false;
}

// Builds the table for the listing page of the Internet sheet, with one row per declaration in
// batch order. The result is nested: LISTADO_INTERNET holds DATOS, with the rows, and TOTALES,
// which is empty.
bool clsQT110::booCargarColeccionListado(const rt::CollectionPtr& p_colDatosInternet,
                                         const rt::CollectionPtr& p_colListas)
{
    return rt::trap(QStringLiteral("Cargar Colección Listado"), false, [&] {
        const auto clave = [&](const char* p_strPropiedad) {
            return QStringLiteral("K_") +
                   QString::number(clsGestorObjetos->lngContador(XMLIMP, QString::fromLatin1(p_strPropiedad)));
        };
        const auto filas = rt::Collection::create();
        for (std::int32_t i = 1; i <= p_colDatosInternet->count(); ++i) {
            Valores valores(*clsGestorObjetos, p_colDatosInternet->item(i).as<rt::Collection>());
            const auto fila = rt::Collection::create();
            // The row number is the position in the batch, starting at 1; it is not read from the
            // declaration.
            fila->add(static_cast<std::int16_t>(i), clave("XML_NUMERACION"));
            for (const char* propiedad :
                 {"XML_NIF", "XML_NOMBRE", "XML_FORMA_PAGO", "XML_RESULTADO", "XML_TIPO_RESULTADO"})
                fila->add(valores.str(XMLIMP, QString::fromLatin1(propiedad)), clave(propiedad));
            filas->add(fila);
        }
        const auto lista = rt::Collection::create();
        lista->add(filas, QStringLiteral("DATOS"));
        lista->add(rt::Collection::create(), QStringLiteral("TOTALES"));
        // Added last, so an error in any row leaves p_colListas without a half-filled list.
        p_colListas->add(lista, QStringLiteral("LISTADO_INTERNET"));
        return true;
    });
}

// Prints the sheet that goes with the filing file. A single declaration gets one page; several get
// a summary page and a listing. The file named in F_INTERNET has to be written before this call,
// because its date and size are printed.
bool clsQT110::booImprimirHojaInternet(const rt::CollectionPtr& p_colValores,
                                       const std::shared_ptr<::ClsProcesadorImpresion>& p_objProcImp,
                                       const QString& p_strReferencia)
{
    const QString titulo = QStringLiteral("Imprimir Hoja Internet");
    bool booFallo = false;
    const auto paso = [&](auto&& p_Paso) {
        if (!rt::trapStep(titulo, p_Paso))
            booFallo = true;
    };
    QString strFichero, strAjustado, strIdiomaHoja, strImpresora;
    bool booPrevisualizar = false;
    paso([&] {
        strFichero = clsGestorParametros->strParametro(QStringLiteral("F_INTERNET"));
        // The path is fitted to the size declared for the property that will hold it; the full
        // path is kept apart in strFichero.
        strAjustado = FuncionesBasicas::strAjustarRuta(
            strFichero, clsGestorObjetos->lngNumero(XMLIMP, QStringLiteral("XML_NOM_FIC_AJUSTADO")));
        strIdiomaHoja = clsGestorParametros->strParametro(QStringLiteral("IDIOMA"));
        strImpresora = clsGestorParametros->strParametro(QStringLiteral("IMPRESORA"));
        // Case does not matter here: "x" asks for a preview as well as "X".
        booPrevisualizar = rt::UCase(clsGestorParametros->strParametro(QStringLiteral("PREVISUALIZAR"))) ==
                           QStringLiteral("X");
    });

    // One print value map per declaration; the sheet prints the first one's.
    const auto colMAC = rt::Collection::create();
    QString strModelo;
    const std::int32_t lngDeclaraciones = p_colValores ? p_colValores->count() : 0;
    // Stops at the first declaration that fails, and nothing is printed in that case.
    for (std::int32_t i = 1; i <= lngDeclaraciones && !booFallo; ++i)
        paso([&] {
            const auto valores = p_colValores->item(i).as<rt::Collection>();
            Valores lectura(*clsGestorObjetos, valores);
            strModelo = lectura.str(XMLIMP, QStringLiteral("XML_MODELO"));
            // Only the first declaration receives the file's data, since its map is the one
            // printed. The values are set before booObtenerMAC_IMP below, which would otherwise
            // build the map without them.
            if (i == 1) {
                const QFileInfo info(strFichero);
                lectura.asignar(XMLIMP, QStringLiteral("XML_FIC_NOM"), strFichero);
                lectura.asignar(XMLIMP, QStringLiteral("XML_NOM_FIC_AJUSTADO"), strAjustado);
                lectura.asignar(XMLIMP, QStringLiteral("XML_FIC_FECHA"),
                                rt::Format(rt::Variant(rt::Date::fromQDateTime(info.lastModified())),
                                           QStringLiteral("dd/mm/yyyy")));
                lectura.asignar(XMLIMP, QStringLiteral("XML_FIC_TAM"),
                                rt::Format(rt::Variant(static_cast<double>(info.size())), QStringLiteral("###,###,##0")));
                // The count is that of the whole batch, though it is stored in the first
                // declaration.
                lectura.asignar(XMLIMP, QStringLiteral("XML_NUM_DEC"), lngDeclaraciones);
            }
            clsDeclaracion110 declaracion;
            declaracion.clsGestorObjetos = clsGestorObjetos;
            declaracion.clsGestorParametros = clsGestorParametros;
            declaracion.clsGestorMensajes = clsGestorMensajes;
            declaracion.clsGestorErrores = clsGestorErrores;
            const auto MAC = rt::Collection::create();
            if (!declaracion.booObtenerMAC_IMP(*clsGestorObjetos, valores, MAC, true))
                booFallo = true;
            colMAC->add(MAC);
        });
    if (booFallo)
        return false;

    // Page codes are found by the mark in strEspecial: "I" for the single sheet, "C" for the sheet
    // of several declarations and "L" for the listing. If two pages share a mark, the later one is
    // used.
    QString strHojaUna, strHojaVarias, strHojaListado;
    paso([&] {
        const rt::CollectionPtr paginas = p_objProcImp->colPaginas();
        for (std::int32_t i = 1; i <= paginas->count(); ++i) {
            const auto pagina = paginas->item(i).as<clsPaginaImpresion>();
            if (pagina->strEspecial == QStringLiteral("I"))
                strHojaUna = pagina->strCodigo;
            else if (pagina->strEspecial == QStringLiteral("C"))
                strHojaVarias = pagina->strCodigo;
            else if (pagina->strEspecial == QStringLiteral("L"))
                strHojaListado = pagina->strCodigo;
        }
    });
    // The last point where a cancellation is heeded. It returns true with no page printed and the
    // document not ended.
    if (clsGestorProgreso && clsGestorProgreso->booCancelado())
        return true;

    paso([&] {
        // The first map serves each of the pages below, the listing included.
        const auto MAC = colMAC->item(1).as<rt::Collection>();
        // With 2 declarations or more the summary page comes first and the listing after it; with
        // 1 there is no listing.
        if (lngDeclaraciones > 1) {
            p_objProcImp->ImprimirPagina(MAC, strHojaVarias, QStringLiteral("MODELO ") + strModelo +
                                                                 QStringLiteral(" - Hoja Internet"),
                                         false, rt::CollectionPtr());
            const auto listas = rt::Collection::create();
            if (!booCargarColeccionListado(p_colValores, listas)) {
                booFallo = true;
                // Leaves only this step; the document is still ended below.
                return;
            }
            bool booImpresa = false;
            if (!p_objProcImp->booImprimirPagina_y_Anexos(strHojaListado, MAC, listas, false, booImpresa))
                booFallo = true;
        } else {
            p_objProcImp->ImprimirPagina(MAC, strHojaUna,
                                         QStringLiteral("Modelo ") + strModelo + QStringLiteral(" - Hoja Internet"),
                                         false, rt::CollectionPtr());
        }
    });
    // Comes before preview and printing, which work on the finished document.
    paso([&] { p_objProcImp->FinalizarDocumento(); });
    bool booImpresionSolicitada = false;
    // Without a preview, printing counts as requested. With one, the preview sets the flag, and
    // closing it without printing still gives a good result.
    paso([&] {
        if (booPrevisualizar)
            p_objProcImp->Preview_ModoDeclaracion(p_strReferencia, strIdiomaHoja, strImpresora, booImpresionSolicitada);
        else
            booImpresionSolicitada = true;
    });
    if (booImpresionSolicitada)
        paso([&] {
            // The last argument is fixed at true, the value booImprimirDeclaracion passes when
            // SOLO_UN_DOC is off, so no call to FinImpresionDocFichero follows.
            if (!p_objProcImp->booImprimir_DocFichero(p_objProcImp->strFicheroDOC(), strImpresora, true))
                booFallo = true;
        });
    return !booFallo;
}
