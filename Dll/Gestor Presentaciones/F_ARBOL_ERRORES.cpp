/*
 * Shows a modal window with a tree of error groups and their errors, and prints that tree as a
 * listing. The caller supplies the groups and the message manager; showing the window builds the
 * controls, loads the groups behind a progress window, blocks until it is closed and then drops
 * both inputs. Nodes are kept twice as raw pointers owned by the tree: by key, to find parents,
 * and in load order, to compose the listing. Layout is held in twips, and resizing works from the
 * measurements taken at the end of loading.
 */
#include "F_ARBOL_ERRORES.h"

#include "Control.h"
#include "DialogoModal.h"
#include "DisenoTwips.h"
#include "F_AVANCE.h"
#include "ImagenesPresentacion.h"
#include "InstalledPrinters.h"
#include "ListaImpresoras.h"
#include "clsGesMSG.h"
#include "clsGrupoErrores.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMousePointer.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

namespace {

// Title given to each trapped step of the load, including those in CargarGrupo.
const QString TituloCarga = QStringLiteral("Form Load");

// Maps an image number to its icon. A number outside 1 to 3 raises InvalidCall, so callers run it
// inside a trapped step and the node keeps the icon it had.
QIcon Imagen(int p_intImagen)
{
    switch (p_intImagen) {
    case 1:
        return ImagenesPresentacion::Error();
    case 2:
        return ImagenesPresentacion::Grupo();
    case 3:
        return ImagenesPresentacion::Informativo();
    default:
        rt::raise(rt::err::InvalidCall);
    }
}

// The text of an error's node: "field: description 'value'", each part only when given.
QString strTextoError(const QString& p_strDescripcion, const QString& p_strCampo, const QString& p_strValor)
{
    QString strTexto;
    if (!p_strCampo.isEmpty())
        strTexto = p_strCampo + QLatin1Char(':');
    if (!p_strDescripcion.isEmpty())
        strTexto = rt::Trim(strTexto + QLatin1Char(' ') + p_strDescripcion);
    // Trimming removes the leading space when nothing precedes the value: a value of 5 alone gives
    // '5', while field A with value 5 and no description gives A: '5'.
    if (!p_strValor.isEmpty())
        strTexto = rt::Trim(strTexto + QStringLiteral(" '") + p_strValor + QLatin1Char('\''));
    return strTexto;
}

// The size of a window as it is now, in twips.
QRect rectActual(const QWidget* p_Ventana)
{
    return {0, 0, p_Ventana->width() * forms::TwipsPerPixel, p_Ventana->height() * forms::TwipsPerPixel};
}

}  // namespace

F_ARBOL_ERRORES::F_ARBOL_ERRORES() = default;

// Show already deletes its window, and deleting a null pointer does nothing, so this matters for a
// window that is still standing.
F_ARBOL_ERRORES::~F_ARBOL_ERRORES() { delete m_Ventana.data(); }

void F_ARBOL_ERRORES::strModelo(const QString& p_strModelo) { m_strModelo = p_strModelo; }

QWidget* F_ARBOL_ERRORES::ventana() const { return m_Ventana.data(); }

QString F_ARBOL_ERRORES::strTexto(const QString& p_strCodigo) const
{
    // Without a message manager the texts are empty, which lets the progress window be prepared
    // all the same.
    return objGestorMensajes ? objGestorMensajes->strMensaje(p_strCodigo) : QString();
}

// Runs the window from creation to release and returns once it has been closed. colErrores and
// objGestorMensajes must be assigned before each call, since both are reset at the end.
void F_ARBOL_ERRORES::Show()
{
    CrearVentana();
    Form_Load();
    m_Ventana->exec();
    delete m_Ventana.data();
    // The items died with their tree, so the pointers to them must go as well.
    m_Nodos.clear();
    m_colNodos.clear();
    // The window's end releases what it was given.
    colErrores.reset();
    objGestorMensajes.reset();
}

