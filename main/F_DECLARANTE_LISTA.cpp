/*
 * Shows the declarants in a grid and carries out the commands on the selected one: add, change,
 * delete, change the NIF, go to its returns or open an auxiliary document. Commands pass through
 * cmd_Click, which works as a chain of trapped steps: take the selection, check and lock the
 * record, run the command, then release the locks or close the window. The add and change command
 * opens F_DECLARANTE and waits in a nested event loop, so this window can receive clicks, or even
 * be destroyed, before the call returns. After a change the grid is reloaded through CargarLista
 * and placed on the affected row.
 */
#include "F_DECLARANTE_LISTA.h"

#include "BandaTitulo.h"
#include "CabeceraInstalacion.h"
#include "DocumentosAuxiliares.h"
#include "F_DECLARANTE.h"
#include "Mdi.h"
#include "ModBaseUsuario.h"
#include "ModVentanas.h"
#include "RALVO_MAIN.h"
#include "SpecialFolders.h"
#include "ZRG_FIC.h"
#include "clsDeclaracion.h"
#include "clsDeclarante.h"
#include "clsDefinicionPantalla.h"
#include "clsGestorPantallas.h"
#include "clsGestorRed.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsgestorObjetos.h"
#include "clsModNifPrivada.h"
#include "ctrlLista.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

using FormasInstalacion::Nombrar;
using FormasInstalacion::rectTwips;
using namespace RALVO_MAIN;

namespace {

const QString OBJETO = QStringLiteral("DECLARANTE");
// Grid column that holds the NIF; the commands read the key of the selected row from it and build
// selections with it.
const QString CLAVE = QStringLiteral("C010_NIF");
const QString TITULO_BOTONES = QStringLiteral("Lista de declarantes");
// Each value is the position in cmd and the index in the button's name. The numbers do not follow
// the order on screen, which the constructor's button table sets.
enum Boton {
    CmdNuevo = 0,
    CmdModificar = 1,
    CmdBorrar = 2,
    CmdDeclaraciones = 3,
    CmdSalir = 4,
    CmdModificarNif = 5,
    CmdOtrasOpciones = 6
};

QString Mensaje(const char* p_strGrupo, int p_intCodigo, const QString& p_strIdioma)
{
    return strObtenerMensaje(QString::fromLatin1(p_strGrupo), p_intCodigo, p_strIdioma);
}

clsGestorRed* Red()
{
    // A missing network manager becomes an rt::Error that the surrounding trapped step can deal
    // with, rather than a null dereference.
    if (!gobjGestorRed)
        rt::raise(rt::err::ObjectNotSet);
    return gobjGestorRed.get();
}

// The grid may hand back no collection or an empty one; both count as nothing selected.
bool booVacia(const rt::CollectionPtr& p_Col) { return !p_Col || p_Col->count() == 0; }

}  // namespace

