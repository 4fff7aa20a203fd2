/*
 * Shows one declarant's returns in a grid and turns the buttons, the double click and the sort
 * menu into work on the selected row. The constructor only builds controls; the first show runs
 * Form_Load, which pins the declarant's lock, prepares the grid controller and loads the rows.
 * cmd_Click is the hub: it reads the selected row, fills a return record, passes it to the period
 * dialog, the return form or the deletion, and reloads the grid through CargarDeclaraciones. A
 * return's counter travels along so that the reload can name the row to select. While the return
 * form is up, a nested event loop keeps this window alive and m_booEsperando holds its commands
 * back.
 */
#include "F_DECLARACION_LISTA.h"

#include "BandaTitulo.h"
#include "CabeceraInstalacion.h"
#include "F_DECLARACION110.h"
#include "F_PERIODO.h"
#include "FlexGrid.h"
#include "Mdi.h"
#include "RALVO_MAIN.h"
#include "ZRG_FINI.h"
#include "clsDeclaracionesAbiertas.h"
#include "clsDeclarante.h"
#include "clsDefinicionPantalla.h"
#include "clsGestorConexSQL.h"
#include "clsGestorPantallas.h"
#include "clsGestorRed.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsgestorObjetos.h"
#include "rtConvert.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using FormasInstalacion::Nombrar;
using FormasInstalacion::rectTwips;
using namespace RALVO_MAIN;

namespace {

// Key of the screen definition that Form_Load looks up. It is plural, unlike the object name given
// in the constructor, so the two are not interchangeable.
const QString PANTALLA = QStringLiteral("F_DECLARACIONES_LISTA");
// Lock name used both to pin and to release; the two calls have to agree on it.
const QString OBJETO_DECLARANTE = QStringLiteral("DECLARANTE");
const QString TITULO_BOTONES = QStringLiteral("Lista de declaraciones");
// The values index cmd and number the controls, and Form_Load passes 1 to 3 to the grid
// controller, so renumbering them changes which buttons depend on a selected row. The order on
// screen is set apart, in the constructor.
enum Boton { NUEVA = 0, MODIFICAR = 1, BORRAR = 2, MODIFICAR_PERIODO = 3, SALIR = 4, ORDENAR = 5 };

// Width (twips) and alignment of each grid column; columns 5 and 6 are the Spanish and
// Basque period descriptions, of which the window's language shows one.
struct Columna {
    std::int32_t lngAncho;
    std::int32_t lngAlineacion;
};
// The index here starts at 0 while AddColumna is given c + 1. With one of the two descriptions set
// to 0, the widths add up to 750 + 750 + 2000 + 1000 + 1300 + 1300 = 7100 twips, which fits the
// grid's 7305.
constexpr Columna COLUMNAS[11] = {{750, 4}, {0, 1},    {0, 1},    {750, 3},  {2000, 0}, {2000, 0},
                                  {1000, 3}, {0, 1}, {1300, 7}, {1300, 3}, {0, 1}};

// Drops whatever the step throws, and the rest of that step with it. It serves where an exception
// must not travel further, as in the destructor and the handlers of Qt signals.
template <class F>
void SinErrores(F&& p_Paso)
{
    try {
        std::forward<F>(p_Paso)();
    } catch (...) {
    }
}

// A null record raises ObjectNotSet instead of yielding an empty text, so a missing declarant
// cannot pass for one with blank fields.
QString strValor(const rt::CollectionPtr& p_Registro, const QString& p_strPropiedad)
{
    if (!p_Registro)
        rt::raise(rt::err::ObjectNotSet);
    return rt::CStr(p_Registro->item(p_strPropiedad));
}

// The search starts at the window itself and climbs its parents. It gives null when the list
// stands outside a main window, and callers have to allow for that.
Mdi* VentanaPrincipal(QWidget* p_Ventana)
{
    for (QWidget* w = p_Ventana; w; w = w->parentWidget())
        if (auto* mdi = qobject_cast<Mdi*>(w))
            return mdi;
    return nullptr;
}

// The 100 ms pause of a wait, with the window messages handled meanwhile.
void Esperar()
{
    // The nested loop lets other windows work and even be destroyed during the pause, so whoever
    // waits has to check its pointers again after each call.
    QEventLoop bucle;
    QTimer::singleShot(100, &bucle, &QEventLoop::quit);
    bucle.exec();
}

// Without its user database the program cannot go on: once the handler that found out
// has returned, every child window and then the main window close, which releases the
// program-wide objects, and the program's loop ends.
void TerminarPrograma(Mdi* p_Mdi)
{
    // The main window may be gone before the timer fires, hence the guarded pointer. The timer
    // hangs on the application object and not on the list, which may itself be destroyed by then.
    QPointer<Mdi> mdi = p_Mdi;
    QTimer::singleShot(0, QCoreApplication::instance(), [mdi] {
        if (mdi) {
            // The child windows are destroyed before the main window closes, so that their
            // destructors, such as the one here that gives back the lock, run while the
            // program-wide objects still exist. subWindowList returns a list of its own, which the
            // deletions do not disturb.
            if (auto* area = mdi->findChild<QMdiArea*>())
                for (QMdiSubWindow* sub : area->subWindowList())
                    delete sub;
            mdi->close();
        } else {
            LiberarObjetosGlobales();
        }
        QCoreApplication::quit();
    });
}

bool booReabrirBaseDatos()
{
    // A null gobjBDEscritura gives False without trying to connect, so callers handle it just like
    // a failed opening.
    return gobjBDEscritura &&
           gobjBDEscritura->booConectar(gstrCarpetaTrabajo + QStringLiteral("/RALVOW07.MDB"), false, false);
}

}  // namespace

