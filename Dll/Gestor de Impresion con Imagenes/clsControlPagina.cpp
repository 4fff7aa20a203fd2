/*
 * Places a page picture inside a grey area, moves it by arrows, keys or mouse drag, and keeps the
 * paging buttons and the page-number box in step with it. The position is held in twips and turned
 * into pixels only when the picture moves. CrearPagina, CrearBotones and CrearPad build the
 * controls that the other methods use without null checks, so they come first. An application-wide
 * key filter passes keys to Form_KeyDown, while the class's own eventFilter handles mouse and
 * focus. Clicks end in the window's Acciones callbacks, which decide what to load or where to
 * move.
 */
#include "clsControlPagina.h"

#include "ImagenesPreview.h"
#include "VentanasImpresion.h"
#include "rtConvert.h"
#include "rtError.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <utility>

using VentanasImpresion::crear;
using VentanasImpresion::rectTwips;

namespace {

// Twips, like PasoFlecha: the top that the centre arrow gives the page.
constexpr int TopCentrado = 10;
constexpr int PasoFlecha = 1500;
constexpr int T = forms::TwipsPerPixel;
// The position in this array is the arrow index used throughout: 0 left, 1 up, 2 right, 3 down, 4
// centre. intFlecha and the coordinates in CrearPad follow the same order, so a change here must
// be made there too.
const char* const CodigosFlecha[] = {"IZ", "AR", "DE", "AB", "CE"};

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int lngRedondear(double p_dblValor) { return static_cast<int>(rt::roundHalfEven(p_dblValor)); }

// The window sees each key before the control that has the focus.
class TeclasVentana : public QObject {
public:
    // Keeps a reference to the callbacks, not a copy, so it must be given the controller's own
    // member, and the filter must be removed before that member is destroyed.
    TeclasVentana(clsControlPagina* p_Control, QWidget* p_Ventana, const clsControlPagina::Acciones& p_Acciones)
        : QObject(p_Control), m_Control(p_Control), m_Ventana(p_Ventana), m_Acciones(p_Acciones)
    {
    }

protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override
    {
        // Being installed on the application, the filter meets the events of every object, hence
        // the tests on type and window before anything is done.
        if (p_Evento->type() != QEvent::KeyPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(p_Objeto);
        if (!widget || widget->window() != m_Ventana)
            return false;
        auto* tecla = static_cast<QKeyEvent*>(p_Evento);
        const bool booEnCaja = widget == m_Control->txtPagina();
        // Arrow keys sent to the page box skip Form_KeyDown so that they move its cursor. Other
        // keys are tried there first, and returning true stops a consumed one from reaching the
        // control.
        if (!(booEnCaja && clsControlPagina::intFlecha(tecla->key()) >= 0) &&
            m_Control->Form_KeyDown(tecla->key(), tecla->modifiers()))
            return true;
        // The box's remaining keys go to the window's handler and then, through the false below,
        // to the box itself, so typing still works.
        if (booEnCaja)
            m_Acciones.txtPagina_KeyDown(tecla->key());
        return false;
    }

private:
    clsControlPagina* m_Control;
    QWidget* m_Ventana;
    const clsControlPagina::Acciones& m_Acciones;
};

}  // namespace

clsControlPagina::clsControlPagina(QWidget* p_Ventana, QPoint p_ptInicial, Acciones p_Acciones)
    : m_Ventana(p_Ventana), m_Acciones(std::move(p_Acciones)), m_lngLeft(p_ptInicial.x()), m_lngTop(p_ptInicial.y())
{
    // Takes the member because p_Acciones has already been moved from.
    m_Teclas = new TeclasVentana(this, m_Ventana, m_Acciones);
}

// The key filter is a child, deleted only by the QObject base after the callbacks are gone;
// removing it here keeps a late key from using them.
clsControlPagina::~clsControlPagina() { QuitarTeclas(); }

void clsControlPagina::CrearPagina(const QRect& p_rectFondo)
{
    m_picFondo = crear<QWidget>(m_Ventana, "picFondo", -1, p_rectFondo);
    m_picFondo->setAutoFillBackground(true);
    QPalette fondo = m_picFondo->palette();
    fondo.setColor(QPalette::Window, QColor(128, 128, 128));
    m_picFondo->setPalette(fondo);
    // The picture starts with no size, at the initial place given in twips.
    m_picPagina = crear<QLabel>(m_picFondo, "picPagina", -1, rectTwips(m_lngLeft, m_lngTop, 0, 0));
    m_picPagina->setAutoFillBackground(true);
    m_picPagina->setCursor(Qt::OpenHandCursor);
    m_picPagina->installEventFilter(this);
    auto* picIcono = crear<QLabel>(m_picFondo, "picIcono", -1, rectTwips(0, 0, 480, 480));
    picIcono->setPixmap(ImagenesPreview::cursorArrastre().pixmap());
    picIcono->hide();
}

void clsControlPagina::CrearBotones(const QRect& p_rectFrame, const int (&p_lngLeft)[6], const QRect& p_rectTxtPagina)
{
    m_fraBotones = crear<QWidget>(m_Ventana, "fraBotones", -1, p_rectFrame);
    const struct {
        int indice;
        ImagenesPreview::Imagen imagen;
        const char* ayuda;
    } botones[] = {{PRIMERA, ImagenesPreview::Imagen::Primera, "TTT:PRIMERA_PAGINA"},
                   {ANTERIOR, ImagenesPreview::Imagen::Anterior, "TTT:PAGINA_ANTERIOR"},
                   {SIGUIENTE, ImagenesPreview::Imagen::Siguiente, "TTT:PAGINA_SIGUIENTE"},
                   {ULTIMA, ImagenesPreview::Imagen::Ultima, "TTT:ULTIMA_PAGINA"},
                   {LISTA, ImagenesPreview::Imagen::Lista, "TTT:BUSCAR_PAGINA"},
                   {BORRADOR, ImagenesPreview::Imagen::Imprimir, "TTT:IMPRESION_BORRADOR"}};
    // n follows the order of the left edges, while b.indice picks the slot. The fifth entry, the
    // list button, goes to slot 6 and the sixth, draft, to slot 4; slot 5 stays null.
    for (int n = 0; n < 6; ++n) {
        const auto& b = botones[n];
        auto* boton = crear<QToolButton>(m_fraBotones, "cmdPaginacion", b.indice, rectTwips(p_lngLeft[n], 30, 435, 435));
        boton->setIcon(ImagenesPreview::icono(b.imagen));
        boton->setIconSize(boton->size() - QSize(6, 6));
        boton->setToolTip(QString::fromLatin1(b.ayuda));
        // The index is captured by value because b does not outlive this loop.
        connect(boton, &QToolButton::clicked, this, [this, i = b.indice] { m_Acciones.cmdPaginacion_Click(i); });
        m_cmdPaginacion[b.indice] = boton;
    }
    m_txtPagina = crear<QLineEdit>(m_fraBotones, "txtPagina", -1, p_rectTxtPagina);
    m_txtPagina->setAlignment(Qt::AlignCenter);
    m_txtPagina->installEventFilter(this);
}

QWidget* clsControlPagina::CrearPad(const QPoint (&p_ptAzul)[5], bool p_booMarco)
{
    auto* picMover = crear<QWidget>(m_Ventana, "picMover", -1, rectTwips(10590, 6900, 915, 915));
    picMover->setAutoFillBackground(true);
    QPalette pad = picMover->palette();
    pad.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    picMover->setPalette(pad);
    // Twips inside the pad, in the order of CodigosFlecha.
    const QPoint plano[] = {{45, 300}, {300, 45}, {560, 300}, {300, 560}, {300, 300}};
    for (int i = 0; i < 5; ++i) {
        m_imgMover[i] = crear<QLabel>(picMover, "imgMover", i, rectTwips(plano[i].x(), plano[i].y(), 270, 270));
        m_imgAzul[i] = crear<QLabel>(picMover, "imgAzul", i, rectTwips(p_ptAzul[i].x(), p_ptAzul[i].y(), 270, 270));
        for (QLabel* img : {m_imgMover[i], m_imgAzul[i]}) {
            if (p_booMarco)
                img->setFrameShape(QFrame::Box);
            img->setScaledContents(true);
            VentanasImpresion::setTag(img, CodigosFlecha[i]);
            img->setToolTip(QString::fromLatin1(i == 4 ? "TTT:CENTRAR" : "TTT:MOVER"));
            img->installEventFilter(this);
        }
        m_imgMover[i]->setPixmap(ImagenesPreview::flecha(i, false));
        // Without tracking, Qt reports moves only while a button is held, and hovering would not
        // follow the pointer.
        m_imgMover[i]->setMouseTracking(true);
        m_imgAzul[i]->setPixmap(ImagenesPreview::flecha(i, true));
        m_imgAzul[i]->hide();
    }
    picMover->raise();
    return picMover;
}

void clsControlPagina::InstalarTeclas() { qApp->installEventFilter(m_Teclas); }

void clsControlPagina::QuitarTeclas() { qApp->removeEventFilter(m_Teclas); }

// Half the free width, in twips, or 0 when the page is wider than its area. An area of 800 pixels
// and a page of 600 give 100 pixels, that is 100 * T.
int clsControlPagina::lngLeftCentrado() const
{
    return std::max(0, lngRedondear((m_picFondo->width() * T - m_picPagina->width() * T) / 2.0));
}

void clsControlPagina::setLeftPagina(int p_lngLeft)
{
    m_lngLeft = p_lngLeft;
    // Remembered so that CentrarBotones can tell later whether the page was centred for this
    // width.
    m_lngAnchoFondo = m_picFondo->width();
    // The division drops any part of a pixel, but m_lngLeft keeps the full twips, so the loss does
    // not build up over successive moves.
    m_picPagina->move(m_lngLeft / T, m_lngTop / T);
}

void clsControlPagina::setTopPagina(int p_lngTop)
{
    m_lngTop = p_lngTop;
    m_picPagina->move(m_lngLeft / T, m_lngTop / T);
}

void clsControlPagina::ColocarPagina(int p_lngLeft, int p_lngTop)
{
    setLeftPagina(p_lngLeft);
    setTopPagina(p_lngTop);
}

// Only computes the target; the caller does the moving. The signs look reversed because the page
// slides against the arrow to uncover that side: from left 0, "IZ" gives 1500 and "DE" gives
// -1500. Steps have no limit, so the page can leave the area.
QPoint clsControlPagina::ptDestinoFlecha(int p_intIndice) const
{
    const QString strCodigo = QString::fromLatin1(CodigosFlecha[p_intIndice]);
    int lngLeft = m_lngLeft;
    int lngTop = m_lngTop;
    if (strCodigo == u"IZ")
        lngLeft += PasoFlecha;
    else if (strCodigo == u"DE")
        lngLeft -= PasoFlecha;
    else if (strCodigo == u"AR")
        lngTop += PasoFlecha;
    else if (strCodigo == u"AB")
        lngTop -= PasoFlecha;
    else {
        lngTop = TopCentrado;
        lngLeft = lngLeftCentrado();
    }
    return {lngLeft, lngTop};
}

// Leaves one highlighted arrow showing, on top in case it overlaps its neighbours. The index must
// be 0 to 4.
void clsControlPagina::imgMover_MouseMove(int p_intIndice)
{
    for (int i = 0; i < 5; ++i)
        m_imgAzul[i]->setVisible(i == p_intIndice);
    m_imgAzul[p_intIndice]->raise();
}

void clsControlPagina::imgMover_MouseDown(int p_intIndice)
{
    // From the first press on, the highlighted arrow lies exactly over the plain one instead of at
    // the place given to CrearPad.
    m_imgAzul[p_intIndice]->setGeometry(m_imgMover[p_intIndice]->geometry());
    m_imgAzul[p_intIndice]->hide();
}

// Coordinates are twips within the page picture, not within the window.
void clsControlPagina::IniciarArrastre(Qt::MouseButtons p_Botones, int p_lngX, int p_lngY)
{
    if (!(p_Botones & Qt::LeftButton)) {
        m_booArrastrando = false;
        return;
    }
    // A second button pressed while the left one is held must not reset the anchor of a drag under
    // way.
    if (m_booArrastrando)
        return;
    m_booArrastrando = true;
    m_lngArrastreX = p_lngX;
    m_lngArrastreY = p_lngY;
    m_lngArrastreLeft = m_lngLeft;
    m_lngArrastreTop = m_lngTop;
    m_picPagina->setCursor(ImagenesPreview::cursorArrastre());
}

// The pointer is measured against the picture, which itself moves, so each move also renews the
// base position. With left 0 and anchor 300, a reading of 450 puts the page at 150; the still
// pointer then reads about 300 again, and with the old base the page would jump back to 0.
void clsControlPagina::MoverArrastre(Qt::MouseButtons p_Botones, int p_lngX, int p_lngY)
{
    if (!(p_Botones & Qt::LeftButton) || !m_booArrastrando) {
        m_booArrastrando = false;
        return;
    }
    // Drops a move that arrives while an earlier one is still placing the page.
    if (m_booMoviendo)
        return;
    const int lngLeft = m_lngArrastreLeft + (p_lngX - m_lngArrastreX);
    const int lngTop = m_lngArrastreTop + (p_lngY - m_lngArrastreY);
    m_booMoviendo = true;
    if (m_lngLeft != lngLeft) {
        setLeftPagina(lngLeft);
        m_lngArrastreLeft = lngLeft;
    }
    if (m_lngTop != lngTop) {
        setTopPagina(lngTop);
        m_lngArrastreTop = lngTop;
    }
    m_booMoviendo = false;
}

void clsControlPagina::TerminarArrastre()
{
    m_picPagina->setCursor(Qt::OpenHandCursor);
    m_booArrastrando = false;
}

void clsControlPagina::CentrarBotones()
{
    m_fraBotones->move(std::max(0, (m_Ventana->width() - m_fraBotones->width()) / 2), m_fraBotones->y());
    // A window placed before it was maximised keeps its page in the middle of the area.
    if (m_lngAnchoFondo != m_picFondo->width()) {
        // Where a page of the present width would have stood centred in the old area. With a 600
        // pixel page and an area growing from 800 to 1000, a left of 100 pixels becomes 200, while
        // a page dragged elsewhere stays put.
        const int lngAntes = std::max(0, lngRedondear((m_lngAnchoFondo * T - m_picPagina->width() * T) / 2.0));
        if (m_lngLeft == lngAntes)
            setLeftPagina(lngLeftCentrado());
        // Noted even when the page was not moved, so the next size change is compared with this
        // width.
        m_lngAnchoFondo = m_picFondo->width();
    }
}

// The null test covers the unused slot of the array.
void clsControlPagina::DeshabilitarPaginacion()
{
    for (QToolButton* boton : m_cmdPaginacion)
        if (boton)
            boton->setEnabled(false);
    m_cmdPaginacion[LISTA]->setEnabled(true);
}

void clsControlPagina::HabilitarPaginacion(std::int32_t p_lngPagina, std::int32_t p_lngPaginas)
{
    // With a single page the four paging buttons are left as they were, which is disabled if
    // DeshabilitarPaginacion ran before. On page 1 of 3, first and previous go off, next and last
    // on.
    if (p_lngPaginas > 1) {
        const bool booPrimera = p_lngPagina == 1;
        const bool booUltima = p_lngPagina == p_lngPaginas;
        m_cmdPaginacion[PRIMERA]->setEnabled(!booPrimera);
        m_cmdPaginacion[ANTERIOR]->setEnabled(!booPrimera);
        m_cmdPaginacion[SIGUIENTE]->setEnabled(!booUltima);
        m_cmdPaginacion[ULTIMA]->setEnabled(!booUltima);
    }
    m_cmdPaginacion[BORRADOR]->setEnabled(true);
}

bool clsControlPagina::Form_KeyDown(int p_intKeyCode, Qt::KeyboardModifiers p_Shift)
{
    // The keypad modifier is not in this mask, so arrows from the numeric pad work too.
    if (p_Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int intBoton = p_intKeyCode == Qt::Key_PageUp ? ANTERIOR : p_intKeyCode == Qt::Key_PageDown ? SIGUIENTE : -1;
    if (intBoton < 0) {
        const int intIndice = intFlecha(p_intKeyCode);
        if (intIndice < 0 || m_txtPagina->hasFocus())
            return false;
        m_Acciones.imgMover_Click(intIndice);
        return true;
    }
    if (m_cmdPaginacion[intBoton]->isEnabled())
        m_Acciones.cmdPaginacion_Click(intBoton);
    // Page Up and Page Down count as consumed even when their button is disabled, so the focused
    // control never gets them.
    return true;
}

// The centre arrow, index 4, has no key.
int clsControlPagina::intFlecha(int p_intKeyCode)
{
    switch (p_intKeyCode) {
    case Qt::Key_Left:
        return 0;
    case Qt::Key_Up:
        return 1;
    case Qt::Key_Right:
        return 2;
    case Qt::Key_Down:
        return 3;
    default:
        return -1;
    }
}

std::int32_t clsControlPagina::lngPaginaEscrita(int p_intKeyCode, const QString& p_strTexto, std::int32_t p_lngPaginas)
{
    if (p_intKeyCode != Qt::Key_Return && p_intKeyCode != Qt::Key_Enter)
        return 0;
    try {
        const double dblPagina = rt::roundHalfEven(rt::Val(p_strTexto));
        // Compared as a double before the cast, so a huge number is refused instead of
        // overflowing. Typing 2.5 gives page 2, and 0.5 rounds to 0 and is refused. A conversion
        // error also ends as 0.
        if (dblPagina >= 1 && dblPagina <= p_lngPaginas)
            return static_cast<std::int32_t>(dblPagina);
    } catch (const rt::Error&) {
    }
    return 0;
}

QString clsControlPagina::strPaginaActual(std::int32_t p_lngPagina, std::int32_t p_lngPaginas)
{
    return QString::number(p_lngPagina) + QStringLiteral(" / ") + QString::number(p_lngPaginas);
}

bool clsControlPagina::eventFilter(QObject* p_Objeto, QEvent* p_Evento)
{
    const QEvent::Type tipo = p_Evento->type();
    if (p_Objeto == m_txtPagina) {
        // Queued so that it runs after the click that gave the focus, which would otherwise place
        // the cursor and undo the selection.
        if (tipo == QEvent::FocusIn)
            QMetaObject::invokeMethod(m_txtPagina, &QLineEdit::selectAll, Qt::QueuedConnection);
        else if (tipo == QEvent::FocusOut)
            m_Acciones.MostrarPaginaActual();
        return false;
    }
    if (p_Objeto == m_picPagina) {
        if (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseMove || tipo == QEvent::MouseButtonRelease) {
            auto* raton = static_cast<QMouseEvent*>(p_Evento);
            // Pixels within the picture become twips, the unit of the drag methods.
            const int lngX = lngRedondear(raton->position().x() * T);
            const int lngY = lngRedondear(raton->position().y() * T);
            if (tipo == QEvent::MouseButtonPress)
                IniciarArrastre(raton->buttons(), lngX, lngY);
            else if (tipo == QEvent::MouseMove)
                MoverArrastre(raton->buttons(), lngX, lngY);
            else
                TerminarArrastre();
        }
        return false;
    }
    for (int i = 0; i < 5; ++i) {
        if (p_Objeto == m_imgMover[i]) {
            // Enter is handled as well, so the arrow lights up on arrival without waiting for a
            // further move.
            if (tipo == QEvent::MouseMove || tipo == QEvent::Enter)
                imgMover_MouseMove(i);
            else if (tipo == QEvent::MouseButtonPress)
                imgMover_MouseDown(i);
            else if (tipo == QEvent::MouseButtonRelease)
                m_Acciones.imgMover_Click(i);
            return false;
        }
        // A highlighted arrow lying over the plain one receives the release itself, so it must
        // lead to the same click.
        if (p_Objeto == m_imgAzul[i] && tipo == QEvent::MouseButtonRelease) {
            m_Acciones.imgMover_Click(i);
            return false;
        }
    }
    return QObject::eventFilter(p_Objeto, p_Evento);
}
