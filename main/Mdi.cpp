#include "Mdi.h"

#include "B_Utilidades_Comun.h"
#include "B_Utilidades_Comun_Ventanas.h"
#include "CabeceraInstalacion.h"
#include "ClsImportador.h"
#include "Control.h"
#include "DocumentosAuxiliares.h"
#include "F_ATTCON.h"
#include "F_DECLARACION110.h"
#include "F_DECLARANTE.h"
#include "F_DECLARANTE_LISTA.h"
#include "F_ESCUDO.h"
#include "IGestorPresentacion.h"
#include "IListaDatos.h"
#include "IVentanaDocumentoAux.h"
#include "PrintedFiles.h"
#include "RALVO_MAIN.h"
#include "SpecialFolders.h"
#include "ZRG_FIC.h"
#include "ZRG_FINI.h"
#include "clsDeclarante.h"
#include "clsGestorCopiaSeguridad.h"
#include "clsGestorMarImpRV.h"
#include "clsDefinicionPantalla.h"
#include "clsGestorPantallas.h"
#include "clsGestorRed.h"
#include "clsInterfazAlmacDAO36.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

using FormasInstalacion::Nombrar;

namespace {

// The program's own declarant list.
QWidget* CrearListaDeclarantes(const rt::CollectionPtr& p_Datos, const QString& p_strIdioma)
{
    auto* lista = new F_DECLARANTE_LISTA;
    lista->Datos = p_Datos;
    lista->strIdioma = p_strIdioma;
    return lista;
}

Mdi::CreadorVentana& CreadorListaDeclarantes()
{
    static Mdi::CreadorVentana creador = CrearListaDeclarantes;
    return creador;
}

Mdi::CreadorVentana& CreadorListaDeclaraciones()
{
    static Mdi::CreadorVentana creador;
    return creador;
}

const QString BD_USUARIO = QStringLiteral("RALVOW07.MDB");

const QString SECCION_COPIA = QStringLiteral("CopiaSeguridad");

QString strFicheroIniPrograma()
{
    return ZRG_FIC::strComponerRuta(win::programDir(), QCoreApplication::applicationName() + QStringLiteral(".INI"));
}

// The identity tag written into each backup archive and required of an archive to be
// restored: this program's own unless the program INI names another.
QString strClaveCopia()
{
    return ZRG_FINI::strLeerIni(strFicheroIniPrograma(), SECCION_COPIA, QStringLiteral("Clave"),
                                QStringLiteral("KQ07RALVO1102008"));
}

// The restore dialog starts where the last backup was made or restored from, while that
// folder is there; else, like the backup dialog, in the user's documents folder (never in
// the hidden data folder being backed up).
QString strCarpetaUltimaCopia()
{
    const QString strCarpeta =
        ZRG_FINI::strLeerIni(strFicheroIniPrograma(), SECCION_COPIA, QStringLiteral("Carpeta"), QString());
    return ZRG_FIC::booExisteDirectorio(strCarpeta) ? strCarpeta : win::documentsDir();
}

void RecordarCarpetaCopia(const QString& p_strArchivo)
{
    if (!rt::Trim(p_strArchivo).isEmpty())
        ZRG_FINI::EscribirIni(strFicheroIniPrograma(), SECCION_COPIA, QStringLiteral("Carpeta"),
                              QFileInfo(rt::Trim(p_strArchivo)).absolutePath());
}

Mdi::CreadorPuente& CreadorPuenteRegistrado()
{
    static Mdi::CreadorPuente creador;
    return creador;
}

std::function<std::unique_ptr<IGestorPresentacion>()>& CreadorGestorRegistrado()
{
    static std::function<std::unique_ptr<IGestorPresentacion>()> creador = &IGestorPresentacion::Crear;
    return creador;
}

// Runs the step, ignoring whatever it throws.
template <class F>
void SinErrores(F&& p_paso)
{
    try {
        std::forward<F>(p_paso)();
    } catch (...) {
    }
}

// A window that holds values read from the user database and writes them back when it is
// accepted: a declarant or return form, or an auxiliary document's window.
bool booFormulario(const QWidget* p_Ventana)
{
    return qobject_cast<const F_DECLARANTE*>(p_Ventana) || qobject_cast<const F_DECLARACION110*>(p_Ventana) ||
           dynamic_cast<const IVentanaDocumentoAux*>(p_Ventana);
}

QMenu* Menu(QWidget* p_Padre, const QString& p_strNombre, const QString& p_strCaption)
{
    auto* menu = new QMenu(p_strCaption, p_Padre);
    Nombrar(menu, p_strNombre, 0);
    return menu;
}

}  // namespace