// Reads neither Datos nor strIdioma, because the maker in Registrar sets both after construction.
// Anything that depends on them belongs in Form_Load.
F_DECLARACION_LISTA::F_DECLARACION_LISTA(QWidget* p_Padre) : QWidget(p_Padre)
{
    Nombrar(this, QStringLiteral("F_DECLARACION_LISTA"));
    setWindowTitle(QStringLiteral("Lista de declaraciones_"));
    resize(rectTwips(0, 0, 9240, 5775).size());

    // Grid and buttons are all children of this frame: moving it centres the whole screen, and
    // disabling it during a load blocks them all at once.
    Fra[0] = new QGroupBox(this);
    Nombrar(Fra[0], QStringLiteral("Fra"), 0);
    Fra[0]->setGeometry(rectTwips(60, 60, 9075, 5565));
    Fra[0]->setFont(QFont(QStringLiteral("Liberation Sans"), 8));

    BandaTitulo::Crear(Fra[0], 8955, QStringLiteral("Lista de declaraciones_"), imgEscudo, lblTitulo[0]);

    lblDat[0] = new QLabel(QStringLiteral("NOMBRE DEL DECLARANTE"), Fra[0]);
    Nombrar(lblDat[0], QStringLiteral("lblDat"), 0);
    lblDat[0]->setGeometry(rectTwips(120, 600, 8835, 330));
    lblDat[0]->setAutoFillBackground(true);
    lblDat[0]->setFrameShape(QFrame::Box);
    QPalette amarillo = lblDat[0]->palette();
    amarillo.setColor(QPalette::Window, QColor(255, 255, 192));
    lblDat[0]->setPalette(amarillo);
    QFont negrita(QStringLiteral("Liberation Sans"), 10);
    negrita.setBold(true);
    lblDat[0]->setFont(negrita);

    grdDeclaraciones = new forms::FlexGrid(Fra[0]);
    Nombrar(grdDeclaraciones, QStringLiteral("grdDeclaraciones"));
    grdDeclaraciones->setFixedCols(0);
    // Has to match the eleven entries of COLUMNAS, which Form_Load walks through.
    grdDeclaraciones->setCols(11);
    grdDeclaraciones->setGeometry(rectTwips(120, 1020, 7305, 4425));
    grdDeclaraciones->verticalHeader()->setDefaultSectionSize(rectTwips(0, 0, 0, 270).height());
    connect(grdDeclaraciones, &forms::FlexGrid::dblClick, this, [this] { grdDeclaraciones_DblClick(); });

    // One column to the right of the grid: New, Modify, Modify period, Delete, Sort by, Exit.
    const struct {
        int intIndice;
        const char* strCaption;
    } botones[6] = {{NUEVA, "&Nueva_"},   {MODIFICAR, "&Modificar_"}, {MODIFICAR_PERIODO, "Modificar &Periodo_"},
                    {BORRAR, "&Borrar_"}, {ORDENAR, "&Ordenar Por_"}, {SALIR, "&Salir_"}};
    // posicion decides the place and i the identity. Delete, for example, has index 2 but stands
    // at position 3, so its top is 1020 + 3 * 540 = 2640 twips.
    for (int posicion = 0; posicion < 6; ++posicion) {
        const int i = botones[posicion].intIndice;
        cmd[i] = new QPushButton(QString::fromUtf8(botones[posicion].strCaption), Fra[0]);
        Nombrar(cmd[i], QStringLiteral("cmd"), i);
        // Exit stands apart, level with the bottom of the grid.
        cmd[i]->setGeometry(rectTwips(7560, i == SALIR ? 1020 + 4425 - 420 : 1020 + posicion * 540, 1395, 420));
        cmd[i]->setAutoDefault(false);
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }

    mnuVacio = new QMenu(this);
    Nombrar(mnuVacio, QStringLiteral("mnuVacio"));
    mnuOrdenarPor = new QMenu(this);
    Nombrar(mnuOrdenarPor, QStringLiteral("mnuOrdenarPor"));
    // Entry 0 is a filler, so that k is at once the array index, the control's number and the
    // value that mnuOrdenar_Click stores as the sort order.
    const char* ordenes[3] = {nullptr, "Codigo", "Periodo"};
    for (int k = 1; k <= 2; ++k) {
        mnuOrdenar[k] = mnuOrdenarPor->addAction(QString::fromLatin1(ordenes[k]));
        Nombrar(mnuOrdenar[k], QStringLiteral("mnuOrdenar"), k);
        connect(mnuOrdenar[k], &QAction::triggered, this, [this, k] { mnuOrdenar_Click(k); });
    }
}