void F_ARBOL_ERRORES::CrearVentana()
{
    using DisenoTwips::crear;
    delete m_Ventana.data();
    m_Nodos.clear();
    m_colNodos.clear();
    // Empty measurements make Form_Resize return at once, so size changes while the window is
    // being built and loaded do not move controls.
    m_Medidas = {};
    m_Ventana = new DialogoModal([this] { cmd_Click(4); }, false);
    QWidget* frm = m_Ventana.data();
    frm->setObjectName(QStringLiteral("F_ARBOL_ERRORES"));
    // CustomizeWindowHint switches off the default decorations, leaving the title bar and the
    // close button that are asked for explicitly.
    frm->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    frm->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    DisenoTwips::colocar(frm, {0, 0, 8640, 6585});

    // Positions are in twips relative to the parent: the tree, the printer list and the print
    // button lie inside the frame, the exit button directly on the window. An index of -1 goes
    // with controls later looked up by name alone.
    auto* fra = crear<QGroupBox>(frm, "Fra", -1, {60, 30, 8535, 5955});
    auto* arbol = crear<QTreeWidget>(fra, "Arbol", -1, {150, 240, 8205, 5235});
    arbol->setHeaderHidden(true);
    arbol->setColumnCount(1);
    arbol->setIconSize(QSize(16, 16));
    auto* cbo = crear<QComboBox>(fra, "cboImpresoras", -1, {150, 5550, 7695, 315});
    cbo->setEditable(false);
    auto* cmdImprimir = crear<QPushButton>(fra, "cmdImprimir", -1, {7920, 5520, 435, 345});
    cmdImprimir->setIcon(ImagenesPresentacion::Impresora());
    // Passing the window as context ends the connection when the window is destroyed.
    QObject::connect(cmdImprimir, &QPushButton::clicked, frm, [this] { cmdImprimir_Click(); });
    auto* cmdSalir = crear<QPushButton>(frm, "cmd", 4, {7470, 6060, 1125, 465});
    cmdSalir->setProperty(forms::TagProperty, QStringLiteral("M_SALIR"));
    QObject::connect(cmdSalir, &QPushButton::clicked, frm, [this] { cmd_Click(4); });
    DisenoTwips::alCambiarTamano(frm, [this] { Form_Resize(); });
}

// Fills the window in separately trapped steps, because a failure in one, such as a missing
// message manager, should not keep the later ones from running. Measuring comes after loading and
// centring comes last.
void F_ARBOL_ERRORES::Form_Load()
{
    QWidget* frm = m_Ventana.data();
    rt::trapStep(TituloCarga, [&] {
        if (!objGestorMensajes)
            rt::raise(rt::err::ObjectNotSet);
        objGestorMensajes->CargarMensajes(frm, QStringLiteral("M_LISTA_ERRORES"));
    });
    rt::trapStep(TituloCarga, [&] { CargarComboImpresoras(); });

    F_AVANCE frmAvance;
    rt::trapStep(TituloCarga, [&] {
        frmAvance.lngMaximo = colErrores ? colErrores->count() : 0;
        frmAvance.lngMinimo = 1;
        frmAvance.lngIncremento = 1;
        frmAvance.strTitulo(strTexto(QStringLiteral("M_CARGA_ERRORES")));
        frmAvance.strCancelar(strTexto(QStringLiteral("M_CANCELAR")));
        frmAvance.Show();
    });
    rt::trapStep(TituloCarga, [&] {
        // Missing errors end this step alone; the progress window is still taken down by the next
        // one.
        if (!colErrores)
            rt::raise(rt::err::ObjectNotSet);
        const QString strEspere = strTexto(QStringLiteral("M_ESPERE"));
        int intCuenta = 0;
        for (const rt::Variant& grupo : *colErrores) {
            ++intCuenta;
            rt::trapStep(TituloCarga, [&] { frmAvance.Avanzar(strEspere); });
            // The counter has already been raised, so with a limit of N the groups 1 to N are
            // loaded and group N + 1 advances the progress before ending the loop.
            if (intCuenta > MaximoGrupos)
                break;
            // Lets pending repaints and clicks through, as the load runs without returning to the
            // event loop.
            QCoreApplication::processEvents();
            CargarGrupo(grupo);
        }
    });
    rt::trapStep(TituloCarga, [&] { frmAvance.Descargar(true); });

    rt::trapStep(TituloCarga, [&] {
        using DisenoTwips::buscar;
        using DisenoTwips::geometria;
        // These are the reference for Form_Resize, which starts to act once rectVentana is filled
        // in.
        m_Medidas.rectVentana = rectActual(frm);
        m_Medidas.rectArbol = geometria(buscar<QWidget>(frm, "Arbol"));
        m_Medidas.rectMarco = geometria(buscar<QWidget>(frm, "Fra"));
        m_Medidas.rectImprimir = geometria(buscar<QWidget>(frm, "cmdImprimir"));
        m_Medidas.rectSalir = geometria(buscar<QWidget>(frm, "cmd", 4));
        m_Medidas.rectImpresoras = geometria(buscar<QWidget>(frm, "cboImpresoras"));
    });
    rt::trapStep(TituloCarga, [&] {
        if (QScreen* pantalla = QGuiApplication::primaryScreen())
            frm->move(pantalla->availableGeometry().center() - frm->rect().center());
    });
}

