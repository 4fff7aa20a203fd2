/*
 * Turns a progress value into the bar's width and the figure's text and place, and a width back
 * into a progress value, keeping no state between calls.
 */
#include "BarraProgreso.h"

#include "rtConvert.h"

namespace BarraProgreso {

Posicion posicion(rt::Currency v, double p_dblIzquierdaBarra, const std::function<double(const QString&)>& p_AnchoCifra)
{
    Posicion p;
    const rt::Currency cien = rt::Currency::fromLong(100);
    if (v <= rt::Currency()) {
        p.izquierdaCifra = p_dblIzquierdaBarra;
        return p;
    }
    p.visible = true;
    if (v >= cien) {
        p.anchoBarra = AnchoCompleto;
        p.cifra = QStringLiteral("100%");
    } else {
        p.anchoBarra = v * AnchoCompleto / cien;
        p.cifra = v.toString() + u'%';
    }
    const double anchoCifra = p_AnchoCifra(p.cifra);
    const bool alBorde = v < rt::Currency::fromLong(6);
    // At 50 the bar measures 2497.5 twips; a figure 600 wide then starts 1248.75 - 300 = 948.75
    // twips from the bar's left edge.
    p.izquierdaCifra = alBorde ? p_dblIzquierdaBarra
                               : p_dblIzquierdaBarra + p.anchoBarra.toDouble() / 2 - anchoCifra / 2;
    return p;
}

rt::Currency curProgreso(rt::Currency p_curAnchoBarra)
{
    const rt::Currency proporcion = p_curAnchoBarra * std::int64_t(100) / AnchoCompleto;
    return rt::Currency::fromDouble(rt::roundHalfEven(proporcion.toDouble()));
}

}  // namespace BarraProgreso