// The weak pointer is empty when the pin was never obtained and expires with the manager, so only
// a pin this window holds is released. The NIF is the one noted when pinning, whatever the
// declarant record says now. An exception leaving a destructor would end the program, hence
// SinErrores.
F_DECLARACION_LISTA::~F_DECLARACION_LISTA()
{
    SinErrores([&] {
        if (const auto red = m_objRedFijada.lock())
            red->SoltarBloqueo(OBJETO_DECLARANTE, m_strNifFijado);
    });
}

void F_DECLARACION_LISTA::Registrar()
{
    Mdi::setCreadorListaDeclaraciones([](const rt::CollectionPtr& p_Datos, const QString& p_strIdioma) -> QWidget* {
        auto* frm = new F_DECLARACION_LISTA;
        // A null p_Datos becomes an empty collection, so that later lookups in Datos have an
        // object to work on. The window is returned without a parent; the caller has to place it.
        frm->Datos = p_Datos ? p_Datos : rt::Collection::create();
        frm->strIdioma = p_strIdioma;
        return frm;
    });
}

rt::CollectionPtr F_DECLARACION_LISTA::Declarante() const
{
    // Gives the record itself, which is why RecargarDatos can refill the declarant through this
    // pointer and the next call sees the new values.
    return Datos->item(QStringLiteral("DECLARANTE")).as<rt::Collection>();
}

void F_DECLARACION_LISTA::showEvent(QShowEvent* p_Evento)
{
    // A window can be shown many times, but loading twice would add the columns and the NIF
    // condition to the controller again. The flag is raised before Form_Load because the load
    // handles pending events, which may bring another show.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QWidget::showEvent(p_Evento);
}

