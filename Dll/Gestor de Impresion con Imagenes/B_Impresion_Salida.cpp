// Output by the engine's mode: new pages, the invalid-copy stamp, and pages stored in a
// page-image file printed again.
#include "B_FUN_IMAGEN.h"
#include "B_Impresion.h"
#include "B_PRINTER.h"
#include "ClsProcesadorImpresion.h"
#include "F_PROCESADOR_DOC.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <array>
#include <utility>

using rt::Collection;
using rt::CollectionPtr;

namespace B_Impresion {

namespace {

// Where the stamp picture goes, in twips from the page's top-left corner.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 3> POSICIONES_SELLO{{{0, 0}, {4000, 2000}, {4000, 7000}}};

// Reads one property of a field as a whole number of twips: Val turns the property's text into a
// number and CLng makes that whole. The page printing below uses it for the PX and PY of each
// value.
std::int32_t lngTwips(const CollectionPtr& p_colCampo, const QString& p_strNombre)
{
    return rt::CLng(rt::Val(B_FUN_IMAGEN::strPropiedadObjeto(p_colCampo, p_strNombre)));
}

// The byte position of the file's second DOC record; -1 when it has none. A page's load
// reads on over such a record, so the whole-file print looks for it first.
qint64 lngPosicionSegundoDOC(const QString& p_strFichero)
{
    // The scan opens the file for itself, so the handle that prints the pages keeps its own
    // position.
    const B_FUN_IMAGEN::FicheroImagen fichero = B_FUN_IMAGEN::AbrirLectura(p_strFichero);
    QString strLinea, strTipo, strResto;
    int intDOC = 0;
    // The position moves on only after the body has run, so inside the body it is the byte where
    // the line just read begins. With a first line of 20 bytes, it is 0 for that line and 20 for
    // the next.
    for (qint64 lngPosicion = 0; B_FUN_IMAGEN::booLeerLinea(*fichero, strLinea); lngPosicion = fichero->pos()) {
        // The conditions run from left to right, so the counter rises only on DOC records and
        // reaches 2 at the second one.
        if (B_FUN_IMAGEN::booDescomponerRegistroImpresion(strLinea, strTipo, strResto) && strTipo == u"DOC" &&
            ++intDOC == 2)
            return lngPosicion;
    }
    return -1;
}

// This only shows the notice. Its callers in booImprimirDocumentoFichero set the error flag
// themselves.
void AvisarDosDOC()
{
    rt::MsgBox(QStringLiteral("El archivo contiene 2 registros de tipo '") + QStringLiteral("DOC") + QStringLiteral(" '."),
               rt::vbInformation);
}

}  // namespace

// Asks for a page from whichever output the mode names. In file mode without a form, and in modes
// other than file and printer, it does nothing. An rt::Error is dropped here, so the caller cannot
// tell that the page break failed.
void NuevaPagina(ClsProcesadorImpresion& p_objPi)
{
    try {
        if (p_objPi.lngModo() == ClsProcesadorImpresion::MODO_FICHERO && p_objPi.objFormularioDOC())
            p_objPi.objFormularioDOC()->NuevaPagina();
        else if (p_objPi.lngModo() == ClsProcesadorImpresion::MODO_IMPRESORA)
            B_PRINTER::Impresora_NuevaPagina();
    } catch (const rt::Error&) {
    }
}

// Paints the stamp picture at three places and then writes the invalid-copy text at the corner, on
// the printer or in a picture box. Each of the four is a step of its own, so an error in one is
// shown and the rest still run. Without a picture, the text is still written.
void ImprimirMarcarEjemplarNoValido(const ClsProcesadorImpresion& p_objPi, std::int32_t p_intDestino,
                                    printer::PictureBox* p_picBox, const std::optional<printer::Picture>& p_Picture)
{
    const QString strTitulo = QStringLiteral("ImprimirMarcarEjemplarNoValido");
    // Any other destination is left alone without a message.
    if (p_intDestino != DESTINO_IMPRESORA && p_intDestino != DESTINO_PICTUREBOX)
        return;
    for (const auto& [lngX, lngY] : POSICIONES_SELLO) {
        rt::trapStep(strTitulo, [&] {
            // The check stands inside the step so that a missing picture is reported as an error;
            // dereferencing an empty optional would be undefined.
            if (!p_Picture)
                rt::raise(printer::InvalidPicture);
            if (p_intDestino == DESTINO_IMPRESORA) {
                B_PRINTER::Impresora_ImprimirPictureConTransparencia(*p_Picture, lngX, lngY);
                // This leaves the lambda alone; the loop goes on with the next position.
                return;
            }
            if (!p_picBox)
                rt::raise(rt::err::ObjectNotSet);
            p_picBox->paintPicture(*p_Picture, lngX, lngY, printer::RasterOp::And);
            p_picBox->keepImage();
        });
    }
    rt::trapStep(strTitulo, [&] {
        if (p_intDestino == DESTINO_IMPRESORA) {
            // "TXT" is neither "BMP" nor "MBO", so Impresora_ImprimirValor prints the words as
            // plain text in the engine's font.
            B_PRINTER::Impresora_ImprimirValor(p_objPi, 0, 0, QStringLiteral("TXT"), TEXTO_EJEMPLAR_NO_VALIDO);
            return;
        }
        if (!p_picBox)
            rt::raise(rt::err::ObjectNotSet);
        B_FUN_IMAGEN::EscribirValorEnPicBox(*p_picBox, 0, 0, TEXTO_EJEMPLAR_NO_VALIDO, QString());
    });
}

// Prints one loaded page in two stages. The first finds the background and readies the printer; if
// it fails, nothing is drawn. The second draws background, stamp and values in separate steps, so
// an error there costs just that part. With p_booTrabajoPropio the page is a print job of its own;
// without it the caller ends the document.
void ImprimirPaginaMemorizada(const ClsProcesadorImpresion& p_objPi, const CollectionPtr& p_colDOC,
                              const CollectionPtr& p_colPagina, bool p_booTrabajoPropio, bool p_booEjemplarNoValido,
                              const QString& p_strImpresora, const QString& p_strCarpetaImagenes)
{
    using B_FUN_IMAGEN::strPropiedadObjeto;
    const QString strTitulo = QStringLiteral("ImprimirPaginaMemorizada");
    CollectionPtr colCampos, colPropiedades;
    QString strPreimpreso;
    // Becomes true only when the whole first stage has run. A return or an error inside that step
    // leaves it false, which is how the code after the step learns of it.
    bool booPreparada = false;
    rt::trapStep(strTitulo, [&] {
        const QString strImpresora = p_strImpresora.isEmpty() ? p_objPi.strImpresora() : p_strImpresora;
        if (!p_colPagina)
            rt::raise(rt::err::ObjectNotSet);
        colCampos = p_colPagina->item(QStringLiteral("CAMPOS")).as<Collection>();
        // The loop over the values dereferences this pointer without another test, so the page
        // must stop here when the list is missing.
        if (!colCampos)
            rt::raise(rt::err::ObjectRequired);
        colPropiedades = p_colPagina->item(QStringLiteral("PROPIEDADES")).as<Collection>();
        if (!B_FUN_IMAGEN::booObtenerPreimpreso(p_colDOC, p_colPagina, p_strCarpetaImagenes, strPreimpreso, false)) {
            rt::MsgBox(QStringLiteral("No se pudo localizar el preimpreso de la página: ") +
                           strPropiedadObjeto(colPropiedades, QStringLiteral("COD_PAGINA")) + QStringLiteral("'."),
                       rt::vbInformation);
            return;
        }
        if (p_booTrabajoPropio && !B_PRINTER::booSeleccionarImpresora(strImpresora))
            return;
        // Only an exact "H" gives 2, landscape. Any other text, an empty one included, gives 1,
        // portrait.
        const std::int32_t lngOrientacion =
            strPropiedadObjeto(colPropiedades, QStringLiteral("ORIENTACION")) == u"H" ? 2 : 1;
        // This runs for each page, also inside a longer document, so a landscape page can follow a
        // portrait one.
        booPreparada = B_PRINTER::booInicializarImpresora(strImpresora, lngOrientacion);
    }, rt::vbInformation);
    if (!booPreparada)
        return;
    // The background has to come first: it is painted without the AND operation, so it would cover
    // a stamp or values already on the page.
    rt::trapStep(strTitulo, [&] { B_PRINTER::Impresora_ImprimirPreimpreso(strPreimpreso); });
    // The stamp lies under the values.
    if (p_booEjemplarNoValido)
        ImprimirMarcarEjemplarNoValido(p_objPi, DESTINO_IMPRESORA, nullptr, p_objPi.picEjemplarNoValido());
    else if (p_objPi.booDesarrollo())
        ImprimirMarcarEjemplarNoValido(p_objPi, DESTINO_IMPRESORA, nullptr, p_objPi.picEjemplarNoValidoDesarrollo());
    for (const rt::Variant& item : *colCampos) {
        // One step for each field: an error in one value is shown and the following values are
        // still printed.
        rt::trapStep(strTitulo, [&] {
            const CollectionPtr colCampo = item.as<Collection>();
            B_PRINTER::Impresora_ImprimirValor(p_objPi, lngTwips(colCampo, QStringLiteral("PX")),
                                               lngTwips(colCampo, QStringLiteral("PY")),
                                               strPropiedadObjeto(colCampo, QStringLiteral("TIPO")),
                                               strPropiedadObjeto(colCampo, QStringLiteral("VALOR")));
        });
    }
    // A page inside a longer document must not end it, or each page would become a separate job.
    if (p_booTrabajoPropio)
        rt::trapStep(strTitulo, [&] { B_PRINTER::Impresora_FinDocumento(p_objPi); });
}

void ImprimirPaginaIndependiente(const ClsProcesadorImpresion& p_objPi, const CollectionPtr& p_colDOC,
                                 const CollectionPtr& p_colPagina, const QString& p_strImpresora,
                                 bool p_booEjemplarNoValido, const QString& p_strCarpetaImagenes)
{
    ImprimirPaginaMemorizada(p_objPi, p_colDOC, p_colPagina, true, p_booEjemplarNoValido, p_strImpresora,
                             p_strCarpetaImagenes);
}

// Leaves the job open and asks for no invalid-copy stamp. The development stamp can still appear,
// since that depends on the processor.
void ImprimirPaginaEnDocumento(const ClsProcesadorImpresion& p_objPi, const CollectionPtr& p_colDOC,
                               const CollectionPtr& p_colPagina)
{
    ImprimirPaginaMemorizada(p_objPi, p_colDOC, p_colPagina, false, false, p_objPi.strImpresora(), QString());
}

// Prints the pages of a page-image file in file order. The result is false after an error, after a
// second DOC record or when some page could not be loaded, even though other pages may have been
// printed by then.
bool booImprimirDocumentoFichero(const ClsProcesadorImpresion& p_objPi, const QString& p_strFichero,
                                 const QString& p_strImpresora, bool p_booEndDoc)
{
    if (!B_PRINTER::booSeleccionarImpresora(p_strImpresora) ||
        !B_PRINTER::booInicializarImpresora(p_strImpresora, p_objPi.lngOrientacion()))
        return false;
    // The trap also receives this flag, so an unexpected error fails the result in the same way as
    // the cases found in the loop.
    bool booError = false;
    bool booPaginaFallida = false;  // a page that cannot be loaded does not stop the print
    rt::trap(QStringLiteral("booImprimirDocumentoFichero"), false, [&] {
        const qint64 lngSegundoDOC = lngPosicionSegundoDOC(p_strFichero);
        const B_FUN_IMAGEN::FicheroImagen fichero = B_FUN_IMAGEN::AbrirLectura(p_strFichero);
        CollectionPtr colDOC;
        QString strLinea, strTipo, strResto;
        // As in the scan above, the position is where the current line begins. The update also
        // runs after a continue, so skipped lines keep it right.
        for (qint64 lngPosicion = fichero->pos(); !booError && B_FUN_IMAGEN::booLeerLinea(*fichero, strLinea);
             lngPosicion = fichero->pos()) {
            if (!B_FUN_IMAGEN::booDescomponerRegistroImpresion(strLinea, strTipo, strResto))
                continue;
            if (strTipo == u"DOC") {
                if (colDOC) {
                    AvisarDosDOC();
                    booError = true;
                } else {
                    colDOC = B_FUN_IMAGEN::colObtenerValoresRegistro(strResto);
                }
            } else if (strTipo == u"PAG") {
                // A page's load may have read over the second DOC, so the loop cannot count on
                // meeting it. With that record at byte 900, a page at 400 is printed and one at
                // 950 stops the print.
                if (lngSegundoDOC >= 0 && lngPosicion > lngSegundoDOC) {
                    AvisarDosDOC();
                    booError = true;
                    break;
                }
                // Kept for a failed load: if that left the file at or before the page's own line,
                // the loop would read the same PAG record again without end.
                const qint64 lngSiguiente = fichero->pos();
                // The loader is given the file at the PAG line itself, which the loop has already
                // read, so the position goes back first.
                fichero->seek(lngPosicion);
                const CollectionPtr colPagina = B_FUN_IMAGEN::colCargarPagina(fichero);
                if (!colPagina) {
                    rt::MsgBox(QStringLiteral("Error al cargar la página '") + strLinea + QStringLiteral("'."),
                               rt::vbInformation);
                    booPaginaFallida = true;
                    // The reading goes on after the page's line whatever the load left.
                    if (fichero->pos() < lngSiguiente)
                        fichero->seek(lngSiguiente);
                    continue;
                }
                const QString strEspecial =
                    rt::Trim(B_FUN_IMAGEN::strPropiedadPagina(colPagina, QStringLiteral("ESPECIAL")));
                // The test comes after the load, so the file has already moved past this page's
                // line, and before the page break, so no blank sheet comes out for it.
                if (strEspecial == u"NOIMPRIMIBLE")
                    continue;
                ImprimirPaginaEnDocumento(p_objPi, colDOC, colPagina);
                B_PRINTER::Impresora_NuevaPagina();
            }
        }
        // A second DOC record after the last page was read over by that page's load.
        if (!booError && lngSegundoDOC >= 0) {
            // The flag tells whether the notice was already shown in the loop, so the user sees it
            // once.
            AvisarDosDOC();
            booError = true;
        }
        fichero->close();
        return true;
    }, rt::vbInformation, &booError);
    // Runs after an error too, so that the pages already sent are closed as a document. With false
    // the caller has to end it.
    if (p_booEndDoc)
        B_PRINTER::Impresora_FinDocumento(p_objPi);
    return !booError && !booPaginaFallida;
}

}  // namespace B_Impresion