F_DECLARANTE_LISTA::F_DECLARANTE_LISTA(QWidget* p_Padre)
    : QWidget(p_Padre), m_objDeclarante(std::make_unique<clsDeclarante>()),
      m_objDeclaracion(std::make_unique<clsDeclaracion>())
{
    Nombrar(this, QStringLiteral("F_DECLARANTE_LISTA"));
    setWindowTitle(QStringLiteral("Lista de Declarantes_"));
    QFont letra(QStringLiteral("MS Sans Serif"));
    letra.setPointSizeF(8.25);
    letra.setBold(true);
    setFont(letra);
    resize(rectTwips(0, 0, 9285, 6330).size());

    Fra = new QFrame(this);
    Nombrar(Fra, QStringLiteral("Fra"), 0);
    Fra->setGeometry(rectTwips(0, 0, 9045, 5685));
    QLabel* imgEscudo = nullptr;
    BandaTitulo::Crear(Fra, 9045, QStringLiteral("Lista de Declarantes_"), imgEscudo, lblTitulo);

    m_grdDeclarantes = new ctrlLista(Fra);
    Nombrar(m_grdDeclarantes, QStringLiteral("grdDeclarantes"));
    m_grdDeclarantes->setGeometry(rectTwips(0, 555, 7215, 4905));
    m_grdDeclarantes->setWidthLista(7215);
    m_grdDeclarantes->setHeightLista(4170);
    m_grdDeclarantes->setFilasPagina(18);
    // A double click takes the same path as the change button, including its test for an empty
    // selection. Whatever is still thrown stops here and does not reach Qt's event dispatch.
    connect(m_grdDeclarantes, &ctrlLista::DblClick, this, [this] {
        try {
            cmd_Click(CmdModificar);
        } catch (...) {
        }
    });
    // Set when printing is about to start, so the title is the one the form shows at that moment.
    connect(m_grdDeclarantes, &ctrlLista::BeforePrint, this, [this] {
        m_grdDeclarantes->TipoImpresion = 1;
        m_grdDeclarantes->strTituloImpresion = lblTitulo->text();
        m_grdDeclarantes->strTituloModelo = QStringLiteral("110");
        m_grdDeclarantes->intTamanoFuenteImpresion = 9;
    });

    const std::pair<int, const char*> botones[] = {
        {CmdNuevo, "&Nuevo_"},       {CmdModificar, "&Modificar_"},        {CmdModificarNif, "Modificar &NIF _"},
        {CmdBorrar, "&Borrar_"},     {CmdDeclaraciones, "&Declaraciones_"}, {CmdOtrasOpciones, "&Otras Opciones_"},
    };
    // Buttons are stacked 480 twips apart in table order: 555, 1035 and so on down to 2955 for the
    // sixth.
    int intArriba = 555;
    for (const auto& [i, texto] : botones) {
        cmd[i] = new QPushButton(QString::fromUtf8(texto), Fra);
        Nombrar(cmd[i], QStringLiteral("cmd"), i);
        cmd[i]->setGeometry(rectTwips(7455, intArriba, 1590, 405));
        intArriba += 480;
    }
    cmd[CmdSalir] = new QPushButton(QStringLiteral("&Salir_"), Fra);
    Nombrar(cmd[CmdSalir], QStringLiteral("cmd"), CmdSalir);
    // The exit button ends level with the grid: 5055 + 405 and 555 + 4905 both give 5460.
    cmd[CmdSalir]->setGeometry(rectTwips(7455, 5055, 1590, 405));
    // Connected only now, when the seven positions of cmd have all been filled.
    for (int i = 0; i < 7; ++i)
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });

    mnu = new QMenu(this);
    Nombrar(mnu, QStringLiteral("mnu"));
    mnuOtrasOpciones = new QMenu(QStringLiteral("&Otras Opciones"), mnu);
    Nombrar(mnuOtrasOpciones, QStringLiteral("mnuOtrasOpciones"));
    mnu->addMenu(mnuOtrasOpciones);
    // Numbered from 1 because k is passed on as the document number that mnuDAdjuntos_Click checks
    // and casts.
    for (int k = 1; k <= 3; ++k) {
        mnuDAdjuntos[k] = mnuOtrasOpciones->addAction(QString());
        Nombrar(mnuDAdjuntos[k], QStringLiteral("mnuDAdjuntos"), k);
        // The auxiliary documents open from here once their windows are part of the program.
        mnuDAdjuntos[k]->setEnabled(DocumentosAuxiliares::booDisponibles());
        connect(mnuDAdjuntos[k], &QAction::triggered, this, [this, k] { mnuDAdjuntos_Click(k); });
    }
}

F_DECLARANTE_LISTA::~F_DECLARANTE_LISTA() = default;

void F_DECLARANTE_LISTA::showEvent(QShowEvent* p_Evento)
{
    QWidget::showEvent(p_Evento);
    // Loading happens once, at the first show, when the opener has had the chance to set
    // strIdioma; later shows keep the grid as it is.
    if (m_booCargado)
        return;
    m_booCargado = true;
    Form_Load();
    Activar();
}

bool F_DECLARANTE_LISTA::event(QEvent* p_Evento)
{
    // Activations that arrive before loading are skipped, since Activar works on a grid that
    // Form_Load has yet to configure. The event still goes to the base class.
    if (p_Evento->type() == QEvent::WindowActivate && m_booCargado)
        Activar();
    return QWidget::event(p_Evento);
}