Mdi::Mdi()
{
    setAttribute(Qt::WA_DeleteOnClose);
    Nombrar(this, QStringLiteral("Mdi"));
    setWindowTitle(QStringLiteral("Orvanda - Modelo 110,111 - 2007_"));
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(m_mdiArea);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] { PonerTitulo(); });
    auto* stbMDI = new QStatusBar(this);
    Nombrar(stbMDI, QStringLiteral("stbMDI"));
    setStatusBar(stbMDI);
    // A label of the status line, not a message: the menus' status tips would wipe it.
    m_lblImpresion = new QLabel(stbMDI);
    Nombrar(m_lblImpresion, QStringLiteral("lblImpresion"));
    m_lblImpresion->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long notice (a batch of many files) is cut at the window's edge, never widens it;
    // its tool tip holds it whole.
    m_lblImpresion->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    stbMDI->addWidget(m_lblImpresion, 1);
    printer::setPrintedFilesHandler([mdi = QPointer<Mdi>(this)](const QStringList& p_colFicheros) {
        if (mdi)
            mdi->AvisarImpresion(p_colFicheros);
    });
    CrearMenus();
    resize(800, 600);
}

// The work area outlives this part of the window: it reports no more activations to it.
Mdi::~Mdi() { disconnect(m_mdiArea, nullptr, this, nullptr); }

// The items whose work is not part of the program yet are shown disabled.
void Mdi::CrearMenus()
{
    QMenuBar* barra = menuBar();

    QMenu* MnuDeclarante = Menu(this, QStringLiteral("MnuDeclarante"), QStringLiteral("Declarante_"));
    QAction* abrir = Accion(MnuDeclarante, QStringLiteral("MnuDec"), 1, QStringLiteral("&Abrir_"), true);
    QAction* separador = Accion(MnuDeclarante, QStringLiteral("MnuDec"), 2, QString(), true);
    forms::Control(separador).setCaption(QStringLiteral("-"));
    QAction* salir = Accion(MnuDeclarante, QStringLiteral("MnuDec"), 3, QStringLiteral("&Salir_"), true);
    connect(abrir, &QAction::triggered, this, [this] { MnuDec_Click(1); });
    connect(salir, &QAction::triggered, this, [this] { MnuDec_Click(3); });
    barra->addMenu(MnuDeclarante);

    QMenu* mnuUtil = Menu(this, QStringLiteral("mnuUtil"), QStringLiteral("Utilidades_"));
    QAction* mnuHacerCS =
        Accion(mnuUtil, QStringLiteral("mnuHacerCS"), 0, QStringLiteral("Hacer Copia de Seguridad_"), true);
    QAction* mnuRecuperarCS =
        Accion(mnuUtil, QStringLiteral("mnuRecuperarCS"), 0, QStringLiteral("Recuperar Copia de Seguridad_"), true);
    connect(mnuHacerCS, &QAction::triggered, this, &Mdi::mnuHacerCS_Click);
    connect(mnuRecuperarCS, &QAction::triggered, this, &Mdi::mnuRecuperarCS_Click);
    QAction* mnuImportarIVA =
        Accion(mnuUtil, QStringLiteral("mnuImportarIVA"), 0, QStringLiteral("Importar Declarantes IVA_"), true);
    QAction* mnuImportar190 =
        Accion(mnuUtil, QStringLiteral("mnuImportar190"), 0, QStringLiteral("Importar Declarantes 190_"), true);
    connect(mnuImportarIVA, &QAction::triggered, this, &Mdi::mnuImportarIVA_Click);
    connect(mnuImportar190, &QAction::triggered, this, &Mdi::mnuImportar190_Click);
    QMenu* mnuIdioma = Menu(this, QStringLiteral("mnuIdioma"), QStringLiteral("Idioma_"));
    m_mnuIdCas = Accion(mnuIdioma, QStringLiteral("mnuIdCas"), 0, QStringLiteral("Castellano_"), true);
    m_mnuIdEus = Accion(mnuIdioma, QStringLiteral("mnuIdEus"), 0, QStringLiteral("Euskera_"), true);
    m_mnuIdCas->setCheckable(true);
    m_mnuIdEus->setCheckable(true);
    m_mnuIdCas->setChecked(true);
    connect(m_mnuIdCas, &QAction::triggered, this, &Mdi::mnuIdCas_Click);
    connect(m_mnuIdEus, &QAction::triggered, this, &Mdi::mnuIdEus_Click);
    mnuUtil->addMenu(mnuIdioma);
    barra->addMenu(mnuUtil);

    QAction* MnuImpresion = Accion(this, QStringLiteral("MnuImpresion"), 0, QStringLiteral("Impresión/Internet_"),
                                   static_cast<bool>(CreadorPuenteRegistrado()));
    connect(MnuImpresion, &QAction::triggered, this, &Mdi::MnuImpresion_Click);
    barra->addAction(MnuImpresion);

    QMenu* mnuOtrasOpciones = Menu(this, QStringLiteral("mnuOtrasOpciones"), QStringLiteral("Otras Opciones_"));
    // The auxiliary documents are offered once their windows are part of the program.
    const bool booDocumentos = DocumentosAuxiliares::booDisponibles();
    connect(Accion(mnuOtrasOpciones, QStringLiteral("mnuEscribir"), 0, QStringLiteral("Escrito de Rectificación_"),
                   booDocumentos),
            &QAction::triggered, this, &Mdi::mnuEscribir_Click);
    connect(Accion(mnuOtrasOpciones, QStringLiteral("mnuContestacion"), 0,
                   QStringLiteral("Contestación a Requerimientos_"), booDocumentos),
            &QAction::triggered, this, &Mdi::mnuContestacion_Click);
    connect(Accion(mnuOtrasOpciones, QStringLiteral("mnuRecurso"), 0, QStringLiteral("Recurso de Reposición_"),
                   booDocumentos),
            &QAction::triggered, this, &Mdi::mnuRecurso_Click);
    barra->addMenu(mnuOtrasOpciones);

    QMenu* mnuAyuda = Menu(this, QStringLiteral("mnuAyuda"), QStringLiteral("Ayuda_"));
    QAction* mnuAyCons = Accion(mnuAyuda, QStringLiteral("mnuAyCons"), 0, QStringLiteral("Atención a consultas_"), true);
    connect(mnuAyCons, &QAction::triggered, this, &Mdi::mnuAyCons_Click);
    barra->addMenu(mnuAyuda);
}

