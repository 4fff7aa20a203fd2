/*
 * Shows database records as a paged list with a record count, search, sort and print buttons and a
 * pager. The columns come from a definition table and have to be loaded before the data: they give
 * the SELECT, the key fields and the form of the cells. Loading opens the records, lays out the
 * pages, then reads and shows one page. The current record is followed by its key values, not by
 * its row. Two reading numbers tell whether the page count and the page shown belong to the latest
 * reading. Host handlers run in between and may end the control, hence the checks of
 * m_booTerminado.
 */
#include "ctrlLista.h"

#include "basLista.h"
#include "daoConstants.h"
#include "daoErrors.h"
#include "daoField.h"
#include "daoQueryDef.h"
#include "daoSpanishCollation.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

#include "Control.h"
#include "FormControls.h"
#include "ctrlListaTextos.h"
#include "frmListaOrdenar.h"
#include "ListaDiseno.h"
#include "IniProfile.h"
#include "Printer.h"
#include "ZRG_IMP.h"
#include "rtClock.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtFormat.h"
#include "rtMousePointer.h"
#include "rtStrings.h"

#include <QApplication>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <functional>
#include <QPixmap>

namespace {

// A twip is 1/1440 of an inch, so 15 to the pixel means 96 pixels to the inch. Positions and sizes
// are kept in twips throughout and become pixels when a widget is placed.
constexpr int TwipsPorPixel = 15;
// Keys of m_colPosicionesBotones. They name places in the top row, not buttons: with sort hidden,
// for example, the search button stands in the place called ORDENAR.
const QString HuecoBuscar = QStringLiteral("BUSCAR");
const QString HuecoOrdenar = QStringLiteral("ORDENAR");
const QString HuecoImprimir = QStringLiteral("IMPRIMIR");

// Rounds to the nearest pixel, so the way back is not exact: 742 twips give 49 pixels, and 49
// pixels are 735 twips. That is why cajaTwips answers from stored twips instead of asking the
// widget.
int pixeles(int twips) { return int(std::lround(twips / double(TwipsPorPixel))); }

// Adds up one bit for each key held: Shift 1, Control 2, Alt 4. Control with Shift gives 3, and no
// modifier gives 0.
int codigoMayusculas(Qt::KeyboardModifiers teclas)
{
    return (teclas & Qt::ShiftModifier ? 1 : 0) | (teclas & Qt::ControlModifier ? 2 : 0) | (teclas & Qt::AltModifier ? 4 : 0);
}

// Adds up one bit for each button: left 1, right 2, middle 4. Other buttons add nothing, so they
// alone give 0.
int codigoBotones(Qt::MouseButtons botones)
{
    return (botones & Qt::LeftButton ? 1 : 0) | (botones & Qt::RightButton ? 2 : 0) | (botones & Qt::MiddleButton ? 4 : 0);
}

// The original's key codes: letters and digits as their capitals and digits, the others
// as the keyboard's virtual keys.
int codigoTecla(int tecla)
{
    // Qt numbers these keys with the character codes of the capitals and digits (Key_A is 65,
    // Key_0 is 48), so the value passes through unchanged whatever the state of Shift.
    if ((tecla >= Qt::Key_A && tecla <= Qt::Key_Z) || (tecla >= Qt::Key_0 && tecla <= Qt::Key_9))
        return tecla;
    // The function keys run on from 112: F1 is 112, F5 is 116 and F12 is 123.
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
    // A key outside the table gives 0. The host still gets KeyDown and KeyUp for it, with that 0
    // as the code.
    default: return 0;
    }
}

// Makes a child widget that its Qt parent owns and deletes. The object name is more than a label:
// the constructor finds the pager buttons by it and imagenBoton picks the picture from it, so a
// renamed control has to be renamed in those places too.
template <class W> W* hijo(QWidget* padre, const char* nombre, int indice = -1)
{
    auto* control = new W(padre);
    control->setObjectName(QString::fromLatin1(nombre));
    // Index 0 is a real index (the first of the two lblNReg labels), so "no index" is the default
    // -1 and the property is then not set.
    if (indice >= 0)
        control->setProperty(forms::IndexProperty, indice);
    return control;
}

// A system colour (&H80000000 and up) is the palette's; another is red + 256 green + 65536 blue.
QColor colorQt(int p_lngColor, QPalette::ColorRole sistema)
{
    // With the top bit set the number is negative as an int. Whichever system colour it names, the
    // answer is the palette's colour for the role the caller gave: Text for the foreground, Base
    // for the background. Another number is split by bytes, so 255 is pure red.
    if (p_lngColor < 0)
        return QApplication::palette().color(sistema);
    return QColor(p_lngColor & 0xFF, p_lngColor >> 8 & 0xFF, p_lngColor >> 16 & 0xFF);
}

// The pictures of the tool and pager buttons.
QIcon imagenBoton(const char* nombre)
{
    const QString boton = QString::fromLatin1(nombre);
    return ListaDiseno::dibujo([&](QPainter& p) {
        const QColor azul(0, 0, 128);
        p.setPen(QPen(azul, 1.5));
        p.setBrush(Qt::NoBrush);
        if (boton == QLatin1String("cmdBuscar")) {
            p.drawEllipse(QRectF(2, 2, 8, 8));
            p.setPen(QPen(azul, 2.5));
            p.drawLine(QPointF(9, 9), QPointF(14, 14));
        } else if (boton == QLatin1String("cmdOrden")) {
            p.setFont(ListaDiseno::fuente(true));
            p.drawText(QRectF(0, 0, 9, 8), Qt::AlignCenter, QStringLiteral("A"));
            p.drawText(QRectF(0, 8, 9, 8), Qt::AlignCenter, QStringLiteral("Z"));
            p.drawLine(QPointF(12, 2), QPointF(12, 14));
            p.drawLine(QPointF(12, 14), QPointF(9.5, 11));
            p.drawLine(QPointF(12, 14), QPointF(14.5, 11));
        } else if (boton == QLatin1String("cmdImprimirLista")) {
            p.drawRect(QRectF(4, 1.5, 8, 5));
            p.setBrush(QColor(192, 192, 192));
            p.drawRect(QRectF(1.5, 6.5, 13, 5));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4, 10, 8, 4.5));
        } else {
            // The pager: a triangle towards the first or last page, with a bar at the ends.
            const bool atras = boton == QLatin1String("cmdPrimero") || boton == QLatin1String("cmdAnterior");
            const bool extremo = boton == QLatin1String("cmdPrimero") || boton == QLatin1String("cmdUltimo");
            p.setPen(Qt::NoPen);
            p.setBrush(azul);
            // Going back, the tip is at x = 5 with the base at 12; going forward, the tip is at 11
            // with the base at 4. The bar for the first or last page is then drawn beyond the tip,
            // at 2 or at 12.
            p.drawPolygon(atras ? QPolygonF({{12, 3}, {12, 13}, {5, 8}}) : QPolygonF({{4, 3}, {4, 13}, {11, 8}}));
            if (extremo)
                p.drawRect(atras ? QRectF(2, 3, 2, 10) : QRectF(12, 3, 2, 10));
        }
    });
}

}  // namespace

// The labels take m_fraNumReg as their parent in the initializer list. Members are initialized in
// the order the class declares them, not in the order written here, so the frame has to stay
// declared ahead of the labels. m_txtPag starts as null and is made in the body, after the pager
// buttons.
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
    // The whole set-up is one step: an rt::Error in it shows a message and leaves out the rest of
    // the block, but the constructor still ends normally. Each widget is placed with colocar,
    // which also records its box; mover and cajaTwips raise for a widget without one.
    paso(QStringLiteral("UserControl_Initialize"), [&] {
        colocar(m_lsvLista, {30, 330, 5535, 2235});
        colocar(m_fraNumReg, {0, 15, 3975, 270});
        setFont(ListaDiseno::fuente());
        const QFont negrita = ListaDiseno::fuente(true);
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
        for (const auto& boton : paginador) {
            auto* pagina = hijo<QToolButton>(m_fraBotonera, boton.nombre);
            pagina->setIcon(imagenBoton(boton.nombre));
            colocar(pagina, {boton.izquierda, 45, 540, 285});
        }
        for (QToolButton* herramienta : {m_cmdBuscar, m_cmdOrden, m_cmdImprimirLista})
            herramienta->setIcon(imagenBoton(herramienta->objectName().toLatin1().constData()));
        m_txtPag = hijo<QLineEdit>(m_fraBotonera, "txtPag");
        m_txtPag->setAlignment(Qt::AlignCenter);
        colocar(m_txtPag, {1424, 45, 1260, 285});
        resize(pixeles(m_lngAncho), pixeles(m_lngAlto));
        // Two filters are needed because Qt delivers key events to the tree widget itself and
        // mouse events to its viewport. eventFilter tells them apart by the watched object.
        m_lsvLista->installEventFilter(this);
        m_lsvLista->viewport()->installEventFilter(this);
        connect(m_lsvLista, &QTreeWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
        // The clicked row becomes the current record before Click goes out, so a host that reads
        // the selected element in its handler gets the new one. The flag is looked at afterwards
        // because a terminated control sends no Click.
        connect(m_lsvLista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* fila) {
            lsvLista_ItemClick(fila);
            if (!m_booTerminado)
                emit Click();
        });
        // A row highlighted by the keys (arrows, pages, Home, End, a letter) or by the control
        // itself is taken as clicked, so that the host's commands act on the row shown; the
        // host's Click stays the mouse's.
        connect(m_lsvLista, &QTreeWidget::itemSelectionChanged, this, [this] {
            const auto seleccionadas = m_lsvLista->selectedItems();
            if (!seleccionadas.isEmpty())
                lsvLista_ItemClick(seleccionadas.first());
        });
        // Each page asked for among the pages of the records as they are when it is turned to.
        const std::pair<const char*, std::function<int()>> botones[] = {
            {"cmdPrimero", [] { return 1; }},
            {"cmdAnterior", [this] { return m_lngPaginaActual - 1; }},
            {"cmdSiguiente", [this] { return m_lngPaginaActual + 1; }},
            {"cmdUltimo", [this] { return m_lngNumPaginas; }}};
        // The page number is passed as a function and not as a value, because IrAPagina calls it
        // after the page count has been brought up to date. With 5 pages grown to 6 meanwhile,
        // cmdUltimo goes to 6.
        for (const auto& [nombre, pagina] : botones) {
            auto* boton = m_fraBotonera->findChild<QToolButton*>(QString::fromLatin1(nombre));
            const QString rutina = QString::fromLatin1(nombre) + QStringLiteral("_Click");
            connect(boton, &QToolButton::clicked, this, [this, pagina, rutina] { IrAPagina(pagina, rutina); });
        }
        m_txtPag->installEventFilter(this);
        connect(m_cmdImprimirLista, &QToolButton::clicked, this, [this] { cmdImprimirLista_Click(); });
        // The search waits on its window from the event loop itself, not inside the button's
        // click, so that a host closed during the wait can release the button at once.
        connect(m_cmdBuscar, &QToolButton::clicked, this,
                [this] { QTimer::singleShot(0, this, [this] { cmdBuscar_Click(); }); });
        connect(m_cmdOrden, &QToolButton::clicked, this, [this] { cmdOrden_Click(); });
    });
    // Takes the places of the three buttons from the boxes colocar has just recorded, so it has to
    // follow the placing. These places are the starting point that setWidthLista shifts later.
    GuardarPosicionesBotones(true, 0);
}

// A host may have called Terminar already. The flag keeps the column configuration from being
// saved a second time from a list wrapper that has since been emptied.
ctrlLista::~ctrlLista()
{
    if (!m_booTerminado)
        Terminar();
}

// Only 11 has a cursor of its own here, the wait cursor; the other values bring back the inherited
// one. The number is kept as given either way, so EscribirPropiedades stores what the host set.
void ctrlLista::setMousePointer(int p_intValor)
{
    m_intMousePointer = p_intValor;
    if (p_intValor == 11)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

// Keeps the number as the host gave it, for EscribirPropiedades, and changes just the Text role in
// a copy of the list's palette, so the background set by setBackColor survives. setBackColor does
// the same with the Base role.
void ctrlLista::setForeColor(int p_lngColor)
{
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
        // The shift has to be worked out from the old stored width, before the list gets the new
        // one at the end. From 5535 to 7000 twips it is 1465, and the print button goes from 5115
        // to 6580.
        const int d = p_lngAncho - cajaTwips(m_lsvLista).width();
        for (QWidget* boton : {static_cast<QWidget*>(m_cmdOrden), static_cast<QWidget*>(m_cmdImprimirLista),
                               static_cast<QWidget*>(m_cmdBuscar)})
            mover(boton, cajaTwips(boton).left() + d, cajaTwips(boton).top());
        // The recorded places move by the same distance as the buttons. Without this the next
        // colocarBotones would put the buttons back where they stood before the list changed its
        // width.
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
        // The pager stays 30 twips below the list: with the list's top at 330 and a height of 1700
        // it goes to 2060. Its left edge is kept, since AjustarDimensiones looks after the
        // centring.
        mover(m_fraBotonera, cajaTwips(m_fraBotonera).left(), lista.top() + p_lngAlto + 30);
    } catch (const rt::Error&) {
    }
}

