/*
 * Shows the progress of a counted job in a window that is built on demand and can be dropped while
 * the object lives on. The setters keep the title, the cancel text and the message, and Cargar
 * writes them into the new controls. Steps are added to a count, which is turned into a bar width
 * against the total. There is no worker thread here: the window repaints and takes clicks when a
 * method lets events run.
 */
#include "frmProgreso.h"

#include "ButtonKeys.h"
#include "VentanaFlotante.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace KQ07_Filing {

frmProgreso::frmProgreso() = default;

frmProgreso::~frmProgreso() = default;

QWidget* frmProgreso::ventana() const { return m_Ventana.get(); }

float frmProgreso::sngAnchoBarra() const { return m_sngAnchoBarra; }

std::int32_t frmProgreso::lngTotal() const { return m_lngTotal; }

void frmProgreso::lngTotal(std::int32_t p_lngTotal)
{
    m_lngHechos = 0;
    m_lngTotal = p_lngTotal;
    // The window has to exist before the bar is set to zero, because AnchoBarra can resize only a
    // label that has been built.
    if (!m_Ventana)
        Cargar();
    AnchoBarra(0);
}

void frmProgreso::strTitulo(const QString& p_strTitulo)
{
    m_strTitulo = p_strTitulo;
    if (m_booCargado && m_Ventana) {
        m_Ventana->setWindowTitle(p_strTitulo);
        QCoreApplication::processEvents();
    }
}

void frmProgreso::strProceso(const QString& p_strProceso)
{
    if (m_booCargado && lblProcesoGeneral) {
        lblProcesoGeneral->setText(p_strProceso);
        lblProcesoGeneral->repaint();
        QCoreApplication::processEvents();
    }
}

void frmProgreso::strCancelar(const QString& p_strCancelar)
{
    m_strCancelar = p_strCancelar;
    VentanaFlotante::ponerTexto(m_booCargado, cmdCancelar.data(), p_strCancelar);
}

void frmProgreso::strMensaje(const QString& p_strMensaje)
{
    m_strMensaje = p_strMensaje;
    VentanaFlotante::ponerTexto(m_booCargado, lblProceso.data(), p_strMensaje);
}

void frmProgreso::Avanzar(const QString& p_strMensaje) { Incrementar(lngIncremento, p_strMensaje); }

void frmProgreso::Incrementar(std::int32_t p_lngValor, const QString& p_strMensaje)
{
    if (!m_booCargado)
        return;
    if (lblProgreso && lblProgreso->isHidden())
        lblProgreso->show();
    if (p_strMensaje != MarcaSinMensaje)
        strMensaje(p_strMensaje);
    // A negative step leaves count and bar alone and only updates the message; zero redraws the
    // bar at its present width.
    if (p_lngValor >= 0) {
        // The sum is made in 64 bits and clamped, so a long job stops at INT32_MAX instead of
        // overflowing.
        m_lngHechos = std::int32_t(std::clamp<std::int64_t>(std::int64_t(m_lngHechos) + p_lngValor, 0, INT32_MAX));
        float sngAncho = 0;
        // A finished count fills 4895 of the 4995 twips: 5 steps of 10 give 2447.5. A total of
        // zero or less keeps the width at 0 and avoids the division.
        if (m_lngTotal > 0)
            sngAncho = float(double(AnchoMarco - 100) / m_lngTotal * m_lngHechos);
        // Counts well past the total are pulled back inside the frame: 11 of 10 would give 5384.5
        // and becomes 4945.
        if (sngAncho > AnchoMarco)
            sngAncho = AnchoMarco - 50;
        AnchoBarra(sngAncho);
        if (lblProgreso)
            lblProgreso->repaint();
    }
    // Lets a click on the cancel button reach its handler between two steps of the job.
    QCoreApplication::processEvents();
}

void frmProgreso::Descargar()
{
    m_booCargado = false;
    m_Ventana.reset();
    QCoreApplication::processEvents();
}

void frmProgreso::Clear()
{
    m_strTitulo.clear();
    m_strCancelar.clear();
    m_strMensaje.clear();
    m_lngHechos = 0;
    booHabilitarCancelar = false;
    booCancelarPulsado = false;
    m_booCargado = false;
}

void frmProgreso::Show()
{
    if (!m_Ventana)
        Cargar();
    m_Ventana->show();
    m_Ventana->raise();
}

void frmProgreso::Hide()
{
    if (m_Ventana)
        m_Ventana->hide();
}

void frmProgreso::AnchoBarra(float p_sngAncho)
{
    // The width is kept in twips even without a window; only the label's size is rounded to
    // pixels.
    m_sngAnchoBarra = p_sngAncho;
    if (lblProgreso)
        lblProgreso->resize(int(std::lround(p_sngAncho / forms::TwipsPerPixel)), lblProgreso->height());
}

void frmProgreso::Cargar()
{
    using namespace VentanaFlotante;
    m_Ventana = crearVentana(QStringLiteral("frmProgreso"), QStringLiteral("Nombre de la aplicación"), 5235, 1860);
    QWidget* form = m_Ventana.get();
    lblProceso = crear<QLabel>(form, QStringLiteral("lblProceso"), 180, 240, 4875, 345);
    lblProceso->setAlignment(Qt::AlignCenter);
    fraEtiqueta = crear<QGroupBox>(form, QStringLiteral("fraEtiqueta"), 120, 720, AnchoMarco, 540);
    lblProgreso = crear<QLabel>(fraEtiqueta, QStringLiteral("lblProgreso"), 15, 165, 15, 315);
    lblProgreso->setAutoFillBackground(true);
    lblProgreso->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 255);"));
    lblProcesoGeneral = crear<QLabel>(form, QStringLiteral("lblProcesoGeneral"), 180, 1380, 3315, 405);
    cmdCancelar = crear<QPushButton>(form, QStringLiteral("cmdCancelar"), 3660, 1380, 1485, 435);
    cmdCancelar->setText(QStringLiteral("&Cancelar"));
    // The click only raises a flag, which the running job has to read for itself. With the form as
    // context, the connection ends when the window is destroyed.
    QObject::connect(cmdCancelar, &QPushButton::clicked, form, [this] { booCancelarPulsado = true; });
    forms::ButtonKeys::setCancelButton(cmdCancelar);

    // Set before the kept texts are written, since strTitulo touches the window only while this
    // flag is true.
    m_booCargado = true;
    ponerEncima(form);
    strMensaje(m_strMensaje);
    strTitulo(m_strTitulo);
    cmdCancelar->setText(m_strCancelar);
    // booHabilitarCancelar is read here alone, so it takes effect only if set before the window
    // loads.
    cmdCancelar->setEnabled(booHabilitarCancelar);
    form->update();
    QCoreApplication::processEvents();
    colocarSobreElCentro(form);
    lblProgreso->move(10 / forms::TwipsPerPixel, lblProgreso->y());
    // The bar stays hidden until the first call of Incrementar shows it.
    lblProgreso->hide();
}

}  // namespace KQ07_Filing