QAction* Mdi::Accion(QObject* p_Padre, const QString& p_strNombre, int p_intIndice, const QString& p_strCaption,
                     bool p_booHabilitada)
{
    auto* accion = new QAction(p_strCaption, p_Padre);
    Nombrar(accion, p_strNombre, p_intIndice);
    accion->setEnabled(p_booHabilitada);
    if (auto* menu = qobject_cast<QMenu*>(p_Padre))
        menu->addAction(accion);
    return accion;
}

void Mdi::strIdioma(const QString& p_strIdioma)
{
    m_strIdioma = rt::UCase(rt::Trim(p_strIdioma)) == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("C");
}

void Mdi::ListaDeclarantes(const rt::CollectionPtr& p_Declarante)
{
    rt::trapStep(QStringLiteral("Lista declarantes"), [&] {
        if (RALVO_MAIN::gobjGestorRed)
            RALVO_MAIN::gobjGestorRed->Desbloquear(QStringLiteral("DECLARANTE"), QString());
    });
    rt::trapStep(QStringLiteral("Lista declarantes"), [&] {
        if (!CreadorListaDeclarantes())
            return;
        auto colDatos = rt::Collection::create();
        colDatos->add(p_Declarante, QStringLiteral("DECLARANTE"));
        if (QWidget* ventana = CreadorListaDeclarantes()(colDatos, m_strIdioma))
            AbrirVentanaHija(ventana);
    });
}

void Mdi::ListaDeclaraciones(const rt::CollectionPtr& p_Declarante, const rt::CollectionPtr& p_Declaracion)
{
    rt::trapStep(QStringLiteral("Lista Declaraciones"), [&] {
        if (!CreadorListaDeclaraciones())
            return;
        auto colDatos = rt::Collection::create();
        colDatos->add(p_Declarante, QStringLiteral("DECLARANTE"));
        colDatos->add(p_Declaracion, QStringLiteral("DEC110"));
        if (QWidget* ventana = CreadorListaDeclaraciones()(colDatos, m_strIdioma))
            AbrirVentanaHija(ventana);
    });
}