// Adds one group and its errors to the tree. A group that names a parent must come after it, since
// the parent is looked up among the nodes already loaded; otherwise no node is made.
void F_ARBOL_ERRORES::CargarGrupo(const rt::Variant& p_Grupo)
{
    auto* arbol = DisenoTwips::buscar<QTreeWidget>(m_Ventana.data(), "Arbol");
    const auto objGrupo = p_Grupo.as<clsGrupoErrores>();
    QTreeWidgetItem* nodo = nullptr;
    // Later steps still run when the node could not be created, so this raises an error they can
    // trap instead of returning a null pointer.
    const auto nodoDelGrupo = [&] {
        if (!nodo)
            rt::raise(rt::err::ObjectNotSet);
        return nodo;
    };
    rt::trapStep(TituloCarga, [&] {
        if (!objGrupo)
            rt::raise(rt::err::TypeMismatch);
        if (objGrupo->strClavePadre.isEmpty()) {
            nodo = new QTreeWidgetItem(arbol, QStringList{objGrupo->strDescripcion});
        } else {
            QTreeWidgetItem* padre = m_Nodos.value(objGrupo->strClavePadre);
            if (!padre)
                rt::raise(rt::err::InvalidCall,
                          QStringLiteral("No se encuentra el nodo '%1'.").arg(objGrupo->strClavePadre));
            nodo = new QTreeWidgetItem(padre, QStringList{objGrupo->strDescripcion});
            // Default icon for a nested group, replaced below when the group brings an image
            // number above 0. Top-level groups get no default.
            nodo->setIcon(0, Imagen(2));
        }
        m_Nodos.insert(objGrupo->strClave, nodo);
        // Load order is what the printed listing follows: a group, then its errors.
        m_colNodos.push_back(nodo);
    });
    // nodoDelGrupo() is evaluated before the argument, so with a null group it raises before
    // objGrupo is dereferenced.
    rt::trapStep(TituloCarga, [&] { nodoDelGrupo()->setExpanded(objGrupo->booDesplegado); });
    if (objGrupo && objGrupo->intImagen() > 0)
        rt::trapStep(TituloCarga, [&] { nodoDelGrupo()->setIcon(0, Imagen(objGrupo->intImagen())); });
    if (!objGrupo || !objGrupo->colErrores)
        return;
    for (const rt::Variant& error : *objGrupo->colErrores) {
        rt::trapStep(TituloCarga, [&] {
            const auto colError = error.as<rt::Collection>();
            if (!colError)
                rt::raise(rt::err::TypeMismatch);
            // The items count from 1 and hold description, field and value in that order, although
            // the text puts the field first.
            const QString strError = strTextoError(rt::CStr(colError->item(1)), rt::CStr(colError->item(2)),
                                                   rt::CStr(colError->item(3)));
            // An error with nothing to show gets no node. The return leaves just this step, and
            // the loop goes on with the next error.
            if (rt::Trim(strError).isEmpty())
                return;
            // When the group's own node failed to load, its key is normally absent here and the
            // error is reported as having no parent.
            QTreeWidgetItem* padre = m_Nodos.value(objGrupo->strClave);
            if (!padre)
                rt::raise(rt::err::InvalidCall, QStringLiteral("No se encuentra el nodo '%1'.").arg(objGrupo->strClave));
            auto* hijo = new QTreeWidgetItem(padre, QStringList{strError});
            hijo->setIcon(0, Imagen(1));
            m_colNodos.push_back(hijo);
        });
        QCoreApplication::processEvents();
    }
}

void F_ARBOL_ERRORES::CargarComboImpresoras()
{
    auto* cbo = DisenoTwips::buscar<QComboBox>(m_Ventana.data(), "cboImpresoras");
    try {
        // A failure to list the printers is swallowed; the print button is then enabled or not
        // according to what the list holds.
        ListaImpresoras::Llenar(cbo, ListaImpresoras::Comparacion::SinFormato);
    } catch (const rt::Error&) {
    }
    DisenoTwips::buscar<QPushButton>(m_Ventana.data(), "cmdImprimir")->setEnabled(cbo->count() > 0);
}

