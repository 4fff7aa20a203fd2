// The copies of a declaration: each laid out page by page into a page-image file by the
// print engine in file mode, previewed when asked, then printed from that file.
#include "clsQT110.h"
#include "clsQT110Valores.h"

#include "ClsProcesadorImpresion.h"
#include "IGestorProgreso.h"
#include "InstalledPrinters.h"
#include "KQM07_PrintParams/clsGestorMensajes.h"
#include "ZRG_FIC_Impresion.h"
#include "clsDeclaracion110.h"
#include "clsGestorParametros.h"
#include "clsProcesadoresImpresion.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QFile>

namespace {

const QString OTROS = QStringLiteral("OTROS");
const QString DECLARANTE = QStringLiteral("DECLARANTE");
const QString MEN = QStringLiteral("MEN");
const QString TITULO = QStringLiteral("Imprimir Declaración");

// A parameter read as a whole number, as the parameter file's writer gives it.
std::int32_t lngNumero(const QString& p_strTexto)
{
    // The cast drops any fraction, so "2.7" counts as 2.
    return static_cast<std::int32_t>(rt::Val(p_strTexto));
}

// Whether the printer chosen for the job is one of the installed printers (names compared
// trimmed and without regard to case); an empty name stands for the current printer.
bool booImpresoraInstalada(const QString& p_strImpresora)
{
    const QString strBuscada = rt::UCase(rt::Trim(p_strImpresora));
    if (strBuscada.isEmpty())
        return true;
    for (const QString& strInstalada : printer::installedPrinters())
        if (rt::UCase(rt::Trim(strInstalada)) == strBuscada)
            return true;
    return false;
}

}  // namespace

// Gets the processor once and keeps it in the member. After a first success p_strModelo has no
// effect, so later declarations use the processor obtained for the first model; after a null
// result the next call tries again.
bool clsQT110::booIniciarProcesador(const QString& p_strModelo)
{
    if (m_ProcesadorImpresion)
        return true;
    if (!Procesadores)
        Procesadores = std::make_shared<clsProcesadoresImpresion>(Dtb);
    m_ProcesadorImpresion = Procesadores->objProcesador(strIdioma(), p_strModelo);
    return m_ProcesadorImpresion != nullptr;
}