void F_DECLARANTE_LISTA::Form_Load()
{
    auto paso = [](auto&& p_Paso) { rt::trapStep(QStringLiteral("Carga Formulario"), p_Paso); };
    paso([&] {
        if (!gobjGestorPantallas)
            rt::raise(rt::err::ObjectNotSet);
        gobjGestorPantallas->Definiciones->item(QStringLiteral("F_DECLARANTE_LISTA"))
            .as<clsDefinicionPantalla>()
            ->booInicializarPantalla(this, strIdioma, false);
    });
    // Set between the two steps, so the list counts as active before its data are read.
    booActivo = true;
    paso([&] {
        // The grid receives its databases, form and language before ConfigurarLista, and the rows
        // are read only at the end. All this is one trapped step, so an error skips what follows
        // it, loading included.
        m_grdDeclarantes->setBDRead(gobjBDLectura->Dtb());
        // A database restored or brought in since the start may lack the list's index.
        ModBaseUsuario::AsegurarIndices(gobjBDEscritura->Dtb());
        m_grdDeclarantes->setBDWrite(gobjBDEscritura->Dtb());
        m_grdDeclarantes->setObjFormulario(this);
        m_grdDeclarantes->setIdioma(strIdioma);
        m_grdDeclarantes->ConfigurarLista(QStringLiteral("LST01_ITEM"));
        // Returns stays disabled while the program has no return list to open.
        for (int i : {CmdModificar, CmdBorrar, CmdModificarNif, CmdDeclaraciones, CmdOtrasOpciones}) {
            // New and Exit need no selected row and are absent from this loop. A disabled returns
            // button is not registered with the grid either, so its state is not handed over to
            // it.
            if (i == CmdDeclaraciones && !Mdi::booHayListaDeclaraciones())
                cmd[i]->setEnabled(false);
            else
                m_grdDeclarantes->AddControlDependiente(QStringLiteral("CMD"), i);
        }
        m_grdDeclarantes->setFicheroINI(
            ZRG_FIC::strComponerRuta(win::programDir(), QCoreApplication::applicationName() + QStringLiteral(".INI")));
        // The order is set before the first load, so the rows come in by name from the start.
        m_grdDeclarantes->booEstablecerOrden(QStringLiteral("C020_NOMBRE"), nullptr, QStringLiteral("ASC"));
        CargarLista(true);
    });
}

void F_DECLARANTE_LISTA::Activar()
{
    try {
        // Pending events are handled first. An rt::Error in either call only costs the counter
        // caption, so it is ignored.
        QCoreApplication::processEvents();
        m_grdDeclarantes->setStrNumRegistros(rt::Trim(Mensaje("PAN", 53, strIdioma)));
    } catch (const rt::Error&) {
    }
}

void F_DECLARANTE_LISTA::resizeEvent(QResizeEvent* p_Evento)
{
    QWidget::resizeEvent(p_Evento);
    rt::trapStep(QStringLiteral("Carga..."), [&] { ModVentanas::CentrarMarco(this, Fra, cmd[CmdNuevo]->height()); });
}

void F_DECLARANTE_LISTA::closeEvent(QCloseEvent* p_Evento)
{
    booActivo = false;
    QWidget::closeEvent(p_Evento);
}

QString F_DECLARANTE_LISTA::strTitulo() const { return lblTitulo->text(); }

// Takes the current global database objects at each load instead of trusting those given earlier;
// when a global is null, the grid keeps the one it had.
void F_DECLARANTE_LISTA::CargarLista(bool p_booActualizarContador)
{
    if (gobjBDLectura)
        m_grdDeclarantes->setBDRead(gobjBDLectura->Dtb());
    if (gobjBDEscritura) {
        // A database restored or brought in since the start may lack the list's index.
        ModBaseUsuario::AsegurarIndices(gobjBDEscritura->Dtb());
        m_grdDeclarantes->setBDWrite(gobjBDEscritura->Dtb());
    }
    m_grdDeclarantes->CargarDatos(true, p_booActualizarContador);
}

