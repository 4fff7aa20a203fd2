/*
 * Runs a paged list widget laid out in twips: a tree for the rows, a counter and three tool
 * buttons above it, a pager frame below. ConfigurarLista reads column definitions through
 * colCargarDefinicion and turns them into list view columns; colValoresLista cuts a row down to
 * the same columns, so both must skip the same ones. Positions go through colocar, which keeps
 * exact twips in m_cajas and gives Qt rounded pixels. Size changes pass from Redimensionar or
 * resizeEvent to AjustarDimensiones. The database and the language have to be set before
 * ConfigurarLista.
 */
#include "ctrlLista.h"

#include "basLista.h"
#include "daoConstants.h"
#include "daoField.h"
#include "daoQueryDef.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

#include "Control.h"
#include "FormControls.h"
#include "ctrlListaTextos.h"
#include "rtCodePage.h"
#include "rtStrings.h"

#include <QApplication>
#include <QRegularExpression>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <cmath>

namespace {

// 1440 twips to the inch at 96 pixels to the inch.
constexpr int TwipsPorPixel = 15;
// Keys of the three button slots in m_colPosicionesBotones. A slot is a place, not a button:
// colocarBotones may put the search button in any of them.
const QString HuecoBuscar = QStringLiteral("BUSCAR");
const QString HuecoOrdenar = QStringLiteral("ORDENAR");
const QString HuecoImprimir = QStringLiteral("IMPRIMIR");

// Rounding loses twips (742 gives 49 pixels, which is 735 twips), so a position is never computed
// back from a child's pixels; cajaTwips has the exact one.
int pixeles(int twips) { return int(std::lround(twips / double(TwipsPorPixel))); }

int codigoMayusculas(Qt::KeyboardModifiers teclas)
{
    // A bit mask, so combinations add up: Shift with Alt gives 5.
    return (teclas & Qt::ShiftModifier ? 1 : 0) | (teclas & Qt::ControlModifier ? 2 : 0) | (teclas & Qt::AltModifier ? 4 : 0);
}

int codigoBotones(Qt::MouseButtons botones)
{
    // Also a mask: left and right held together give 3.
    return (botones & Qt::LeftButton ? 1 : 0) | (botones & Qt::RightButton ? 2 : 0) | (botones & Qt::MiddleButton ? 4 : 0);
}

// The original's key codes: letters and digits as their capitals and digits, the others
// as the keyboard's virtual keys.
int codigoTecla(int tecla)
{
    // Qt numbers these keys by their ASCII capitals and digits, so they pass unchanged: Key_A is
    // already 65.
    if ((tecla >= Qt::Key_A && tecla <= Qt::Key_Z) || (tecla >= Qt::Key_0 && tecla <= Qt::Key_9))
        return tecla;
    // F1 is 112 and the rest follow in sequence, so F5 gives 116.
    if (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F12)
        return 112 + (tecla - Qt::Key_F1);
    switch (tecla) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    // An unlisted key gives 0; eventFilter still emits KeyDown and KeyUp for it, with that 0.
    default: return 0;
    }
}

// The parent owns the new control. An index of 0 is a real one, as for the first lblNReg; -1
// leaves the index property unset.
template <class W> W* hijo(QWidget* padre, const char* nombre, int indice = -1)
{
    auto* control = new W(padre);
    control->setObjectName(QString::fromLatin1(nombre));
    if (indice >= 0)
        control->setProperty(forms::IndexProperty, indice);
    return control;
}

// A system colour (&H80000000 and up) is the palette's; another is red + 256 green + 65536 blue.
QColor colorQt(int p_lngColor, QPalette::ColorRole sistema)
{
    // With the top bit set the number is negative as an int. Which system colour it names is not
    // looked at: the caller's role decides, so 0x80000008 passed with the Text role gives the
    // palette's text colour.
    if (p_lngColor < 0)
        return QApplication::palette().color(sistema);
    // The shifts bind tighter than the masks. 255 gives pure red and 16711680 pure blue.
    return QColor(p_lngColor & 0xFF, p_lngColor >> 8 & 0xFF, p_lngColor >> 16 & 0xFF);
}

}  // namespace

