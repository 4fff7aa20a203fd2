/*
 * Builds the heading band of the dialogs and holds the helpers that place, centre and name their
 * controls. The helpers take twips and turn them into the whole pixels that Qt works with.
 */
#include "CabeceraInstalacion.h"

#include "Control.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

CabeceraInstalacion::CabeceraInstalacion(const QString& strTitulo, QWidget* parent) : QFrame(parent)
{
    // Without this the palette's navy background would not be painted.
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(0, 0, 128));
    paleta.setColor(QPalette::WindowText, Qt::white);
    setPalette(paleta);
    auto* distribucion = new QHBoxLayout(this);
    auto* icono = new QLabel(this);
    icono->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    distribucion->addWidget(icono);
    auto* titulo = new QLabel(strTitulo, this);
    QFont letra = titulo->font();
    letra.setBold(true);
    letra.setPointSizeF(12);
    titulo->setFont(letra);
    // The stretch gives the title all the spare width, leaving the icon at the left.
    distribucion->addWidget(titulo, 1);
}

namespace FormasInstalacion {

QRect rectTwips(int intIzquierda, int intArriba, int intAncho, int intAlto)
{
    constexpr int t = forms::TwipsPerPixel;
    // Integer division drops the remainder: at 15 twips to a pixel, 315 gives 21 and 100 gives 6.
    return {intIzquierda / t, intArriba / t, intAncho / t, intAlto / t};
}

void FijarTamanoCentrado(QWidget* form, int intAncho, int intAlto)
{
    form->setFixedSize(rectTwips(0, 0, intAncho, intAlto).size());
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        QRect marco = form->frameGeometry();
        marco.moveCenter(pantalla->availableGeometry().center());
        form->move(marco.topLeft());
    }
}

void Nombrar(QObject* control, const QString& strNombre, int intIndice)
{
    control->setObjectName(strNombre);
    // Index 0 is a real array element, so only a negative index leaves the property unset.
    if (intIndice >= 0)
        control->setProperty(forms::IndexProperty, intIndice);
}

}  // namespace FormasInstalacion
