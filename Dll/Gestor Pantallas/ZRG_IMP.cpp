#include "ZRG_IMP.h"

#include "Printer.h"
#include "rtError.h"
#include "rtStrings.h"

namespace ZRG_IMP {

void ImprimirCadena(bool p_booNegrita, const QString& p_strCadena, std::int32_t p_lngTama)
{
    try {
        printer::Printer& impresora = printer::currentPrinter();
        impresora.setScaleMode(printer::ScaleTwips);
        impresora.setFontTransparent(true);
        impresora.setFontName(QStringLiteral("Courier new"));
        impresora.setFontSize(p_lngTama);
        impresora.setFontBold(p_booNegrita);
        // A printer without that font: the plain fixed-pitch one.
        if (!rt::UCase(rt::Trim(impresora.fontName())).startsWith(QLatin1String("COURIER NEW"))) {
            impresora.setFontSize(p_lngTama);
            impresora.setFontName(QStringLiteral("Courier"));
            impresora.setFontBold(p_booNegrita);
        }
        impresora.printLine(p_strCadena);
    } catch (const rt::Error&) {
    }
}

}  // namespace ZRG_IMP