// Both labels take m_fraNumReg as their parent, so the class must declare it ahead of them:
// members are initialized in declaration order, whatever the order written here.
ctrlLista::ctrlLista(QWidget* parent)
    : QWidget(parent),
      m_lsvLista(hijo<QTreeWidget>(this, "lsvLista")),
      m_fraNumReg(hijo<QFrame>(this, "fraNumReg")),
      m_lblNReg0(hijo<QLabel>(m_fraNumReg, "lblNReg", 0)),
      m_lblNReg1(hijo<QLabel>(m_fraNumReg, "lblNReg", 1)),
      m_cmdBuscar(hijo<QToolButton>(this, "cmdBuscar")),
      m_cmdOrden(hijo<QToolButton>(this, "cmdOrden")),
      m_cmdImprimirLista(hijo<QToolButton>(this, "cmdImprimirLista")),
      m_fraBotonera(hijo<QFrame>(this, "fraBotonera")),
      m_txtPag(nullptr)
{
    // An rt::Error in here is shown as a message and does not leave the constructor; the steps
    // after the failing one are then skipped.
    paso(QStringLiteral("UserControl_Initialize"), [&] {
        // This first colocar also registers the control's box. Until then cajaTwips and mover
        // raise an error for it.
        colocar(m_lsvLista, {30, 330, 5535, 2235});
        colocar(m_fraNumReg, {0, 15, 3975, 270});
        QFont negrita(QStringLiteral("MS Sans Serif"));
        negrita.setPointSizeF(8.25);
        negrita.setBold(true);
        m_lblNReg0->setFont(negrita);
        m_lblNReg0->setText(strTexto(101));
        colocar(m_lblNReg0, {75, 45, 1365, 210});
        m_lblNReg1->setFont(negrita);
        m_lblNReg1->setAlignment(Qt::AlignCenter);
        colocar(m_lblNReg1, {1605, 45, 900, 195});
        colocar(m_cmdBuscar, {4095, 15, 405, 315});
        colocar(m_cmdOrden, {4605, 15, 405, 315});
        colocar(m_cmdImprimirLista, {5115, 15, 405, 315});
        colocar(m_fraBotonera, {742, 2565, 4110, 390});
        const struct {
            const char* nombre;
            int izquierda;
        } paginador[] = {{"cmdPrimero", 75}, {"cmdAnterior", 742}, {"cmdSiguiente", 2826}, {"cmdUltimo", 3510}};
        // These four buttons have no member of their own; they can be reached through
        // m_fraBotonera by object name. Their positions are relative to that frame.
        for (const auto& boton : paginador)
            colocar(hijo<QToolButton>(m_fraBotonera, boton.nombre), {boton.izquierda, 45, 540, 285});
        m_txtPag = hijo<QLineEdit>(m_fraBotonera, "txtPag");
        m_txtPag->setAlignment(Qt::AlignCenter);
        colocar(m_txtPag, {1424, 45, 1260, 285});
        resize(pixeles(m_lngAncho), pixeles(m_lngAlto));
        // Two filters are needed because key events reach the tree itself, while mouse events
        // reach its viewport.
        m_lsvLista->installEventFilter(this);
        m_lsvLista->viewport()->installEventFilter(this);
        connect(m_lsvLista, &QTreeWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
        connect(m_lsvLista, &QTreeWidget::itemClicked, this, [this] { emit Click(); });
    });
    // Has to follow the placing of the three buttons, since it records where they stand as the
    // slots. Later calls shift these stored values.
    GuardarPosicionesBotones(true, 0);
}

ctrlLista::~ctrlLista()
{
    // The host may have called Terminar already. A second run would save the configuration from
    // the blank m_clsListView that the first one left.
    if (!m_booTerminado)
        Terminar();
}

void ctrlLista::setMousePointer(int p_intValor)
{
    m_intMousePointer = p_intValor;
    // 11 is the hourglass. With any other value the widget drops its own cursor and shows its
    // parent's again.
    if (p_intValor == 11)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void ctrlLista::setForeColor(int p_lngColor)
{
    // The number is kept as given, so that EscribirPropiedades writes back a system colour as such
    // and not the palette colour it stood for.
    m_lngForeColor = p_lngColor;
    QPalette paleta = m_lsvLista->palette();
    paleta.setColor(QPalette::Text, colorQt(p_lngColor, QPalette::Text));
    m_lsvLista->setPalette(paleta);
}

void ctrlLista::setBackColor(int p_lngColor)
{
    m_lngBackColor = p_lngColor;
    QPalette paleta = m_lsvLista->palette();
    paleta.setColor(QPalette::Base, colorQt(p_lngColor, QPalette::Base));
    m_lsvLista->setPalette(paleta);
}

// The tool buttons keep their distance from the list's right edge.
void ctrlLista::setWidthLista(int p_lngAncho)
{
    m_lngWidthLista = p_lngAncho;
    try {
        // Measured against the old width, so it must come before the list is resized. From 5535 to
        // 7000, d is 1465 and a button at 4095 goes to 5560.
        const int d = p_lngAncho - cajaTwips(m_lsvLista).width();
        for (QWidget* boton : {static_cast<QWidget*>(m_cmdOrden), static_cast<QWidget*>(m_cmdImprimirLista),
                               static_cast<QWidget*>(m_cmdBuscar)})
            mover(boton, cajaTwips(boton).left() + d, cajaTwips(boton).top());
        // The slots move by the same distance; otherwise the next colocarBotones would put the
        // buttons back at their places for the old width.
        GuardarPosicionesBotones(false, d);
        QRect lista = cajaTwips(m_lsvLista);
        lista.setWidth(p_lngAncho);
        colocar(m_lsvLista, lista);
    } catch (const rt::Error&) {
    }
}

void ctrlLista::setHeightLista(int p_lngAlto)
{
    m_lngHeightLista = p_lngAlto;
    try {
        QRect lista = cajaTwips(m_lsvLista);
        lista.setHeight(p_lngAlto);
        colocar(m_lsvLista, lista);
        // The pager follows the list's lower edge at a gap of 30 twips: a top of 330 and a height
        // of 1700 put it at 2060.
        mover(m_fraBotonera, cajaTwips(m_fraBotonera).left(), lista.top() + p_lngAlto + 30);
    } catch (const rt::Error&) {
    }
}

void ctrlLista::setVisibleBuscar(bool p_booVisible)
{
    // No colocarBotones here: the search button's slot depends on the other two buttons, so
    // showing or hiding it moves nothing.
    m_booVisibleBuscar = p_booVisible;
    m_cmdBuscar->setVisible(p_booVisible);
    EncuadrarControlLista();
}

void ctrlLista::setVisibleOrdenar(bool p_booVisible)
{
    m_booVisibleOrdenar = p_booVisible;
    m_cmdOrden->setVisible(p_booVisible);
    // False leaves the print button alone, because its slot is the same whether or not the sort
    // button is shown.
    colocarBotones(false);
    EncuadrarControlLista();
}

void ctrlLista::setVisibleImprimir(bool p_booVisible)
{
    m_booVisibleImprimir = p_booVisible;
    m_cmdImprimirLista->setVisible(p_booVisible);
    colocarBotones(true);
    EncuadrarControlLista();
}

void ctrlLista::setVisibleNReg(bool p_booVisible)
{
    m_booVisibleNReg = p_booVisible;
    m_fraNumReg->setVisible(p_booVisible);
    EncuadrarControlLista();
}

// The shown buttons stand right-aligned in the slots, in the order search, sort, print.
void ctrlLista::colocarBotones(bool p_booMoverImprimir)
{
    try {
        const bool ordenar = m_booVisibleOrdenar;
        const bool imprimir = m_booVisibleImprimir;
        // The search button goes just left of the buttons shown: with both in the first slot, with
        // one in the middle slot, with none in the last. At the initial positions these are 4095,
        // 4605 and 5115.
        const QString buscar = ordenar && imprimir ? HuecoBuscar : (ordenar || imprimir ? HuecoOrdenar : HuecoImprimir);
        const auto aHueco = [&](QWidget* boton, const QString& hueco) {
            mover(boton, lngPosicionBoton(hueco), cajaTwips(boton).top());
        };
        if (p_booMoverImprimir && imprimir)
            aHueco(m_cmdImprimirLista, HuecoImprimir);
        aHueco(m_cmdBuscar, buscar);
        // The sort button takes the last slot when the print button is hidden. While hidden itself
        // it is not moved; setVisibleOrdenar places it when it is shown.
        if (ordenar)
            aHueco(m_cmdOrden, imprimir ? HuecoOrdenar : HuecoImprimir);
    } catch (const rt::Error&) {
    }
}

// These defaults must match those in LeerPropiedades and EscribirPropiedades. A value equal to its
// default is not written, so a default changed in one place alone would alter controls already
// saved.
void ctrlLista::InicializarPropiedades()
{
    setMousePointer(0);
    setIndex(0);
    setForeColor(int(0x80000008));
    setEnabledControl(true);
    setWidthLista(7000);
    setHeightLista(1700);
    setBackColor(int(0x80000005));
    setStrSQLSelect(QString());
    setVisibleBuscar(true);
    setVisibleOrdenar(true);
    setVisibleImprimir(true);
    m_lngFilasPagina = 0;
    setVisibleNReg(true);
}

void ctrlLista::LeerPropiedades(const QVariantMap& p_Propiedades)
{
    QVariantMap guardadas;
    // Lower-casing the keys here and in leer makes the names match in any case. If two keys differ
    // only in case, the later one in map order wins.
    for (auto it = p_Propiedades.begin(); it != p_Propiedades.end(); ++it)
        guardadas.insert(it.key().toLower(), it.value());
    const auto leer = [&](const char* nombre, const QVariant& defecto) {
        return guardadas.value(QString::fromLatin1(nombre).toLower(), defecto);
    };
    setMousePointer(leer("MousePointer", 0).toInt());
    setIndex(leer("index", 0).toInt());
    setForeColor(leer("ForeColor", int(0x80000008)).toInt());
    setEnabledControl(leer("Enabled", true).toBool());
    setWidthLista(leer("WidthLista", 7000).toInt());
    setHeightLista(leer("HeightLista", 1700).toInt());
    setFilasPagina(leer("FilasPagina", 0).toInt());
    // Taken once the height has been read and before the visibility setters below, which can lead
    // to another list height.
    m_lngAltoListaInicial = m_lngHeightLista;
    setBackColor(leer("BackColor", int(0x80000005)).toInt());
    setStrSQLSelect(leer("strSQLSelect", QString()).toString());
    setVisibleBuscar(leer("VisibleBuscar", true).toBool());
    setVisibleOrdenar(leer("VisibleOrdenar", true).toBool());
    setVisibleImprimir(leer("VisibleImprimir", true).toBool());
    setVisibleNReg(leer("VisibleNReg", true).toBool());
    // The visibility setters have already called this. Repeating it moves nothing, as it acts only
    // when m_booFilaSuperiorOculta disagrees with the flags.
    EncuadrarControlLista();
}

QVariantMap ctrlLista::EscribirPropiedades() const
{
    QVariantMap guardadas;
    const auto escribir = [&](const char* nombre, const QVariant& valor, const QVariant& defecto) {
        // Values at their default are left out, and LeerPropiedades puts the default back. An
        // untouched WidthLista of 7000 leaves no entry.
        if (valor != defecto)
            guardadas.insert(QString::fromLatin1(nombre), valor);
    };
    escribir("MousePointer", m_intMousePointer, 0);
    escribir("index", m_intIndex, 0);
    escribir("ForeColor", m_lngForeColor, int(0x80000008));
    escribir("Enabled", isEnabled(), true);
    escribir("WidthLista", m_lngWidthLista, 7000);
    escribir("HeightLista", m_lngHeightLista, 1700);
    escribir("FilasPagina", m_lngFilasPagina, 0);
    escribir("BackColor", m_lngBackColor, int(0x80000005));
    escribir("strSQLSelect", m_strSQLSelect, QString());
    escribir("VisibleBuscar", m_booVisibleBuscar, true);
    escribir("VisibleOrdenar", m_booVisibleOrdenar, true);
    escribir("VisibleImprimir", m_booVisibleImprimir, true);
    escribir("VisibleNReg", m_booVisibleNReg, true);
    return guardadas;
}

void ctrlLista::AddControlDependiente(const QString& p_strNombre, int p_intIndex)
{
    // Only the name and index are stored. The control is looked up at each
    // HabilitarControlesDependientes, so it need not exist yet, and may be replaced in between.
    auto entrada = rt::Collection::create();
    entrada->add(p_strNombre, QStringLiteral("NOMBRE"));
    // The index is held in 16 bits, which gives a range of -32768 to 32767.
    entrada->add(std::int16_t(p_intIndex), QStringLiteral("INDEX"));
    m_colControlesDependientes->add(entrada);
}

void ctrlLista::HabilitarControlesDependientes(bool p_booEnabled)
{
    for (const auto& item : *m_colControlesDependientes) {
        // The try is inside the loop so that one control that cannot be found does not keep the
        // following ones from being switched.
        try {
            const auto entrada = item.as<rt::Collection>();
            // Without a form each entry fails here and is passed over, so the call does nothing
            // and shows no message.
            if (!m_objFormulario)
                rt::raise(rt::err::ObjectNotSet);
            forms::findControl(m_objFormulario, entrada->item("NOMBRE").toString(), int(entrada->item("INDEX").toLong()))
                .setEnabled(p_booEnabled);
        } catch (const rt::Error&) {
        }
    }
}

// Each step has its own paso: one that fails shows its message and the next still run, so the
// control does not stay half enabled because of one error.
void ctrlLista::DeshabilitarControlLista()
{
    const QString rutina = QStringLiteral("DeshabilitarControlLista");
    paso(rutina, [&] { m_booRehabilitar = true; });
    paso(rutina, [&] { m_lsvLista->setEnabled(false); });
    paso(rutina, [&] { m_clsListView.Clear(); });
    paso(rutina, [&] {
        for (QWidget* boton : {static_cast<QWidget*>(m_cmdBuscar), static_cast<QWidget*>(m_cmdOrden),
                               static_cast<QWidget*>(m_cmdImprimirLista)})
            boton->setEnabled(false);
    });
    paso(rutina, [&] { HabilitarControlesDependientes(false); });
    paso(rutina, [&] { m_fraBotonera->setVisible(false); });
    paso(rutina, [&] {
        m_lblNReg0->setVisible(false);
        m_lblNReg1->clear();
    });
    paso(rutina, [&] {
        // The list takes over the pager's height: 1700 with a pager of 390 becomes 2090. The flag
        // keeps a second call in a row from adding it again.
        if (!m_booPaginadorOculto) {
            setHeightLista(m_lngHeightLista + cajaTwips(m_fraBotonera).height());
            m_booPaginadorOculto = true;
        }
    });
}

void ctrlLista::HabilitarControlLista()
{
    const QString rutina = QStringLiteral("HabilitarControlLista");
    paso(rutina, [&] { m_lsvLista->setEnabled(true); });
    paso(rutina, [&] {
        for (QWidget* boton : {static_cast<QWidget*>(m_cmdBuscar), static_cast<QWidget*>(m_cmdOrden),
                               static_cast<QWidget*>(m_cmdImprimirLista)})
            boton->setEnabled(true);
    });
    paso(rutina, [&] { m_lblNReg0->setVisible(true); });
    paso(rutina, [&] { HabilitarControlesDependientes(true); });
    paso(rutina, [&] {
        // Gives back the height that DeshabilitarControlLista added, 2090 to 1700. If nothing was
        // added, as on a first call, the list keeps its height.
        if (m_booPaginadorOculto) {
            setHeightLista(m_lngHeightLista - cajaTwips(m_fraBotonera).height());
            m_booPaginadorOculto = false;
        }
    });
}

bool ctrlLista::booHayRegistros() const
{
    try {
        // The order matters: the pointer is tested before it is used, and the count is asked only
        // of an open recordset. No recordset, a closed one and an error all give false.
        return m_rsLista && m_rsLista->isOpen() && m_rsLista->recordCount() != 0;
    } catch (const rt::Error&) {
        return false;
    }
}

// A null row and an empty one both count as having no data.
bool ctrlLista::booFilaConDatos(const rt::CollectionPtr& p_colFila) { return p_colFila && p_colFila->count() > 0; }

void ctrlLista::EncuadrarControlLista()
{
    const QString rutina = QStringLiteral("EncuadrarControlLista");
    // The button height stands for the height of the top row, whose hiding or showing moves the
    // list and the pager.
    const int h = cajaTwips(m_cmdBuscar).height();
    const auto subir = [&](int desplazamiento) {
        for (QWidget* control : {static_cast<QWidget*>(m_lsvLista), static_cast<QWidget*>(m_fraBotonera)})
            mover(control, cajaTwips(control).left(), cajaTwips(control).top() + desplazamiento);
    };
    // While this is off, AjustarDimensiones leaves the widths alone; the resizes below change only
    // the height. It must be on again before returning, or later resizes would no longer widen the
    // list.
    m_booAjustarAncho = false;
    const bool alguno = m_booVisibleBuscar || m_booVisibleOrdenar || m_booVisibleImprimir || m_booVisibleNReg;
    paso(rutina, [&] {
        // m_booFilaSuperiorOculta records the state already applied, so the shift happens once per
        // change and not on every setter call.
        if (alguno && m_booFilaSuperiorOculta) {
            subir(h);
            // 0 makes the stored height differ from the real one, so the next AjustarDimensiones
            // with m_booAjustarAlto on works out the list height afresh.
            m_lngAltoAnterior = 0;
            // Off during the resize, so that the control grows to make room for the row and the
            // list keeps its height.
            m_booAjustarAlto = false;
            Redimensionar(m_lngAncho, m_lngAlto + h + 100);
            m_booAjustarAlto = true;
            m_booFilaSuperiorOculta = false;
        }
    });
    paso(rutina, [&] {
        if (!alguno && !m_booFilaSuperiorOculta) {
            m_booFilaSuperiorOculta = true;
            subir(-h);
            m_lngAltoAnterior = 0;
            m_booAjustarAlto = false;
            // A control no taller than the row keeps its size, since the result would be zero or
            // negative. Otherwise 3000 with a row of 315 becomes 2685.
            if (m_lngAlto - h > 0)
                Redimensionar(m_lngAncho, m_lngAlto - h);
            m_booAjustarAlto = true;
        }
    });
    m_booAjustarAncho = true;
}

void ctrlLista::AjustarDimensiones()
{
    try {
        if (m_booAjustarAncho) {
            setWidthLista(m_lngAncho);
            const QRect lista = cajaTwips(m_lsvLista);
            const QRect paginador = cajaTwips(m_fraBotonera);
            // The pager is centred between the control's left edge and the list's right edge. With
            // the list at 30 and 7000 wide, and a pager of 4110, that is 3515 - 2055 = 1460.
            mover(m_fraBotonera, int(std::lround((lista.left() + lista.width()) / 2.0 - paginador.width() / 2.0)),
                  paginador.top());
        }
        // A resize that changes only the width leaves the list height as it was, including one set
        // directly through setHeightLista.
        if (m_lngAlto != m_lngAltoAnterior && m_booAjustarAlto) {
            m_lngAltoAnterior = m_lngAlto;
            const bool botones = m_booVisibleBuscar || m_booVisibleOrdenar || m_booVisibleImprimir;
            const int margen = botones ? cajaTwips(m_cmdBuscar).height() : 0;
            // What remains after the pager, the button row and the 30 twip gap: 3000 - (390 + 315)
            // - 30 gives 2265.
            setHeightLista(m_lngAlto - (cajaTwips(m_fraBotonera).height() + margen) - 30);
        }
    } catch (const rt::Error&) {
    }
}

void ctrlLista::GuardarPosicionesBotones(bool p_booInicializar, int p_lngDesplazamiento)
{
    try {
        const std::pair<const QString&, QWidget*> huecos[] = {
            {HuecoBuscar, m_cmdBuscar}, {HuecoOrdenar, m_cmdOrden}, {HuecoImprimir, m_cmdImprimirLista}};
        for (const auto& [hueco, boton] : huecos) {
            // Later calls shift the stored slot and do not read the button, which may stand
            // elsewhere: with print hidden the sort button is in the IMPRIMIR slot, and its
            // position would overwrite ORDENAR. The old value is read before the entry is removed
            // below.
            const int izquierda = p_booInicializar ? cajaTwips(boton).left()
                                                   : int(m_colPosicionesBotones->item(hueco).toLong()) + p_lngDesplazamiento;
            if (m_colPosicionesBotones->contains(hueco))
                m_colPosicionesBotones->remove(hueco);
            m_colPosicionesBotones->add(std::int32_t(izquierda), hueco);
        }
    } catch (const rt::Error&) {
    }
}

int ctrlLista::lngPosicionBoton(const QString& p_strHueco) const
{
    return int(m_colPosicionesBotones->item(p_strHueco).toLong());
}

void ctrlLista::Terminar()
{
    // Saving comes first, while m_clsListView still holds the list. A failure is ignored so that
    // the release below still takes place.
    try {
        // A local copy is passed, so m_strFicheroINI stays as it is whatever the call does with
        // its argument.
        QString fichero = m_strFicheroINI;
        m_clsListView.GuardarConfiguracion(fichero);
    } catch (const rt::Error&) {
    }
    m_booTerminado = true;
    // The collections are replaced by empty ones, not by null, so that code looping over them
    // afterwards simply finds nothing.
    m_colClaves = rt::Collection::create();
    m_objFormulario = nullptr;
    m_colControlesDependientes = rt::Collection::create();
    m_colPosicionesBotones = rt::Collection::create();
    m_clsListView = clsListView();
    if (m_rsLista) {
        try {
            // A failed close must not stop the pointer from being released, nor let an error out
            // of the destructor.
            m_rsLista->close();
        } catch (const rt::Error&) {
        }
        m_rsLista.reset();
    }
}

QString ctrlLista::strTexto(int p_intNumero) const
{
    // The base selects the language's block of texts: number 101 is read as 201 in Basque and as
    // 101 in Spanish.
    return ctrlListaTextos::LoadResString(p_intNumero + m_intBaseTextos);
}

QRect ctrlLista::cajaTwips(const QWidget* p_Control) const
{
    const auto encontrada = m_cajas.find(p_Control);
    // Only controls placed by colocar have a box. The result is a copy, so a changed box takes
    // effect only when passed back to colocar.
    if (encontrada == m_cajas.end())
        rt::raise(rt::err::ObjectNotSet);
    return encontrada->second;
}

void ctrlLista::Redimensionar(int p_lngAncho, int p_lngAlto)
{
    // Both sizes are stored before resize, because resizeEvent compares them with the new pixels.
    // In the other order it would find the old values and replace the exact twips by rounded ones.
    m_lngAncho = p_lngAncho;
    m_lngAlto = p_lngAlto;
    resize(pixeles(p_lngAncho), pixeles(p_lngAlto));
    // A hidden widget gets its resize event only when shown; the layout follows at once.
    if (!isVisible())
        AjustarDimensiones();
}

// A size the host gives in pixels becomes the twips it stands for; one that is the rounding
// of the twips last set keeps them exact.
void ctrlLista::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // 7000 twips round to 467 pixels, so a width of 467 keeps 7000 and not 7005. If the host sets
    // 500 pixels, the width becomes 7500.
    if (pixeles(m_lngAncho) != width())
        m_lngAncho = width() * TwipsPorPixel;
    if (pixeles(m_lngAlto) != height())
        m_lngAlto = height() * TwipsPorPixel;
    try {
        AjustarDimensiones();
    } catch (const rt::Error& e) {
        mostrarError(QStringLiteral("UserControl_Resize"), e.description());
    }
}

bool ctrlLista::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lsvLista->viewport()) {
        // Null for the viewport's many other events, such as painting, which go straight to the
        // base class.
        const auto* raton = dynamic_cast<QMouseEvent*>(event);
        if (raton) {
            // On release the button let go is no longer among buttons(), so button() names it. A
            // press or a move reports the buttons held down.
            const int botones = codigoBotones(event->type() == QEvent::MouseButtonRelease ? raton->button() : raton->buttons());
            const int mayusculas = codigoMayusculas(raton->modifiers());
            // Positions are reported in twips, from the viewport's corner: 10 pixels give 150.
            const float x = float(raton->position().x() * TwipsPorPixel);
            const float y = float(raton->position().y() * TwipsPorPixel);
            if (event->type() == QEvent::MouseButtonPress)
                paso(QStringLiteral("lsvLista_MouseDown"), [&] { emit MouseDown(botones, mayusculas, x, y); });
            else if (event->type() == QEvent::MouseButtonRelease)
                paso(QStringLiteral("lsvLista_MouseUp"), [&] { emit MouseUp(botones, mayusculas, x, y); });
            else if (event->type() == QEvent::MouseMove)
                paso(QStringLiteral("lsvLista_MouseMove"), [&] { emit MouseMove(botones, mayusculas, x, y); });
        }
    } else if (watched == m_lsvLista && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        const int codigo = codigoTecla(tecla->key());
        const int mayusculas = codigoMayusculas(tecla->modifiers());
        if (event->type() == QEvent::KeyRelease) {
            paso(QStringLiteral("lsvLista_KeyUp"), [&] { emit KeyUp(codigo, mayusculas); });
            // False lets the key release go on to the list.
            return false;
        }
        paso(QStringLiteral("lsvLista_KeyDown"), [&] { emit KeyDown(codigo, mayusculas); });
        // Keys that produce no text, such as the arrows, give KeyDown but no KeyPress.
        if (!tecla->text().isEmpty()) {
            // The cast to unsigned keeps codes above 127 positive: é is 233 and not -23.
            int ascii = static_cast<unsigned char>(rt::toCp1252(tecla->text().left(1)).at(0));
            paso(QStringLiteral("lsvLista_KeyPress"), [&] { emit KeyPress(ascii); });
            // A code of 0 after the signal stops the key here: true keeps it from the list.
            // KeyDown has already been emitted by then.
            if (ascii == 0)
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ctrlLista::colocar(QWidget* p_Control, const QRect& p_Twips)
{
    // The exact box and the pixel geometry are set together. Calling setGeometry elsewhere would
    // leave m_cajas out of date, and the next mover would undo the change.
    m_cajas[p_Control] = p_Twips;
    p_Control->setGeometry(pixeles(p_Twips.left()), pixeles(p_Twips.top()), pixeles(p_Twips.width()),
                           pixeles(p_Twips.height()));
}

void ctrlLista::mover(QWidget* p_Control, int p_lngIzquierda, int p_lngArriba)
{
    QRect caja = cajaTwips(p_Control);
    // moveTo keeps the size; setLeft or setTop would stretch the box instead.
    caja.moveTo(p_lngIzquierda, p_lngArriba);
    colocar(p_Control, caja);
}

void ctrlLista::mostrarError(const QString& p_strRutina, const QString& p_strDescripcion) const
{
    rt::MsgBox(p_strDescripcion + rt::vbCrLf + QStringLiteral("en ctrlLista.") + p_strRutina + QLatin1Char('.') + rt::vbCrLf,
               rt::vbInformation, QStringLiteral("Error"));
}

template <class F> void ctrlLista::paso(const QString& p_strRutina, F&& p_Paso) const
{
    // Catches rt::Error only; other exceptions pass through. The caller goes on after a failure,
    // so steps that depend on each other belong in the same paso.
    try {
        p_Paso();
    } catch (const rt::Error& e) {
        mostrarError(p_strRutina, e.description());
    }
}

void ctrlLista::setIdioma(const QString& p_strIdioma)
{
    // Column captions are not reloaded here: colCargarDefinicion picks their field by the suffix
    // in force at that moment, so a change of language shows in the columns only after configuring
    // the list again.
    m_strIdioma = p_strIdioma;
    const QString idioma = rt::UCase(p_strIdioma);
    if (idioma == QLatin1String("E") || idioma == QLatin1String("EUS")) {
        m_strSufijoIdioma = QStringLiteral("EUS");
        m_intBaseTextos = 100;
    } else if (idioma == QLatin1String("C") || idioma == QLatin1String("CAS")) {
        m_strSufijoIdioma = QStringLiteral("CAS");
        m_intBaseTextos = 0;
    }
    m_lblNReg0->setText(strTexto(101));
}

void ctrlLista::ConfigurarLista(const QString& p_strNombre, const QString& p_strDefGListasTabla)
{
    const auto fallo = [&] { rt::MsgBox(QStringLiteral("Error en la configuración de la lista: ") + p_strNombre, rt::vbOKOnly,
                                        QString()); };
    try {
        const rt::CollectionPtr definicion = colCargarDefinicion(p_strNombre, p_strDefGListasTabla);
        // colCargarDefinicion has already shown the cause by now; this second message tells which
        // list it was.
        if (!definicion) {
            fallo();
            return;
        }
        m_clsListView.strNombre = p_strNombre;
        m_clsListView.Conectar(m_lsvLista, true, false, false);
        m_strNombreLista = p_strNombre;
        m_lngAnchoColumnas = 0;
        for (const auto& item : *definicion) {
            const auto columna = item.as<clsControlLista>();
            // A negative width gets no column but stays in the definition, so booTipo still finds
            // the field. Widths of 1000, -1, 0 and 500 give three columns and a total of 1500.
            if (columna->lngAncho() < 0)
                continue;
            // A width of 0 still gets a column, because colValoresLista supplies a value for it.
            m_clsListView.booAgregarColumna(columna->strEtiqueta(), columna->lngAncho(),
                                            lngAlinearColumna(columna->strAlineacion()), columna->lngAncho() != 0, 0, {});
            m_lngAnchoColumnas += columna->lngAncho();
        }
        // Set once the columns have been added, so an error before this point leaves the previous
        // definition in place.
        m_Definicion = definicion;
        // The last column, of no width, receives the record number that colValoresLista puts after
        // the field values.
        m_clsListView.booAgregarColumna(QStringLiteral("CLAVE"), 0, 0, true, 0, {});
    } catch (const rt::Error&) {
        fallo();
    }
}

// The list's name reaches the statement as a bound value; the table's name is part of the
// statement, so one that could end it or open another is refused.
rt::CollectionPtr ctrlLista::colCargarDefinicion(const QString& strNombre, const QString& strTabla)
{
    try {
        static const QRegularExpression nombreTabla(QStringLiteral("^[A-Za-z_][A-Za-z0-9_ ]*$"));
        // The name starts with a letter or underscore and goes on with letters, digits,
        // underscores and spaces, so it cannot contain the bracket that closes it in the
        // statement. An empty name is refused too.
        if (!nombreTabla.match(strTabla).hasMatch())
            rt::raise(dao::err::NoSuchTable, QStringLiteral("El nombre de tabla '%1' no es válido.").arg(strTabla));
        // Reached when setBDRead has not been called. Like the other errors here it ends in the
        // catch: a message and nullptr.
        if (!m_BDRead)
            rt::raise(rt::err::ObjectNotSet);
        // The order by dgPosicion decides the order of the list's columns, of their indexes and of
        // the key fields.
        const auto consulta = m_BDRead->createQueryDef(
            QStringLiteral("SELECT * FROM [%1] WHERE dgNombre = :nombre ORDER BY dgPosicion").arg(strTabla));
        consulta->setParameter(QStringLiteral("nombre"), strNombre);
        const auto filas = colRegistrosAColeccion(consulta->openRecordset(dao::dbOpenSnapshot, dao::dbReadOnly), -1);
        // colRegistrosAColeccion turns its errors into null, so they are raised again here. A list
        // name without rows is no error: it gives an empty definition.
        if (!filas)
            rt::raise(rt::err::InvalidCall);
        auto definicion = rt::Collection::create();
        std::int16_t indice = 0;
        for (const auto& item : *filas) {
            auto fila = item.as<rt::Collection>();
            // The reader added this record number; it is not a field of the table, so it is taken
            // out before the row becomes the column's properties.
            fila->remove(QStringLiteral("K_CLAVE"));
            auto columna = std::make_shared<clsControlLista>();
            columna->setColPropiedades(fila);
            columna->setBooCabecera(columna->intPropiedad(QStringLiteral("dgPosicion")) == 0);
            // Counts the rows read, from 1, whatever their dgPosicion: positions 0, 10 and 20 get
            // 1, 2 and 3.
            columna->setIntIndex(++indice);
            columna->setStrAlineacion(columna->strPropiedad(QStringLiteral("dgAlineacion")));
            // A negative length becomes 0.
            columna->setIntMaxLong(std::max<std::int16_t>(columna->intPropiedad(QStringLiteral("dgMaxLong")), 0));
            columna->setLngAncho(columna->lngPropiedad(QStringLiteral("dgAncho")));
            columna->setStrOrigenDato(columna->strPropiedad(QStringLiteral("dgOrigenDato")));
            columna->setStrTipoDato(columna->strPropiedad(QStringLiteral("dgTipoDato")));
            columna->setStrTabla(columna->strPropiedad(QStringLiteral("dgTabla")));
            // Either case of the letter marks a key field; any other content does not.
            const bool clave = rt::UCase(columna->strPropiedad(QStringLiteral("dgClave"))) == QLatin1String("X");
            columna->setBooEsClave(clave);
            if (clave)
                m_colClaves->add(columna->strOrigenDato());
            // The suffix completes the field name: dgTextoCAS or dgTextoEUS.
            columna->setStrEtiqueta(columna->strPropiedad(QStringLiteral("dgTexto") + m_strSufijoIdioma));
            definicion->add(columna, basLista::booTextoVacio(columna->strOrigenDato()) ? QString() : columna->strOrigenDato());
        }
        return definicion;
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbOKOnly, QString());
        return nullptr;
    }
}

rt::CollectionPtr ctrlLista::colRegistrosAColeccion(const dao::RecordsetPtr& recordset, int lngMaximo)
{
    try {
        auto filas = rt::Collection::create();
        // No recordset gives an empty collection, while null is kept for an error, so callers can
        // tell the two apart.
        if (!recordset)
            return filas;
        // Reading starts at the current record and stops after the last one taken, so a further
        // call continues from there. With lngMaximo 0 nothing is read.
        while ((lngMaximo == -1 || filas->count() < lngMaximo) && !recordset->eof()) {
            auto fila = rt::Collection::create();
            for (int i = 0; i < recordset->fieldCount(); ++i) {
                const dao::Field campo = recordset->field(i);
                fila->add(campo.value(), campo.name());
            }
            // The count is taken before the row is added, so the first row gets 1. Numbering
            // restarts with each call, even when the recordset is already further on.
            fila->add(std::int32_t(filas->count() + 1), QStringLiteral("K_CLAVE"));
            filas->add(fila);
            recordset->moveNext();
        }
        return filas;
    } catch (const rt::Error&) {
        // The rows read before the error are dropped; no partial result is returned.
        return nullptr;
    }
}

int ctrlLista::lngAlinearColumna(const QString& strAlineacion)
{
    // The comparison is exact: a small "i" is centred like any other value.
    if (strAlineacion == QLatin1String("I"))
        return 0;
    return strAlineacion == QLatin1String("D") ? 1 : 2;
}

bool ctrlLista::booObtenerCamposVisibles(rt::Collection& colDestino)
{
    try {
        for (const auto& item : *m_Definicion) {
            const auto columna = item.as<clsControlLista>();
            // Widths of 0 are left out here, unlike in colValoresLista, which keeps them. Captions
            // are appended to what colDestino holds, and after an error those already added stay.
            if (columna->lngAncho() > 0)
                colDestino.add(columna->strEtiqueta());
        }
        return true;
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Obtener Campos Visibles"));
        return false;
    }
}

std::int16_t ctrlLista::booTipo(const QString& strCampo) const
{
    for (const auto& item : *m_Definicion) {
        const auto columna = item.as<clsControlLista>();
        // The name must match in case too, and the first column with that field decides.
        if (columna->strOrigenDato() != strCampo)
            continue;
        if (columna->booFecha())
            return 2;
        if (columna->booImporte())
            return 3;
        if (columna->booPorcentaje())
            return 4;
        // The general number test comes last, so that a column that also counts as a date, an
        // amount or a percentage gets the more specific code.
        return columna->booNumerico() ? 1 : 0;
    }
    return 0;
}

QString ctrlLista::ValidarTipo(const QString& strCampo, const QString& strValor) const
{
    switch (booTipo(strCampo)) {
    // The value is put between the marks as it comes; its date format is up to the caller.
    case 2: return QLatin1Char('#') + strValor + QLatin1Char('#');
    case 1:
    case 3: return strValor;
    // A percentage yields an empty text and not a criterion, so the caller has to expect that.
    case 4: return QString();
    // Text, and a field not in the definition, is quoted with its inner quotes doubled: d'or
    // becomes 'd''or'.
    default: return QLatin1Char('\'') + rt::Replace(strValor, QStringLiteral("'"), QStringLiteral("''")) + QLatin1Char('\'');
    }
}

rt::CollectionPtr ctrlLista::colValoresLista(const rt::Collection& p_colFila) const
{
    auto valores = rt::Collection::create();
    for (const auto& item : *m_Definicion) {
        const auto columna = item.as<clsControlLista>();
        // Must accept the same widths as ConfigurarLista. For widths of 1000, -1 and 0 the result
        // is the first value, the third and the record number; a different test would shift values
        // into the wrong columns.
        if (columna->lngAncho() >= 0)
            valores->add(p_colFila.item(columna->strOrigenDato()));
    }
    // Goes last to match the CLAVE column, and the row must carry it, as those built by
    // colRegistrosAColeccion do.
    valores->add(p_colFila.item(QStringLiteral("K_CLAVE")));
    return valores;
}