void Mdi::Show()
{
    Cargar();
    showMaximized();
}

QMdiSubWindow* Mdi::AbrirVentanaHija(QWidget* p_Ventana)
{
    p_Ventana->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = m_mdiArea->addSubWindow(p_Ventana, Qt::SubWindow | Qt::CustomizeWindowHint |
                                                                Qt::WindowTitleHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->showMaximized();
    return sub;
}

void Mdi::setCreadorListaDeclarantes(CreadorVentana p_Creador)
{
    CreadorListaDeclarantes() = p_Creador ? std::move(p_Creador) : CrearListaDeclarantes;
}

void Mdi::setCreadorListaDeclaraciones(CreadorVentana p_Creador)
{
    CreadorListaDeclaraciones() = std::move(p_Creador);
}

bool Mdi::booHayListaDeclaraciones() { return static_cast<bool>(CreadorListaDeclaraciones()); }

void Mdi::MnuDec_Click(int p_intIndice)
{
    SinErrores([&] {
        if (p_intIndice == 1)
            ListaDeclarantes(rt::Collection::create());
        else if (p_intIndice == 3)
            close();
    });
}

// The whole user database goes into an archive the user names; no other copy of the
// program may use it meanwhile, and it is closed while it is read.
void Mdi::mnuHacerCS_Click()
{
    using namespace RALVO_MAIN;
    if (!booAccesoExclusivo())
        return;
    const QString TITULO = QStringLiteral("Hacer Copia");
    rt::trapStep(TITULO, [&] { gobjBDEscritura->CerrarBD(); });
    rt::trapStep(TITULO, [&] {
        clsGestorCopiaSeguridad objCopia;
        objCopia.strIdioma = m_strIdioma;
        objCopia.strClave = strClaveCopia();
        objCopia.strModelo = QStringLiteral("110");
        objCopia.intEjercicio = 2008;
        objCopia.strCarpetaTrabajo = gstrCarpetaTrabajo;
        objCopia.strCarpetaSeleccionArchivos = win::documentsDir();
        if (!objCopia.booAgregarFichero(QString(), BD_USUARIO))
            return;
        QString strArchivo;
        bool booCancelado = false;
        if (!objCopia.booSalvar(strArchivo, booCancelado)) {
            Avisar(strObtenerMensaje(QStringLiteral("PAN"), 17, m_strIdioma) + u' ' + strArchivo);
        } else if (!booCancelado) {
            RecordarCarpetaCopia(strArchivo);
            Avisar(strObtenerMensaje(QStringLiteral("PAN"), 15, m_strIdioma) + u' ' + strArchivo);
        }
    });
    AccesoCompartido(booReabrirBD(), TITULO);
}

// An archive of this program takes the place of the user database; the declarant,
// declarant-return and return rows of the archive are carried over into the current
// design of the database.
void Mdi::mnuRecuperarCS_Click()
{
    using namespace RALVO_MAIN;
    if (!booFormulariosCerrados() || !booAccesoExclusivo())
        return;
    const QString TITULO = QStringLiteral("Recuperar Copia");
    bool booFallo = false;
    // An unexpected failure anywhere in the restore leaves the marks check out.
    if (!rt::trapStep(TITULO, [&] { gobjBDEscritura->CerrarBD(); }))
        booFallo = true;
    const bool booSinError = rt::trapStep(TITULO, [&] {
        clsGestorCopiaSeguridad objCopia;
        objCopia.strIdioma = m_strIdioma;
        objCopia.strClave = strClaveCopia();
        objCopia.strCarpetaTrabajo = gstrCarpetaTrabajo;
        objCopia.strCarpetaSeleccionArchivos = strCarpetaUltimaCopia();
        objCopia.strBDLectura = ZRG_FIC::strComponerRuta(win::programDir(), QStringLiteral("RALVOR07.MDB"));
        objCopia.strFIni = ZRG_FIC::strComponerRuta(win::programDir(), QStringLiteral("RALVO_2007.INI"));
        objCopia.colConsultas->add(QStringLiteral("RESUMEN_DECLARANTES"));
        const std::pair<const char*, bool> TABLAS[] = {
            {"T_VERSION", false},     {"T_DESTINOS", false},         {"PERSONAS", true},
            {"DECLARANTES", true},    {"DECLARACION110", true},      {"MARCAS_IMPORTACION", false},
            {"EJERCICIO", false},     {"LISTA_PERIODOS", false},
        };
        for (const auto& [strTabla, booDatos] : TABLAS)
            objCopia.objConversorBD->booAgregarTabla(QString::fromLatin1(strTabla), booDatos);
        // A file of this version must be of the design the program makes new user databases from.
        objCopia.objConversorBD->strBDPropia = ZRG_FIC::strComponerRuta(win::programDir(), BD_USUARIO);
        // Without its file in the list the manager would refuse every archive.
        objCopia.booAgregarFichero(QString(), BD_USUARIO);
        setEnabled(false);
        bool booCancelado = false;
        const bool booRestaurada = rt::trap(TITULO, false, [&] { return objCopia.booRestaurar(booCancelado, true); });
        setEnabled(true);
        if (!booRestaurada) {
            booFallo = true;
            Avisar(strObtenerMensaje(QStringLiteral("PAN"), 18, m_strIdioma));
        } else if (!booCancelado) {
            RecordarCarpetaCopia(objCopia.strArchivoElegido());
            Avisar(strObtenerMensaje(QStringLiteral("PAN"), 16, m_strIdioma));
        }
    });
    if (!booSinError)
        booFallo = true;
    setEnabled(true);
    const bool booReabierta = booReabrirBD();
    AccesoCompartido(booReabierta, TITULO);
    if (booReabierta && !booFallo)
        rt::trapStep(TITULO, [&] {
            clsGestorMarImpRV objMarcas;
            objMarcas.booComprobarBD(gobjBDEscritura->Dtb());
        });
    if (booReabierta)
        RecargarListas();
}

// A form left open across a command that replaces the user database, or writes into it
// from outside, would write the values it was opened with over the new rows: such a
// command runs only once every form is closed, and otherwise says so and touches nothing.
bool Mdi::booFormulariosCerrados()
{
    const QList<QMdiSubWindow*> colHijas = m_mdiArea->subWindowList();
    const QList<QWidget*> colVentanas = QApplication::topLevelWidgets();
    const bool booAbierto =
        std::any_of(colHijas.begin(), colHijas.end(),
                    [](const QMdiSubWindow* sub) { return !sub->isHidden() && booFormulario(sub->widget()); }) ||
        std::any_of(colVentanas.begin(), colVentanas.end(),
                    [](const QWidget* w) { return w->isVisible() && booFormulario(w); });
    if (booAbierto)
        Avisar(RALVO_MAIN::strObtenerMensaje(QStringLiteral("PAN"), 21, m_strIdioma));
    return !booAbierto;
}

// The open lists read the user database again: a restore replaced the rows they show.
void Mdi::RecargarListas()
{
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList())
        if (auto* lista = dynamic_cast<IListaDatos*>(sub->widget()))
            lista->RecargarDatos();
}