void F_DECLARACION_LISTA::resizeEvent(QResizeEvent* p_Evento)
{
    QWidget::resizeEvent(p_Evento);
    rt::trapStep(QStringLiteral("Carga..."), [&] {
        // Centres the frame, then raises it by one button height. With a window 500 pixels high, a
        // frame of 371 and a button of 28, the top is 129 / 2 - 28 = 36.
        Fra[0]->move((width() - Fra[0]->width()) / 2, (height() - Fra[0]->height()) / 2 - cmd[0]->height());
    });
}

// The order of the steps counts: the controller receives its columns, condition and dependent
// buttons before Inicializar ties it to the grid, and the sort order is read before the first
// load, which uses it.
void F_DECLARACION_LISTA::Form_Load()
{
    const QString titulo = QStringLiteral("Carga de la pantalla");
    std::int32_t lngContador = 0;
    rt::trapStep(titulo, [&] {
        const auto definicion = gobjGestorPantallas->Definiciones->item(PANTALLA).as<clsDefinicionPantalla>();
        if (!definicion)
            rt::raise(rt::err::ObjectNotSet);
        definicion->booInicializarPantalla(this, strIdioma, false);
    });
    // The declarant's lock, which the declarant list took before it opened this window,
    // pinned until the window goes.
    SinErrores([&] {
        const QString strNif = strValor(Declarante(), QStringLiteral("NIF"));
        // The manager and the NIF are noted only when the pin succeeded, so the destructor never
        // gives back a lock that this window did not pin.
        if (gobjGestorRed && gobjGestorRed->booFijarBloqueo(OBJETO_DECLARANTE, strNif)) {
            m_objRedFijada = gobjGestorRed;
            m_strNifFijado = strNif;
        }
    });
    rt::trapStep(titulo, [&] { lblDat[0]->setText(QStringLiteral(" ") + strValor(Declarante(), QStringLiteral("NOMBRE"))); });
    rt::trapStep(titulo, [&] {
        objControladorGrid.AddCampoSeleccion(1);
        // Modify, Delete and Modify period, the three commands that need a selected row. New, Sort
        // by and Exit work without one and are left out.
        for (std::int16_t i : {1, 2, 3})
            objControladorGrid.AddControlDependiente(QStringLiteral("Cmd"), i);
        // Limits the rows to this declarant. It is added once, here; later loads reuse it and only
        // change the selection and the order.
        objControladorGrid.AddCondicionConsulta(QStringLiteral("NIF"), QStringLiteral("="),
                                                strValor(Declarante(), QStringLiteral("NIF")), QString());
        // Every language other than "C" gets the Basque description: c = 4 is column 5, the
        // Spanish one, and c = 5 is column 6.
        const bool booCastellano = strIdioma == QLatin1String("C");
        for (int c = 0; c < 11; ++c) {
            std::int32_t lngAncho = COLUMNAS[c].lngAncho;
            if (c == 4 && !booCastellano)
                lngAncho = 0;
            if (c == 5 && booCastellano)
                lngAncho = 0;
            objControladorGrid.AddColumna(c + 1, lngAncho, COLUMNAS[c].lngAlineacion);
        }
    });
    rt::trapStep(titulo, [&] {
        objControladorGrid.Inicializar(gobjGestorPantallas, gobjGestorConexSQL, gobjBDEscritura, gobjGestorObjetos,
                                       this, QStringLiteral("LISTA_DECLARACIONES"), QStringLiteral("LST02_ITEM"),
                                       strIdioma, grdDeclaraciones);
    });
    rt::trapStep(titulo, [&] {
        // The empty record of a declarant list's Returns names no return.
        const auto declaracion = Datos->item(QStringLiteral("DEC110")).as<rt::Collection>();
        if (!declaracion || !declaracion->contains(QStringLiteral("CONTADOR")))
            return;
        rt::Variant valor = std::int32_t(0);
        gobjGestorObjetos->RecuperarValor(QStringLiteral("LST02_ITEM"), QStringLiteral("CONTADOR"), valor, declaracion);
        lngContador = rt::CLng(valor);
    });
    rt::trapStep(titulo, [&] {
        // Without a stored value the text "2" applies, the order by exercise and period. The
        // number is not checked here; CargarDeclaraciones deals with values other than 1 and 2.
        m_lngOrden = rt::CLng(rt::Val(ZRG_FINI::strLeerIni(gstrFicheroINI, QStringLiteral("Configuracion"),
                                                           QStringLiteral("OrdenLstDeclaraciones"),
                                                           QStringLiteral("2"))));
    });
    rt::trapStep(titulo, [&] { CargarDeclaraciones(lngContador); });
}

