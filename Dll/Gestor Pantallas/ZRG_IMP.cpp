#include "ZRG_IMP.h"

#include "Printer.h"
#include "rtError.h"
#include "rtStrings.h"

namespace ZRG_IMP {

namespace {

// A step that fails is passed over; the next one still runs.
template <class F>
void Paso(F&& p_Paso)
{
    try {
        p_Paso();
    } catch (const rt::Error&) {
    }
}

}  // namespace

void ImprimirCadena(bool p_booNegrita, const QString& p_strCadena, std::int32_t p_lngTama)
{
    printer::Printer* impresora = nullptr;
    Paso([&] { impresora = &printer::currentPrinter(); });
    if (!impresora)
        return;
    Paso([&] { impresora->setScaleMode(printer::ScaleTwips); });
    Paso([&] { impresora->setFontTransparent(true); });
    Paso([&] { impresora->setFontName(QStringLiteral("Courier new")); });
    Paso([&] { impresora->setFontSize(p_lngTama); });
    Paso([&] { impresora->setFontBold(p_booNegrita); });
    // A printer without that font: the plain fixed-pitch one. The font name reads back
    // as the printer took it, so a font that stands in for Courier New under its name
    // counts as Courier New.
    Paso([&] {
        if (!rt::UCase(rt::Trim(impresora->fontName())).startsWith(QLatin1String("COURIER NEW"))) {
            Paso([&] { impresora->setFontSize(p_lngTama); });
            Paso([&] { impresora->setFontName(QStringLiteral("Courier")); });
            Paso([&] { impresora->setFontBold(p_booNegrita); });
        }
    });
    Paso([&] { impresora->printLine(p_strCadena); });
}

}  // namespace ZRG_IMP
