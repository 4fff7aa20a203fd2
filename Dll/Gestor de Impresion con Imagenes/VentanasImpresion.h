#pragma once
#include "Control.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

// The print engine's windows are laid out in twips, 15 to a pixel.
namespace VentanasImpresion {

inline QRect rectTwips(int p_lngLeft, int p_lngTop, int p_lngWidth, int p_lngHeight)
{
    const int t = forms::TwipsPerPixel;
    return {p_lngLeft / t, p_lngTop / t, p_lngWidth / t, p_lngHeight / t};
}

// A named control (of a control array when the index is 0 or more) placed in twips.
template <class T>
T* crear(QWidget* p_Padre, const char* p_strNombre, int p_intIndice, const QRect& p_rectTwips)
{
    auto* control = new T(p_Padre);
    control->setObjectName(QString::fromLatin1(p_strNombre));
    if (p_intIndice >= 0)
        control->setProperty(forms::IndexProperty, p_intIndice);
    control->setGeometry(p_rectTwips);
    return control;
}

// The windows' own type: MS Sans Serif 8.25 points.
inline QFont fuenteVentana()
{
    QFont fuente(QStringLiteral("MS Sans Serif"));
    fuente.setPointSizeF(8.25);
    return fuente;
}

inline void setTag(QObject* p_Control, const char* p_strTag)
{
    p_Control->setProperty(forms::TagProperty, QString::fromLatin1(p_strTag));
}

}  // namespace VentanasImpresion