bool Mdi::booAccesoExclusivo()
{
    const bool booConcedido = rt::trap(QString(), false, [] {
        return !RALVO_MAIN::gobjGestorRed || RALVO_MAIN::gobjGestorRed->booConectarAccesoExclusivo();
    });
    if (!booConcedido)
        Avisar(RALVO_MAIN::strObtenerMensaje(QStringLiteral("PAN"), 6, m_strIdioma));
    return booConcedido;
}

// The files of the last print job stay in the status line until the next job ends, so that
// a batch goes on unstopped; a job on paper leaves the line empty.
void Mdi::AvisarImpresion(const QStringList& p_colFicheros)
{
    m_colFicherosImpresos = p_colFicheros;
    const bool booEuskera = m_strIdioma == QLatin1String("E");
    QString strAviso;
    if (p_colFicheros.size() == 1) {
        strAviso = (booEuskera ? QStringLiteral("PDF dokumentua gordeta: ") : QStringLiteral("Documento PDF guardado: ")) +
                   QDir::toNativeSeparators(p_colFicheros.first());
    } else if (!p_colFicheros.isEmpty()) {
        QStringList colNombres;
        for (const QString& strFichero : p_colFicheros)
            colNombres.append(QFileInfo(strFichero).fileName());
        const QString strCarpeta = QDir::toNativeSeparators(QFileInfo(p_colFicheros.first()).path());
        strAviso = (booEuskera ? QStringLiteral("PDF dokumentuak gordeta, %1 karpetan: %2")
                               : QStringLiteral("Documentos PDF guardados en %1: %2"))
                       .arg(strCarpeta, colNombres.join(QStringLiteral(", ")));
    }
    m_lblImpresion->setText(strAviso);
    m_lblImpresion->setToolTip(strAviso);
}

