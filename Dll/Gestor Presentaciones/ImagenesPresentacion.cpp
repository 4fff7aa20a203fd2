/*
 * Draws the icons with QPainter instead of loading them. Each public function hands its strokes to
 * Dibujar, which supplies the pixmap and the painter; the two round icons start from Disco.
 * Nothing is cached, so every call draws anew, and a QGuiApplication must exist because QPixmap
 * needs one.
 */
#include "ImagenesPresentacion.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace ImagenesPresentacion {

namespace {

constexpr int Lado = 16;

QIcon Dibujar(const std::function<void(QPainter&)>& p_Dibujo)
{
    QPixmap imagen(Lado, Lado);
    // A new pixmap has undefined contents, so it is cleared before anything is painted.
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    p_Dibujo(pintor);
    return QIcon(imagen);
}

// Leaves its own pen and brush set in the painter, so callers choose theirs after it.
void Disco(QPainter& p_Pintor, const QColor& p_Color)
{
    p_Pintor.setPen(QPen(p_Color.darker(140), 1));
    p_Pintor.setBrush(p_Color);
    p_Pintor.drawEllipse(QRectF(1, 1, 14, 14));
}

}  // namespace

QIcon Error()
{
    return Dibujar([](QPainter& pintor) {
        Disco(pintor, QColor(210, 30, 30));
        pintor.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        pintor.drawLine(QPointF(5, 5), QPointF(11, 11));
        pintor.drawLine(QPointF(11, 5), QPointF(5, 11));
    });
}

QIcon Grupo()
{
    return Dibujar([](QPainter& pintor) {
        pintor.setPen(QPen(QColor(150, 110, 0), 1));
        pintor.setBrush(QColor(240, 200, 60));
        QPainterPath carpeta;
        // Coordinates ending in .5 centre the one-pixel pen on a pixel, which keeps straight edges
        // sharp under antialiasing.
        carpeta.moveTo(1.5, 4);
        carpeta.lineTo(6, 4);
        carpeta.lineTo(7.5, 5.5);
        carpeta.lineTo(14.5, 5.5);
        carpeta.lineTo(14.5, 13.5);
        carpeta.lineTo(1.5, 13.5);
        carpeta.closeSubpath();
        pintor.drawPath(carpeta);
        // The lighter front is painted over the back and hides its lower part.
        pintor.setBrush(QColor(255, 225, 110));
        pintor.drawRect(QRectF(1.5, 7, 13, 6.5));
    });
}

QIcon Informativo()
{
    return Dibujar([](QPainter& pintor) {
        Disco(pintor, QColor(30, 90, 200));
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(Qt::white);
        pintor.drawEllipse(QRectF(7, 3.5, 2, 2));
        pintor.drawRect(QRectF(7, 6.5, 2, 6));
    });
}

QIcon Impresora()
{
    return Dibujar([](QPainter& pintor) {
        pintor.setPen(QPen(QColor(60, 60, 60), 1));
        pintor.setBrush(Qt::white);
        pintor.drawRect(QRectF(4.5, 1.5, 7, 5));
        pintor.setBrush(QColor(170, 170, 170));
        pintor.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
        // Drawn after the body so that the sheet coming out lies on top of it.
        pintor.setBrush(Qt::white);
        pintor.drawRect(QRectF(4.5, 10.5, 7, 4));
        pintor.setPen(QPen(QColor(40, 160, 40), 1));
        pintor.drawPoint(QPointF(12.5, 8.5));
    });
}

}  // namespace ImagenesPresentacion
