#include "BandaTitulo.h"

#include "CabeceraInstalacion.h"

#include <QApplication>
#include <QLabel>

namespace BandaTitulo {

void Crear(QWidget* p_Marco, int p_intDerecha, const QString& p_strCaption, QLabel*& p_imgEscudo,
           QLabel*& p_lblTitulo)
{
    using FormasInstalacion::Nombrar;
    using FormasInstalacion::rectTwips;
    p_imgEscudo = new QLabel(p_Marco);
    Nombrar(p_imgEscudo, QStringLiteral("imgEscudo"));
    p_imgEscudo->setGeometry(rectTwips(120, 150, 315, 315));
    p_imgEscudo->setScaledContents(true);
    p_imgEscudo->setPixmap(QApplication::windowIcon().pixmap(21, 21));

    p_lblTitulo = new QLabel(p_strCaption, p_Marco);
    Nombrar(p_lblTitulo, QStringLiteral("lblTitulo"), 0);
    p_lblTitulo->setGeometry(rectTwips(480, 150, p_intDerecha - 480, 315));
    p_lblTitulo->setAutoFillBackground(true);
    QPalette azul = p_lblTitulo->palette();
    azul.setColor(QPalette::Window, QColor(0, 0, 128));
    azul.setColor(QPalette::WindowText, Qt::white);
    p_lblTitulo->setPalette(azul);
    p_lblTitulo->setFont(QFont(QStringLiteral("Liberation Sans"), 12));
}

}  // namespace BandaTitulo
