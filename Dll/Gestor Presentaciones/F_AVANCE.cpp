#include "F_AVANCE.h"

#include "VentanaFlotante.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>

F_AVANCE::F_AVANCE() = default;

F_AVANCE::~F_AVANCE() = default;

QWidget* F_AVANCE::ventana() const { return m_Ventana.get(); }

QProgressBar* F_AVANCE::barra() const { return m_booCargado ? Pgb.data() : nullptr; }

void F_AVANCE::strTitulo(const QString& p_strTitulo)
{
    m_strTitulo = p_strTitulo;
    VentanaFlotante::ponerTexto(m_booCargado, lblTitulo.data(), p_strTitulo);
}

void F_AVANCE::strCancelar(const QString& p_strCancelar)
{
    m_strCancelar = p_strCancelar;
    VentanaFlotante::ponerTexto(m_booCargado, cmdCancelar.data(), p_strCancelar);
}

void F_AVANCE::strMensaje(const QString& p_strMensaje)
{
    m_strMensaje = p_strMensaje;
    VentanaFlotante::ponerTexto(m_booCargado, lblMensaje.data(), p_strMensaje);
}

void F_AVANCE::Avanzar(const QString& p_strMensaje) { Incrementar(lngIncremento, p_strMensaje); }

void F_AVANCE::Incrementar(std::int32_t p_lngValor, const QString& p_strMensaje)
{
    if (!m_booCargado)
        return;
    if (p_strMensaje != MarcaSinMensaje)
        strMensaje(p_strMensaje);
    if (QProgressBar* bar = barra()) {
        if (bar->value() >= bar->maximum() && booAutoReverse)
            bar->setValue(bar->minimum());
        if (bar->value() < bar->maximum()) {
            const std::int64_t lngSuma = std::int64_t(bar->value()) + p_lngValor;
            bar->setValue(int(std::clamp<std::int64_t>(lngSuma, INT32_MIN, bar->maximum())));
        }
    }
    QCoreApplication::processEvents();
}

void F_AVANCE::Descargar(bool p_booAvanceRapido)
{
    if (p_booAvanceRapido) {
        if (cmdCancelar)
            cmdCancelar->setEnabled(false);
        booAutoReverse = false;
        booAutoIncremento = false;
        // Runs the bar to its end; a step that no longer raises it (a step of 0 or less,
        // a window no longer loaded) ends the run at the maximum instead of looping.
        while (QProgressBar* bar = barra()) {
            const int intAntes = bar->value();
            if (intAntes >= bar->maximum())
                break;
            Avanzar(MarcaSinMensaje);
            if (!barra() || barra()->value() <= intAntes)
                break;
        }
        if (QProgressBar* bar = barra())
            bar->setValue(bar->maximum());
    }
    m_booCargado = false;
    m_Ventana.reset();
}

void F_AVANCE::Clear()
{
    lngMinimo = 1;
    lngMaximo = 100;
    lngIncremento = 1;
    booHabilitarCancelar = false;
    booAutoReverse = false;
    booAutoIncremento = false;
    dblSegundos = 0.3;
    booCancelarPulsado = false;
    m_strTitulo.clear();
    m_strCancelar.clear();
    m_strMensaje.clear();
    m_booCargado = false;
}

void F_AVANCE::Show()
{
    if (!m_Ventana)
        Cargar();
    m_Ventana->show();
    m_Ventana->raise();
}

void F_AVANCE::Cargar()
{
    using namespace VentanaFlotante;
    m_Ventana = crearVentana(QStringLiteral("F_AVANCE"), QStringLiteral("Orvanda"), 4740, 1545);
    QWidget* form = m_Ventana.get();
    form->setCursor(Qt::BusyCursor);
    lblTitulo = crear<QLabel>(form, QStringLiteral("lblTitulo"), 90, 150, 4485, 255);
    QFont fuente = lblTitulo->font();
    fuente.setBold(true);
    lblTitulo->setFont(fuente);
    lblMensaje = crear<QLabel>(form, QStringLiteral("lblMensaje"), 180, 600, 3015, 375);
    cmdCancelar = crear<QPushButton>(form, QStringLiteral("cmdCancelar"), 3360, 570, 1125, 435);
    cmdCancelar->setCursor(Qt::ArrowCursor);
    QObject::connect(cmdCancelar, &QPushButton::clicked, form, [this] { booCancelarPulsado = true; });
    // Esc presses the cancel button, which does nothing while it is disabled.
    alPulsarEscape(form, [boton = cmdCancelar] {
        if (boton)
            boton->click();
    });
    Pgb = crear<QProgressBar>(form, QStringLiteral("Pgb"), 0, 1170, 4740, 375);
    Pgb->setTextVisible(false);
    Timer = new QTimer(form);
    Timer->setObjectName(QStringLiteral("Timer"));
    QObject::connect(Timer, &QTimer::timeout, form, [this] {
        if (booAutoIncremento)
            Avanzar(MarcaSinMensaje);
    });

    m_booCargado = true;
    PonerVentanaEncima();
    strMensaje(m_strMensaje);
    strTitulo(m_strTitulo);
    cmdCancelar->setText(m_strCancelar);
    cmdCancelar->setEnabled(booHabilitarCancelar);
    Pgb->setMinimum(lngMinimo);
    Pgb->setMaximum(lngMaximo);
    Pgb->setValue(Pgb->minimum());
    if (booAutoIncremento) {
        Timer->setInterval(int(std::clamp(dblSegundos * 1000, 0.0, double(INT32_MAX))));
        Timer->start();
    }
    form->update();
    QCoreApplication::processEvents();
    colocarSobreElCentro(form);
}

void F_AVANCE::PonerVentanaEncima() { VentanaFlotante::ponerEncima(m_Ventana.get()); }