// Lays the controls out again from the original measurements and not from their current places, so
// rounding does not build up over repeated resizes.
void F_ARBOL_ERRORES::Form_Resize()
{
    QWidget* frm = m_Ventana.data();
    if (!frm || m_Medidas.rectVentana.isEmpty())
        return;
    const QRect rectAhora = rectActual(frm);
    // Both differences are positive when the window has shrunk. Widening from 8640 to 9240 twips
    // gives dW = -600, so the tree goes from 8205 to 8805 wide and the exit button moves from 7470
    // to 8070.
    const int dW = m_Medidas.rectVentana.width() - rectAhora.width();
    const int dH = m_Medidas.rectVentana.height() - rectAhora.height();
    const auto estirar = [&](const char* p_strNombre, QRect p_rect) {
        p_rect.setSize(QSize(p_rect.width() - dW, p_rect.height() - dH));
        // A width or height that would reach zero makes the rectangle invalid, and the control
        // then keeps its last geometry.
        if (auto* control = DisenoTwips::buscar<QWidget>(frm, QString::fromLatin1(p_strNombre)); control && p_rect.isValid())
            DisenoTwips::colocar(control, p_rect);
    };
    const auto mover = [&](QWidget* p_Control, QRect p_rect) {
        p_rect.moveTopLeft(p_rect.topLeft() - QPoint(dW, dH));
        // A control that would go past the left or top edge stays where it was.
        if (p_Control && p_rect.left() >= 0 && p_rect.top() >= 0)
            DisenoTwips::colocar(p_Control, p_rect);
    };
    estirar("Arbol", m_Medidas.rectArbol);
    estirar("Fra", m_Medidas.rectMarco);
    mover(DisenoTwips::buscar<QWidget>(frm, "cmdImprimir"), m_Medidas.rectImprimir);
    mover(DisenoTwips::buscar<QWidget>(frm, "cmd", 4), m_Medidas.rectSalir);
    // The printer list combines both behaviours: it stretches in width but moves vertically,
    // keeping its height.
    QRect rectLista = m_Medidas.rectImpresoras;
    rectLista.setWidth(rectLista.width() - dW);
    rectLista.moveTop(rectLista.top() - dH);
    if (auto* cbo = DisenoTwips::buscar<QWidget>(frm, "cboImpresoras"); cbo && rectLista.isValid() && rectLista.top() >= 0)
        DisenoTwips::colocar(cbo, rectLista);
}

void F_ARBOL_ERRORES::cmd_Click(int p_intIndice)
{
    // Index 4 is the exit button; the action handed to the dialog on creation uses the same index,
    // so both close the window the same way.
    if (p_intIndice == 4 && m_Ventana)
        m_Ventana->cerrar();
}

// Turns the nodes into text and depth for the listing. Depth is the number of ancestors: 0 for a
// top-level group, 1 for a group inside it and 2 for an error of that inner group. It needs the
// window alive, since it reads the tree items.
std::vector<ListadoArbolErrores::Nodo> F_ARBOL_ERRORES::colNodosListado() const
{
    std::vector<ListadoArbolErrores::Nodo> colNodos;
    colNodos.reserve(m_colNodos.size());
    for (const QTreeWidgetItem* nodo : m_colNodos) {
        int intNivel = 0;
        for (const QTreeWidgetItem* padre = nodo->parent(); padre; padre = padre->parent())
            ++intNivel;
        colNodos.push_back({nodo->text(0), intNivel});
    }
    return colNodos;
}

void F_ARBOL_ERRORES::cmdImprimir_Click()
{
    rt::ScopedHourglass reloj;
    QWidget* frm = m_Ventana.data();
    auto* cbo = DisenoTwips::buscar<QComboBox>(frm, "cboImpresoras");
    if (!cbo || cbo->count() == 0)
        return;
    // Each step gives up on its own when it raises an rt::Error: a printer that refuses the
    // orientation still gets the listing.
    const auto saltar = [](auto&& p_Paso) {
        try {
            p_Paso();
        } catch (const rt::Error&) {
        }
    };
    // The printer is chosen first because the orientation below applies to whichever printer is
    // current. With no selection an empty name is passed.
    saltar([&] { ListadoArbolErrores::SeleccionarImpresora(cbo->currentIndex() >= 0 ? cbo->currentText() : QString()); });
    saltar([] { printer::currentPrinter().setOrientation(printer::Portrait); });
    // Composed outside the skipping wrapper, so an error here leaves the method before printing is
    // attempted.
    const QStringList colLineas = ListadoArbolErrores::ComponerListado(colNodosListado());
    saltar([&] {
        ListadoArbolErrores::ImprimirListado(colLineas, frm->windowTitle(), m_strModelo,
                                             objGestorMensajes ? objGestorMensajes->strIdioma : QString(),
                                             lngTamaLetraListado);
    });
}