// The declarant chosen before stays chosen, on its page, when it is still there, so that
// the row shown highlighted is the one the commands act on.
void F_DECLARANTE_LISTA::RecargarDatos()
{
    // Before the first show there is nothing to refresh, as Form_Load will read the data anyway.
    if (!m_booCargado)
        return;
    rt::trapStep(QStringLiteral("Cargar Lista"), [&] {
        // Taken before the reload, which replaces the rows the selection refers to.
        const rt::CollectionPtr seleccion = m_grdDeclarantes->colElementoSeleccionado();
        CargarLista(true);
        m_grdDeclarantes->Posicionar(seleccion);
    });
}

// Opens the auxiliary document of the entry for the declarant chosen in the list.
void F_DECLARANTE_LISTA::mnuDAdjuntos_Click(int p_intIndice)
{
    const QString strTituloError = QStringLiteral("mnuDAdjuntos");
    QString strNif;
    QString strNombre;
    bool booSeguir = false;
    rt::trapStep(strTituloError, [&] {
        const rt::CollectionPtr seleccion = m_grdDeclarantes->colElementoSeleccionado();
        if (m_grdDeclarantes->lngNumRegistros() < 1 || booVacia(seleccion))
            return;
        strNif = rt::CStr(seleccion->item(CLAVE));
        // Set as the last act of the step, so both an empty selection and an error leave it false
        // and the method ends.
        booSeguir = true;
    });
    if (!booSeguir)
        return;
    // The name has its own step and starts empty, so a failure here does not lose the NIF already
    // obtained.
    rt::trapStep(strTituloError, [&] {
        auto registro = rt::Collection::create();
        m_objDeclarante->booBAS_MEM(registro, strNif);
        rt::Variant valor{QString()};
        gobjGestorObjetos->RecuperarValor(OBJETO, QStringLiteral("NOMBRE"), valor, registro);
        strNombre = valor.toString();
    });
    // The number is checked against the first and last document before the cast, since a cast to
    // the enumeration checks nothing by itself.
    if (p_intIndice < DocumentosAuxiliares::Rectificacion || p_intIndice > DocumentosAuxiliares::Recurso)
        return;
    DocumentosAuxiliares::Mostrar(static_cast<DocumentosAuxiliares::Documento>(p_intIndice), strIdioma, strNif,
                                  strNombre, strTituloError);
}