// p_lngContador is the counter of the return to select once the rows are in; 0 is passed when
// there is none to go back to.
void F_DECLARACION_LISTA::CargarDeclaraciones(std::int32_t p_lngContador)
{
    const QString titulo = QStringLiteral("Cargar Grid");
    rt::trapStep(titulo, [&] { Fra[0]->setEnabled(false); });
    rt::trapStep(titulo, [&] {
        objControladorGrid.ValoresSeleccion_RESET();
        objControladorGrid.strIdioma = strIdioma;
        objControladorGrid.ValoresSeleccion_ADD(p_lngContador);
    });
    rt::trapStep(titulo, [&] {
        auto orden = rt::Collection::create();
        // A value other than 1 or 2, which an edited INI can supply, leaves the collection empty
        // and so asks for no sort field.
        if (m_lngOrden == 1) {
            orden->add(QStringLiteral("CONTADOR"));
        } else if (m_lngOrden == 2) {
            orden->add(QStringLiteral("EJERCICIO"));
            orden->add(QStringLiteral("ORDEN_PERIODO"));
        }
        objControladorGrid.CargarGrid(orden, true);
    });
    rt::trapStep(titulo, [&] {
        Fra[0]->update();
        // Clicks made during the load are delivered here, while the frame is still disabled, and
        // are therefore discarded. Enabling it first would let them act on the new rows.
        QCoreApplication::processEvents();
        Fra[0]->setEnabled(true);
    });
}

