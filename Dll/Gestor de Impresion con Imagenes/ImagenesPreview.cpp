/*
 * Draws the preview's icons, pad arrows and drag pointer in code with QPainter, so no image files
 * are loaded. Each drawing starts from a transparent square canvas. Its shapes are placed in
 * pixels from the top left corner, or from the centre where one shape is turned to give several
 * directions.
 */
#include "ImagenesPreview.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace ImagenesPreview {

namespace {

// The coordinates in triangulo and icono are written out for this side (12 is the middle row), so
// a new value does not rescale the drawings.
constexpr int Lado = 24;

// A triangle pointing left or right with its tip at x.
QPolygonF triangulo(double p_dblPunta, double p_dblBase)
{
    return QPolygonF({QPointF(p_dblPunta, 12), QPointF(p_dblBase, 5), QPointF(p_dblBase, 19)});
}

QPixmap lienzo(int p_intLado)
{
    QPixmap pixmap(p_intLado, p_intLado);
    // A new QPixmap holds undefined pixels until it is filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

QIcon icono(Imagen p_Imagen)
{
    QPixmap pixmap = lienzo(Lado);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor azul(0, 64, 160);
    p.setPen(Qt::NoPen);
    p.setBrush(azul);
    switch (p_Imagen) {
    case Imagen::Primera:
        p.drawRect(QRectF(5, 5, 2.5, 14));
        p.drawPolygon(triangulo(8, 19));
        break;
    case Imagen::Anterior: p.drawPolygon(triangulo(6, 17)); break;
    case Imagen::Siguiente: p.drawPolygon(triangulo(18, 7)); break;
    case Imagen::Ultima:
        p.drawRect(QRectF(16.5, 5, 2.5, 14));
        p.drawPolygon(triangulo(16, 5));
        break;
    case Imagen::Lista:
        p.setPen(QPen(azul, 2));
        for (int y : {6, 12, 18}) {
            p.drawPoint(QPointF(5, y));
            p.drawLine(QPointF(9, y), QPointF(20, y));
        }
        break;
    case Imagen::Imprimir:
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 3, 10, 7));
        p.setBrush(QColor(160, 160, 160));
        p.drawRoundedRect(QRectF(3, 9, 18, 9), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 15, 10, 6));
        break;
    }
    return QIcon(pixmap);
}

QPixmap flecha(int p_intIndice, bool p_booResaltada)
{
    constexpr int L = 18;
    QPixmap pixmap = lienzo(L);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 0, L, L), p_booResaltada ? QColor(200, 220, 255) : QColor(240, 240, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(p_booResaltada ? QColor(0, 64, 200) : QColor(64, 64, 64));
    if (p_intIndice == 4) {
        p.drawEllipse(QPointF(L / 2.0, L / 2.0), 4, 4);
        return pixmap;
    }
    p.translate(L / 2.0, L / 2.0);
    // The triangle is drawn pointing left and turned clockwise in quarter turns: index 1 turns it
    // 90 degrees, which takes its tip from (-6, 0) to (0, -6), that is, up.
    p.rotate(90.0 * p_intIndice);
    p.drawPolygon(QPolygonF({QPointF(-6, 0), QPointF(3, -6), QPointF(3, 6)}));
    return pixmap;
}

QCursor cursorArrastre()
{
    constexpr int L = 32;
    QPixmap pixmap = lienzo(L);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::black);
    const double c = L / 2.0;
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(c, c);
        p.rotate(90.0 * i);
        p.drawPolygon(QPolygonF({QPointF(0, -14), QPointF(-5, -8), QPointF(-2, -8), QPointF(-2, -2), QPointF(2, -2),
                                 QPointF(2, -8), QPointF(5, -8)}));
        p.restore();
    }
    // Painting ends before the cursor takes the pixmap. The hot spot is (16, 16), the middle
    // between the four arrows.
    p.end();
    return QCursor(pixmap, L / 2, L / 2);
}

}  // namespace ImagenesPreview
