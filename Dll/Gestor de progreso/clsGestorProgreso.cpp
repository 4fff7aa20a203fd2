/*
 * Drives the window that shows the progress of a long task: the setters write its texts, icon and
 * bar, and most then ask for a redraw. They reach the window through Ignorar, which does nothing
 * without a window and drops standard exceptions, so a display problem does not reach the caller.
 * The progress is not stored here but worked out again from the bar's width.
 */
#include "clsGestorProgreso.h"

#include "BarraProgreso.h"
#include "frmProgreso.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <cmath>
#include <exception>

namespace {

// A twip is 1/1440 of an inch, so this is the ratio at 96 pixels to the inch.
constexpr double TwipsPorPixel = 15;
// The shortest time between two redraws at once.
constexpr qint64 MilisegundosEntreRepintados = 200;

}  // namespace

clsGestorProgreso::clsGestorProgreso() : m_curAnchoCompleto(BarraProgreso::AnchoCompleto)
{
    try {
        m_frm = std::make_unique<KQM07_Progress::frmProgreso>();
        m_frm->strMensajeCancelacion = QStringLiteral("¿Está Vd. seguro que desea cancelar el proceso?");
    } catch (const std::exception&) {
        // Without a window the object still works: the setters do nothing, the progress reads as
        // zero and booCancelado is false.
        m_frm.reset();
    }
}

clsGestorProgreso::~clsGestorProgreso()
{
    if (m_booPunteroEspera)
        QApplication::restoreOverrideCursor();
    Ignorar([&] { m_frm->CerrarDesdePrograma(); });
}

template <class F>
void clsGestorProgreso::Ignorar(F&& p_Paso) const
{
    if (!m_frm)
        return;
    try {
        p_Paso();
    } catch (const std::exception&) {
        // The progress window never stops the work it shows.
    }
}

void clsGestorProgreso::Repintar()
{
    // A change that comes too soon is not lost: the widgets already hold it, and a later redraw
    // shows it. Call this only inside Ignorar, since it uses m_frm unchecked.
    if (m_UltimoRepintado.isValid() && m_UltimoRepintado.elapsed() < MilisegundosEntreRepintados)
        return;
    m_frm->repaint();
    m_UltimoRepintado.start();
}

void clsGestorProgreso::setStrIdioma(const QString& p_strIdioma)
{
    Ignorar([&] { m_frm->setStrIdioma(p_strIdioma); });
}

void clsGestorProgreso::Mostrar()
{
    Ignorar([&] {
        m_frm->show();
        // Qt stacks override cursors, so repeated calls push just one, and the destructor restores
        // it once.
        if (!m_booPunteroEspera) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            m_booPunteroEspera = true;
        }
    });
}

void clsGestorProgreso::setStrProcesoEnCurso(const QString& p_strTexto)
{
    Ignorar([&] {
        m_frm->lblProceso()->setText(p_strTexto);
        Repintar();
    });
}

void clsGestorProgreso::setStrIconoAplicacion(const QString& p_strFichero)
{
    Ignorar([&] {
        m_frm->setWindowIcon(QIcon(p_strFichero));
        Repintar();
    });
}

void clsGestorProgreso::setCurProgreso(rt::Currency p_curValor)
{
    Ignorar([&] {
        QLabel* barra = m_frm->lblProgreso();
        QLabel* cifra = m_frm->lblPorcentajeProgreso();
        const double izquierda = barra->x() * TwipsPorPixel;
        // Keeps the current size when the value is 0 or below, because the measuring function is
        // not called then.
        QSize tamaño = cifra->size();
        const auto posicion = BarraProgreso::posicion(p_curValor, izquierda, [&](const QString& p_strCifra) {
            // The text has to be set before measuring, because TamañoCifra sizes the label by the
            // text it holds.
            cifra->setText(p_strCifra);
            tamaño = TamañoCifra(p_strCifra);
            return tamaño.width() * TwipsPorPixel;
        });
        m_frm->setAnchoBarra(posicion.anchoBarra);
        // The figure's size and place in one change of its geometry.
        const int x = static_cast<int>(std::lround(posicion.izquierdaCifra / TwipsPorPixel));
        cifra->setGeometry(QRect(QPoint(x, cifra->y()), tamaño));
        barra->setVisible(posicion.visible);
        cifra->setVisible(posicion.visible);
        Repintar();
    });
}

QSize clsGestorProgreso::TamañoCifra(const QString& p_strCifra)
{
    QLabel* cifra = m_frm->lblPorcentajeProgreso();
    // The stored sizes hold for one font only, so a change of font discards them.
    if (cifra->font() != m_FuenteCifra) {
        m_TamañosCifra.clear();
        m_FuenteCifra = cifra->font();
    }
    const auto tamaño = m_TamañosCifra.constFind(p_strCifra);
    if (tamaño != m_TamañosCifra.cend())
        return *tamaño;
    cifra->adjustSize();
    m_TamañosCifra.insert(p_strCifra, cifra->size());
    return cifra->size();
}

rt::Currency clsGestorProgreso::curProgreso() const
{
    rt::Currency valor;
    Ignorar([&] { valor = BarraProgreso::curProgreso(m_frm->curAnchoBarra()); });
    return valor;
}

void clsGestorProgreso::setStrTituloProceso(const QString& p_strTexto)
{
    Ignorar([&] {
        m_frm->setWindowTitle(p_strTexto);
        Repintar();
    });
}

void clsGestorProgreso::setStrProcesoGeneral(const QString& p_strTexto)
{
    Ignorar([&] {
        m_frm->lblProcesoGeneral()->setText(p_strTexto);
        Repintar();
    });
}

void clsGestorProgreso::setStrMensajeCancelacion(const QString& p_strTexto)
{
    Ignorar([&] { m_frm->strMensajeCancelacion = p_strTexto; });
}

bool clsGestorProgreso::booCancelado() const
{
    return m_frm && m_frm->booCancelado;
}