// Exit is dealt with first and leaves. The commands on a row then read it and fill registro, each
// command does its own part, and the reload comes last. Every early return skips that reload,
// which suits the cases where nothing was changed.
void F_DECLARACION_LISTA::cmd_Click(int p_intIndice)
{
    // While the return form it opened is up, the list takes no other action, so that
    // nothing closes it under its own wait.
    if (m_booEsperando)
        return;
    auto paso = [](auto&& p_Paso) { rt::trapStep(TITULO_BOTONES, p_Paso); };
    bool booGranEmpresa = false;
    bool booRecargar = true;
    // Counter handed to the final reload: the selected row's for the commands on a row, 0 for New
    // unless the form stores the return and EditarDeclaracion puts its counter here.
    std::int32_t lngContadorRecarga = 0;

    if (p_intIndice == SALIR) {
        // The declarant list is asked for before this window closes, since both the search for the
        // main window and Declarante() need it alive.
        paso([&] {
            if (Mdi* mdi = VentanaPrincipal(this))
                mdi->ListaDeclarantes(Declarante());
        });
        paso([&] {
            // Inside the main window the parent is the MDI sub window, and that is what has to
            // close; close() serves when the list stands alone.
            if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
                sub->close();
            else
                close();
        });
        return;
    }

    rt::CollectionPtr registro = rt::Collection::create();
    std::int32_t lngEjercicio = 0;
    QString strPeriodo;
    std::int32_t lngContador = 0;
    QString strNif;

    if (p_intIndice == MODIFICAR || p_intIndice == BORRAR || p_intIndice == MODIFICAR_PERIODO) {
        const std::int32_t lngFilas = objControladorGrid.lngFilas();
        const std::int32_t lngFila = objControladorGrid.lngFilaSeleccionada();
        // Rows count from 1: with three rows, 1 to 3 pass and 0 means no selection. A double click
        // on an empty grid also ends here, without a message.
        if (lngFilas < 1 || lngFila < 1 || lngFila > lngFilas)
            return;
        paso([&] {
            const auto fila = objControladorGrid.Datos->item(lngFila).as<rt::Collection>();
            lngEjercicio = rt::CLng(fila->item(QStringLiteral("EJERCICIO")));
            strPeriodo = strValor(fila, QStringLiteral("PERIODO"));
            lngContador = rt::CLng(fila->item(QStringLiteral("CONTADOR")));
            lngContadorRecarga = lngContador;
            strNif = strValor(fila, QStringLiteral("NIF"));
        });
        bool booAbierta = false;
        // Asked before the record is read, so a return already open in a form costs no database
        // work and leaves the grid as it is.
        paso([&] { booAbierta = booDeclaracionAbierta(p_intIndice, lngContador); });
        if (booAbierta)
            return;
        paso([&] { booGranEmpresa = strValor(Declarante(), QStringLiteral("GRAN_EMPRESA")) == QLatin1String("S"); });
        paso([&] { objDeclaracion.booBAS_MEM(registro, Declarante(), lngEjercicio, strPeriodo, lngContador); });
    }

    if (p_intIndice == NUEVA) {
        if (!booElegirPeriodo(lngEjercicio, strPeriodo))
            return;
        paso([&] {
            // booNueva prepares the record first; the exercise and period chosen in the dialog are
            // then set on top of it.
            objDeclaracion.booNueva(registro);
            gobjGestorObjetos->AsignarValor(QStringLiteral("DEC110"), QStringLiteral("EJERCICIO"), lngEjercicio,
                                            registro);
            gobjGestorObjetos->AsignarValor(QStringLiteral("DEC110"), QStringLiteral("PERIODO"), strPeriodo, registro);
        });
    }

    // False means the program is ending, so the command must leave without the reload, which would
    // need the database.
    if (p_intIndice == MODIFICAR_PERIODO &&
        !booModificarPeriodo(lngEjercicio, strPeriodo, lngContador, strNif, booGranEmpresa))
        return;

    if (p_intIndice == NUEVA || p_intIndice == MODIFICAR)
        paso([&] { EditarDeclaracion(p_intIndice == NUEVA, registro, lngContador, lngContadorRecarga); });

    if (p_intIndice == BORRAR)
        paso([&] {
            // Any answer but Yes deletes nothing, though the grid is still reloaded with the same
            // return to select.
            if (rt::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 1, strIdioma), rt::vbYesNo | rt::vbQuestion,
                           strObtenerMensaje(QStringLiteral("PAN"), 11, strIdioma)) == rt::vbYes)
                objDeclaracion.booEliminar(registro, Declarante());
        });

    if (p_intIndice == ORDENAR) {
        paso([&] {
            // popup returns at once, before an order is chosen. The counter therefore waits in a
            // member for mnuOrdenar_Click, which does the reload itself, and booRecargar is turned
            // off here.
            m_lngContadorOrdenar = 0;
            const std::int32_t lngFila = objControladorGrid.lngFilaSeleccionada();
            if (objControladorGrid.lngFilas() > 0 && lngFila > 0)
                m_lngContadorOrdenar =
                    rt::CLng(objControladorGrid.Datos->item(lngFila).as<rt::Collection>()->item(QStringLiteral("CONTADOR")));
            const QPoint raton = QCursor::pos();
            // Shifted left by the menu's width so that it opens beside the pointer, towards the
            // grid: with the pointer at x = 900 and a menu 120 wide, it starts at 780.
            mnuOrdenarPor->popup(QPoint(raton.x() - mnuOrdenarPor->sizeHint().width(), raton.y()));
        });
        booRecargar = false;
    }

    registro.reset();
    if (booRecargar)
        CargarDeclaraciones(lngContadorRecarga);
}

