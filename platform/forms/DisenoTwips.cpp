#include "DisenoTwips.h"

#include <QEvent>
#include <cmath>

namespace DisenoTwips {

namespace {

constexpr const char* PropiedadTwips = "geometriaTwips";

class FiltroTamano : public QObject {
public:
    FiltroTamano(QObject* p_Padre, std::function<void()> p_Accion) : QObject(p_Padre), m_Accion(std::move(p_Accion)) {}

protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override
    {
        if (p_Evento->type() == QEvent::Resize)
            m_Accion();
        return QObject::eventFilter(p_Objeto, p_Evento);
    }

private:
    std::function<void()> m_Accion;
};

int pixeles(int p_intTwips) { return int(std::lround(double(p_intTwips) / forms::TwipsPerPixel)); }

}  // namespace

void colocar(QWidget* p_Control, const QRect& p_rectTwips)
{
    p_Control->setProperty(PropiedadTwips, p_rectTwips);
    const QSize tamano(pixeles(p_rectTwips.width()), pixeles(p_rectTwips.height()));
    if (p_Control->isWindow()) {
        p_Control->setFixedSize(tamano);
        return;
    }
    p_Control->setGeometry(QRect(QPoint(pixeles(p_rectTwips.left()), pixeles(p_rectTwips.top())), tamano));
}

QRect geometria(const QWidget* p_Control)
{
    const QVariant twips = p_Control->property(PropiedadTwips);
    if (twips.isValid())
        return twips.toRect();
    const QRect rect = p_Control->geometry();
    const int t = forms::TwipsPerPixel;
    return {rect.left() * t, rect.top() * t, rect.width() * t, rect.height() * t};
}

void moverArriba(QWidget* p_Control, int p_intTop)
{
    QRect rect = geometria(p_Control);
    rect.moveTop(p_intTop);
    colocar(p_Control, rect);
}

void cambiarAlto(QWidget* p_Control, int p_intAlto)
{
    QRect rect = geometria(p_Control);
    rect.setHeight(p_intAlto);
    colocar(p_Control, rect);
}

void alCambiarTamano(QWidget* p_Control, std::function<void()> p_Accion)
{
    p_Control->installEventFilter(new FiltroTamano(p_Control, std::move(p_Accion)));
}

}  // namespace DisenoTwips