QString Mdi::strAvisoImpresion() const { return m_lblImpresion->text(); }

void Mdi::Avisar(const QString& p_strTexto) { rt::MsgBox(p_strTexto, rt::vbInformation, windowTitle()); }

bool Mdi::booReabrirBD()
{
    return rt::trap(QString(), false, [] {
        return RALVO_MAIN::gobjBDEscritura->booConectar(
            ZRG_FIC::strComponerRuta(RALVO_MAIN::gstrCarpetaTrabajo, BD_USUARIO), false, false);
    });
}

// The other copies may use the program again, and the locks that open forms pin are
// taken again. Without its user database the program cannot go on: it says so and ends.
void Mdi::AccesoCompartido(bool p_booReabierta, const QString& p_strTitulo)
{
    rt::trapStep(p_strTitulo, [] {
        if (RALVO_MAIN::gobjGestorRed)
            RALVO_MAIN::gobjGestorRed->booConectarAccesoCompartido();
    });
    if (p_booReabierta)
        return;
    rt::MsgBox(QStringLiteral("No se ha podido abrir de nuevo la base de datos del usuario. El programa se cerrará."),
               rt::vbCritical, windowTitle());
    m_mdiArea->closeAllSubWindows();
    close();
    if (isVisible()) {
        hide();
        QCoreApplication::exit(1);
    }
}

// The selection screen from which returns are printed or filed over the Internet; the
// filing manager opens the user database with a connection of its own, shared, while
// the program's own stays open. Its payment-method change writes a declarant's bank
// data, which an open declarant form would write over: the forms are closed first.
void Mdi::MnuImpresion_Click()
{
    using namespace RALVO_MAIN;
    if (!booFormulariosCerrados() || !booAccesoExclusivo())
        return;
    const QString TITULO = QStringLiteral("Menu Impresión/Internet");
    rt::trapStep(TITULO, [&] {
        if (!CreadorPuenteRegistrado())
            return;
        std::unique_ptr<IGestorPresentacion> objGestor = CreadorGestorRegistrado()();
        std::shared_ptr<IPresentacion> objPuente = CreadorPuenteRegistrado()(m_strIdioma);
        objGestor->strIdioma = m_strIdioma;
        objGestor->strBD = ZRG_FIC::strComponerRuta(gstrCarpetaTrabajo, BD_USUARIO);
        objGestor->strCaption = strObtenerMensaje(QStringLiteral("PAN"), 20, m_strIdioma);
        objGestor->strConsulta = QStringLiteral("LST03");
        objGestor->strFicConfiguracion =
            ZRG_FIC::strComponerRuta(win::programDir(), QCoreApplication::applicationName() + QStringLiteral(".INI"));
        objGestor->booExclusivo = false;
        objGestor->booHabilitarFormaPago = true;
        objGestor->objPresentacion = objPuente;
        const QString strBDL = ZRG_FIC::strComponerRuta(win::programDir(), QStringLiteral("RALVOR07.MDB"));
        if (objGestor->booCargarConfiguracion(strBDL)) {
            setEnabled(false);
            rt::trap(TITULO, false, [&] { return objGestor->booMostrarPantallaSeleccion(); });
            setEnabled(true);
            activateWindow();
            setFocus();
        }
        objGestor->Cerrar();
        objPuente.reset();
        objGestor.reset();
    });
    setEnabled(true);
    AccesoCompartido(true, TITULO);
}

void Mdi::setCreadorPuentePresentacion(CreadorPuente p_Creador)
{
    CreadorPuenteRegistrado() = std::move(p_Creador);
}

void Mdi::setCreadorGestorPresentacion(std::function<std::unique_ptr<IGestorPresentacion>()> p_Creador)
{
    CreadorGestorRegistrado() = p_Creador ? std::move(p_Creador) : &IGestorPresentacion::Crear;
}

