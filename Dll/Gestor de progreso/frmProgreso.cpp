/*
 * Builds a fixed-size progress dialog from controls placed in twips and turns the user's
 * cancelling into a flag for the caller to poll. The constructor leaves the bar and its figure
 * hidden; the caller then fills the labels through the accessors and sets the bar's width in
 * twips. The Cancel button and the user's closing of the window share one question, while
 * CerrarDesdePrograma marks the closing as the program's own, so that closeEvent lets it through
 * unasked.
 */
#include "frmProgreso.h"

#include "ButtonKeys.h"
#include "Control.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <cmath>

namespace KQM07_Progress {

namespace {

constexpr int AnchoVentana = 5235;
constexpr int AltoVentana = 2220;

// Rounds to the nearest pixel, halves away from zero: at 15 twips to a pixel, 2497.5 twips are
// 166.5 pixels and give 167.
int px(double twips)
{
    return static_cast<int>(std::lround(twips / forms::TwipsPerPixel));
}

template <class W>
W* crear(QWidget* padre, const char* nombre, int left, int top, int width, int height)
{
    auto* w = new W(padre);
    w->setObjectName(QString::fromLatin1(nombre));
    w->setGeometry(px(left), px(top), px(width), px(height));
    return w;
}

}  // namespace

frmProgreso::frmProgreso(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::Tool)
{
    setObjectName(QStringLiteral("frmProgreso"));
    setModal(false);
    setFixedSize(px(AnchoVentana), px(AltoVentana));

    m_lblProceso = crear<QLabel>(this, "lblProceso", 180, 360, 4875, 555);
    m_lblProceso->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_lblProceso->setWordWrap(true);
    m_fraEtiqueta = crear<QFrame>(this, "fraEtiqueta", 120, 1020, 4995, 540);
    m_fraEtiqueta->setFrameShape(QFrame::Box);
    // As a child of the frame, the bar is placed from the frame's corner, not the window's. It
    // starts with no width.
    m_lblProgreso = crear<QLabel>(m_fraEtiqueta, "lblProgreso", 60, 160, 0, 315);
    m_lblProgreso->setAutoFillBackground(true);
    m_lblProgreso->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 255);"));
    m_lblPorcentajeProgreso = crear<QLabel>(m_fraEtiqueta, "lblPorcentajeProgreso", 1170, 240, 0, 0);
    QFont cifra(QStringLiteral("Liberation Sans"));
    cifra.setPointSizeF(8.25);
    cifra.setBold(true);
    m_lblPorcentajeProgreso->setFont(cifra);
    m_lblPorcentajeProgreso->setAlignment(Qt::AlignCenter);
    m_lblPorcentajeProgreso->setAttribute(Qt::WA_TranslucentBackground);
    m_lblPorcentajeProgreso->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    m_lblProcesoGeneral = crear<QLabel>(this, "lblProcesoGeneral", 180, 1800, 3315, 255);
    m_cmdCancelar = crear<QPushButton>(this, "cmdCancelar", 3660, 1680, 1485, 435);
    m_cmdCancelar->installEventFilter(this);
    connect(m_cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    forms::ButtonKeys::setCancelButton(m_cmdCancelar);

    // Loading: the caption of the language, centred on the screen, no texts, no bar.
    setStrIdioma(QString());
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect area = pantalla->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    setWindowTitle(QString());
    setAnchoBarra(rt::Currency());
    m_lblProgreso->hide();
    m_lblPorcentajeProgreso->hide();
}

void frmProgreso::setStrIdioma(const QString& p_strIdioma)
{
    m_strIdioma = p_strIdioma;
    const bool castellano = rt::UCase(rt::Trim(p_strIdioma)) == QStringLiteral("C");
    m_cmdCancelar->setText(castellano ? QStringLiteral("&Cancelar") : QStringLiteral("&Ezeztatu"));
}

void frmProgreso::setAnchoBarra(rt::Currency p_curTwips)
{
    // The exact twips are kept beside the rounded pixels, so that the width reads back unrounded:
    // 149.85 twips draw 10 pixels, which alone would read as 150.
    m_curAnchoBarra = p_curTwips;
    m_lblProgreso->resize(px(p_curTwips.toDouble()), m_lblProgreso->height());
}

void frmProgreso::CerrarDesdePrograma()
{
    // Must be set before close(), which runs closeEvent before it returns. It is not cleared
    // afterwards, so later closings are not asked about either.
    m_booCierrePrograma = true;
    close();
}

bool frmProgreso::booConfirmarCancelacion()
{
    return rt::MsgBox(strMensajeCancelacion, rt::vbYesNo | rt::vbQuestion, windowTitle()) == rt::vbYes;
}

void frmProgreso::cmdCancelar_Click()
{
    // A Yes raises the flag but leaves the window open; a No leaves the flag as it was.
    if (booConfirmarCancelacion())
        booCancelado = true;
}

void frmProgreso::closeEvent(QCloseEvent* event)
{
    if (m_booCierrePrograma) {
        event->accept();
        return;
    }
    if (booConfirmarCancelacion()) {
        booCancelado = true;
        event->accept();
    } else {
        event->ignore();
    }
}

bool frmProgreso::eventFilter(QObject* watched, QEvent* event)
{
    // The event is watched, not consumed: it still goes on to the button.
    if (watched == m_cmdCancelar && event->type() == QEvent::Enter)
        setCursor(Qt::ArrowCursor);
    return QDialog::eventFilter(watched, event);
}

}  // namespace KQM07_Progress