// The places of the buttons are not worked out again here, because the place of the search button
// depends just on whether sort and print are shown. The framing still has to follow, as this may
// be the last control of the top row to go or the first to come back.
void ctrlLista::setVisibleBuscar(bool p_booVisible)
{
    m_booVisibleBuscar = p_booVisible;
    m_cmdBuscar->setVisible(p_booVisible);
    EncuadrarControlLista();
}

void ctrlLista::setVisibleOrdenar(bool p_booVisible)
{
    m_booVisibleOrdenar = p_booVisible;
    m_cmdOrden->setVisible(p_booVisible);
    colocarBotones(false);
    EncuadrarControlLista();
}

// Passes true so that the print button is put back in its own place when it is shown.
// setVisibleOrdenar passes false, since showing or hiding sort does not move print.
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
        // The place of the search button is filled from the right. With sort and print shown it
        // takes BUSCAR, with one of them ORDENAR, and with neither IMPRIMIR. Sort in turn takes
        // ORDENAR when print is shown and IMPRIMIR when it is not.
        const QString buscar = ordenar && imprimir ? HuecoBuscar : (ordenar || imprimir ? HuecoOrdenar : HuecoImprimir);
        const auto aHueco = [&](QWidget* boton, const QString& hueco) {
            mover(boton, lngPosicionBoton(hueco), cajaTwips(boton).top());
        };
        if (p_booMoverImprimir && imprimir)
            aHueco(m_cmdImprimirLista, HuecoImprimir);
        aHueco(m_cmdBuscar, buscar);
        if (ordenar)
            aHueco(m_cmdOrden, imprimir ? HuecoOrdenar : HuecoImprimir);
    } catch (const rt::Error&) {
    }
}

// Puts the properties at the defaults that LeerPropiedades uses for missing entries and
// EscribirPropiedades leaves out. The two colours are negative as ints, so colorQt takes them from
// the palette. A page of 0 rows means that the number of rows is worked out from the list's
// height.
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
    // The names are compared in lower case, so "Index" and "index" are the same property. When two
    // stored names differ just in case, the one that comes later in the map's order replaces the
    // other.
    QVariantMap guardadas;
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
    // The height is remembered as designed, before the visibility setters below can resize the
    // list. lngFilasPorPagina counts with this one, because the live height grows and shrinks as
    // the pager is hidden and shown and the rows per page would change with it.
    m_lngAltoListaInicial = m_lngHeightLista;
    setBackColor(leer("BackColor", int(0x80000005)).toInt());
    setStrSQLSelect(leer("strSQLSelect", QString()).toString());
    setVisibleBuscar(leer("VisibleBuscar", true).toBool());
    setVisibleOrdenar(leer("VisibleOrdenar", true).toBool());
    setVisibleImprimir(leer("VisibleImprimir", true).toBool());
    setVisibleNReg(leer("VisibleNReg", true).toBool());
    EncuadrarControlLista();
}

// A value equal to its default is left out: a width of 7000 is not written and is read back as
// 7000, while 6000 is written. The defaults here therefore have to match those of LeerPropiedades,
// or a property left out would come back with another value.
QVariantMap ctrlLista::EscribirPropiedades() const
{
    QVariantMap guardadas;
    const auto escribir = [&](const char* nombre, const QVariant& valor, const QVariant& defecto) {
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

// Just the name and the index are kept, not the control: HabilitarControlesDependientes looks it
// up in the form whenever it is needed. The entry has no key, so adding the same control twice
// simply enables it twice.
void ctrlLista::AddControlDependiente(const QString& p_strNombre, int p_intIndex)
{
    auto entrada = rt::Collection::create();
    entrada->add(p_strNombre, QStringLiteral("NOMBRE"));
    entrada->add(std::int16_t(p_intIndex), QStringLiteral("INDEX"));
    m_colControlesDependientes->add(entrada);
}

// Each control is tried on its own, so one that the form lacks does not keep the others from
// changing. With no form set, each entry fails quietly and nothing happens.
void ctrlLista::HabilitarControlesDependientes(bool p_booEnabled)
{
    for (const auto& item : *m_colControlesDependientes) {
        try {
            const auto entrada = item.as<rt::Collection>();
            if (!m_objFormulario)
                rt::raise(rt::err::ObjectNotSet);
            forms::findControl(m_objFormulario, entrada->item("NOMBRE").toString(), int(entrada->item("INDEX").toLong()))
                .setEnabled(p_booEnabled);
        } catch (const rt::Error&) {
        }
    }
}

// The state of a list without records. Each part is a step of its own, so that a failure in one
// still lets the rest take effect. m_booRehabilitar is set for AjustarPaginas, which undoes all
// this the next time there are records.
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
        // The list takes the height of the hidden pager: 1700 twips become 2090 with a pager of
        // 390. The flag makes this happen once, however often the list is disabled, and says that
        // the same height has to be taken away again later.
        if (!m_booPaginadorOculto) {
            setHeightLista(m_lngHeightLista + cajaTwips(m_fraBotonera).height());
            m_booPaginadorOculto = true;
        }
    });
}

// Undoes DeshabilitarControlLista, taking back the pager's height if the list had been given it.
// It does not show the pager, since AjustarPaginas, which calls it, decides that from the number
// of records.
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
        if (m_booPaginadorOculto) {
            setHeightLista(m_lngHeightLista - cajaTwips(m_fraBotonera).height());
            m_booPaginadorOculto = false;
        }
    });
}

// A failure while counting, as well as a count of zero, is answered with false. Callers can
// therefore ask at any time, including after Terminar has closed the records.
bool ctrlLista::booHayRegistros() const
{
    try {
        return m_Registros.lngRegistros() != 0;
    } catch (const rt::Error&) {
        return false;
    }
}

// A null row and an empty one both count as having no data. A host leaves a record out of the list
// by emptying the collection it receives in BeforeShow.
bool ctrlLista::booFilaConDatos(const rt::CollectionPtr& p_colFila) { return p_colFila && p_colFila->count() > 0; }