void Mdi::mnuImportar190_Click()
{
    Importar({QStringLiteral("QD07"), QStringLiteral("IMPORTAR_T190_001"),
              QStringLiteral("SELECT NIF,NOMBRE FROM PERSONAS WHERE NIF IN (SELECT NIF FROM RETENEDOR) ORDER BY NOMBRE"),
              QStringLiteral("SELMAW07.MDB"), QStringLiteral("190"), 9, QStringLiteral("Importar Decalarantes 190")});
}

void Mdi::mnuImportarIVA_Click()
{
    Importar({QStringLiteral("QF07"), QStringLiteral("IMPORTAR_TIVA_001"),
              QStringLiteral("SELECT NIF, NOMBRE FROM PERSONAS") + QStringLiteral(" ORDER BY NOMBRE"),
              QStringLiteral("TORNAW07.MDB"), QStringLiteral("IVA"), 8, QStringLiteral("Importar Decalarantes IVA")});
}

// The chosen declarants of a sibling program come in; no exclusive access is needed, and
// no open window is refreshed.
void Mdi::Importar(const Importacion& p_Importacion)
{
    if (!booFormulariosCerrados())
        return;
    rt::trapStep(p_Importacion.strTitulo, [&] {
        auto colDatos = rt::Collection::create();
        ClsImportador objImportador;
        objImportador.objDeclarante = std::make_shared<clsDeclarante>();
        objImportador.strIdioma = m_strIdioma;
        objImportador.strCodigoPrograma = p_Importacion.strCodigoPrograma;
        objImportador.colConexionImportacion->add(p_Importacion.strConexion);
        objImportador.strConsultaRecuperacion = p_Importacion.strConsulta;
        objImportador.strNombreBaseDatosAnterior = p_Importacion.strBaseDatos;
        objImportador.strTipo = p_Importacion.strTipo;
        objImportador.strBaseDestino =
            ZRG_FIC::strComponerRuta(RALVO_MAIN::gstrCarpetaTrabajo, QStringLiteral("RALVOW07.MDB"));
        if (!objImportador.booRecuperarDeclarantes(colDatos) || colDatos->count() == 0)
            return;
        if (!objImportador.booCargadeTablas(colDatos))
            return;
        QString strMensaje =
            RALVO_MAIN::strObtenerMensaje(QStringLiteral("IMPORTAR"), p_Importacion.lngMensaje, m_strIdioma);
        if (objImportador.lngFilasOmitidas() > 0)
            strMensaje += QStringLiteral("\r\n") + objImportador.strMensajeFilasOmitidas();
        rt::MsgBox(strMensaje, rt::vbInformation, windowTitle());
    });
}

void Mdi::mnuIdCas_Click() { CambiarIdioma(QStringLiteral("C")); }

void Mdi::mnuIdEus_Click() { CambiarIdioma(QStringLiteral("E")); }

void Mdi::mnuAyCons_Click()
{
    SinErrores([&] {
        F_ATTCON frmConsultas(this);
        frmConsultas.strIdioma = m_strIdioma;
        frmConsultas.exec();
    });
}

void Mdi::mnuEscribir_Click()
{
    DocumentosAuxiliares::Mostrar(DocumentosAuxiliares::Rectificacion, m_strIdioma, {}, {},
                                  QStringLiteral("mnuEscrito"));
}

void Mdi::mnuContestacion_Click()
{
    DocumentosAuxiliares::Mostrar(DocumentosAuxiliares::Requerimiento, m_strIdioma, {}, {},
                                  QStringLiteral("mnuContestacion"));
}

void Mdi::mnuRecurso_Click()
{
    DocumentosAuxiliares::Mostrar(DocumentosAuxiliares::Recurso, m_strIdioma, {}, {}, QStringLiteral("mnuRecurso"));
}

bool Mdi::event(QEvent* p_Evento)
{
    if (p_Evento->type() == QEvent::WindowActivate)
        SinErrores([&] { Activar(); });
    // The toolkit names a maximised child in the title from a caption it took earlier,
    // which may be in the other language: the title is set again once it is done.
    if (p_Evento->type() == QEvent::WindowTitleChange && !m_strTitulo.isEmpty())
        QTimer::singleShot(0, this, [this] { PonerTitulo(); });
    return QMainWindow::event(p_Evento);
}

// While a child window is open the close is refused, silently, whatever asked for it.
void Mdi::closeEvent(QCloseEvent* p_Evento)
{
    if (!m_mdiArea->subWindowList().isEmpty()) {
        p_Evento->ignore();
        return;
    }
    p_Evento->accept();
    SinErrores([] { RALVO_MAIN::LiberarObjetosGlobales(); });
}