// Reads the options, checks the printer, gets the processor, then makes the administration copy
// and after it the interested party's. The order matters: the preview belongs to the
// administration copy, and its outcome decides whether the second copy is printed. A cancellation
// between the two copies returns true, as it is not a failure.
bool clsQT110::booImprimirDeclaracion(const rt::CollectionPtr& p_colValores, const QString& p_strReferencia,
                                      const std::shared_ptr<IGestorProgreso>& p_GestorProgreso, bool p_booInternet,
                                      const QString& p_strFicheroDOC)
{
    bool booFallo = false;
    const auto paso = [&](auto&& p_Paso) {
        if (!rt::trapStep(TITULO, p_Paso))
            booFallo = true;
    };
    // Without a progress manager nothing can be cancelled.
    const auto cancelado = [&] { return p_GestorProgreso && p_GestorProgreso->booCancelado(); };

    std::int32_t lngCopiasInteresado = 0;
    bool booAdministracion = false;
    bool booPrevisualizar = false;
    bool booSoloUnDoc = false;
    QString strImpresora, strIdiomaImpresion, strModelo;
    paso([&] {
        const auto parametro = [&](const char* p_strNombre) {
            return clsGestorParametros->strParametro(QString::fromLatin1(p_strNombre));
        };
        lngCopiasInteresado = lngNumero(parametro("COP_INT"));
        // COP_ADM works as a switch: 1 and 3 both give a single administration copy, while COP_INT
        // is a real count.
        booAdministracion = lngNumero(parametro("COP_ADM")) > 0;
        // An Internet run ignores both counts and makes only the interested party's copy, which is
        // laid out but not printed below.
        if (p_booInternet) {
            lngCopiasInteresado = 1;
            booAdministracion = false;
        }
        strImpresora = parametro("IMPRESORA");
        // A collective run never stops for a preview, whatever the parameter says.
        booPrevisualizar = parametro("PREVISUALIZAR") == QStringLiteral("X") && !booColectiva;
        // With this set, the print calls get false as their last argument, and
        // FinImpresionDocFichero has to be called once after the last copy.
        booSoloUnDoc = parametro("SOLO_UN_DOC") == QStringLiteral("X");
        strIdiomaImpresion = parametro("IDIOMA");
        strModelo = Valores(*clsGestorObjetos, p_colValores).str(OTROS, QStringLiteral("MODELO"));
    });
    // A queue removed since the options were chosen: the copies would go to another
    // printer, and the declaration would count as printed.
    if (!p_booInternet && !booFallo)
        paso([&] {
            // Message 132 names the printer where its text has %1.
            if (!booImpresoraInstalada(strImpresora))
                rt::raise(printer::PrinterError, strMensaje(QStringLiteral("132"), MEN).arg(strImpresora));
        });
    paso([&] {
        // The test is inside the step because a step runs even when an earlier one has failed.
        if (!booFallo && !booIniciarProcesador(strModelo))
            booFallo = true;
    });

    // Shared by both copies: the administration copy sets it, and the interested party's copies
    // are printed by it.
    bool booImpresionSolicitada = false;
    if (booAdministracion && !booFallo) {
        std::shared_ptr<::ClsProcesadorImpresion> copia;
        paso([&] { copia = m_ProcesadorImpresion->objProcesadorImpresion_ModoFichero("A", p_strReferencia, true); });
        if (!copia)
            booFallo = true;
        if (copia) {
            if (!booImprInteresadoAdministracion(true, p_colValores, p_strReferencia, p_GestorProgreso, copia,
                                                 p_booInternet))
                booFallo = true;
            // Called even when the layout failed, so a document that was started is also ended.
            // Preview and printing come after it.
            paso([&] { copia->FinalizarDocumento(); });
            if (!booFallo)
                paso([&] {
                    if (booPrevisualizar) {
                        // The last argument is filled in by the preview and tells whether the user
                        // asked to print.
                        copia->Preview_ModoDeclaracion(p_strReferencia, strIdiomaImpresion, strImpresora,
                                                       booImpresionSolicitada);
                        // Records a preview closed without printing. Without a preview the member
                        // keeps its value.
                        m_booSinImprimir = !booImpresionSolicitada;
                    } else {
                        booImpresionSolicitada = true;
                    }
                });
            if (booImpresionSolicitada)
                paso([&] {
                    if (!copia->booImprimir_DocFichero(copia->strFicheroDOC(), strImpresora, !booSoloUnDoc))
                        booFallo = true;
                });
            // Ends the single document here only when no interested party's copy follows. With
            // COP_INT at 1 or more that call is left to the end of the method.
            if (!booFallo && booSoloUnDoc && lngCopiasInteresado < 1)
                paso([&] { copia->FinImpresionDocFichero(); });
        }
    }
    // A failed administration copy stops the job before the second document is started.
    if (booFallo)
        return false;
    if (cancelado() || lngCopiasInteresado < 1)
        return true;

    std::shared_ptr<::ClsProcesadorImpresion> copia;
    paso([&] { copia = m_ProcesadorImpresion->objProcesadorImpresion_ModoFichero("I", p_strReferencia, true); });
    if (!copia)
        return false;
    if (!booImprInteresadoAdministracion(false, p_colValores, p_strReferencia, p_GestorProgreso, copia,
                                         p_booInternet))
        booFallo = true;
    paso([&] { copia->FinalizarDocumento(); });
    // Printing needs either an accepted administration copy or none at all. If the preview was
    // closed without printing, these copies are not printed either, but the file is still laid out
    // and can be copied below.
    if (!booFallo && !p_booInternet && (booImpresionSolicitada || !booAdministracion)) {
        bool booCopiaFallida = false;
        // The same page-image file is printed once per copy. A copy that fails is noted in
        // booCopiaFallida and the next ones are still tried.
        for (std::int32_t i = 1; i <= lngCopiasInteresado; ++i)
            if (!rt::trapStep(TITULO, [&] {
                    if (!copia->booImprimir_DocFichero(copia->strFicheroDOC(), strImpresora, !booSoloUnDoc))
                        booCopiaFallida = true;
                }))
                booCopiaFallida = true;
        // Nothing is lost by assigning, since this branch is entered only with booFallo false.
        booFallo = booCopiaFallida;
    }
    if (!booFallo && booSoloUnDoc)
        paso([&] { copia->FinImpresionDocFichero(); });
    // The page-image file is copied out only after everything has gone well; an empty path means
    // that no copy is wanted.
    if (!booFallo && !p_strFicheroDOC.isEmpty())
        paso([&] {
            if (!ZRG_FIC::booCopiarFichero(copia->strFicheroDOC(), p_strFicheroDOC))
                booFallo = true;
        });
    return !booFallo;
}

