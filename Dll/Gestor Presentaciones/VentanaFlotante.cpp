/*
 * Builds the bare progress windows and supplies their behaviour: a close made by the user is
 * refused, Esc can be tied to an action, and size and place are fixed in code. A window comes from
 * crearVentana, owned by the caller. The other functions then adjust it through a plain pointer
 * and keep no state of their own.
 */
#include "VentanaFlotante.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QScreen>

namespace VentanaFlotante {

namespace {

// Without a close box the window closes only when its owner unloads it.
class VentanaSinCierre : public QWidget {
public:
    VentanaSinCierre() : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {}

protected:
    void closeEvent(QCloseEvent* p_Evento) override
    {
        // A spontaneous close comes from the window system, such as Alt+F4; close() called by the
        // program is not spontaneous and goes through.
        if (p_Evento->spontaneous())
            p_Evento->ignore();
    }
};

class FiltroEscape : public QObject {
public:
    FiltroEscape(QObject* p_Padre, std::function<void()> p_Accion) : QObject(p_Padre), m_Accion(std::move(p_Accion)) {}

protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override
    {
        // A key reaches the window's filter only after the focused control has left it unaccepted.
        // Returning true then ends its handling.
        if (p_Evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(p_Evento)->key() == Qt::Key_Escape) {
            m_Accion();
            return true;
        }
        return QObject::eventFilter(p_Objeto, p_Evento);
    }

private:
    std::function<void()> m_Accion;
};

}  // namespace

void alPulsarEscape(QWidget* p_Ventana, std::function<void()> p_Accion)
{
    // The window is the filter's parent and deletes it, so the action must stay callable as long
    // as the window lives.
    p_Ventana->installEventFilter(new FiltroEscape(p_Ventana, std::move(p_Accion)));
}

std::unique_ptr<QWidget> crearVentana(const QString& p_strNombre, const QString& p_strCaption, int p_intAncho,
                                      int p_intAlto)
{
    auto ventana = std::make_unique<VentanaSinCierre>();
    ventana->setObjectName(p_strNombre);
    ventana->setWindowTitle(p_strCaption);
    ventana->setFixedSize(p_intAncho / forms::TwipsPerPixel, p_intAlto / forms::TwipsPerPixel);
    return ventana;
}

void ponerEncima(QWidget* p_Ventana)
{
    // Changing a flag hides a window already visible, so this belongs before the window is shown.
    if (p_Ventana)
        p_Ventana->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void colocarSobreElCentro(QWidget* p_Ventana)
{
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    if (!p_Ventana || !pantalla)
        return;
    const QRect area = pantalla->geometry();
    const int intAlto = p_Ventana->height();
    // With a screen 1080 high and a window 100 high, the top is 490 - 100 = 390.
    p_Ventana->move((area.width() - p_Ventana->width()) / 2, (area.height() - intAlto) / 2 - intAlto);
}

}  // namespace VentanaFlotante