bool F_DECLARACION_LISTA::booDeclaracionAbierta(int p_intIndice, std::int32_t p_lngContador)
{
    const QString strNif = strValor(Declarante(), QStringLiteral("NIF"));
    // True when a form was brought to the front, which ends the command; False lets Modify go on
    // and open one.
    if (p_intIndice == MODIFICAR)
        return clsDeclaracionesAbiertas::booTraerAlFrente(strNif, p_lngContador);
    if (p_intIndice != BORRAR || !clsDeclaracionesAbiertas::booAbierta(strNif, p_lngContador))
        return false;
    rt::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 22, strIdioma), rt::vbInformation, lblTitulo[0]->text());
    return true;
}

bool F_DECLARACION_LISTA::booElegirPeriodo(std::int32_t& p_lngEjercicio, QString& p_strPeriodo)
{
    // Exercise 0 stands for "nothing chosen". It is set first, so a cancelled dialog gives False
    // and leaves p_strPeriodo untouched.
    p_lngEjercicio = 0;
    rt::trapStep(TITULO_BOTONES, [&] {
        F_PERIODO frmPeriodo(this);
        frmPeriodo.strNif = strValor(Declarante(), QStringLiteral("NIF"));
        frmPeriodo.lngContador = 0;
        frmPeriodo.booAlta = true;
        frmPeriodo.strIdioma = strIdioma;
        frmPeriodo.booGran_Empresa = strValor(Declarante(), QStringLiteral("GRAN_EMPRESA")) == QLatin1String("S");
        frmPeriodo.exec();
        if (frmPeriodo.booAceptar) {
            p_lngEjercicio = frmPeriodo.lngEjercicio;
            p_strPeriodo = frmPeriodo.strPeriodo;
        }
    });
    return p_lngEjercicio != 0;
}

// The result speaks only of the second reopening, not of whether the period changed. If the first
// one fails, a message replaces the dialog, but the second is still tried; when that succeeds, the
// result is True and the caller reloads the grid.
bool F_DECLARACION_LISTA::booModificarPeriodo(std::int32_t p_lngEjercicio, const QString& p_strPeriodo,
                                              std::int32_t p_lngContador, const QString& p_strNif,
                                              bool p_booGranEmpresa)
{
    bool booAbierta = false;
    rt::trapStep(TITULO_BOTONES, [&] { booAbierta = booReabrirBaseDatos(); });
    if (!booAbierta)
        rt::trapStep(TITULO_BOTONES, [&] {
            rt::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 6, strIdioma), rt::vbInformation, lblTitulo[0]->text());
        });
    else
        rt::trapStep(TITULO_BOTONES, [&] {
            F_PERIODO frmPeriodo(this);
            frmPeriodo.strNif = p_strNif;
            frmPeriodo.strPeriodo = p_strPeriodo;
            frmPeriodo.lngEjercicio = p_lngEjercicio;
            frmPeriodo.lngContador = p_lngContador;
            frmPeriodo.booGran_Empresa = p_booGranEmpresa;
            frmPeriodo.strIdioma = strIdioma;
            frmPeriodo.exec();
        });
    bool booReabierta = false;
    rt::trapStep(TITULO_BOTONES, [&] { booReabierta = booReabrirBaseDatos(); });
    if (!booReabierta) {
        TerminarPrograma(VentanaPrincipal(this));
        return false;
    }
    QCoreApplication::processEvents();
    return true;
}