// While a declarant form it opened is up, the list takes no further action.
void F_DECLARANTE_LISTA::cmd_Click(int p_intIndice)
{
    // The nested event loop in NuevoModificar still delivers clicks; without this test a second
    // command could run inside the first.
    if (m_booEsperando)
        return;
    m_booCerrar = false;
    bool booNoRecargar = false;
    bool booSeguir = true;
    QString strNif;
    // Steps may run event loops in which this window is destroyed. The guarded pointer then turns
    // null, and paso skips the remaining steps instead of touching a dead object.
    QPointer<F_DECLARANTE_LISTA> yo(this);
    // A step stops the chain by setting booSeguir to false; its own return only ends that step.
    auto paso = [&](auto&& p_Paso) {
        if (booSeguir && yo)
            rt::trapStep(TITULO_BOTONES, p_Paso);
    };
    // Leaving needs neither a selection nor a lock, so it is settled before the common steps.
    if (p_intIndice == CmdSalir) {
        paso([&] { ModVentanas::Descargar(this); });
        return;
    }
    paso([&] {
        // A new declarant has no row to read, so strNif stays empty for that command.
        if (p_intIndice == CmdNuevo)
            return;
        const rt::CollectionPtr seleccion = m_grdDeclarantes->colElementoSeleccionado();
        if (m_grdDeclarantes->lngNumRegistros() < 1 || booVacia(seleccion)) {
            booSeguir = false;
            return;
        }
        strNif = rt::CStr(seleccion->item(CLAVE));
    });
    paso([&] {
        // These three commands read the record and lock it. Changing the NIF relies on exclusive
        // access instead, and the options menu only needs a selected row.
        if (p_intIndice != CmdModificar && p_intIndice != CmdBorrar && p_intIndice != CmdDeclaraciones)
            return;
        auto registro = rt::Collection::create();
        // The row can be out of date, for instance when the declarant was deleted after the grid
        // was loaded. The user is told, the grid is reloaded without updating the counter, and the
        // command ends.
        if (!m_objDeclarante->booBAS_MEM(registro, strNif)) {
            rt::MsgBox(Mensaje("PAN", 9, strIdioma), rt::vbInformation, strTitulo());
            CargarLista(false);
            booSeguir = false;
            return;
        }
        // A declarant being changed keeps its lock while its form is open, whatever
        // else releases this workstation's locks meanwhile.
        const bool booBloqueado = p_intIndice == CmdModificar ? Red()->booFijarBloqueo(OBJETO, strNif)
                                                           : Red()->booBloquear(OBJETO, strNif);
        if (!booBloqueado) {
            rt::MsgBox(Mensaje("PAN", 19, strIdioma), rt::vbInformation, strTitulo());
            booSeguir = false;
        }
    });
    // A declarant whose return list or form is open on this workstation is neither deleted
    // nor given another NIF under that window, though its lock is this workstation's own.
    paso([&] {
        if ((p_intIndice == CmdBorrar || p_intIndice == CmdModificarNif) && Red()->booFijado(OBJETO, strNif)) {
            rt::MsgBox(Mensaje("PAN", 19, strIdioma), rt::vbInformation, strTitulo());
            booSeguir = false;
        }
    });
    paso([&] {
        switch (p_intIndice) {
        case CmdNuevo:
        case CmdModificar:
            NuevoModificar(p_intIndice, strNif);
            break;
        case CmdBorrar:
            Borrar(strNif);
            break;
        case CmdDeclaraciones:
            Declaraciones(strNif);
            break;
        case CmdModificarNif:
            ModificarNif(strNif, booNoRecargar);
            break;
        case CmdOtrasOpciones:
            mnuOtrasOpciones->exec(QCursor::pos());
            break;
        default:
            break;
        }
    });
    // After a stopped command, or with the window gone, neither the unloading nor the release of
    // locks below is done.
    if (!booSeguir || !yo)
        return;
    rt::trapStep(TITULO_BOTONES, [&] {
        // Declaraciones asks for the window to close. The method then returns without the releases
        // below, so the lock taken for that declarant is not dropped here.
        if (m_booCerrar) {
            ModVentanas::Descargar(this);
            return;
        }
        // The pinned lock taken for a change is let go first, because it is meant to withstand the
        // general release that follows.
        if (p_intIndice == CmdModificar)
            Red()->SoltarBloqueo(OBJETO, strNif);
        Red()->Desbloquear(OBJETO, QString());
    });
}

void F_DECLARANTE_LISTA::NuevoModificar(int p_intIndice, const QString& p_strNif)
{
    auto registro = rt::Collection::create();
    m_objDeclarante->booBAS_MEM(registro, p_strNif);
    // The guarded pointer turns null if the form is deleted during the wait.
    QPointer<F_DECLARANTE> form = new F_DECLARANTE;
    form->strIdioma = strIdioma;
    // Datos must be filled before the form is shown: on its first show the form takes an empty
    // Datos as a new declarant and anything else as a change.
    if (p_intIndice == CmdModificar)
        form->Datos->add(registro, OBJETO);
    rt::CollectionPtr colGrabados;
    bool booAceptar = false;
    bool booAbierto = true;
    // The outcome is copied as the form closes, because the form may no longer exist when the wait
    // ends.
    connect(form, &F_DECLARANTE::Descargado, this, [&, form] {
        colGrabados = form->DatosGrabados;
        booAceptar = form->booAceptar;
        booAbierto = false;
    });
    // Covers a form destroyed without closing, which would otherwise leave the wait running for
    // ever.
    connect(form, &QObject::destroyed, this, [&] { booAbierto = false; });
    ModVentanas::MostrarVentana(this, form);
    QPointer<F_DECLARANTE_LISTA> yo(this);
    m_booEsperando = true;
    // Runs until the form closes or this window is destroyed. In the second case the method must
    // leave without touching any member, not even m_booEsperando.
    ModVentanas::EsperarMientras([&] { return yo && booAbierto; });
    if (!yo)
        return;
    m_booEsperando = false;
    // The connected lambdas refer to local variables of this method, so they must not fire after
    // it returns. If this window is destroyed, Qt drops the connections itself.
    if (form)
        form->disconnect(this);
    auto seleccion = rt::Collection::create();
    // Null when the form was cancelled. After a store, the selection is built from the saved NIF,
    // which places the grid on the row even for a new declarant.
    if (colGrabados) {
        m_grdDeclarantes->InicializarColeccionSeleccion(seleccion);
        const QString strGrabado = rt::CStr(colGrabados->item(OBJETO).as<rt::Collection>()->item("NIF"));
        m_grdDeclarantes->ModificarCampoElementoSel(seleccion, CLAVE, strGrabado);
    }
    // A cancelled form changed nothing, so the grid keeps its rows and position.
    if (booAceptar) {
        CargarLista(true);
        m_grdDeclarantes->Posicionar(seleccion);
    }
}