// Lays out one copy into p_objProcImp: it labels the values, turns them into the print map MAC,
// and prints each page that suits the run. It neither ends the document nor sends it to the
// printer; the caller does both.
bool clsQT110::booImprInteresadoAdministracion(bool p_booAdministracion, const rt::CollectionPtr& p_colValores,
                                               const QString&, const std::shared_ptr<IGestorProgreso>& p_GestorProgreso,
                                               const std::shared_ptr<::ClsProcesadorImpresion>& p_objProcImp,
                                               bool p_booInternet)
{
    bool booFallo = false;
    const auto paso = [&](auto&& p_Paso) {
        if (!rt::trapStep(TITULO, p_Paso))
            booFallo = true;
    };
    const auto cancelado = [&] { return p_GestorProgreso && p_GestorProgreso->booCancelado(); };
    const auto MAC = rt::Collection::create();
    QString strModelo;
    paso([&] {
        Valores valores(*clsGestorObjetos, p_colValores);
        // The copy's label goes into the values before booObtenerMAC_IMP reads them, because the
        // pages are printed from MAC.
        valores.asignar(OTROS, QStringLiteral("EJEMPLAR"),
                        rt::Trim(strMensaje(p_booAdministracion ? QStringLiteral("122") : QStringLiteral("123"), MEN)));
        strModelo = valores.str(OTROS, QStringLiteral("MODELO"));
    });
    // The interested party's copy drops the barcode before MAC is built, so its map is made from
    // an empty image path. The administration copy keeps the image until its pages are laid out.
    if (!p_booAdministracion)
        paso([&] { QuitarCodigoBarras(p_colValores); });
    paso([&] {
        clsDeclaracion110 declaracion;
        declaracion.setIntNumeroDeclaracionProceso(m_intNumeroDeclaracionProceso);
        declaracion.clsGestorErrores = clsGestorErrores;
        declaracion.clsGestorObjetos = clsGestorObjetos;
        declaracion.clsGestorMensajes = clsGestorMensajes;
        declaracion.clsGestorParametros = clsGestorParametros;
        if (!declaracion.booObtenerMAC_IMP(*clsGestorObjetos, p_colValores, MAC, p_booInternet))
            booFallo = true;
        else
            QuitarProvinciaSinDomicilio(p_colValores, MAC);
    });
    // Being cancelled here gives true; only a failure gives false.
    if (booFallo || cancelado())
        return !booFallo;

    const QString strTitulo = QStringLiteral("Mod. ") + strModelo +
                              (p_booAdministracion ? QStringLiteral(" - Administración") : QStringLiteral(" - Interesado"));
    // Pages marked "S" are for the interested party's copy of an Internet run; the administration
    // copy and the printed interested party's copy use those marked "N".
    const QString strMarca = p_booAdministracion || !p_booInternet ? QStringLiteral("N") : QStringLiteral("S");
    if (!p_booAdministracion && cancelado())
        return true;
    const rt::CollectionPtr paginas = p_objProcImp->colPaginas();
    // Each page is its own step, so one that fails does not keep the next from being tried, though
    // the result will be false.
    for (std::int32_t i = 1; i <= paginas->count(); ++i)
        paso([&] {
            const auto pagina = paginas->item(i).as<clsPaginaImpresion>();
            if (pagina->strMarca(QStringLiteral("NET")) == strMarca)
                p_objProcImp->ImprimirPagina(MAC, pagina->strCodigo, strTitulo, false, rt::CollectionPtr());
        });
    // The image file is no longer needed once the pages above have been laid out.
    if (p_booAdministracion)
        paso([&] { QuitarCodigoBarras(p_colValores); });
    return !booFallo;
}

// Blanks the declarant's PRO_COD entry in the print map when the whole address is empty. One
// filled field, even just the floor, leaves it untouched; blanks count as empty. Only the map
// changes, not the values.
void clsQT110::QuitarProvinciaSinDomicilio(const rt::CollectionPtr& p_colValores, const rt::CollectionPtr& p_MAC)
{
    Valores valores(*clsGestorObjetos, p_colValores);
    for (const char* campo : {"SIGLAS", "CALLE", "PORTAL", "LETRA", "ESCALERA", "PISO", "MANO", "CP", "PROVINCIA",
                              "MUNICIPIO"})
        if (!rt::Trim(valores.str(DECLARANTE, QString::fromLatin1(campo))).isEmpty())
            return;
    // Map keys are "K_" and the property's counter: a counter of 57 gives "K_57".
    const QString clave =
        QStringLiteral("K_%1").arg(clsGestorObjetos->lngContador(DECLARANTE, QStringLiteral("PRO_COD")));
    // The entry is replaced by removing and adding it under the same key. The key stays present
    // with an empty text, and a map without it is left alone.
    if (p_MAC->contains(clave)) {
        p_MAC->remove(clave);
        p_MAC->add(QString(), clave);
    }
}

// Deletes the barcode image from disk and clears its path in the values. With the path cleared, a
// second call finds nothing to delete, which happens when both copies are made from the same
// values.
void clsQT110::QuitarCodigoBarras(const rt::CollectionPtr& p_colValores)
{
    Valores valores(*clsGestorObjetos, p_colValores);
    const QString strImagen = valores.str(OTROS, QStringLiteral("PDF_BMP_01"));
    if (!strImagen.isEmpty())
        QFile::remove(strImagen);
    valores.asignar(OTROS, QStringLiteral("PDF_BMP_01"), QString());
}
