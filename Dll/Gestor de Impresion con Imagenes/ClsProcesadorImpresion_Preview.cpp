// The processor's preview of its page-image file and the printing of such files.
#include "B_FUN_IMAGEN.h"
#include "B_Impresion.h"
#include "B_PRINTER.h"
#include "ClsProcesadorImpresion.h"
#include "IF_PREVIEW.h"
#include "ZRG_FIC.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QCoreApplication>
#include <QThread>

namespace {

constexpr std::int32_t PREVIEW_LIBRE = 0;
constexpr std::int32_t PREVIEW_BORRADOR = 1;
constexpr std::int32_t PREVIEW_DECLARACION = 2;

// Waits that long while the window system goes on.
void Esperar(unsigned long p_lngMilisegundos)
{
    QThread::msleep(p_lngMilisegundos);
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

}  // namespace

void ClsProcesadorImpresion::Preview_ModoBorrador(const QString& p_strReferenciaDocumento, const QString& p_strIdioma,
                                                  const QString& p_strImpresora)
{
    try {
        // The draft preview has no output for a print request, so the answer goes into a local
        // flag and is dropped.
        bool booImpresionSolicitada = false;
        MostrarPreview(true, p_strReferenciaDocumento, p_strIdioma, p_strImpresora, PREVIEW_BORRADOR,
                       booImpresionSolicitada);
    } catch (const rt::Error&) {
    }
}

// Errors stop here. The flag is cleared at the start of MostrarPreview, so the caller reads false
// whenever the window could not be opened.
void ClsProcesadorImpresion::Preview_ModoDeclaracion(const QString& p_strReferenciaDocumento,
                                                     const QString& p_strIdioma, const QString& p_strImpresora,
                                                     bool& p_booImpresionSolicitada)
{
    try {
        MostrarPreview(true, p_strReferenciaDocumento, p_strIdioma, p_strImpresora, PREVIEW_DECLARACION,
                       p_booImpresionSolicitada);
    } catch (const rt::Error&) {
    }
}

void ClsProcesadorImpresion::Preview_ModoLibre(const QString& p_strIdioma, const QString& p_strImpresora,
                                               bool& p_booImpresionSolicitada)
{
    try {
        MostrarPreview(false, QString(), p_strIdioma, p_strImpresora, PREVIEW_LIBRE, p_booImpresionSolicitada);
    } catch (const rt::Error&) {
    }
}

void ClsProcesadorImpresion::MostrarPreview(bool p_booMostrarEjemplarNoValido, const QString& p_strReferencia,
                                            const QString&, const QString& p_strImpresora,
                                            std::int32_t p_lngTipoPreview, bool& p_booImpresionSolicitada)
{
    const QString strTitulo = QStringLiteral("Preview");
    // Cleared before the checks, so that each early return reports that no printing was requested.
    p_booImpresionSolicitada = false;
    if (m_lngModo == MODO_IMPRESORA) {
        rt::MsgBox(QStringLiteral("La función de previsualización solo está disponible en modo FICHERO"),
                   rt::vbInformation);
        return;
    }
    // The printer mode has its own message above; a mode that is neither of the two ends silently.
    if (m_lngModo != MODO_FICHERO)
        return;
    const QString strFichero = strFicheroDOC();
    if (!ZRG_FIC::booExisteFichero(strFichero)) {
        rt::MsgBox(QStringLiteral("Antes de previsualizar debe realizar la impresión a fichero."), rt::vbInformation);
        return;
    }
    std::unique_ptr<IF_PREVIEW> ventana;
    rt::trapStep(strTitulo, [&] {
        // The window gets its file, printer and preview type before Show, so it never appears half
        // set up. When the factory gives no window the raised error ends the step and the test
        // after it leaves the method.
        ventana = F_PREVIEW::objCrear();
        if (!ventana)
            rt::raise(rt::err::ObjectNotSet);
        ventana->setStrImpresora(p_strImpresora);
        ventana->setStrReferencia(rt::UCase(rt::Trim(p_strReferencia)));
        ventana->setBooMostrarEjemplarNoValido(p_booMostrarEjemplarNoValido);
        ventana->setObjPI(this);
        ventana->setStrFichero(strFichero);
        ventana->setLngTipoPreview(p_lngTipoPreview);
        ventana->Show();
    });
    if (!ventana)
        return;
    rt::trapStep(strTitulo, [&] {
        // The call blocks its caller until the window stops being active, looking every 200 ms.
        // Esperar runs the events in between; without them the window could not react to the user
        // and the loop would not end.
        while (ventana->booActivo())
            Esperar(200);
        p_booImpresionSolicitada = ventana->booImprimir();
    });
    // booImprimir has been read by now, so the window can go. The short wait after it lets the
    // events caused by its removal be handled before the caller continues.
    ventana.reset();
    Esperar(100);
}

bool ClsProcesadorImpresion::booImprimir_DocFichero(const QString& p_strFichero, const QString& p_strImpresora,
                                                    bool p_booEndDoc)
{
    // There is no handler here, so an rt::Error reaches the caller, while the two methods below
    // absorb theirs.
    return B_Impresion::booImprimirDocumentoFichero(*this, p_strFichero, p_strImpresora, p_booEndDoc);
}

void ClsProcesadorImpresion::FinImpresionDocFichero()
{
    try {
        B_PRINTER::Impresora_FinDocumento(*this);
    } catch (const rt::Error&) {
    }
}

bool ClsProcesadorImpresion::booAgregarFicheroImpresion(const QString& p_strFichero)
{
    try {
        // The given file is added to the processor's own page-image file, the one that
        // MostrarPreview opens. An error counts as not added.
        return B_FUN_IMAGEN::booAgregarFicImpresion(p_strFichero, strFicheroDOC());
    } catch (const rt::Error&) {
        return false;
    }
}