// Each step of the load on its own: a caption step that fails still leaves the
// version after the design caption.
void Mdi::Cargar()
{
    rt::trapStep(QStringLiteral("MDI:Load"), [&] { InicializarCaptions(); });
    rt::trapStep(QStringLiteral("MDI:Load"), [&] { B_Utilidades_Comun::PonerVersionEnTitulo(this); });
    rt::trapStep(QStringLiteral("MDI:Load"), [&] { MarcarIdioma(); });
    GuardarTitulo();
    m_booActivado = false;
}

void Mdi::InicializarCaptions()
{
    const auto objDefinicion =
        RALVO_MAIN::gobjGestorPantallas->Definiciones->object<clsDefinicionPantalla>(QStringLiteral("MDI"));
    if (!objDefinicion)
        rt::raise(rt::err::InvalidCall, QStringLiteral("No existe la definición de la pantalla 'MDI'"));
    objDefinicion->booInicializarPantalla(this, m_strIdioma, false);
}

// The captions again, then the version: a caption that could not be set again keeps
// the version it already carries.
void Mdi::PonerCaptions()
{
    InicializarCaptions();
    B_Utilidades_Comun::PonerVersionEnTitulo(this);
    GuardarTitulo();
}

void Mdi::GuardarTitulo()
{
    m_strTitulo = windowTitle().section(QStringLiteral(" - ["), 0, 0);
    PonerTitulo();
}

// The own caption, then the name of the maximised child window that is current, as the
// platform shows it: "caption - [child]".
void Mdi::PonerTitulo()
{
    if (m_strTitulo.isEmpty())
        return;
    QString strTitulo = m_strTitulo;
    if (QMdiSubWindow* sub = m_mdiArea->currentSubWindow(); sub && sub->isMaximized() && sub->widget() &&
                                                           !sub->widget()->windowTitle().isEmpty())
        strTitulo += QStringLiteral(" - [%1]").arg(sub->widget()->windowTitle());
    if (windowTitle() != strTitulo)
        setWindowTitle(strTitulo);
}

void Mdi::MarcarIdioma()
{
    m_mnuIdCas->setChecked(m_strIdioma == QLatin1String("C"));
    m_mnuIdEus->setChecked(!m_mnuIdCas->isChecked());
}

void Mdi::CambiarIdioma(const QString& p_strIdioma)
{
    SinErrores([&] {
        m_mnuIdCas->setChecked(p_strIdioma == QLatin1String("C"));
        m_mnuIdEus->setChecked(p_strIdioma == QLatin1String("E"));
        if (m_strIdioma != p_strIdioma) {
            m_strIdioma = p_strIdioma;
            PonerCaptions();
            AvisarImpresion(m_colFicherosImpresos);
        }
    });
    SinErrores([&] {
        B_Utilidades_Comun::EscribirIniCarpeta(win::programDir(), QCoreApplication::applicationName() +
                                                                      QStringLiteral(".INI"),
                                               QStringLiteral("Opciones"), QStringLiteral("Idioma"), m_strIdioma);
    });
}

void Mdi::Activar()
{
    if (m_booActivado)
        return;
    m_booActivado = true;
    // After the activation has run its course, so the welcome screen lies over the
    // freshly shown window.
    QTimer::singleShot(0, this, [this] { SinErrores([&] { MostrarBienvenida(); }); });
}

void Mdi::MostrarBienvenida()
{
    if (!isVisible())
        return;
    F_ESCUDO frmEscudo(this);
    frmEscudo.strMsgCas1 = RALVO_MAIN::strObtenerMensaje(QStringLiteral("GENERAL"), 1, QStringLiteral("C"));
    frmEscudo.strMsgEus1 = RALVO_MAIN::strObtenerMensaje(QStringLiteral("GENERAL"), 1, QStringLiteral("E"));
    frmEscudo.strTituloCas = RALVO_MAIN::strObtenerMensaje(QStringLiteral("GENERAL"), 2, QStringLiteral("C"));
    frmEscudo.strTituloEus = RALVO_MAIN::strObtenerMensaje(QStringLiteral("GENERAL"), 2, QStringLiteral("E"));
    frmEscudo.exec();
    QCoreApplication::processEvents();
}
