#pragma once
#include "rtCurrency.h"

#include <QString>
#include <functional>

// Where the progress window's bar and its figure stand for a progress value, in twips
// inside the bar's frame. The figure stands at the bar's left edge while the bar is too
// short to hold it, then centred over the filled part, and centred over the whole bar
// from 100 on; at 0 (or below) both are hidden.
namespace BarraProgreso {

// The width of the bar at 100.
inline const rt::Currency AnchoCompleto = rt::Currency::fromLong(4995);

struct Posicion {
    bool visible = false;
    rt::Currency anchoBarra;  // twips
    QString cifra;            // "50%", "3,5%", "100%"
    double izquierdaCifra = 0;  // twips
};

// The placement for the value v; the figure's width is measured on its text.
Posicion posicion(rt::Currency v, double p_dblIzquierdaBarra, const std::function<double(const QString&)>& p_AnchoCifra);
// The progress a bar of that width shows: width × 100 / 4995, rounded to a whole number
// (halves to the even neighbour).
rt::Currency curProgreso(rt::Currency p_curAnchoBarra);

}  // namespace BarraProgreso
