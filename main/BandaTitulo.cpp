/*
 * Draws the heading of a window: an emblem and, beside it, a title label. Crear makes both labels
 * as children of the given frame and hands them back through its reference parameters; the frame
 * owns them. Escudo paints the emblem from the size alone and serves as the stand-by picture when
 * the application has no icon.
 */
#include "BandaTitulo.h"

#include "CabeceraInstalacion.h"

#include <algorithm>

#include <QApplication>
#include <QColor>
#include <QPen>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace BandaTitulo {

QPixmap Escudo(QSize p_Tamano)
{
    QPixmap imagen(p_Tamano);
    // A new pixmap has undefined contents; without this the corners outside the shield would show
    // garbage.
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    // The border keeps to a tenth of the picture, so that a small emblem still shows its field.
    const qreal borde = std::clamp(std::min(p_Tamano.width(), p_Tamano.height()) / 10.0, 1.0, 3.0);
    // Half of the border's pen falls outside the path, so the path is set in by a full border
    // width to keep the stroke within the picture. A 21 pixel emblem gets a border of 2.1.
    const QRectF caja = QRectF(QPointF(0, 0), QSizeF(p_Tamano)).adjusted(borde, borde, -borde, -borde);
    QPainterPath escudo;
    escudo.moveTo(caja.topLeft());
    escudo.lineTo(caja.topRight());
    escudo.lineTo(caja.right(), caja.top() + caja.height() * 0.55);
    escudo.quadTo(caja.right(), caja.bottom() - caja.height() * 0.12, caja.center().x(), caja.bottom());
    escudo.quadTo(caja.left(), caja.bottom() - caja.height() * 0.12, caja.left(), caja.top() + caja.height() * 0.55);
    escudo.closeSubpath();
    pintor.fillPath(escudo, QColor(0, 51, 153));
    // The white band is a plain rectangle; the clip cuts it to the shield's outline.
    pintor.setClipPath(escudo);
    pintor.fillRect(QRectF(caja.left(), caja.top() + caja.height() * 0.38, caja.width(), caja.height() * 0.16),
                    Qt::white);
    // Clipping must end before the border is drawn, or the outer half of its stroke would be lost.
    pintor.setClipping(false);
    pintor.setPen(QPen(QColor(204, 153, 0), borde));
    pintor.drawPath(escudo);
    return imagen;
}

void Crear(QWidget* p_Marco, int p_intDerecha, const QString& p_strCaption, QLabel*& p_imgEscudo,
           QLabel*& p_lblTitulo)
{
    using FormasInstalacion::Nombrar;
    using FormasInstalacion::rectTwips;
    p_imgEscudo = new QLabel(p_Marco);
    Nombrar(p_imgEscudo, QStringLiteral("imgEscudo"));
    p_imgEscudo->setGeometry(rectTwips(120, 150, 315, 315));
    p_imgEscudo->setScaledContents(true);
    const QIcon icono = QApplication::windowIcon();
    // An icon may return a smaller picture than asked for; the label's scaled contents then
    // stretch it to fill.
    p_imgEscudo->setPixmap(icono.isNull() ? Escudo(p_imgEscudo->size()) : icono.pixmap(p_imgEscudo->size()));

    p_lblTitulo = new QLabel(p_strCaption, p_Marco);
    Nombrar(p_lblTitulo, QStringLiteral("lblTitulo"), 0);
    // The parameter is the right edge, not the width, so the left edge of 480 is taken off.
    p_lblTitulo->setGeometry(rectTwips(480, 150, p_intDerecha - 480, 315));
    p_lblTitulo->setAutoFillBackground(true);
    QPalette azul = p_lblTitulo->palette();
    azul.setColor(QPalette::Window, QColor(0, 0, 128));
    azul.setColor(QPalette::WindowText, Qt::white);
    p_lblTitulo->setPalette(azul);
    p_lblTitulo->setFont(QFont(QStringLiteral("Liberation Sans"), 12));
}

}  // namespace BandaTitulo
