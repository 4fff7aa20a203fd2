/*
 * Carries out the print engine's drawing on the current printer: it selects and sets up the
 * device, paints pictures, writes values, breaks pages and ends the document. Font, colour, scale
 * and position live in the printer and last from one call to the next, so a printer has to be
 * initialised before pages are drawn, and a value sets its font before it is placed. Most
 * operations run as small steps that show their own error and let the next step go on, so a page
 * can come out with one part missing instead of not at all.
 */
#include "B_PRINTER.h"

#include "ClsProcesadorImpresion.h"
#include "FilePaths.h"
#include "InstalledPrinters.h"
#include "Printer.h"
#include "ZRG_FIC.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

namespace B_PRINTER {

namespace {

const printer::Color Gris = printer::rgb(128, 128, 128);

// Gives names one form for comparison: " Oficina 1" and "oficina 1 " both become "OFICINA 1".
QString strNombre(const QString& p_strNombre)
{
    return rt::UCase(rt::Trim(p_strNombre));
}

// Runs one drawing step; its error is shown under the operation's name and the
// operation goes on with its next step.
template <class F>
void paso(const char* p_strOperacion, F&& accion)
{
    rt::trapStep(QString::fromLatin1(p_strOperacion), std::forward<F>(accion));
}

// A missing file gives the caller's message and draws nothing. A file that exists but cannot be
// loaded fails inside the step and is shown under the operation's name.
void ImprimirImagen(const char* p_strOperacion, const QString& p_strFichero, const QString& p_strMensaje,
                    std::int32_t p_lngX, std::int32_t p_lngY)
{
    if (!ZRG_FIC::booExisteFichero(p_strFichero)) {
        rt::MsgBox(p_strMensaje, rt::vbInformation);
        return;
    }
    paso(p_strOperacion, [&] {
        printer::currentPrinter().paintPicture(printer::Picture::load(win::resolvePath(p_strFichero)), p_lngX, p_lngY);
    });
}

// The printer set-up for text that the list view's listing also makes: twips,
// transparent text, not bold. Errors are ignored.
void PrepararImpresora()
{
    try {
        printer::Printer& impresora = printer::currentPrinter();
        impresora.setScaleMode(printer::ScaleTwips);
        impresora.setFontTransparent(true);
        impresora.setFontBold(false);
    } catch (const rt::Error&) {
    }
}

}  // namespace

bool booSeleccionarImpresora(const QString& p_strImpresora)
{
    return rt::trap(QStringLiteral("Error Impresora"), false, [&] {
        const QStringList instaladas = printer::installedPrinters();
        // Tested before the name, so even an empty name gives false when there is no printer at
        // all.
        if (instaladas.isEmpty())
            return false;
        if (p_strImpresora.isEmpty())
            return true;
        const QString strBuscada = strNombre(p_strImpresora);
        if (strBuscada == strNombre(printer::currentPrinter().deviceName()))
            return true;
        for (const QString& strInstalada : instaladas) {
            if (strNombre(strInstalada) == strBuscada) {
                // The name comes from the installed list, not from the caller, whose text may
                // differ in case or outer spaces.
                printer::selectPrinter(strInstalada);
                break;
            }
        }
        // True means that there is a printer to print on, not that the name was found.
        return true;
    });
}

bool booInicializarImpresora(const QString& p_strImpresora, std::int32_t p_lngOrientacion)
{
    if (!booSeleccionarImpresora(p_strImpresora))
        return false;
    // A failure in this set-up is shown but does not change the result, which depends on the
    // selection alone.
    rt::trapStep(QStringLiteral("Inicializar Impresora"), [&] {
        PrepararImpresora();
        EstablecerOrientacion(p_lngOrientacion);
    });
    return true;
}

void EstablecerOrientacion(std::int32_t p_lngOrientacion)
{
    paso("EstablecerOrientacion", [&] {
        // Other codes are ignored without a message and the printer stays as it is turned.
        if (p_lngOrientacion != printer::Portrait && p_lngOrientacion != printer::Landscape)
            return;
        printer::Printer& impresora = printer::currentPrinter();
        if (impresora.orientation() != p_lngOrientacion)
            impresora.setOrientation(p_lngOrientacion);
    });
}

void Impresora_ImprimirPreimpreso(const QString& p_strFichero)
{
    ImprimirImagen("Impresora_ImprimirPreimpreso", p_strFichero,
                   QStringLiteral("Imprimir Preimpreso: No se encuentra: '") + p_strFichero + QStringLiteral("'."), 0,
                   0);
}

void Impresora_ImprimirImagen(const QString& p_strFichero, std::int32_t p_lngX, std::int32_t p_lngY)
{
    ImprimirImagen("Impresora_ImprimirImagen", p_strFichero,
                   QStringLiteral("Imprimir Imagen: '") + p_strFichero + QStringLiteral("'."), p_lngX, p_lngY);
}

void Impresora_ImprimirPictureConTransparencia(const printer::Picture& p_Picture, std::int32_t p_lngX,
                                               std::int32_t p_lngY)
{
    paso("Impresora_ImprimirPictureConTransparencia", [&] {
        printer::currentPrinter().paintPicture(p_Picture, p_lngX, p_lngY, printer::RasterOp::And);
    });
}

double dblArribaValor(printer::Printer& p_Superficie, std::int32_t p_lngPy)
{
    const double dblAlto = p_Superficie.textHeight(QStringLiteral("["));
    // With a text height of 221 the rounded part is -60, so the top is PY - 50 and the bottom PY +
    // 171. The height is that of the font set at this moment, so the font must be chosen before
    // the call.
    return p_lngPy + 10 + rt::roundHalfEven(161 - dblAlto);
}

void Impresora_ImprimirValor(const ClsProcesadorImpresion& p_objPi, std::int32_t p_lngPx, std::int32_t p_lngPy,
                             const QString& p_strTipo, const QString& p_strValor)
{
    const char* operacion = "Impresora_ImprimirValor";
    const QString strTipo = strNombre(p_strTipo);
    // The printer is fetched anew inside each step, so an error in getting it is caught and shown
    // by that step.
    const auto impresora = [] () -> printer::Printer& { return printer::currentPrinter(); };
    paso(operacion, [&] {
        impresora().setFontTransparent(true);
        impresora().setFontBold(false);
    });
    paso(operacion, [&] {
        impresora().setFontSize(static_cast<float>(p_objPi.dblTamañoLetra()));
        impresora().setFontName(p_objPi.strTipoLetra());
    });
    // A printer without the engine's font prints in its fixed-pitch "COURIER".
    paso(operacion, [&] {
        // A prefix is enough: "Courier New" on the printer is accepted for an engine font
        // "COURIER".
        if (!strNombre(impresora().fontName()).startsWith(strNombre(p_objPi.strTipoLetra()))) {
            impresora().setFontSize(static_cast<float>(p_objPi.dblTamañoLetra()));
            impresora().setFontName(QStringLiteral("COURIER"));
        }
    });
    // This stands after the font steps because the top is measured with the current font, and
    // before the "MBO" step so that the mark's larger font does not shift its place.
    paso(operacion, [&] {
        impresora().setCurrentX(p_lngPx);
        impresora().setCurrentY(dblArribaValor(impresora(), p_lngPy));
    });
    if (strTipo == u"MBO")
        paso(operacion, [&] {
            impresora().setForeColor(Gris);
            impresora().setFontSize(14);
            impresora().setFontName(QStringLiteral("Impact"));
        });
    if (strTipo == u"BMP") {
        paso(operacion, [&] {
            const QString strFichero = rt::Trim(p_strValor);
            // The picture starts where a line of text would: at PY 1000 with a text height of 161,
            // its top is at 1010. An empty file name draws nothing.
            if (!strFichero.isEmpty())
                Impresora_ImprimirImagen(strFichero, rt::CLng(impresora().currentX()), rt::CLng(impresora().currentY()));
        });
    } else {
        paso(operacion, [&] { impresora().print(QString(p_strValor).replace(u'#', u'\'')); });
    }
    // The colour stays in the printer, so without this the following values would be grey too. The
    // font needs no such step, as each value sets its own.
    if (strTipo == u"MBO")
        paso(operacion, [&] { impresora().setForeColor(printer::Black); });
}

void Impresora_NuevaPagina()
{
    paso("Impresora_NuevaPagina", [] { printer::currentPrinter().newPage(); });
    // The text set-up is made again for the new page, even if the page break raised an error.
    PrepararImpresora();
}

void Impresora_FinDocumento(const ClsProcesadorImpresion& p_objPi)
{
    paso("Impresora_FinDocumento", [&] {
        try {
            printer::currentPrinter().endDoc();
        } catch (const printer::DocumentRefused& e) {
            const auto& mensajes = p_objPi.objGesMensajes();
            const QString texto = mensajes ? mensajes->strMensaje(QStringLiteral("DOCUMENTO_RECHAZADO")) : QString();
            // Without a text for this message, the refusal goes on unchanged and the step shows it
            // in its own words.
            if (rt::Trim(texto).isEmpty())
                throw;
            // Both values go in by one call, so a "%2" inside the printer's name is not taken for
            // a placeholder.
            rt::raise(printer::PrinterError, rt::Trim(texto).arg(e.deviceName(), e.serverText()));
        }
    });
}

}  // namespace B_PRINTER