void F_DECLARACION_LISTA::EditarDeclaracion(bool p_booAlta, const rt::CollectionPtr& p_Declaracion,
                                            std::int32_t p_lngContador, std::int32_t& p_lngContadorGrabado)
{
    const QString strNif = strValor(Declarante(), QStringLiteral("NIF"));
    auto* frmDeclaracion = new F_DECLARACION110;
    // The wait below runs an event loop in which the form may be destroyed; the guarded pointer
    // then turns null instead of dangling.
    QPointer<F_DECLARACION110> frm = frmDeclaracion;
    frm->strIdioma = strIdioma;
    if (p_booAlta)
        frm->booAlta = true;
    frm->Datos->add(Declarante(), QStringLiteral("DECLARANTE"));
    frm->Datos->add(p_Declaracion, QStringLiteral("DEC110"));
    // A new return has no counter yet, so only a stored one can be noted as open. Abrir and Cerrar
    // use the same NIF and counter, kept in strNif and p_lngContador for the whole wait.
    if (!p_booAlta) {
        frm->lngContador = p_lngContador;
        clsDeclaracionesAbiertas::Abrir(strNif, p_lngContador, frmDeclaracion);
    }

    // The form closes itself; it is released here, once its outcome has been read.
    QPointer<QWidget> contenedor = frmDeclaracion;
    if (Mdi* mdi = VentanaPrincipal(this)) {
        QMdiSubWindow* sub = mdi->AbrirVentanaHija(frmDeclaracion);
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        frmDeclaracion->setAttribute(Qt::WA_DeleteOnClose, false);
        // The sub window holds the form, so deleting it later removes both. Without a main window,
        // contenedor remains the form itself.
        contenedor = sub;
    } else {
        frmDeclaracion->showMaximized();
    }
    // From here cmd_Click ignores every command, and RecargarDatos neither rereads the declarant
    // nor leaves for the declarant list.
    m_booEsperando = true;
    while (frm && frm->booActivo)
        Esperar();
    m_booEsperando = false;
    if (!p_booAlta)
        clsDeclaracionesAbiertas::Cerrar(strNif, p_lngContador);

    // Without DatosGrabados nothing was stored, and the caller's counter stays: 0 for a new
    // return, the row's own for a change.
    if (frm && frm->DatosGrabados) {
        rt::Variant valor = std::int32_t(0);
        gobjGestorObjetos->RecuperarValor(QStringLiteral("DEC110"), QStringLiteral("CONTADOR"), valor,
                                          frm->DatosGrabados->item(QStringLiteral("DEC110")).as<rt::Collection>());
        p_lngContadorGrabado = rt::CLng(valor);
    }
    // If the window was already destroyed during the wait, the pointer is null and the delete does
    // nothing.
    delete contenedor.data();
    // The area restored this window when the form's came up maximised over it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->showMaximized();
}

void F_DECLARACION_LISTA::RecargarDatos()
{
    // Before the first show there is nothing to refresh; Form_Load will read the data when it
    // comes.
    if (!m_booCargado)
        return;
    // The declarant is read again in place (not while the return form it opened holds it);
    // one that is gone takes the user back to the declarant list, so that no return is
    // added to it.
    if (!m_booEsperando) {
        const QString strNif = strValor(Declarante(), QStringLiteral("NIF"));
        if (!clsDeclarante().booBAS_MEM(Declarante(), strNif)) {
            cmd_Click(SALIR);
            return;
        }
        rt::trapStep(QStringLiteral("Cargar Grid"), [&] {
            lblDat[0]->setText(QStringLiteral(" ") + strValor(Declarante(), QStringLiteral("NOMBRE")));
        });
    }
    // Runs during a wait as well: the rows are refreshed even though the declarant is left alone.
    // No return is named for selection.
    CargarDeclaraciones(0);
}

void F_DECLARACION_LISTA::grdDeclaraciones_DblClick()
{
    // Takes the same path as the Modify button, including its checks for a selected row and for a
    // form already open.
    SinErrores([&] { cmd_Click(MODIFICAR); });
}

void F_DECLARACION_LISTA::mnuOrdenar_Click(int p_intIndice)
{
    // The order is written to the INI before the reload and both share one guarded step, so an
    // exception while writing also skips the reload. The counter is the one saved when the menu
    // was opened, which keeps the same return selected under the new order.
    SinErrores([&] {
        if (p_intIndice == 1)
            m_lngOrden = 1;
        else if (p_intIndice == 2)
            m_lngOrden = 2;
        ZRG_FINI::EscribirIni(gstrFicheroINI, QStringLiteral("Configuracion"), QStringLiteral("OrdenLstDeclaraciones"),
                              QString::number(m_lngOrden));
        CargarDeclaraciones(m_lngContadorOrdenar);
    });
}
