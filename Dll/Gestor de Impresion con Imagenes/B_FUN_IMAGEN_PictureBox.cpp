// Stored pages drawn on a picture box, as the on-screen preview shows them.
#include "B_FUN_IMAGEN.h"

#include "B_PRINTER.h"
#include "FilePaths.h"
#include "ZRG_FIC.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

using rt::Collection;
using rt::CollectionPtr;

namespace B_FUN_IMAGEN {

namespace {

// The pitch of the fixed-width print font on screen.
constexpr std::int32_t PASO_CARACTER = 96;

std::int32_t lngTwips(const CollectionPtr& p_colCampo, const QString& p_strNombre)
{
    return rt::CLng(rt::Val(strPropiedadObjeto(p_colCampo, p_strNombre)));
}

}  // namespace

void EscribirValorEnPicBox(printer::PictureBox& p_picBox, std::int32_t p_lngX, std::int32_t p_lngY,
                           const QString& p_strValor, const QString& p_strTipo)
{
    rt::trapStep(QStringLiteral("EscribirValorEnPicBox"), [&] {
        const QString strTipo = rt::UCase(rt::Trim(p_strTipo));
        // The line is placed in the print font, as on paper, whatever font the value takes.
        p_picBox.setFontName(QStringLiteral("Courier New"));
        p_picBox.setFontSize(8);
        p_picBox.setFontBold(false);
        const double dblY = B_PRINTER::dblArribaValor(p_picBox, p_lngY);
        if (strTipo == u"MBO") {
            p_picBox.setFontName(QStringLiteral("Impact"));
            p_picBox.setFontSize(14);
            p_picBox.setForeColor(printer::rgb(128, 128, 128));
            p_picBox.setCurrentX(p_lngX);
            p_picBox.setCurrentY(dblY);
            p_picBox.print(p_strValor);
        } else {
            // The colour stays set on the box between calls, so black is set again here in case
            // the previous value was an "MBO" drawn in grey.
            p_picBox.setForeColor(printer::Black);
            p_picBox.setFontTransparent(true);
            // A "#" is shown as an apostrophe, the mark that delimits values in a record line. The
            // swap is one character for one, so the columns do not shift, and it is made on a
            // copy. "MBO" text keeps its "#".
            const QString strValor = QString(p_strValor).replace(u'#', u'\'');
            // Each character gets its own position instead of relying on the font's advance: with
            // X at 1000, the first three land at 1000, 1096 and 1192. Y is set again too, so
            // nothing depends on where the previous print left the cursor. An empty value draws
            // nothing.
            for (int i = 0; i < strValor.size(); ++i) {
                p_picBox.setCurrentX(static_cast<double>(p_lngX) + static_cast<double>(PASO_CARACTER) * i);
                p_picBox.setCurrentY(dblY);
                p_picBox.print(strValor.mid(i, 1));
            }
        }
        p_picBox.keepImage();
    });
}

bool booEstablecerPreimpreso(const CollectionPtr& p_colDOC, const CollectionPtr& p_colPagina,
                             const QString& p_strCarpetaImagenes, QString& p_strRuta, bool p_booIgnorarRutaGuardada)
{
    return rt::trap(QStringLiteral("booEstablecerPreimpreso"), false, [&] {
        if (booObtenerPreimpreso(p_colDOC, p_colPagina, p_strCarpetaImagenes, p_strRuta, p_booIgnorarRutaGuardada))
            return true;
        // The box names the path below the picture folder, and is shown only when the search
        // itself finds nothing; an error raised during the search goes to the trap, which also
        // gives False.
        rt::MsgBox(QStringLiteral("No se pudo localizar el preimpreso '") +
                       strSubRutaFicheroImagen(p_colDOC, p_colPagina) + QStringLiteral("'."),
                   rt::vbInformation);
        return false;
    });
}

bool booCargarImpresoEnPictureBox(printer::PictureBox& p_picBox, const CollectionPtr& p_colDOC,
                                  const QString& p_strRutaImagen, const CollectionPtr& p_colPagina,
                                  const QString& p_strCarpetaImagenes, bool p_booIgnorarRutaGuardada)
{
    return rt::trap(QStringLiteral("booCargarImpresoEnPictureBox"), false, [&] {
        QString strRuta = p_booIgnorarRutaGuardada ? QString() : p_strRutaImagen;
        // The background is searched for only when there is a page and no path to use. A failed
        // search has already been reported, so this returns before the second message below.
        // Without a page, the path goes on as it is.
        if (p_colPagina && strRuta.isEmpty() &&
            !booEstablecerPreimpreso(p_colDOC, p_colPagina, p_strCarpetaImagenes, strRuta, p_booIgnorarRutaGuardada))
            return false;
        if (!ZRG_FIC::booExisteFichero(strRuta)) {
            rt::MsgBox(QStringLiteral("No se encuentra la imagen a cargar: '") + p_strRutaImagen + QStringLiteral("'."),
                       rt::vbInformation);
            return false;
        }
        p_picBox.clear();
        p_picBox.setAutoRedraw(true);
        p_picBox.setAutoSize(true);
        // The background is loaded before the values because they are drawn over it.
        p_picBox.setPicture(printer::Picture::load(win::resolvePath(strRuta)));
        if (p_colPagina)
            CargarCamposPic(p_picBox, p_colDOC, p_colPagina);
        // True means the background was loaded. CargarCamposPic traps its own errors and returns
        // nothing, so a value that could not be drawn does not change the result.
        return true;
    });
}

void CargarCamposPic(printer::PictureBox& p_picBox, const CollectionPtr&, const CollectionPtr& p_colPagina)
{
    CollectionPtr colCampos;
    if (!rt::trapStep(QStringLiteral("CargarCamposPic"), [&] {
            if (!p_colPagina)
                rt::raise(rt::err::ObjectNotSet);
            colCampos = p_colPagina->item(QStringLiteral("CAMPOS")).as<Collection>();
            if (!colCampos)
                rt::raise(rt::err::ObjectRequired);
        }))
        return;
    for (const rt::Variant& item : *colCampos) {
        // Each field has its own trap, so an error in one is handled there and the loop goes on to
        // the next.
        rt::trapStep(QStringLiteral("CargarCamposPic"), [&] {
            const CollectionPtr colCampo = item.as<Collection>();
            const std::int32_t lngX = lngTwips(colCampo, QStringLiteral("PX"));
            const std::int32_t lngY = lngTwips(colCampo, QStringLiteral("PY"));
            const QString strValor = strPropiedadObjeto(colCampo, QStringLiteral("VALOR"));
            const QString strTipo = strPropiedadObjeto(colCampo, QStringLiteral("TIPO"));
            if (strTipo == u"BMP") {
                // A missing picture is left out of the screen.
                if (ZRG_FIC::booExisteFichero(strValor)) {
                    // For this type VALOR is the path of a picture, placed exactly at PX, PY,
                    // without the upward shift that text values get.
                    p_picBox.paintPicture(printer::Picture::load(win::resolvePath(strValor)), lngX, lngY);
                    p_picBox.keepImage();
                }
            } else {
                EscribirValorEnPicBox(p_picBox, lngX, lngY, strValor, strTipo);
            }
        });
    }
}

}  // namespace B_FUN_IMAGEN
