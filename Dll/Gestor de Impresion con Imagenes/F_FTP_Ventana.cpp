/*
 * Draws the progress strip that the downloads drive through IF_TIRA_FTP. Registrar installs a
 * maker for it and must run before a download first asks for a strip. From then on Mostrar places
 * and shows the window, MostrarProceso changes the picture, and MostrarMensaje replaces the text.
 * Both of these repaint at once, since the caller is busy with the transfer.
 */
#include "F_FTP_Ventana.h"

#include "VentanasImpresion.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace {

// The state pictures: a grey folder while checking, a blue arrow into it while fetching.
QPixmap pixImagen(bool p_booProceso)
{
    QPixmap pix(16, 16);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::darkGray);
    p.setBrush(QColor(0xE8, 0xD0, 0x80));
    p.drawRect(1, 6, 13, 8);
    if (p_booProceso) {
        p.setPen(QPen(QColor(0x20, 0x50, 0xC0), 2));
        p.drawLine(8, 0, 8, 9);
        p.drawLine(5, 6, 8, 9);
        p.drawLine(11, 6, 8, 9);
    }
    return pix;
}

}  // namespace

F_FTP_Ventana::F_FTP_Ventana(QWidget* p_Padre) : QWidget(p_Padre, Qt::Window | Qt::FramelessWindowHint)
{
    using VentanasImpresion::crear;
    using VentanasImpresion::rectTwips;
    setObjectName(QStringLiteral("F_FTP"));
    // The download owns the window through a unique_ptr, so closing must not delete it as well.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(rectTwips(0, 0, 5850, 375).size());
    setFont(VentanasImpresion::fuenteVentana());
    setAutoFillBackground(true);
    m_imgProceso[0] = crear<QLabel>(this, "imgProceso", 0, rectTwips(150, 60, 240, 240));
    m_imgProceso[1] = crear<QLabel>(this, "imgProceso", 1, rectTwips(120, 60, 240, 240));
    for (int i = 0; i < 2; ++i)
        m_imgProceso[i]->setPixmap(pixImagen(i == 1));
    m_imgProceso[0]->hide();
    m_lblMensaje = crear<QLabel>(this, "lblMensaje", -1, rectTwips(510, 90, 5235, 195));
    QFont fuente(QStringLiteral("Small Fonts"));
    fuente.setPointSizeF(6.75);
    m_lblMensaje->setFont(fuente);
}

void F_FTP_Ventana::Mostrar()
{
    // Without a primary screen the window is shown wherever the system puts it.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->geometry().center() - rect().center());
    show();
}

void F_FTP_Ventana::Descargar() { close(); }

void F_FTP_Ventana::MostrarProceso()
{
    m_imgProceso[0]->hide();
    m_imgProceso[1]->show();
    // Painted now rather than at the next event round, which may come only after a blocking step.
    m_imgProceso[1]->repaint();
}

void F_FTP_Ventana::MostrarMensaje(const QString& p_strTexto)
{
    m_lblMensaje->setText(p_strTexto);
    m_lblMensaje->repaint();
}

void F_FTP_Ventana::Registrar()
{
    // Made without a parent, so the returned unique_ptr is the sole owner.
    F_FTP_Tira::setFabrica([] { return std::make_unique<F_FTP_Ventana>(); });
}