// Runs after each change of visibility, but acts just when the top row goes from shown to hidden
// or back; m_booFilaSuperiorOculta remembers which. The list and the pager move by the height of a
// tool button, and the control is made shorter or taller to go with it.
void ctrlLista::EncuadrarControlLista()
{
    const QString rutina = QStringLiteral("EncuadrarControlLista");
    const int h = cajaTwips(m_cmdBuscar).height();
    const auto subir = [&](int desplazamiento) {
        for (QWidget* control : {static_cast<QWidget*>(m_lsvLista), static_cast<QWidget*>(m_fraBotonera)})
            mover(control, cajaTwips(control).left(), cajaTwips(control).top() + desplazamiento);
    };
    m_booAjustarAncho = false;
    const bool alguno = m_booVisibleBuscar || m_booVisibleOrdenar || m_booVisibleImprimir || m_booVisibleNReg;
    paso(rutina, [&] {
        if (alguno && m_booFilaSuperiorOculta) {
            subir(h);
            m_lngAltoAnterior = 0;
            // Redimensionar leads to AjustarDimensiones, which would work out the list's height
            // anew and undo the move just made. The flag holds that off during the resize, and the
            // previous height of 0 makes the next ordinary resize count as a change.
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
            // A control no taller than the top row keeps its size, since the result would be zero
            // or negative. Its list and pager have been moved up all the same.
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
            // Puts the middle of the pager under the middle of the list: with the list at 30 and
            // 7000 wide and a pager of 4110, its left edge is 3515 - 2055 = 1460.
            mover(m_fraBotonera, int(std::lround((lista.left() + lista.width()) / 2.0 - paginador.width() / 2.0)),
                  paginador.top());
        }
        // The list's height is worked out again only when the control's own height has changed. A
        // change of width alone thus leaves alone a list that has been given the height of the
        // hidden pager.
        if (m_lngAlto != m_lngAltoAnterior && m_booAjustarAlto) {
            m_lngAltoAnterior = m_lngAlto;
            const bool botones = m_booVisibleBuscar || m_booVisibleOrdenar || m_booVisibleImprimir;
            const int margen = botones ? cajaTwips(m_cmdBuscar).height() : 0;
            // What remains after the pager, the button row if a tool button is shown, and the gap
            // of 30 that setHeightLista leaves. A control of 3000 twips gives 3000 - (390 + 315) -
            // 30 = 2265, or 2580 with no tool button.
            setHeightLista(m_lngAlto - (cajaTwips(m_fraBotonera).height() + margen) - 30);
        }
    } catch (const rt::Error&) {
    }
}

// With p_booInicializar the places are read from the buttons; otherwise the recorded ones are
// shifted, wherever the buttons now stand. Reading them again later would be wrong, because a
// button may then be standing in another one's place.
void ctrlLista::GuardarPosicionesBotones(bool p_booInicializar, int p_lngDesplazamiento)
{
    try {
        const std::pair<const QString&, QWidget*> huecos[] = {
            {HuecoBuscar, m_cmdBuscar}, {HuecoOrdenar, m_cmdOrden}, {HuecoImprimir, m_cmdImprimirLista}};
        for (const auto& [hueco, boton] : huecos) {
            const int izquierda = p_booInicializar ? cajaTwips(boton).left()
                                                   : int(m_colPosicionesBotones->item(hueco).toLong()) + p_lngDesplazamiento;
            // The old entry goes before the new one is added under the same key, so that each
            // place has one entry. The value was read from it just above, so the order matters.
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

// Saves the configuration, ends an open search and lets go of the data. The control may live on
// afterwards with m_booTerminado set, which event handlers and loaders look at before they touch
// anything. Steps that may fail are caught, since the destructor calls this too.
void ctrlLista::Terminar()
{
    try {
        // GuardarConfiguracion takes a reference it may write to, so it gets a copy of the file
        // name. It has to run before the wrapper is replaced by an empty one below, because the
        // columns are gone from then on.
        QString fichero = m_strFicheroINI;
        m_clsListView.GuardarConfiguracion(fichero);
    } catch (const rt::Error&) {
    }
    // An open search ends at its next poll.
    if (m_frmBuscar)
        m_frmBuscar->Estado = frmListaBuscar::Cerrar;
    m_booTerminado = true;
    m_colClaves = rt::Collection::create();
    m_colElementoSeleccionado = nullptr;
    m_colElementoSiguiente = nullptr;
    m_colElementoAnterior = nullptr;
    m_booElementoPendiente = false;
    m_colFilasPagina = rt::Collection::create();
    m_objFormulario = nullptr;
    m_colControlesDependientes = rt::Collection::create();
    m_colPosicionesBotones = rt::Collection::create();
    m_clsListView = clsListView();
    try {
        m_Registros.Cerrar();
    } catch (const rt::Error&) {
    }
}

// The texts of the second language stand 100 numbers above those of the first: text 101 is loaded
// as 101 for "CAS" and as 201 for "EUS".
QString ctrlLista::strTexto(int p_intNumero) const
{
    return ctrlListaTextos::LoadResString(p_intNumero + m_intBaseTextos);
}

// Answers with the exact twips last given to colocar. Moves that start from them do not add up
// rounding errors, as they would if the pixels were turned back into twips. A widget that colocar
// has not placed raises ObjectNotSet.
QRect ctrlLista::cajaTwips(const QWidget* p_Control) const
{
    const auto encontrada = m_cajas.find(p_Control);
    if (encontrada == m_cajas.end())
        rt::raise(rt::err::ObjectNotSet);
    return encontrada->second;
}

void ctrlLista::Redimensionar(int p_lngAncho, int p_lngAlto)
{
    // The twips are stored before the resize, because resizeEvent compares them with the new
    // pixels. If they were stored later, it would take the size as one the host gave and replace
    // the exact twips with a rounded value.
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
    // An example: 5540 twips are shown as 369 pixels, so a resize event of 369 keeps 5540, while
    // one of 400 pixels sets 6000.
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
    // Here the result decides whether the key reaches the page box: true swallows it.
    if (watched == m_txtPag && event->type() == QEvent::KeyPress)
        return txtPag_KeyPress(static_cast<QKeyEvent*>(event));
    if (watched == m_lsvLista->viewport()) {
        const auto* raton = dynamic_cast<QMouseEvent*>(event);
        if (raton) {
            // On a release, Qt's buttons() no longer includes the button let go, so the event's
            // own button is used. For a press or a move, the buttons held at that moment are
            // reported together.
            const int botones = codigoBotones(event->type() == QEvent::MouseButtonRelease ? raton->button() : raton->buttons());
            const int mayusculas = codigoMayusculas(raton->modifiers());
            // The position is relative to the viewport and goes to the host in twips: 10 pixels
            // are reported as 150.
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
            return false;
        }
        paso(QStringLiteral("lsvLista_KeyDown"), [&] { emit KeyDown(codigo, mayusculas); });
        // Keys that produce no text, such as the arrows, give KeyDown but no KeyPress. The
        // character goes out as its Windows-1252 code; if that code is 0 once the handlers have
        // run, the list does not get the key.
        if (!tecla->text().isEmpty()) {
            int ascii = static_cast<unsigned char>(rt::toCp1252(tecla->text().left(1)).at(0));
            paso(QStringLiteral("lsvLista_KeyPress"), [&] { emit KeyPress(ascii); });
            if (ascii == 0)
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Stores the box and sets the geometry together. Each child widget has to be placed through here
// or through mover, because a direct setGeometry would leave m_cajas with the old box and the next
// move would start from there.
void ctrlLista::colocar(QWidget* p_Control, const QRect& p_Twips)
{
    m_cajas[p_Control] = p_Twips;
    p_Control->setGeometry(pixeles(p_Twips.left()), pixeles(p_Twips.top()), pixeles(p_Twips.width()),
                           pixeles(p_Twips.height()));
}

void ctrlLista::mover(QWidget* p_Control, int p_lngIzquierda, int p_lngArriba)
{
    QRect caja = cajaTwips(p_Control);
    caja.moveTo(p_lngIzquierda, p_lngArriba);
    colocar(p_Control, caja);
}

void ctrlLista::mostrarError(const QString& p_strRutina, const QString& p_strDescripcion) const
{
    rt::MsgBox(p_strDescripcion + rt::vbCrLf + QStringLiteral("en ctrlLista.") + p_strRutina + QLatin1Char('.') + rt::vbCrLf,
               rt::vbInformation, QStringLiteral("Error"));
}

// Runs one step and shows an rt::Error as a message naming the routine, after which the caller
// goes on with its next step. Other exceptions pass through. A return inside the step leaves the
// step and not the method, so a caller that has to stop needs a test of its own after it.
template <class F> void ctrlLista::paso(const QString& p_strRutina, F&& p_Paso) const
{
    try {
        p_Paso();
    } catch (const rt::Error& e) {
        mostrarError(p_strRutina, e.description());
    }
}

// An unknown language keeps the suffix and the text base set before. The suffix chooses the field
// from which colCargarDefinicion reads the column headings, so the language has to be set before
// ConfigurarLista. The caption of the record count is loaded again in each case, replacing one
// given with setStrNumRegistros.
void ctrlLista::setIdioma(const QString& p_strIdioma)
{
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

// Reads the definition and builds the list's columns from it. m_Definicion is assigned after the
// columns were added, so a failure on the way leaves the previous definition in use. Data can be
// loaded once this has been done, since rows, keys and SELECT depend on the definition.
void ctrlLista::ConfigurarLista(const QString& p_strNombre, const QString& p_strDefGListasTabla)
{
    const auto fallo = [&] { rt::MsgBox(QStringLiteral("Error en la configuración de la lista: ") + p_strNombre, rt::vbOKOnly,
                                        QString()); };
    try {
        const rt::CollectionPtr definicion = colCargarDefinicion(p_strNombre, p_strDefGListasTabla);
        if (!definicion) {
            fallo();
            return;
        }
        m_clsListView.strNombre = p_strNombre;
        // Connects without sorting and without multiple selection. The rows have to keep the order
        // of the records, because pages and record numbers are counted in it, and one highlighted
        // row stands for the current record.
        m_clsListView.Conectar(m_lsvLista, true, false, false);
        m_strNombreLista = p_strNombre;
        m_lngAnchoColumnas = 0;
        for (const auto& item : *definicion) {
            const auto columna = item.as<clsControlLista>();
            // A column of negative width belongs to the definition, and so to the query, but gets
            // no column in the list. Width 0 gives an entry marked as not visible. With widths
            // 1200, 0, -1 and 800 there are three entries and a total of 2000.
            if (columna->lngAncho() < 0)
                continue;
            m_clsListView.booAgregarColumna(columna->strEtiqueta(), columna->lngAncho(),
                                            lngAlinearColumna(columna->strAlineacion()), columna->lngAncho() != 0, 0, {});
            m_lngAnchoColumnas += columna->lngAncho();
        }
        m_Definicion = definicion;
        // The last column carries the record's number and has no width. It is added as visible all
        // the same, because the wrapper skips the values of columns not shown, and lngNumeroFila
        // reads the number from the last column.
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
        if (!nombreTabla.match(strTabla).hasMatch())
            rt::raise(dao::err::NoSuchTable, QStringLiteral("El nombre de tabla '%1' no es válido.").arg(strTabla));
        if (!m_BDRead)
            rt::raise(rt::err::ObjectNotSet);
        const auto consulta = m_BDRead->createQueryDef(
            QStringLiteral("SELECT * FROM [%1] WHERE dgNombre = :nombre ORDER BY dgPosicion").arg(strTabla));
        consulta->setParameter(QStringLiteral("nombre"), strNombre);
        const auto filas = colRegistrosAColeccion(consulta->openRecordset(dao::dbOpenSnapshot, dao::dbReadOnly), -1);
        if (!filas)
            rt::raise(rt::err::InvalidCall);
        auto definicion = rt::Collection::create();
        std::int16_t indice = 0;
        for (const auto& item : *filas) {
            auto fila = item.as<rt::Collection>();
            // colRegistrosAColeccion adds the position to each row under this key. It is not a
            // field of the definition table, so it goes before the rest become the column's
            // properties.
            fila->remove(QStringLiteral("K_CLAVE"));
            auto columna = std::make_shared<clsControlLista>();
            columna->setColPropiedades(fila);
            columna->setBooCabecera(columna->intPropiedad(QStringLiteral("dgPosicion")) == 0);
            columna->setIntIndex(++indice);
            columna->setStrAlineacion(columna->strPropiedad(QStringLiteral("dgAlineacion")));
            // A negative length counts as 0. The value is the least width of the column when
            // printing; longer contents widen it.
            columna->setIntMaxLong(std::max<std::int16_t>(columna->intPropiedad(QStringLiteral("dgMaxLong")), 0));
            columna->setLngAncho(columna->lngPropiedad(QStringLiteral("dgAncho")));
            columna->setStrOrigenDato(columna->strPropiedad(QStringLiteral("dgOrigenDato")));
            columna->setStrTipoDato(columna->strPropiedad(QStringLiteral("dgTipoDato")));
            columna->setStrTabla(columna->strPropiedad(QStringLiteral("dgTabla")));
            const bool clave = rt::UCase(columna->strPropiedad(QStringLiteral("dgClave"))) == QLatin1String("X");
            columna->setBooEsClave(clave);
            // The fields marked with "X", in either case, make up the key by which records are
            // told apart and found again. They are collected by their source name, in the order of
            // the columns.
            if (clave)
                m_colClaves->add(columna->strOrigenDato());
            // The heading comes from the field for the language chosen, for example dgTextoCAS or
            // dgTextoEUS.
            columna->setStrEtiqueta(columna->strPropiedad(QStringLiteral("dgTexto") + m_strSufijoIdioma));
            definicion->add(columna, basLista::booTextoVacio(columna->strOrigenDato()) ? QString() : columna->strOrigenDato());
        }
        return definicion;
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbOKOnly, QString());
        return nullptr;
    }
}

// Copies rows from where the recordset stands, not from its start, so callers go to the first
// record before this. A limit of -1 takes all that remain. Without a recordset the result is an
// empty collection, while a failure gives null, and callers tell the two apart.
rt::CollectionPtr ctrlLista::colRegistrosAColeccion(const dao::RecordsetPtr& recordset, int lngMaximo)
{
    try {
        auto filas = rt::Collection::create();
        if (!recordset)
            return filas;
        while ((lngMaximo == -1 || filas->count() < lngMaximo) && !recordset->eof()) {
            auto fila = rt::Collection::create();
            try {
                for (int i = 0; i < recordset->fieldCount(); ++i) {
                    const dao::Field campo = recordset->field(i);
                    fila->add(campo.value(), campo.name());
                }
                // absolutePosition counts from 0 and the record numbers from 1. The row joins the
                // result just after this, so a record found deleted halfway leaves no partial row
                // behind.
                fila->add(std::int32_t(recordset->absolutePosition() + 1), QStringLiteral("K_CLAVE"));
                filas->add(fila);
            } catch (const rt::Error& e) {
                // A record deleted by another workstation is left out; the others are copied.
                if (e.number() != dao::err::RecordDeleted)
                    throw;
            }
            // This stands outside the inner try so that the loop also moves on after a deleted
            // record; otherwise it would meet the same one for ever.
            recordset->moveNext();
        }
        return filas;
    } catch (const rt::Error&) {
        return nullptr;
    }
}

// "I" gives 0, "D" gives 1 and other texts, an empty one included, give 2. The same codes go to
// the list's columns and to the printed cells.
int ctrlLista::lngAlinearColumna(const QString& strAlineacion)
{
    if (strAlineacion == QLatin1String("I"))
        return 0;
    return strAlineacion == QLatin1String("D") ? 1 : 2;
}

// Collects the headings for the sort window. Columns of width 0 are left out here, though
// ConfigurarLista gives them an entry in the list.
bool ctrlLista::booObtenerCamposVisibles(rt::Collection& colDestino)
{
    try {
        for (const auto& item : *m_Definicion) {
            const auto columna = item.as<clsControlLista>();
            if (columna->lngAncho() > 0)
                colDestino.add(columna->strEtiqueta());
        }
        return true;
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Obtener Campos Visibles"));
        return false;
    }
}

// The answer is a code and not a yes or no: 0 text, 1 number, 2 date, 3 amount, 4 percentage. The
// special kinds are asked about before the plain number, so a column that is both an amount and
// numeric gives 3. A field that the definition lacks counts as text.
std::int16_t ctrlLista::booTipo(const QString& strCampo) const
{
    for (const auto& item : *m_Definicion) {
        const auto columna = item.as<clsControlLista>();
        if (columna->strOrigenDato() != strCampo)
            continue;
        if (columna->booFecha())
            return 2;
        if (columna->booImporte())
            return 3;
        if (columna->booPorcentaje())
            return 4;
        return columna->booNumerico() ? 1 : 0;
    }
    return 0;
}

// Writes a value as a literal of a find criterion. Dates go between # signs, numbers and amounts
// stand as they are, and text goes between single quotes with those inside doubled, so O'Neil
// becomes 'O''Neil' and cannot end the literal early.
QString ctrlLista::ValidarTipo(const QString& strCampo, const QString& strValor) const
{
    switch (booTipo(strCampo)) {
    case 2: return QLatin1Char('#') + strValor + QLatin1Char('#');
    case 1:
    case 3: return strValor;
    case 4: return QString();
    default: return QLatin1Char('\'') + rt::Replace(strValor, QStringLiteral("'"), QStringLiteral("''")) + QLatin1Char('\'');
    }
}

// Uses the same test as ConfigurarLista, width 0 or more, so that the n-th value meets the n-th
// column entry. The record's number goes last, under the CLAVE column. A change to one of the two
// methods has to be made in the other.
rt::CollectionPtr ctrlLista::colValoresLista(const rt::Collection& p_colFila) const
{
    auto valores = rt::Collection::create();
    for (const auto& item : *m_Definicion) {
        const auto columna = item.as<clsControlLista>();
        if (columna->lngAncho() >= 0)
            valores->add(p_colFila.item(columna->strOrigenDato()));
    }
    valores->add(p_colFila.item(QStringLiteral("K_CLAVE")));
    return valores;
}

// ---- Data loading, pages and rows ----

namespace {

constexpr int TwipsPorFila = 225;
const QString ClaveRegistro = QStringLiteral("K_CLAVE");

// The engine's criterion form of a value read from a record.
QString numeroCriterio(const rt::Variant& v) { return QString::number(v.toDouble(), 'g', 15); }

}  // namespace

// A number set by the host wins. Otherwise the height as designed is divided by 225 twips a row,
// less 250 when the columns are wider than the list. A height of 1700 gives 7 rows, or 1450 / 225
// = 6 with wide columns.
int ctrlLista::lngFilasPorPagina() const
{
    if (m_lngFilasPagina != 0)
        return m_lngFilasPagina;
    const int alto = cajaTwips(m_lsvLista).width() >= m_lngAnchoColumnas ? m_lngAltoListaInicial
                                                                          : m_lngAltoListaInicial - 250;
    // A list too low for one row still shows one a page.
    return std::max(alto / TwipsPorFila, 1);
}

// Rows of the current page: two more when the whole list fits on one page with them.
int ctrlLista::lngFilasEstaPagina() const
{
    // With 7 rows a page, 9 records are shown together on one page, while 10 are split into pages
    // of 7. AjustarPaginas uses the same limit of two more rows to hide the pager, so the two have
    // to agree.
    const int p = lngFilasPorPagina();
    return booHayRegistros() && m_Registros.lngRegistros() <= p + 2 ? p + 2 : p;
}

// Divides and rounds up: with 7 rows a page, record 7 is on page 1 and record 8 on page 2. When
// two more rows fit, the page size is already the larger one, so record 9 of 9 is on page 1.
int ctrlLista::lngPaginaRegistro(int p_lngNumero) const
{
    const int p = lngFilasEstaPagina();
    return p_lngNumero / p + (p_lngNumero % p != 0 ? 1 : 0);
}

// The fields are listed in the order of the definition, and colDatos and colSeleccion count on
// that: they match the n-th value of a record with the n-th column. A SELECT given by the host
// needs the same order.
void ctrlLista::construirSelect()
{
    QStringList campos;
    QStringList tablas;
    for (const auto& item : *m_Definicion) {
        const auto columna = item.as<clsControlLista>();
        campos << columna->strTabla() + QLatin1Char('.') + columna->strOrigenDato();
        // A table whose name is part of another's is still a table of its own.
        if (!tablas.contains(columna->strTabla(), Qt::CaseInsensitive))
            tablas << columna->strTabla();
    }
    m_strSQLSelect = QStringLiteral("Select ") + campos.join(u',') + QStringLiteral(" from ") + tablas.join(u',');
}

QStringList ctrlLista::strCamposClave() const
{
    QStringList campos;
    for (const rt::Variant& clave : *m_colClaves)
        campos << clave.toString();
    return campos;
}

// Opens the list's records with the key fields that identify them. The function handed over does
// the opening itself; it reads through m_BDWrite, whereas the column definition comes from
// m_BDRead, and sets a cache of one page of rows.
void ctrlLista::AbrirRegistros(const QString& p_strSQL)
{
    m_Registros.Abrir(m_BDWrite, strCamposClave(), [&] {
        auto rs = m_BDWrite->createQueryDef(p_strSQL)->openRecordset(dao::dbOpenDynaset, dao::dbConsistent | dao::dbPaged);
        rs->setCacheSize(lngFilasPorPagina());
        return rs;
    });
}

// Without p_booActualizarConsulta the records in use stay open and the page shown is read again.
// With it the query is run anew and the current record is looked for in the new result.
// p_booActualizarContador then sends the list to its first page.
void ctrlLista::CargarDatos(bool p_booActualizarConsulta, bool p_booActualizarContador)
{
    try {
        rt::setMousePointer(rt::vbHourglass);
        QString fichero = m_strFicheroINI;
        m_clsListView.CargarConfiguracion(fichero);
        m_lsvLista->setVisible(false);
        if (!p_booActualizarConsulta) {
            // The current record stays where it now stands; when it is gone, the record now
            // at its place is the current record.
            Sincronizar();
            const int lugar = m_Registros.lngActual();
            CargarElementos();
            // When the current record is gone, its last place is held between 1 and the number of
            // records. If it was the ninth and 8 are left, the eighth becomes the current one.
            FijarActualEn(lugar > 0 ? lugar : std::min(std::max(m_Registros.lngUltimoLugar(), 1), lngNumRegistros()));
        } else {
            if (basLista::booTextoVacio(m_strSQLSelect))
                construirSelect();
            // Has to be taken before the records are opened again, because the neighbours are
            // those of the old reading. FijarActualTrasRecarga falls back on them if the current
            // record is missing afterwards.
            const Vecindad antes = vecindadActual();
            const rt::CollectionPtr orden = Orden();
            if (orden) {
                Ordenar(orden, true);
            } else {
                try {
                    if (!m_BDWrite)
                        rt::raise(rt::err::ObjectNotSet);
                    AbrirRegistros(m_strSQLSelect + (basLista::booTextoVacio(m_strSQLWhere)
                                                         ? QString()
                                                         : QStringLiteral(" where ") + m_strSQLWhere));
                } catch (const rt::Error&) {
                    // The records opened before stay in use.
                }
            }
            AjustarPaginas(p_booActualizarContador);
            if (booHayRegistros()) {
                CargarElementos();
                FijarActualTrasRecarga(antes);
            }
        }
        Resaltar(filaActual());
    } catch (const rt::Error&) {
    }
    // A host's BeforeShow handler may have ended the control during the loading. The list then
    // stays hidden, but the mouse pointer is set back in each case.
    if (!m_booTerminado) {
        m_lsvLista->setVisible(true);
        m_lsvLista->setFocus();
    }
    rt::setMousePointer(rt::vbDefault);
}

// The page count, the pager and the record count for the records as they were last read.
void ctrlLista::AjustarPaginas(bool p_booPrimeraPagina)
{
    // Notes which reading the page count belongs to. Sincronizar and CargarElementos compare this
    // with the reading in use to know when the pages have to be laid out anew.
    m_lngLecturaPaginas = m_Registros.lngLectura();
    if (!booHayRegistros()) {
        DeshabilitarControlLista();
        m_Registros.FijarActual(nullptr, 0, m_Registros.lngLectura());
        InicializarColecciones();
        return;
    }
    if (m_booRehabilitar) {
        HabilitarControlLista();
        m_booRehabilitar = false;
    }
    const int registros = m_Registros.lngRegistros();
    const int p = lngFilasPorPagina();
    // With 7 rows a page, up to 9 records make a single page without pager, and the list takes
    // over the pager's height. Ten records make 2 pages and fifteen make 3. The flag
    // m_booPaginadorOculto keeps the height from being added or taken away twice.
    if (registros <= p + 2) {
        m_booRehabilitar = true;
        if (!m_booPaginadorOculto) {
            setHeightLista(m_lngHeightLista + cajaTwips(m_fraBotonera).height());
            m_booPaginadorOculto = true;
        }
        m_fraBotonera->setVisible(false);
        // The number of pages has to be set before the counter, because ActualizarContadorPaginas
        // ignores a page beyond it.
        m_lngNumPaginas = 1;
        ActualizarContadorPaginas(1);
    } else {
        const bool estabaOculto = m_booPaginadorOculto;
        if (m_booPaginadorOculto) {
            setHeightLista(m_lngHeightLista - cajaTwips(m_fraBotonera).height());
            m_booPaginadorOculto = false;
        }
        m_lngNumPaginas = registros / p + (registros % p != 0 ? 1 : 0);
        if (estabaOculto || p_booPrimeraPagina)
            ActualizarContadorPaginas(1);
        else
            // Fewer pages land on the last page, not past it; the page box follows the count.
            ActualizarContadorPaginas(std::clamp(m_lngPaginaActual, 1, m_lngNumPaginas));
        m_fraBotonera->setVisible(true);
    }
    m_lblNReg1->setText(QString::number(registros));
}

// Records read again since the pages were laid out (the database changed) lay them out anew.
void ctrlLista::Sincronizar()
{
    // booActualizar reports a new reading made at this point. The comparison also catches one made
    // earlier, inside another call that read records, after which the pages had not been laid out
    // yet.
    if (m_Registros.booActualizar() || m_lngLecturaPaginas != m_Registros.lngLectura())
        AjustarPaginas(false);
}

// The current record's keys and place, and the declarants that followed it and went before it,
// nearest first, as the list last read them: the page shown, then the neighbours read.
ctrlLista::Vecindad ctrlLista::vecindadActual()
{
    // The neighbours of the current record may still be waiting to be read after a change of page.
    // They are read now, because they are what the search after a reload goes by.
    LeerElementoPendiente();
    Vecindad vecindad{m_Registros.colClavesActual(), {}, {}, m_Registros.lngUltimoLugar()};
    const auto claves = [&](const rt::CollectionPtr& col) {
        return booColeccionVacia(col) || booColeccionVacia(m_colClaves) ? nullptr : colClavesDe(col);
    };
    const auto fila = registroDePagina(vecindad.colActual);
    // On a page A B C D with B current, the followers are C and D and the one before is A. The
    // neighbours added at the end repeat one of these in the middle of a page, but at its edge
    // they bring in the record of the next or previous page.
    if (fila != m_Pagina.end()) {
        for (auto siguiente = fila + 1; siguiente != m_Pagina.end(); ++siguiente)
            vecindad.colSiguientes.push_back(m_Registros.colClaves(*siguiente));
        for (auto anterior = fila; anterior != m_Pagina.begin();)
            vecindad.colAnteriores.push_back(m_Registros.colClaves(*--anterior));
    }
    // A missing neighbour is added as null, which FijarActualTrasRecarga steps over.
    vecindad.colSiguientes.push_back(claves(m_colElementoSiguiente));
    vecindad.colAnteriores.push_back(claves(m_colElementoAnterior));
    return vecindad;
}

// After a reload the record at the current record's place is the current record; when the
// current record is gone, the nearest of those that followed it that is still there, else of
// those that went before it, found by their keys wherever others' changes moved them.
void ctrlLista::FijarActualTrasRecarga(const Vecindad& p_Antes)
{
    // The caller makes sure that there are records, since the upper limit may not be below 1.
    // Place 12 in a list now of 10 gives 10. This place is also where the searches by key begin.
    const int cerca = std::clamp(p_Antes.lngLugar, 1, m_Registros.lngRegistros());
    if (p_Antes.colActual && m_Registros.lngLugar(p_Antes.colActual, cerca) == 0) {
        for (const auto* candidatos : {&p_Antes.colSiguientes, &p_Antes.colAnteriores}) {
            for (const rt::CollectionPtr& claves : *candidatos) {
                if (const int lugar = claves ? m_Registros.lngLugar(claves, cerca) : 0; lugar > 0) {
                    m_Registros.FijarActual(claves, lugar, m_Registros.lngLectura());
                    RellenarElemento();
                    return;
                }
            }
        }
    }
    FijarActualEn(cerca);
}

// Makes the record at that place the current one, or leaves no current record when nothing is read
// there. RellenarElemento follows in both cases, so that the selected element and its neighbours
// do not remain those of an earlier record.
void ctrlLista::FijarActualEn(int p_lngNumero)
{
    const auto registros = m_Registros.colLeer(p_lngNumero, 1);
    if (registros.empty())
        m_Registros.FijarActual(nullptr, 0, m_Registros.lngLectura());
    else
        m_Registros.FijarActual(m_Registros.colClaves(registros.front()), registros.front().lngNumero,
                                m_Registros.lngLectura());
    RellenarElemento();
}

void ctrlLista::Clear()
{
    try {
        {
            // The highlight goes with the rows, unseen by the list view: it lays out and
            // paints the rows that follow whole, and need not lay out those that go.
            const QSignalBlocker sinAvisos(m_lsvLista->selectionModel());
            m_lsvLista->selectionModel()->clear();
        }
        m_clsListView.Clear();
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description() + rt::vbCrLf + QStringLiteral("en lsvLista.Clear.") + rt::vbCrLf, rt::vbInformation,
                   QStringLiteral("Error"));
    }
}

int ctrlLista::lngNumRegistros() const { return booHayRegistros() ? m_Registros.lngRegistros() : 0; }

QString ctrlLista::strNumRegistros() const { return m_lblNReg0->text(); }

// The caption takes the width its text needs, and the number follows 50 twips after it: a caption
// at 75 and 1365 wide puts the number at 1490.
void ctrlLista::setStrNumRegistros(const QString& p_strTexto)
{
    try {
        m_lblNReg0->setText(p_strTexto);
        QRect etiqueta = cajaTwips(m_lblNReg0);
        etiqueta.setWidth(m_lblNReg0->sizeHint().width() * TwipsPorPixel);
        colocar(m_lblNReg0, etiqueta);
        mover(m_lblNReg1, etiqueta.left() + etiqueta.width() + 50, cajaTwips(m_lblNReg1).top());
    } catch (const rt::Error&) {
    }
}

// The current page's records, of the reading its pages were laid out for: when the records
// are read again meanwhile, the pages are laid out again and the page is read again.
void ctrlLista::CargarElementos()
{
    try {
        std::vector<RegistrosLista::Registro> registros;
        // Reading a page may itself find that the database has changed and start a new reading.
        // The pages are then laid out again and the page is read again, three times at most, so
        // that a busy database cannot hold the list here.
        for (int intento = 0; intento < 3; ++intento) {
            if (m_lngLecturaPaginas != m_Registros.lngLectura())
                AjustarPaginas(false);
            // With 7 rows a page, page 3 begins at record 15. A page number below 1 counts as the
            // first page.
            const int desde = lngFilasPorPagina() * (std::max(m_lngPaginaActual, 1) - 1) + 1;
            registros = booHayRegistros() ? m_Registros.colLeer(desde, lngFilasEstaPagina())
                                          : std::vector<RegistrosLista::Registro>();
            if (m_lngLecturaPaginas == m_Registros.lngLectura())
                break;
        }
        // This is the reading of the rows shown, while m_lngLecturaPaginas is the one the page
        // count was made from. Places taken from a row are passed on with this number, because
        // they hold for that reading.
        m_lngLecturaPagina = m_Registros.lngLectura();
        RellenarLista(registros);
    } catch (const rt::Error& e) {
        rt::setMousePointer(rt::vbDefault);
        mostrarError(QStringLiteral("CargarElementos"), e.description());
    }
}

void ctrlLista::RellenarLista(const std::vector<RegistrosLista::Registro>& p_Registros)
{
    const QString rutina = QStringLiteral("RellenarLista");
    m_colFilasPagina = rt::Collection::create();
    m_Pagina.clear();
    Clear();
    // Declared outside the loop, so a mark left by the handler for one row still stands when the
    // next row is sent to BeforeShow.
    QString marca;
    for (const RegistrosLista::Registro& registro : p_Registros) {
        paso(rutina, [&] {
            const rt::CollectionPtr fila = colDatos(registro);
            if (!fila)
                return;
            // The record is noted before the host sees it. A row that the host then empties is
            // missing from the list but remains in m_Pagina, so the two cannot be matched by
            // position; registroFila goes by the record's number.
            m_colFilasPagina->add(fila);
            m_Pagina.push_back(registro);
            emit BeforeShow(fila, marca);
            if (m_booTerminado || !booFilaConDatos(fila))
                return;
            const auto valores = colValoresLista(*fila);
            if (marca != QLatin1String("*") && marca != QLatin1String("@")) {
                m_clsListView.booAgregarFila(*valores, QString(), QString(), false, QString(), false);
                return;
            }
            // The two pictures, dark blue for "*" and red for "@", are made when the first marked
            // row turns up, and just once.
            if (!m_booImagenesAsignadas) {
                QPixmap nif(16, 16), error(16, 16);
                nif.fill(Qt::darkBlue);
                error.fill(Qt::red);
                m_clsListView.setImagenes({{QStringLiteral("MARCA_ERR"), QIcon(error)},
                                           {QStringLiteral("MARCA_NIF"), QIcon(nif)}});
                m_booImagenesAsignadas = true;
            }
            m_clsListView.booAgregarFila(*valores, QString(),
                                         marca == QLatin1String("*") ? QStringLiteral("MARCA_NIF")
                                                                     : QStringLiteral("MARCA_ERR"),
                                         false, QString(), false);
        });
        // The return inside the step ended that row alone. This second test leaves the method when
        // the handler has ended the control.
        if (m_booTerminado)
            return;
    }
}

// 3 amount, 4 percentage, 0 any other kind: of the definition column at that position (from 1).
int ctrlLista::tipoColumna(int p_lngPosicion) const
{
    // A query may bring more fields than the definition has columns. Those beyond it have no kind
    // and are taken as plain values.
    if (p_lngPosicion > m_Definicion->count())
        return 0;
    const auto columna = m_Definicion->item(p_lngPosicion).as<clsControlLista>();
    return columna->booImporte() ? 3 : (columna->booPorcentaje() ? 4 : 0);
}

// Gives a record's values as they are shown, whereas colSeleccion gives them raw. Amounts get two
// decimals. A percentage gets as many as the last character of its type says: a type ending in 3
// gives three, one without a digit there gives none. A Null amount or percentage becomes 0,
// another Null an empty text.
rt::CollectionPtr ctrlLista::colDatos(const RegistrosLista::Registro& p_Registro)
{
    try {
        auto fila = rt::Collection::create();
        const QStringList& campos = m_Registros.rs()->fieldNames();
        for (int i = 0; i < int(p_Registro.valores.size()); ++i) {
            rt::Variant valor = p_Registro.valores[std::size_t(i)];
            const int tipo = tipoColumna(i + 1);
            if (tipo == 3 || tipo == 4) {
                if (valor.isNull()) {
                    valor = std::int32_t(0);
                } else {
                    const QString decimales = tipo == 3 ? QStringLiteral("00")
                                                        : QString(int(rt::Val(m_Definicion->item(i + 1)
                                                                                  .as<clsControlLista>()
                                                                                  ->strTipoDato()
                                                                                  .right(1))),
                                                                  u'0');
                    valor = rt::Format(valor, QStringLiteral("##,##0.") + decimales);
                }
            } else if (valor.isNull()) {
                valor = QString();
            }
            fila->add(valor, campos.value(i));
        }
        fila->add(std::int32_t(p_Registro.lngNumero), ClaveRegistro);
        return fila;
    } catch (const rt::Error& e) {
        mostrarError(QStringLiteral("colDatos"), e.description());
        return nullptr;
    }
}

// A page outside 1 to the last is ignored, which is how "previous" on the first page and "next" on
// the last stay where they are. The box shows "3 / 12", and txtPag_KeyPress reads back the part
// before the bar.
void ctrlLista::ActualizarContadorPaginas(int p_lngPagina)
{
    paso(QStringLiteral("ActualizarContadorPaginas"), [&] {
        if (p_lngPagina <= 0 || p_lngPagina > m_lngNumPaginas)
            return;
        m_lngPaginaActual = p_lngPagina;
        m_txtPag->setText(QStringLiteral("%1 / %2").arg(p_lngPagina).arg(m_lngNumPaginas));
    });
}

// The order counts: the records are synchronized first, then the page is asked for and set, then
// its rows are read, and finally a row is highlighted. That last step needs the rows to be in the
// list.
void ctrlLista::IrAPagina(const std::function<int()>& p_Pagina, const QString& p_strRutina)
{
    paso(p_strRutina, [&] {
        Sincronizar();
        ActualizarContadorPaginas(p_Pagina());
        CargarElementos();
        ResaltarFilaPagina();
    });
}

// The current record keeps its highlight if the page shows it; otherwise the first row becomes the
// current record. An empty page changes nothing. The neighbours are marked as pending and not read
// here, so that turning pages quickly costs no more than the pages.
void ctrlLista::ResaltarFilaPagina()
{
    if (QTreeWidgetItem* fila = filaActual()) {
        // Its neighbours as this page read them, when first asked for.
        Resaltar(fila);
        m_Registros.FijarActual(m_Registros.colClavesActual(), lngNumeroFila(fila), m_lngLecturaPagina);
        m_booElementoPendiente = true;
        return;
    }
    if (m_lsvLista->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* primera = m_lsvLista->topLevelItem(0);
    Resaltar(primera);
    m_Registros.FijarActual(colClavesFila(primera), lngNumeroFila(primera), m_lngLecturaPagina);
    m_booElementoPendiente = true;
}

// The page's record a row shows, as it was read for the page; nullptr if none.
const RegistrosLista::Registro* ctrlLista::registroFila(const QTreeWidgetItem* p_Fila) const
{
    const int numero = lngNumeroFila(p_Fila);
    for (const RegistrosLista::Registro& registro : m_Pagina)
        if (registro.lngNumero == numero)
            return &registro;
    return nullptr;
}

rt::CollectionPtr ctrlLista::colClavesFila(const QTreeWidgetItem* p_Fila) const
{
    const RegistrosLista::Registro* registro = registroFila(p_Fila);
    return registro ? m_Registros.colClaves(*registro) : nullptr;
}

// Compares the keys of each row on the page with those of the current record. It gives null when
// there is no current record, when it is on another page, or when the host left its row out.
QTreeWidgetItem* ctrlLista::filaActual() const
{
    const rt::CollectionPtr& actual = m_Registros.colClavesActual();
    if (!actual)
        return nullptr;
    for (int i = 0; i < m_lsvLista->topLevelItemCount(); ++i)
        if (m_Registros.booMismas(actual, colClavesFila(m_lsvLista->topLevelItem(i))))
            return m_lsvLista->topLevelItem(i);
    return nullptr;
}

void ctrlLista::Resaltar(QTreeWidgetItem* p_Fila)
{
    if (!p_Fila)
        return;
    // Not taken as clicked, which would read the record while the caller still holds the
    // row; the list view is only asked to paint it again.
    const QSignalBlocker sinAvisos(m_lsvLista->selectionModel());
    m_lsvLista->setCurrentItem(p_Fila, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_lsvLista->viewport()->update();
}

// The three element collections may be out of date after a change of page until this has run.
// RellenarElemento clears the flag, so a second call does nothing.
void ctrlLista::LeerElementoPendiente()
{
    if (m_booElementoPendiente)
        RellenarElemento();
}

// The key values that a selection collection holds, keyed by their fields.
rt::CollectionPtr ctrlLista::colClavesDe(const rt::CollectionPtr& p_colValores) const
{
    auto claves = rt::Collection::create();
    for (const rt::Variant& clave : *m_colClaves)
        if (p_colValores->contains(clave.toString()))
            claves->add(p_colValores->item(clave.toString()), clave.toString());
    return claves;
}

// Digits, backspace and one "/" reach the page box; Enter goes to the page typed.
bool ctrlLista::txtPag_KeyPress(QKeyEvent* p_Tecla)
{
    try {
        if (p_Tecla->key() == Qt::Key_Return || p_Tecla->key() == Qt::Key_Enter) {
            const QString texto = m_txtPag->text();
            const int barra = int(texto.indexOf(u'/'));
            // "3 / 12" gives 3. With 12 pages, typing 15 goes to the last one. A text without a
            // number gives 0 and turns no page, though Enter is swallowed in that case as well.
            const int pagina = int(std::lround(rt::Val(barra < 0 ? texto : texto.left(barra))));
            if (pagina > 0) {
                Sincronizar();
                ActualizarContadorPaginas(pagina < m_lngNumPaginas ? pagina : m_lngNumPaginas);
                CargarElementos();
                ResaltarFilaPagina();
            }
            return true;
        }
        const QString caracter = p_Tecla->text();
        // Keys without text, such as the arrows, are let through. For the rest the answer is
        // reversed: a character that is not admitted returns true, which keeps it from the box.
        if (caracter.isEmpty())
            return false;
        const QChar c = caracter.at(0);
        const bool admitida = (c >= u'0' && c <= u'9') || c == u'\b' || (c == u'/' && !m_txtPag->text().contains(u'/'));
        return !admitida;
    } catch (const rt::Error&) {
        return true;
    }
}

// Replaces the three collections with new empty ones, so that a collection handed out earlier is
// not changed. Terminar sets them to null instead, and booColeccionVacia takes both as empty.
void ctrlLista::InicializarColecciones()
{
    paso(QStringLiteral("InicializarColecciones"), [&] {
        m_colElementoSeleccionado = rt::Collection::create();
        m_colElementoSiguiente = rt::Collection::create();
        m_colElementoAnterior = rt::Collection::create();
    });
}

// The current record and its neighbours, of one reading: the current record is the one with
// the keys of the row shown highlighted. On the page shown they are the records as the page
// read them (at the page's ends, the records next to it in the same reading); elsewhere they are
// read where the current record stands; when it is gone, its keys alone, which the host finds gone.
void ctrlLista::RellenarElemento()
{
    // The flag goes down first and the old element is emptied next. If there is no current record,
    // or a read fails, the host then finds empty collections and not those of the previous record.
    m_booElementoPendiente = false;
    paso(QStringLiteral("RellenarElemento"), [&] {
        InicializarColecciones();
        const rt::CollectionPtr claves = m_Registros.colClavesActual();
        if (!claves || !booHayRegistros() || booElementoDePagina(claves))
            return;
        for (int intento = 0; intento < 3; ++intento) {
            const int lugar = m_Registros.lngActual();
            if (lugar <= 0) {
                m_colElementoSeleccionado = claves;
                return;
            }
            const unsigned lectura = m_Registros.lngLectura();
            // Asks for the three records around the current one: for place 5 these are 4, 5 and 6.
            // They are picked out by their number and not by their position in the answer, so at
            // place 1, or at the last one, the missing neighbour is simply null.
            const auto registros = m_Registros.colLeer(lugar - 1, 3);
            // The read brought in a new reading, in which the place may belong to another record.
            // The place is looked up again, up to three times.
            if (lectura != m_Registros.lngLectura())
                continue;
            const auto seleccion = [&](int numero) -> rt::CollectionPtr {
                for (const RegistrosLista::Registro& registro : registros)
                    if (registro.lngNumero == numero)
                        return colSeleccion(registro);
                return nullptr;
            };
            m_colElementoAnterior = seleccion(lugar - 1);
            m_colElementoSiguiente = seleccion(lugar + 1);
            m_colElementoSeleccionado = seleccion(lugar);
            return;
        }
    });
}

// The current record and its neighbours from the page shown, when it shows the current record
// and was read in this reading; false otherwise.
bool ctrlLista::booElementoDePagina(const rt::CollectionPtr& p_colClaves)
{
    const auto fila = registroDePagina(p_colClaves);
    // Both conditions are needed: a page of an older reading may show neighbours that are no
    // longer next to each other.
    if (m_lngLecturaPagina != m_Registros.lngLectura() || fila == m_Pagina.end())
        return false;
    const int numero = fila->lngNumero;
    m_colElementoAnterior = fila != m_Pagina.begin() ? colSeleccion(*std::prev(fila)) : colVecino(numero - 1);
    m_colElementoSiguiente = std::next(fila) != m_Pagina.end() ? colSeleccion(*std::next(fila)) : colVecino(numero + 1);
    m_colElementoSeleccionado = colSeleccion(*fila);
    return true;
}

// The record of the page shown with those key values; the page's end when it holds none.
std::vector<RegistrosLista::Registro>::const_iterator ctrlLista::registroDePagina(const rt::CollectionPtr& p_colClaves) const
{
    return std::find_if(m_Pagina.cbegin(), m_Pagina.cend(), [&](const RegistrosLista::Registro& registro) {
        return m_Registros.booMismas(p_colClaves, m_Registros.colClaves(registro));
    });
}

// The record at that number in the reading the page was read in; Nothing where there is none,
// or where the database has changed since (the records are read again at the next step).
rt::CollectionPtr ctrlLista::colVecino(int p_lngNumero)
{
    const auto registros = m_Registros.colLeerDeEstaLectura(p_lngNumero, 1);
    return registros.empty() ? nullptr : colSeleccion(registros.front());
}

// A record's fields keyed by their columns' sources, raw; a Null is "0" or empty by the column's kind.
rt::CollectionPtr ctrlLista::colSeleccion(const RegistrosLista::Registro& p_Registro) const
{
    // The values keep their types, because Posicionar builds a find criterion from them. They are
    // keyed by the column's source name, under which the key fields are looked up.
    auto col = rt::Collection::create();
    for (int i = 0; i < int(p_Registro.valores.size()); ++i) {
        rt::Variant valor = p_Registro.valores[std::size_t(i)];
        const auto columna = m_Definicion->item(i + 1).as<clsControlLista>();
        if (valor.isNull())
            valor = columna->booNumerico() || columna->booImporte() || columna->booPorcentaje() ? QStringLiteral("0")
                                                                                               : QString();
        col->add(valor, columna->strOrigenDato());
    }
    return col;
}

bool ctrlLista::booColeccionVacia(const rt::CollectionPtr& p_col) { return !p_col || p_col->count() == 0; }

// Takes the first collection that holds something: the one given, the selected element, the next,
// the previous. Positioning without values thus returns to the selected record, or to a neighbour
// when there is none.
rt::CollectionPtr ctrlLista::colSeleccionPosicionar(const rt::CollectionPtr& p_colValores) const
{
    for (const auto& col : {p_colValores, m_colElementoSeleccionado, m_colElementoSiguiente, m_colElementoAnterior})
        if (!booColeccionVacia(col))
            return col;
    return nullptr;
}

QString ctrlLista::textoCriterio(const rt::Variant& p_varValor) const
{
    switch (p_varValor.type()) {
    case rt::VarType::Integer:
    case rt::VarType::Long:
    case rt::VarType::Single:
    case rt::VarType::Double:
    case rt::VarType::Currency:
        return numeroCriterio(p_varValor);
    case rt::VarType::Date:
        // Day, month and year with fixed digits; for a date column ValidarTipo adds the # signs,
        // so 5 March 2020 becomes #05/03/2020#.
        return p_varValor.dateValue().toQDate().toString(QStringLiteral("dd/MM/yyyy"));
    default:
        return p_varValor.toString();
    }
}

// Each key field that holds a value, as a find criterion; a missing one is reported.
QString ctrlLista::strCriterioClaves(const rt::CollectionPtr& p_colValores) const
{
    // With the keys A = 12 and B = x the result reads: A = 12 and B = 'x'. A Null value is passed
    // over. If none remains the text is empty, and Posicionar then does not search at all.
    QStringList partes;
    for (const auto& clave : *m_colClaves) {
        const QString campo = clave.toString();
        paso(QStringLiteral("Posicionar"), [&] {
            const rt::Variant valor = p_colValores->item(campo);
            if (!valor.isNull())
                partes << campo + QStringLiteral(" = ") + ValidarTipo(campo, textoCriterio(valor));
        });
    }
    return partes.join(QStringLiteral(" and "));
}

// When no record meets the criterion, or the one found is gone by the time its page is
// shown, the current row stays as it was: its page is shown and its row selected again.
void ctrlLista::Posicionar(rt::CollectionPtr p_colValores)
{
    LeerElementoPendiente();
    paso(QStringLiteral("Posicionar"), [&] {
        const rt::CollectionPtr valores = colSeleccionPosicionar(p_colValores);
        if (!valores || !booHayRegistros() || booColeccionVacia(m_colClaves))
            return;
        // The values are chosen before BuscarPosicion synchronizes the records, so the criterion
        // describes the record as the host or the list last knew it. If the search brings nothing,
        // MostrarActual shows the current record's page again.
        const QString criterio = strCriterioClaves(valores);
        if (!criterio.isEmpty() && BuscarPosicion(criterio))
            return;
        MostrarActual();
    });
}

// Finds the first record that meets the criterion among the records as they are now, and
// shows it as the current row on its page; false when none does or it is gone meanwhile.
bool ctrlLista::BuscarPosicion(const QString& p_strCriterio)
{
    bool booHallado = false;
    paso(QStringLiteral("BuscarPosicion"), [&] {
        Sincronizar();
        if (!booHayRegistros())
            return;
        const dao::RecordsetPtr& rs = m_Registros.rs();
        rs->findFirst(p_strCriterio);
        if (rs->noMatch())
            return;
        m_lngPosicionBusqueda = rs->absolutePosition();
        // absolutePosition counts from 0 and record numbers from 1, hence the one more. The record
        // is read to get its keys, and MostrarRegistro then goes by these, in case its place
        // changes meanwhile.
        const auto registros = m_Registros.colLeer(m_lngPosicionBusqueda + 1, 1);
        booHallado = !registros.empty() &&
                     MostrarRegistro(m_Registros.colClaves(registros.front()), registros.front().lngNumero);
    });
    return booHallado;
}

// Shows the page of the record with those keys, highlights its row and makes it the current
// record, read with its neighbours; false, changing nothing of the current record, when it is
// not among the records.
bool ctrlLista::MostrarRegistro(const rt::CollectionPtr& p_colClaves, int p_lngLugar)
{
    int lugar = p_lngLugar;
    for (int intento = 0; p_colClaves && intento < 3; ++intento) {
        Sincronizar();
        // The place is looked up by the keys on each try, starting from the last one known.
        // Loading a page below may bring in a new reading and move the record. Null keys do not
        // enter the loop, and the answer is false.
        lugar = m_Registros.lngLugar(p_colClaves, lugar);
        if (lugar <= 0)
            return false;
        const int pagina = lngPaginaRegistro(lugar);
        if (pagina != m_lngPaginaActual || m_lngLecturaPagina != m_Registros.lngLectura()) {
            ActualizarContadorPaginas(pagina);
            CargarElementos();
        }
        // filaActual looks for the keys of the current record, so the new record has to be set
        // before asking. If the page does not show it, for example because the host left the row
        // out, the former current record is put back and the search tried again.
        const rt::CollectionPtr anterior = m_Registros.colClavesActual();
        const int lngAnterior = m_Registros.lngActual();
        m_Registros.FijarActual(p_colClaves, lugar, m_lngLecturaPagina);
        if (QTreeWidgetItem* fila = filaActual()) {
            m_lsvLista->setFocus();
            Resaltar(fila);
            m_lsvLista->scrollToItem(fila);
            RellenarElemento();
            return true;
        }
        m_Registros.FijarActual(anterior, lngAnterior, m_Registros.lngLectura());
    }
    return false;
}

// The current record's page shown and its row highlighted again; when it is gone, the page's
// first row becomes the current record.
void ctrlLista::MostrarActual()
{
    // The second way is for a current record that is gone: the page is read again, its first row
    // is taken, and the element is read at once instead of being left pending.
    if (MostrarRegistro(m_Registros.colClavesActual(), m_Registros.lngActual()))
        return;
    CargarElementos();
    ResaltarFilaPagina();
    LeerElementoPendiente();
}

// A number that a row of the page shown carries is the declarant of that row; another is
// the record at that place among the records as they are now.
void ctrlLista::SeleccionarFilaLista(QTreeWidget*, int p_lngNum)
{
    try {
        // Looking at the page first keeps the meaning of the number for the user: row number 5 on
        // the screen is the record it shows, even if another record has that place by now.
        for (const RegistrosLista::Registro& registro : m_Pagina) {
            if (registro.lngNumero == p_lngNum) {
                MostrarRegistro(m_Registros.colClaves(registro), p_lngNum);
                return;
            }
        }
        Sincronizar();
        const auto registros = m_Registros.colLeer(p_lngNum, 1);
        if (!registros.empty())
            MostrarRegistro(m_Registros.colClaves(registros.front()), p_lngNum);
    } catch (const rt::Error&) {
    }
}

void ctrlLista::InicializarColeccionSeleccion(const rt::CollectionPtr& p_colSeleccion) const
{
    try {
        for (const auto& clave : *m_colClaves)
            p_colSeleccion->add(clave.toString());
    } catch (const rt::Error&) {
    }
}

void ctrlLista::ModificarCampoElementoSel(const rt::CollectionPtr& p_colSeleccion, const QString& p_strClave,
                                          const QString& p_strValor)
{
    try {
        if (p_colSeleccion->contains(p_strClave))
            p_colSeleccion->remove(p_strClave);
        p_colSeleccion->add(p_strValor, p_strClave);
    } catch (const rt::Error&) {
    }
}

// The row clicked, or reached with the keys, is the current record: the declarant it shows, as
// the page read it. Nothing is read again under the mouse; the next step that reads records
// takes in what others changed meanwhile.
void ctrlLista::lsvLista_ItemClick(QTreeWidgetItem* p_Item)
{
    if (!p_Item || m_booTerminado)
        return;
    // The place comes from the row and goes with the reading of the page, not with the latest one,
    // since the row's number was given in that reading.
    m_Registros.FijarActual(colClavesFila(p_Item), lngNumeroFila(p_Item), m_lngLecturaPagina);
    RellenarElemento();
}

int ctrlLista::lngNumeroFila(const QTreeWidgetItem* p_Item) const
{
    // Relies on ConfigurarLista adding the CLAVE column last and on colValoresLista filling it
    // with the record's number. A text that is not a number gives 0, and as the records count from
    // 1 no record is found for it.
    return int(rt::Val(p_Item->text(m_lsvLista->columnCount() - 1)));
}

// ---- Sort order ----

QString ctrlLista::INI_strLeerString(const QString& p_fichero, const QString& p_seccion, const QString& p_entrada,
                                     const QString& p_defecto)
{
    try {
        QString leido;
        win::getPrivateProfileString(p_seccion, p_entrada, p_defecto, leido, 255, p_fichero);
        return leido;
    } catch (...) {
        return QString();
    }
}

std::int16_t ctrlLista::INI_intEscribirString(const QString& p_fichero, const QString& p_seccion,
                                              const QString& p_entrada, const QString& p_valor)
{
    try {
        return win::writePrivateProfileString(p_seccion, p_entrada, p_valor, p_fichero) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

void ctrlLista::avisoSinINI() const
{
    rt::MsgBox(QStringLiteral("Debe indicar primero el Fichero INI del programa."), rt::vbExclamation,
               QStringLiteral("CtrlLista"));
}

// The order saved in the INI file has preference. The one held in memory is used when the file has
// no NUMEROCAMPOS entry or has 0 there. Without an INI file the user is told and there is no
// order.
rt::CollectionPtr ctrlLista::Orden()
{
    if (basLista::booTextoVacio(m_strFicheroINI)) {
        avisoSinINI();
        return nullptr;
    }
    const QString numero =
        INI_strLeerString(m_strFicheroINI, QStringLiteral("CONF_") + m_strNombreLista, QStringLiteral("NUMEROCAMPOS"),
                          QStringLiteral("0"));
    if (numero == QLatin1String("0"))
        return m_colOrden;
    // A number that cannot be read (beyond every range) counts as 0, as one beyond 16 bits does.
    double leido = 0;
    try {
        // Val reads the number at the start of the text, and halves go to the even side, so 2.5
        // counts as 2. A value such as 40000 does not fit in 16 bits and counts as 0 entries.
        leido = rt::roundHalfEven(rt::Val(numero));
    } catch (const rt::Error&) {
    }
    return ObtenerColeccionINI(leido < -32768 || leido > 32767 ? 0 : std::int16_t(leido));
}

// Reads the pairs CAMPO_1 and ORDEN_1, CAMPO_2 and ORDEN_2, up to the number given. Blank fields
// are passed over, and a direction other than ASC or DESC counts as ASC. Each pair is a step of
// its own, so a faulty one does not lose the rest.
rt::CollectionPtr ctrlLista::ObtenerColeccionINI(std::int16_t p_intNumero)
{
    auto orden = rt::Collection::create();
    const QString seccion = QStringLiteral("CONF_") + m_strNombreLista;
    for (int i = 1; i <= p_intNumero; ++i) {
        paso(QStringLiteral("ObtenerColeccionINI"), [&] {
            const QString campo = INI_strLeerString(m_strFicheroINI, seccion, QStringLiteral("CAMPO_%1").arg(i), QString());
            if (basLista::booTextoVacio(campo))
                return;
            QString tipo = INI_strLeerString(m_strFicheroINI, seccion, QStringLiteral("ORDEN_%1").arg(i), QString());
            if (tipo != QLatin1String("ASC") && tipo != QLatin1String("DESC"))
                tipo = QStringLiteral("ASC");
            // Only a field of the list's own columns reaches the query's ORDER BY.
            bool definido = false;
            for (const auto& item : *m_Definicion)
                definido = definido || item.as<clsControlLista>()->strOrigenDato() == campo;
            if (definido)
                clsControlLista().booEstablecerOrden(campo, *orden, tipo);
        });
    }
    return orden;
}

// The order is kept in memory even when it cannot be saved. It goes to the file just when
// m_booGuardarOrdenINI is set, as the sort window does. Entries from a longer earlier order stay
// in the file, but NUMEROCAMPOS keeps them from being read. A null order writes 0.
void ctrlLista::setOrden(rt::CollectionPtr p_colOrden)
{
    m_colOrden = std::move(p_colOrden);
    if (basLista::booTextoVacio(m_strFicheroINI)) {
        avisoSinINI();
        return;
    }
    if (!m_booGuardarOrdenINI)
        return;
    const QString seccion = QStringLiteral("CONF_") + m_strNombreLista;
    const int entradas = m_colOrden ? m_colOrden->count() : 0;
    INI_intEscribirString(m_strFicheroINI, seccion, QStringLiteral("NUMEROCAMPOS"), QString::number(entradas));
    for (int i = 1; i <= entradas; ++i) {
        const auto entrada = m_colOrden->item(i).as<rt::Collection>();
        INI_intEscribirString(m_strFicheroINI, seccion, QStringLiteral("CAMPO_%1").arg(i), entrada->item(1).toString());
        INI_intEscribirString(m_strFicheroINI, seccion, QStringLiteral("ORDEN_%1").arg(i), entrada->item(2).toString());
    }
}

bool ctrlLista::booEstablecerOrden(const QString& p_strCampo, rt::CollectionPtr p_colOrden,
                                   const QString& p_strTipoOrden)
{
    try {
        if (basLista::booTextoVacio(m_strFicheroINI)) {
            avisoSinINI();
            return false;
        }
        // A text stored under this list's name in CONFIGURACIONLISTAS blocks the change, and the
        // answer is false without a message.
        if (!basLista::booTextoVacio(
                INI_strLeerString(m_strFicheroINI, QStringLiteral("CONFIGURACIONLISTAS"), m_strNombreLista, QString())))
            return false;
        rt::CollectionPtr destino = p_colOrden ? p_colOrden : rt::Collection::create();
        if (!clsControlLista().booEstablecerOrden(p_strCampo, *destino, p_strTipoOrden))
            return false;
        setOrden(destino);
        return true;
    } catch (const rt::Error& e) {
        mostrarError(QStringLiteral("booEstablecerOrden"), e.description());
        return false;
    }
}

// Opens the records with the order given, after the host's condition. Without p_booRecargar just
// the rows of the first page are copied again. Each entry holds the field first and the direction
// second, and gives a part such as T COLLATE name DESC. If no part results, the records in use
// stay untouched.
void ctrlLista::Ordenar(const rt::CollectionPtr& p_colOrden, bool p_booRecargar)
{
    if (!p_colOrden)
        return;
    const QString rutina = QStringLiteral("Ordenar");
    rt::setMousePointer(rt::vbHourglass);
    QStringList partes;
    paso(rutina, [&] {
        // Texts sort the Spanish way (letter case and accents aside, "ñ" after "n"), as the
        // list's engine did; numbers are not touched by a collation.
        const QString cotejo = QStringLiteral(" COLLATE ") + QLatin1String(dao::SpanishCollationName) + QLatin1Char(' ');
        for (const auto& item : *p_colOrden) {
            const auto entrada = item.as<rt::Collection>();
            partes << entrada->item(1).toString() + cotejo + entrada->item(2).toString();
        }
    });
    const QString texto = partes.join(u',');
    if (basLista::booTextoVacio(texto)) {
        rt::setMousePointer(rt::vbDefault);
        return;
    }
    paso(rutina, [&] {
        const QString condicion =
            basLista::booTextoVacio(m_strSQLWhere) ? m_strSQLWhere : QStringLiteral(" where ") + m_strSQLWhere;
        if (!m_BDWrite)
            rt::raise(rt::err::ObjectNotSet);
        // The rows are read a window at a time, a page far down a page at a time by their
        // keys: a long list shows as soon as it is counted, and only the rows reached and
        // the keys stay in memory.
        if (p_booRecargar)
            AbrirRegistros(m_strSQLSelect + condicion + QStringLiteral(" order by ") + texto);
    });
    paso(rutina, [&] {
        // The copy below starts where the recordset stands, so it has to be at the first record
        // for the collection to be the first page.
        if (booHayRegistros())
            m_Registros.rs()->moveFirst();
        const auto filas = colRegistrosAColeccion(m_Registros.rs(), lngFilasPorPagina());
        m_colFilasPagina = filas ? filas : rt::Collection::create();
    });
    rt::setMousePointer(rt::vbDefault);
}

// ---- Search ----

void ctrlLista::cmdBuscar_Click()
{
    if (m_booTerminado)
        return;
    if (m_frmBuscar) {
        // One search window at a time: the open one comes to the front.
        m_frmBuscar->activateWindow();
        return;
    }
    // The list's events and the host's run during the waits: the control or its state may
    // be released meanwhile, so nothing of it is touched after a wait before these say so.
    const QPointer<ctrlLista> yo(this);
    const QPointer<frmListaBuscar> dialogo = new frmListaBuscar(this);
    m_frmBuscar = dialogo;
    dialogo->strTextoBusqueda = m_strTextoBusqueda;
    dialogo->intIndexCampo = m_intIndexCampo;
    dialogo->intIndexCoincidir = m_intIndexCoincidir;
    dialogo->colCampos = m_Definicion;
    dialogo->intIdioma = std::int16_t(m_intBaseTextos);
    dialogo->show();
    // Each turn waits until the window leaves the state Esperando, copies its fields back and acts
    // on the new state. Putting the state back to Esperando starts the next wait. A continue
    // without doing so returns from the wait at once, which is how a close asked for meanwhile is
    // handled on the next turn.
    for (;;) {
        EsperaActiva(dialogo, frmListaBuscar::Esperando);
        if (!yo)
            return;
        if (!dialogo) {
            m_frmBuscar = nullptr;
            return;
        }
        const std::int16_t estado = dialogo->Estado;
        // Copied on each turn, also when the window is closing, so that the next window opens with
        // the same text, field and way of matching.
        m_strTextoBusqueda = dialogo->strTextoBusqueda;
        m_intIndexCampo = dialogo->intIndexCampo;
        m_intIndexCoincidir = dialogo->intIndexCoincidir;
        if (estado == frmListaBuscar::Cerrar || m_booTerminado) {
            delete dialogo.data();
            m_frmBuscar = nullptr;
            if (!m_booTerminado) {
                // The highlighted row is taken as the current record again after the window has
                // gone, so that the element and the row agree.
                const auto seleccionadas = m_lsvLista->selectedItems();
                if (!seleccionadas.isEmpty())
                    lsvLista_ItemClick(seleccionadas.first());
            }
            return;
        }
        if (estado == frmListaBuscar::BuscarPrimero || estado == frmListaBuscar::BuscarSiguiente) {
            try {
                // The window counts the fields from 0 and the collection from 1.
                const QString campo = m_Definicion->item(m_intIndexCampo + 1).as<clsControlLista>()->strOrigenDato();
                Buscar(m_strTextoBusqueda, campo, m_intIndexCoincidir, estado == frmListaBuscar::BuscarSiguiente);
            } catch (const rt::Error&) {
            }
            // The list's own handlers may have run inside the search's boxes.
            if (!yo)
                return;
            // The text as compared (trimmed, upper case) is the one the next window shows.
            if (dialogo)
                dialogo->strTextoBusqueda = m_strTextoBusqueda;
        }
        // A close asked for during the search (the host's handlers may run Terminar) is kept.
        if (!dialogo || dialogo->Estado == frmListaBuscar::Cerrar || m_booTerminado)
            continue;
        dialogo->Estado = frmListaBuscar::Esperando;
        dialogo->activateWindow();
    }
}

// Waits while the window's state is that one: 100 ms at a time, the events running between.
void ctrlLista::EsperaActiva(const QPointer<frmListaBuscar>& p_frm, std::int16_t p_intEstado)
{
    // Events run while this waits, and one of them may delete the control, so the loop tests a
    // guarded pointer and uses no member. The window's pointer belongs to the caller's frame and
    // therefore outlives the control as well.
    const QPointer<ctrlLista> yo(this);
    while (yo && p_frm && p_frm->Estado == p_intEstado) {
        QEventLoop espera;
        QTimer::singleShot(100, &espera, &QEventLoop::quit);
        // A program that is ending runs no more events: the search ends as if closed.
        if (espera.exec() < 0 && p_frm)
            p_frm->Estado = frmListaBuscar::Cerrar;
    }
}

// Goes forward from the first record, or from the one after the current record for a further
// search, and stops at the end without starting over. With record 5 current the search begins at
// 6. The text comes back trimmed and in upper case, which is how the window then shows it.
void ctrlLista::Buscar(QString& p_strTexto, const QString& p_strCampo, std::int16_t p_intCoincidir,
                       bool p_booSiguiente)
{
    const QString rutina = QStringLiteral("Buscar");
    paso(rutina, [&] {
        if (!booHayRegistros())
            return;
        // A field the query lacks fails for every record: said once, and nothing is searched.
        if (!m_Registros.rs()->fieldNames().contains(p_strCampo, Qt::CaseInsensitive))
            dao::raiseError(dao::err::ItemNotFound);
        // After the current row; with none current, from the first record.
        Sincronizar();
        // A current record gone meanwhile: after the place it had.
        const int actual = !p_booSiguiente              ? 0
                           : m_Registros.lngActual() > 0 ? m_Registros.lngActual()
                                                         : m_Registros.lngUltimoLugar();
        if (actual >= m_Registros.lngRegistros())
            return;
        // Records that another workstation deleted meanwhile are stepped over; the hit is
        // shown where it stands once its page is read.
        int lugar = 0;
        const rt::CollectionPtr hallado = m_Registros.colBuscar(
            actual + 1, p_strCampo,
            [&](const QString& p_strValor) {
                // A copy, because intBuscarCadena trims and changes the case of both its texts in
                // place.
                QString valor = p_strValor;
                return intBuscarCadena(p_strTexto, valor, p_intCoincidir) > 0;
            },
            lugar);
        if (hallado)
            MostrarRegistro(hallado, lugar);
    });
}

// 0 finds the text anywhere, 1 needs the whole value and 2 its beginning. Looking for "art" in
// "Martinez" gives 2 for the first way, its position, and 0 for the others; "mar" is found by the
// first and the third. An unknown way finds nothing.
int ctrlLista::intBuscarCadena(QString& p_strTexto, QString& p_strValor, std::int16_t p_intCoincidir)
{
    p_strTexto = rt::UCase(rt::Trim(p_strTexto));
    p_strValor = rt::UCase(rt::Trim(p_strValor));
    switch (p_intCoincidir) {
    case 0: return rt::InStr(p_strValor, p_strTexto);
    case 1: return p_strValor == p_strTexto ? 1 : 0;
    case 2: return rt::InStr(p_strValor, p_strTexto) == 1 ? 1 : 0;
    default: return 0;
    }
}

// ---- Sort-order window ----

void ctrlLista::cmdOrden_Click()
{
    if (m_booTerminado)
        return;
    // The dialog and processEvents below both run events in which the host may delete the control.
    // The pointer tells whether members may still be used afterwards.
    const QPointer<ctrlLista> yo(this);
    const auto silencio = [](auto&& accion) {
        try {
            accion();
        } catch (const rt::Error&) {
        }
    };
    QPointer<frmListaOrdenar> dialogo = new frmListaOrdenar(this);
    m_colEtiquetasOrdenables = rt::Collection::create();
    m_booGuardarOrdenINI = true;
    dialogo->intIdioma = std::int16_t(m_intBaseTextos);
    dialogo->colDefinicion = m_Definicion;
    dialogo->CamposOrdenables = m_colEtiquetasOrdenables;
    silencio([&] {
        const rt::CollectionPtr orden = Orden();
        if (orden && orden->count() > 0) {
            dialogo->Orden = orden;
            dialogo->booOrdenEstablecido = true;
        }
    });
    silencio([&] { booObtenerCamposVisibles(*m_colEtiquetasOrdenables); });
    dialogo->exec();
    QCoreApplication::processEvents();
    if (!yo)
        return;
    if (dialogo && dialogo->booAceptar && !m_booTerminado) {
        // The order has to be stored before CargarDatos, which asks Orden for it and so reads it
        // from the INI file. m_booGuardarOrdenINI was set above for this reason.
        silencio([&] { setOrden(dialogo->Orden); });
        silencio([&] {
            if (booHayRegistros())
                m_Registros.rs()->moveFirst();
        });
        // Held before the reload, since CargarDatos changes the current record. Posicionar then
        // finds the same record by its keys at its place in the new order and shows that page.
        const rt::CollectionPtr seleccionado = colElementoSeleccionado();
        CargarDatos(true, false);
        m_colElementoSeleccionado = seleccionado;
        Posicionar(seleccionado);
    }
    delete dialogo.data();
}

// ---- Printing ----

void ctrlLista::cmdImprimirLista_Click()
{
    const QString rutina = QStringLiteral("cmdImprimirLista_Click");
    // The host gets its chance to set titles, totals and paper before they are read below. It may
    // also end the control here or during the events that follow, which is why the flag is tested
    // twice.
    paso(rutina, [&] { emit BeforePrint(); });
    if (!m_Registros.rs() || m_booTerminado)
        return;
    QCoreApplication::processEvents();
    if (m_booTerminado)
        return;
    // Starts as No, so that nothing is printed if the question itself fails.
    int respuesta = rt::vbNo;
    paso(rutina, [&] { respuesta = rt::MsgBox(strTexto(119), rt::vbYesNo, strTituloImpresion); });
    if (respuesta != rt::vbYes)
        return;
    rt::CollectionPtr filas;
    paso(rutina, [&] {
        if (booHayRegistros())
            m_Registros.rs()->moveFirst();
        // Copies all the records, not just the page shown, starting at the first. ImprimirListView
        // sets its own limit on how many it prints.
        filas = colRegistrosAColeccion(m_Registros.rs(), -1);
    });
    // The application's title is changed for the time of the printing: to the list's title or, if
    // that is blank, to the subtitle. It is put back at the end even after a failure, since the
    // step catches the error.
    const QString tituloAplicacion = rt::applicationTitle();
    if (!basLista::booTextoVacio(strTituloImpresion))
        rt::setApplicationTitle(strTituloImpresion);
    else if (!basLista::booTextoVacio(strSubTituloImpresion))
        rt::setApplicationTitle(strSubTituloImpresion);
    paso(rutina, [&] {
        ImprimirListView(strTituloImpresion, strSubTituloImpresion, strTituloModelo,
                         filas ? filas : rt::Collection::create(), m_Definicion, TipoImpresion == 0,
                         intTamanoFuenteImpresion, colTotalesImpresion);
    });
    rt::setApplicationTitle(tituloAplicacion);
}

// The text of a cell: amounts and percentages in their number form; other text unchanged.
QString ctrlLista::textoCelda(const clsControlLista& p_Columna, const rt::Variant& p_varValor) const
{
    const QString texto = p_varValor.isNull() ? QString() : p_varValor.toString();
    if (!rt::IsNumeric(texto))
        return texto;
    if (p_Columna.booImporte())
        return rt::Format(rt::CDbl(texto), QStringLiteral("##,##0.00"));
    if (p_Columna.booPorcentaje()) {
        const QString ultimo = p_Columna.strTipoDato().right(1);
        // A percentage column whose type does not end in a digit raises an error, unlike in
        // colDatos, where it gets no decimals. Both callers catch it and keep the value as it was.
        // A type ending in 3 turns 12.5 into three decimals.
        if (ultimo.isEmpty() || !ultimo.at(0).isDigit())
            rt::raise(rt::err::TypeMismatch);
        return rt::Format(rt::CDbl(texto), QStringLiteral("##,##0.") + QString(ultimo.toInt(), u'0'));
    }
    return texto;
}

// Works in two passes: the first sends the rows to the host, measures the columns and adds the
// totals; the second prints. The widths have to be known before the heading is printed, so the
// passes cannot be joined.
void ctrlLista::ImprimirListView(const QString& p_strTitulo, const QString& p_strSubTitulo, const QString& p_strModelo,
                                 const rt::CollectionPtr& p_colFilas, const rt::CollectionPtr& p_colDefinicion,
                                 bool p_booApaisado, int p_intTamano, const rt::CollectionPtr& p_colTotales)
{
    // Takes the place of the member of the same name within this method, with a message of its own
    // and no routine name.
    const auto paso = [](auto&& accion) {
        try {
            accion();
        } catch (const rt::Error& e) {
            rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Imprimir ListView"));
        }
    };
    rt::setMousePointer(rt::vbHourglass);
    paso([&] { printer::currentPrinter().setOrientation(p_booApaisado ? printer::Landscape : printer::Portrait); });
    std::vector<std::shared_ptr<clsControlLista>> columnas;
    std::vector<int> anchos;
    // Whole hundredths add up exactly, where fractions would drift: 0.10 and 0.20 become 10 and
    // 20, and 30 is printed as 0.30.
    std::vector<std::int64_t> totales;  // in hundredths
    for (const auto& item : *p_colDefinicion) {
        columnas.push_back(item.as<clsControlLista>());
        anchos.push_back(columnas.back()->intMaxLong());
        totales.push_back(0);
    }
    const bool conTotales = p_colTotales && p_colTotales->count() > 0;
    std::vector<rt::CollectionPtr> lineas;
    QString marca;
    // Two hundred rows at most go to the printer. Each passes through BeforeShow again, as when it
    // was shown, so the host can mark or empty it here too.
    for (int r = 1; r <= std::min(p_colFilas->count(), 200); ++r) {
        const auto fila = p_colFilas->item(r).as<rt::Collection>();
        paso([&] {
            emit BeforeShow(fila, marca);
            // The mark goes in as the first item, so the fields begin at the second. A row that
            // the host emptied holds just the mark; it is still printed, with its number and blank
            // cells.
            if (fila->count() > 0)
                fila->addBefore(marca, {}, rt::Variant(std::int32_t(1)));
            else
                fila->add(marca);
        });
        for (std::size_t n = 0; n < columnas.size(); ++n) {
            paso([&] {
                // Item 1 is the mark, so column n, counted from 0, is item n + 2. A row with fewer
                // items gives an empty value.
                const rt::Variant valor = int(n) + 2 <= fila->count() ? fila->item(int(n) + 2) : rt::Variant();
                const QString texto = valor.isNull() ? QString() : valor.toString();
                // Measured as printed, so that no amount loses its last digits.
                QString impreso = texto;
                try {
                    impreso = textoCelda(*columnas[n], valor);
                } catch (const rt::Error&) {
                }
                anchos[n] = std::max(anchos[n], int(impreso.size()));
                if (!conTotales || basLista::booTextoVacio(texto))
                    return;
                // The fields to be added up are given by name, compared without outer blanks or
                // case. A blank value is passed over, and one that cannot be read as a number
                // shows a message and ends the step for that cell.
                for (const auto& total : *p_colTotales)
                    if (rt::UCase(rt::Trim(total.toString())) == rt::UCase(rt::Trim(columnas[n]->strOrigenDato())))
                        totales[n] += std::llround(rt::CDbl(texto) * 100.0);
            });
        }
        lineas.push_back(fila);
    }
    const auto textoTotal = [&](std::size_t n) {
        // A total of zero is printed as blank, which also covers the columns that are not added
        // up.
        return totales[n] == 0 ? QString() : rt::Format(totales[n] / 100.0, QStringLiteral("##,##0.00"));
    };
    if (!lineas.empty() && conTotales)
        for (std::size_t n = 0; n < columnas.size(); ++n)
            anchos[n] = std::max(anchos[n], int(textoTotal(n).size()));
    // A value that cannot take its column's form (a percentage without its decimals) prints
    // as it is, after its box.
    const auto celdas = [&](const std::function<rt::Variant(std::size_t)>& valor) {
        // Builds the heading and the rows alike, so their cells line up: a blank, then the value
        // fitted to the column's width. Columns of width 0 or less are measured but not printed.
        QString linea;
        for (std::size_t n = 0; n < columnas.size(); ++n) {
            if (columnas[n]->lngAncho() <= 0)
                continue;
            const rt::Variant v = valor(n);
            QString celda = v.isNull() ? QString() : v.toString();
            paso([&] { celda = textoCelda(*columnas[n], v); });
            linea += QLatin1Char(' ') +
                     basLista::strAjustar(celda, 31, lngAlinearColumna(columnas[n]->strAlineacion()), anchos[n]);
        }
        return linea;
    };
    const QString cabecera = celdas([&](std::size_t n) { return rt::Variant(columnas[n]->strEtiqueta()); });
    const QString guiones(cabecera.size() + 10, u'-');
    const auto imprimir = [&](bool negrita, const QString& texto) {
        ZRG_IMP::ImprimirCadena(negrita, texto, p_intTamano);
    };
    imprimir(true, guiones);
    if (!p_strTitulo.isEmpty()) {
        ImprimirTitulo(p_strTitulo, p_strSubTitulo, p_strModelo, true, guiones, p_intTamano);
        imprimir(true, QString());
        imprimir(true, guiones);
    }
    imprimir(true, QStringLiteral("     ") + cabecera);
    imprimir(true, guiones);
    imprimir(true, QString());
    for (std::size_t r = 0; r < lineas.size(); ++r) {
        const auto& fila = lineas[r];
        const QString marcaFila = rt::Trim(fila->item(1).toString());
        // The line starts with the number in four places, a point and the first character of the
        // mark, for example "   7.*", followed by the cells.
        imprimir(false, QString::number(r + 1).rightJustified(4, u' ') + QLatin1Char('.') +
                            (marcaFila.isEmpty() ? QStringLiteral(" ") : marcaFila.left(1)) +
                            celdas([&](std::size_t n) {
                                const int i = int(n) + 2;
                                return i <= fila->count() ? fila->item(i) : rt::Variant();
                            }));
    }
    if (!lineas.empty() && conTotales) {
        QString linea;
        for (std::size_t n = 0; n < columnas.size(); ++n)
            if (columnas[n]->lngAncho() > 0)
                linea += QLatin1Char(' ') +
                         basLista::strAjustar(textoTotal(n), 31, 1, anchos[n]);
        imprimir(true, QString());
        imprimir(true, guiones);
        imprimir(true, QStringLiteral("     ") + linea);
        imprimir(true, guiones);
    }
    // Ends the document on the printer. It is a step of its own, so the pointer is set back even
    // if this fails.
    paso([&] { printer::currentPrinter().endDoc(); });
    rt::setMousePointer(rt::vbDefault);
}

void ctrlLista::ImprimirTitulo(const QString& p_strTitulo, const QString& p_strSubTitulo, const QString& p_strModelo,
                               bool p_booNegrita, const QString& p_strLinea, int p_intTamano)
{
    paso(QStringLiteral("ImprimirTitulo"), [&] {
        const int w = int(p_strLinea.size());
        const QDateTime ahora = rt::currentDateTime();
        const QString fecha = rt::Format(rt::Date::fromQDateTime(ahora), QStringLiteral("Short Date"));
        const QString hora = rt::Format(rt::Date::fromQDateTime(ahora), QStringLiteral("Long Time"));
        // The date, the time and the model are right-aligned to one width, that of the longer of
        // date and model, so their labels stand one under the other. With a date of 10 characters
        // each piece takes 6 + 2 + 10 = 18.
        int v = int(fecha.size());
        if (p_strModelo.size() > v)
            v = int(rt::Trim(p_strModelo).size());
        const auto campo = [&](int texto, const QString& valor) {
            return strTexto(texto).leftJustified(6, u' ') + QStringLiteral(": ") + valor.rightJustified(v, u' ');
        };
        // Fills on the left up to the length of the dashed line and cuts off what goes beyond it.
        const auto aLaDerecha = [&](const QString& texto) { return texto.rightJustified(w, u' ', true); };
        const auto imprimir = [&](const QString& texto) { ZRG_IMP::ImprimirCadena(p_booNegrita, texto, p_intTamano); };
        imprimir(aLaDerecha(campo(120, fecha)));
        const QString t = rt::UCase(rt::Trim(p_strTitulo));
        const QString h = aLaDerecha(campo(121, hora));
        const int l = int(t.size());
        // Title and time share a line: the title is laid over the blanks to the left of the time.
        // In a line of 80, a title of 20 characters fills the columns up to 30, and the rest comes
        // from the time's line. A title that does not fit with the indent of 10 starts at the
        // edge.
        imprimir(l + 10 <= w ? QString(10, u' ') + t + h.mid(l + 10) : t + h.mid(l));
        imprimir(aLaDerecha(campo(122, p_strModelo)));
        if (!basLista::booTextoVacio(p_strSubTitulo)) {
            // The subtitle gets the same indent when it fits and is cut at the width of the line
            // when it does not.
            const QString s = rt::UCase(rt::Trim(p_strSubTitulo));
            imprimir((s.size() + 10 <= w ? QString(10, u' ') + s : s).leftJustified(w, u' ', true));
        }
    });
}