void F_DECLARANTE_LISTA::Borrar(const QString& p_strNif)
{
    // Any answer other than Yes leaves the record alone; cmd_Click then releases the lock it had
    // taken.
    if (rt::MsgBox(Mensaje("PAN", 2, strIdioma), rt::vbYesNo | rt::vbQuestion, Mensaje("PAN", 10, strIdioma)) !=
        rt::vbYes)
        return;
    auto registro = rt::Collection::create();
    m_objDeclarante->booBAS_MEM(registro, p_strNif);
    m_objDeclarante->booEliminar(registro);
    CargarLista(true);
    // The selection is asked for after the reload, so what is positioned on is what the grid holds
    // by then, not the deleted row.
    m_grdDeclarantes->Posicionar(m_grdDeclarantes->colElementoSeleccionado());
}

void F_DECLARANTE_LISTA::Declaraciones(const QString& p_strNif)
{
    auto declarante = rt::Collection::create();
    m_objDeclarante->booBAS_MEM(declarante, p_strNif);
    auto declaracion = rt::Collection::create();
    m_objDeclaracion->booNueva(declaracion);
    // The cast yields null when the top-level window is not the main window, and then no return
    // list is opened.
    if (auto* principal = qobject_cast<Mdi*>(window()))
        principal->ListaDeclaraciones(declarante, declaracion);
    // The window is not unloaded here but by cmd_Click, once this step has finished.
    m_booCerrar = true;
}

// Under exclusive access to the network database; the declarant itself is not locked.
void F_DECLARANTE_LISTA::ModificarNif(const QString& p_strNif, bool& p_booNoRecargar)
{
    auto seleccion = rt::Collection::create();
    // When exclusive access is refused, p_booNoRecargar stays false and the grid is still reloaded
    // below.
    if (!Red()->booConectarAccesoExclusivo()) {
        rt::MsgBox(Mensaje("PAN", 6, strIdioma), rt::vbInformation, strTitulo());
    } else {
        {
            // The inner block destroys this object before the connection goes back to shared
            // access.
            clsModNifPrivada objNif;
            objNif.frmNif->strNif = p_strNif;
            objNif.frmNif->strIdioma = strIdioma;
            // The dialog is told which table and column to work on, and which text to show when
            // the new NIF is already taken.
            objNif.frmNif->strMensajeDup = Mensaje("CLS", 3, strIdioma);
            objNif.frmNif->strTabla = QStringLiteral("DECLARANTES");
            objNif.frmNif->strCampo = QStringLiteral("NIF");
            objNif.ModificarNif();
            if (objNif.frmNif->booModificado) {
                // The old NIF no longer finds the row, so the selection is built with the new one
                // that the dialog leaves in strNif.
                m_grdDeclarantes->InicializarColeccionSeleccion(seleccion);
                m_grdDeclarantes->ModificarCampoElementoSel(seleccion, CLAVE, objNif.frmNif->strNif);
            } else {
                // Nothing was changed, so the rows on screen are still right and the reload is
                // skipped.
                p_booNoRecargar = true;
            }
        }
        Red()->booConectarAccesoCompartido();
    }
    QCoreApplication::processEvents();
    if (p_booNoRecargar)
        return;
    // Runs after shared access has been requested again, so the grid does not read during the
    // exclusive period.
    CargarLista(true);
    m_grdDeclarantes->Posicionar(seleccion);
}
