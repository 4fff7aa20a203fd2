#pragma once
#include "Control.h"

#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QGuiApplication>
#include <QScreen>
#include <QRect>
#include <QWidget>
#include <functional>

// The list's windows are laid out in twips, 15 to a pixel.
namespace ListaDiseno {

inline QRect pixeles(const QRect& p_Twips)
{
    const int t = forms::TwipsPerPixel;
    return {p_Twips.left() / t, p_Twips.top() / t, p_Twips.width() / t, p_Twips.height() / t};
}

// The windows' "MS Sans Serif" 8.25 points, in the font of its metrics where it is missing.
inline QFont fuente(bool p_booNegrita = false)
{
    QFont letra;
    letra.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    letra.setPointSizeF(8.25);
    letra.setBold(p_booNegrita);
    return letra;
}

// A window centred across the screen and 150 twips below its middle.
inline void centrar(QWidget* p_Ventana)
{
    const QScreen* pantalla = p_Ventana->screen() ? p_Ventana->screen() : QGuiApplication::primaryScreen();
    const QRect area = pantalla->geometry();
    p_Ventana->move(area.left() + (area.width() - p_Ventana->frameGeometry().width()) / 2,
                    area.top() + (area.height() - p_Ventana->frameGeometry().height()) / 2 + 150 / forms::TwipsPerPixel);
}

// A picture of 16 by 16 pixels drawn on a transparent ground.
inline QIcon dibujo(const std::function<void(QPainter&)>& p_Trazar)
{
    QPixmap imagen(16, 16);
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    p_Trazar(pintor);
    return QIcon(imagen);
}

// A named control (of a control array when p_intIndice is 0 or more) at its place in twips.
template <class W> W* crear(QWidget* p_Padre, const char* p_strNombre, int p_intIndice, const QRect& p_Twips)
{
    auto* control = new W(p_Padre);
    control->setObjectName(QString::fromLatin1(p_strNombre));
    if (p_intIndice >= 0)
        control->setProperty(forms::IndexProperty, p_intIndice);
    control->setGeometry(pixeles(p_Twips));
    return control;
}

}  // namespace ListaDiseno
