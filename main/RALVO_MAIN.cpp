/*
 * Starts the program, releases its shared managers and offers the lookups that forms need for
 * messages, returns, errors and stored records. Main drives the start-up as a chain of steps
 * through one Arranque, whose failure mark makes the guarded steps after a failure pass without
 * running. Later managers are built on globals that earlier steps filled, so the order of the
 * steps matters: the read database feeds the lists, the objects and the SQL connections, and the
 * validation manager takes the first two. The lookup routines run inside rt::trap, which turns an
 * error into a fallback answer.
 */
#include "RALVO_MAIN.h"

#include "B_Utilidades_Comun.h"
#include "ClsConfInstalacion.h"
#include "ClsImportador.h"
#include "F_INICIO.h"
#include "Mdi.h"
#include "ModBaseUsuario.h"
#include "SpecialFolders.h"
#include "ZRG_FIC.h"
#include "ZRG_FINI.h"
#include "clsDefError.h"
#include "clsDefCampo.h"
#include "clsDeclarante.h"
#include "clsGesVal110.h"
#include "clsGestorConexSQL.h"
#include "clsGestorCopiaSeguridad.h"
#include "clsGestorErrores.h"
#include "clsGestorMarImpRV.h"
#include "clsGestorMensajes.h"
#include "clsGestorPantallas.h"
#include "clsGestorRed.h"
#include "clsInstalacion.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsListaErrores.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace RALVO_MAIN {

namespace {

const QString APLICACION = QStringLiteral("Declaración y Liquidación");
const QString MODELOS = QStringLiteral("Modelos 110 - 111");
const QString EJERCICIO = QStringLiteral("2008");
const QString INI_PROGRAMA = QStringLiteral("RALVO_2007.INI");
// The read database is opened in the program folder; the write and network databases are opened in
// the working folder.
const QString BD_LECTURA = QStringLiteral("RALVOR07.MDB");
const QString BD_ESCRITURA = QStringLiteral("RALVOW07.MDB");
const QString BD_RED = QStringLiteral("RALVON07.MDB");
const QString TITULO_MAIN = QStringLiteral("Main");
const QString TITULO_ORVANDA = QStringLiteral("Orvanda");

// The INI named after the running program, in the program folder.
QString strIniEjecutable() { return QCoreApplication::applicationName() + QStringLiteral(".INI"); }

// The start-up's failure mark: a guarded step runs only while nothing failed, and an
// unexpected error in a step is shown under "Main" and marks the failure.
class Arranque {
public:
    // Runs the step even after an earlier failure. Nothing in the class clears the mark, so one
    // failure lasts until the end of the start-up.
    template <class F>
    void Paso(F&& p_paso)
    {
        rt::trap(TITULO_MAIN, false, [&] {
            std::forward<F>(p_paso)();
            return true;
        }, rt::vbInformation, &m_booFallo);
    }
    // A step can fail in two ways that end in the same mark: it answers false, or it raises an
    // error that the inner Paso catches. A step that answers false is expected to have told the
    // user why, since nothing is shown here.
    template <class F>
    void PasoVigilado(F&& p_paso)
    {
        if (!m_booFallo)
            Paso([&] {
                if (!std::forward<F>(p_paso)())
                    m_booFallo = true;
            });
    }
    void Marcar() { m_booFallo = true; }
    bool booFallo() const { return m_booFallo; }

private:
    bool m_booFallo = false;
};

// The fields stand in the order in which booCargarListas hands them to booAgregarLista; the rows
// of LISTAS are filled by position, so moving a field here means moving that column in each row.
struct Lista {
    const char* nombre;
    const char* codigo;
    bool numerico;
    const char* desCas;
    const char* desEus;
    const char* orden;
    const char* tabla;
};

// One table can feed several lists: LISTA_PERIODOS gives CODIGOS, PERIODOS, INI_PER and FIN_PER.
// The two text columns need not be two languages: CODIGOS names the same column twice, and INI_PER
// puts DIAS in the first and MESINI in the second, so its readers get a pair of values whatever
// the language.
constexpr Lista LISTAS[] = {
    {"SIGLAS", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_SIGLAS"},
    {"SECCIONES", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO", "LISTA_SECCIONES"},
    {"LISTA_EPIGRAFES_0", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO", "CONSULTA_EPI_0"},
    {"LISTA_EPIGRAFES_1", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO", "CONSULTA_EPI_1"},
    {"LISTA_EPIGRAFES_2", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO", "CONSULTA_EPI_2"},
    {"LISTA_EPIGRAFES_3", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO", "CONSULTA_EPI_3"},
    {"EPIGRAFES", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO", "LISTA_EPIGRAFES"},
    {"PROVINCIAS", "CODIGO", true, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_PROVINCIAS"},
    {"MESES", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_MESES"},
    {"ERRORES", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_ERRORES"},
    {"CODIGOS", "ORDEN", false, "CODIGO", "CODIGO", "ORDEN", "LISTA_PERIODOS"},
    {"PERIODOS", "ORDEN", false, "TXTCAS", "TXTEUS", "ORDEN", "LISTA_PERIODOS"},
    {"INI_PER", "CODIGO", false, "DIAS", "MESINI", "MESINI", "LISTA_PERIODOS"},
    {"FIN_PER", "CODIGO", false, "DIAS", "MESFIN", "MESFIN", "LISTA_PERIODOS"},
};

// Each byte becomes one character, so the names in LISTAS must stay plain ASCII; an accented
// letter stored as UTF-8 would come out as two characters and match no column.
QString Texto(const char* p_texto) { return QString::fromLatin1(p_texto); }

// The object a routine works on: a missing one is the "object not set" error of the
// routine's step, reported in its box, never a null dereference.
template <class T>
T& Objeto(const std::shared_ptr<T>& p_objeto)
{
    if (!p_objeto)
        rt::raise(rt::err::ObjectNotSet);
    return *p_objeto;
}

// Shows a progress text on the start screen, and does nothing when there is no screen.
void Abrir(std::unique_ptr<F_INICIO>& p_frmInicio, const QString& p_strMensaje)
{
    if (p_frmInicio)
        p_frmInicio->strMensaje(p_strMensaje);
}

}  // namespace

// The locals below are filled by one step and read by later ones through the reference captures,
// which is why they are declared outside the steps. The language keeps its "C" if reading the INI
// raises an error.
void Main()
{
    Arranque arranque;
    std::unique_ptr<F_INICIO> frmInicio;
    const QString strCarpetaPrograma = win::programDir();
    QString strIdioma = QStringLiteral("C");
    bool booPrimeraVez = false;
    bool booPrimerPuesto = false;
    QString strFicheroQBK;
    QString strBDEscritura;
    QString strProgramaQBK;

    arranque.Paso([&] {
        gstrFicheroINI = ZRG_FIC::strComponerRuta(strCarpetaPrograma, INI_PROGRAMA);
        strIdioma = ZRG_FINI::strLeerIni(gstrFicheroINI, QStringLiteral("Opciones"), QStringLiteral("Idioma"),
                                         QStringLiteral("C"));
    });
    // The answers are copied out before the result is tested, so the working folder and the
    // first-run flags reach the later steps even when the installation reports a failure.
    arranque.Paso([&] {
        ClsConfInstalacion objInstalacion(strCarpetaPrograma);
        objInstalacion.AgregarArchivosRed(ZRG_FIC::strComponerRuta(strCarpetaPrograma, BD_ESCRITURA));
        objInstalacion.AgregarArchivosRed(ZRG_FIC::strComponerRuta(strCarpetaPrograma, BD_RED));
        objInstalacion.StrFicheroINI = ZRG_FIC::strComponerRuta(strCarpetaPrograma, strIniEjecutable());
        const bool booCorrecto = objInstalacion.booCompletarInstalacion();
        booPrimeraVez = objInstalacion.booPrimeraVez();
        booPrimerPuesto = objInstalacion.booPrimerPuesto();
        gstrCarpetaTrabajo = objInstalacion.strCarpetaTrabajo();
        if (!booCorrecto)
            arranque.Marcar();
    });
    // Must follow the installation step, which sets gstrCarpetaTrabajo; the paths built here are
    // used by the backup entries, the write database and the backup program.
    arranque.Paso([&] {
        // What a backup or restore cut short left in the working folder goes first.
        clsGestorCopiaSeguridad::LimpiarRestos(gstrCarpetaTrabajo);
        strFicheroQBK = ZRG_FIC::strComponerRuta(gstrCarpetaTrabajo, QStringLiteral("RALVO_2007.QBK"));
        strBDEscritura = ZRG_FIC::strComponerRuta(gstrCarpetaTrabajo, BD_ESCRITURA);
        strProgramaQBK = ZRG_FIC::strComponerRuta(strCarpetaPrograma, QStringLiteral("QBK.exe"));
    });
    // These entries must be in the INI before the next step, which hands that same INI to the
    // backup program.
    arranque.PasoVigilado([&] {
        B_Utilidades_Comun::EscribirIniFichero(gstrFicheroINI, QStringLiteral("QBK"), QStringLiteral("ArchivoQBK"),
                                               strFicheroQBK);
        B_Utilidades_Comun::EscribirIniFichero(gstrFicheroINI, QStringLiteral("QBK_AGREGAR"),
                                               QStringLiteral("Archivo"), strBDEscritura);
        return true;
    });
    // The backup program gets the INI as one argument, so folders with blanks work.
    arranque.PasoVigilado([&] {
        return B_Utilidades_Comun::booLanzarProceso(strProgramaQBK, {gstrFicheroINI}, true, 1);
    });
    // The routine traps its own errors, so an error in it arrives here as false and marks the
    // failure.
    arranque.PasoVigilado([&] { return booCompletarInstalacion(); });
    // Runs even after a failure, but only creates the manager: its contents are loaded further
    // down, once the read database is open. The start screen needs the manager already.
    arranque.Paso([&] { gobjGestorPantallas = std::make_shared<clsGestorPantallas>(); });
    arranque.PasoVigilado([&] {
        gobjGestorPantallas->ObtenerPantallaInicio(frmInicio);
        frmInicio->strAplicacion = APLICACION + rt::vbCrLf + rt::vbCrLf + MODELOS + rt::vbCrLf;
        frmInicio->strEjercicio = EJERCICIO;
        frmInicio->Show();
        return true;
    });
    arranque.PasoVigilado([&] {
        Abrir(frmInicio, QStringLiteral("Abriendo el Interfaz de Red ..."));
        gobjGestorRed = std::make_shared<clsGestorRed>(strCarpetaPrograma);
        return true;
    });
    // The path goes into strBD_RED before connecting, and the file is looked for first so that a
    // missing database gets its own message instead of the one about another user. Either way the
    // general failure box of Main follows at the end.
    arranque.PasoVigilado([&] {
        if (!gobjGestorRed->booInicializar(ZRG_FIC::strComponerRuta(gstrCarpetaTrabajo, QStringLiteral("_Usuarios"))))
            return false;
        gobjGestorRed->strBD_RED = ZRG_FIC::strComponerRuta(gstrCarpetaTrabajo, BD_RED);
        // A working folder without its network database is not a lock held elsewhere.
        if (!QFileInfo::exists(gobjGestorRed->strBD_RED)) {
            rt::MsgBox(QStringLiteral("No se encuentra la base de datos de red ") + gobjGestorRed->strBD_RED + u'.',
                       rt::vbInformation, TITULO_ORVANDA);
            return false;
        }
        if (gobjGestorRed->booConectarAccesoCompartido())
            return true;
        rt::MsgBox(QStringLiteral("El programa está bloqueado por otro usuario."), rt::vbInformation, TITULO_ORVANDA);
        return false;
    });
    arranque.PasoVigilado([&] {
        Abrir(frmInicio, QStringLiteral("Abriendo base de datos de lectura"));
        gobjBDLectura = std::make_shared<clsInterfazAlmacDAO36>();
        return gobjBDLectura->booConectar(ZRG_FIC::strComponerRuta(strCarpetaPrograma, BD_LECTURA), false, true);
    });
    arranque.PasoVigilado([&] {
        Abrir(frmInicio, QStringLiteral("Abriendo base de datos de escritura"));
        gobjBDEscritura = std::make_shared<clsInterfazAlmacDAO36>();
        return gobjBDEscritura->booConectar(strBDEscritura, false, false);
    });
    // Needs the write database open. Only the answer of the check is dropped: an error raised in
    // this step, also by the index work, still marks the failure.
    arranque.PasoVigilado([&] {
        // Its answer does not stop the start-up: it has said itself what went wrong.
        clsGestorMarImpRV objMarcas;
        objMarcas.booComprobarBD(gobjBDEscritura->Dtb());
        ModBaseUsuario::AsegurarIndices(gobjBDEscritura->Dtb());
        return true;
    });
    arranque.PasoVigilado([&] {
        Abrir(frmInicio, QStringLiteral("Cargando el gestor de mensajes"));
        gobjGestorMensajes = std::make_shared<clsGestorMensajes>();
        return gobjGestorMensajes->booInicializar(ZRG_FIC::strComponerRuta(strCarpetaPrograma, BD_LECTURA),
                                                  QStringLiteral("CON"), QStringLiteral("CON"));
    });
    // Loads the manager created before the start screen; it could not be loaded then because
    // gobjBDLectura did not exist yet.
    arranque.PasoVigilado([&] {
        Abrir(frmInicio, QStringLiteral("Cargando el gestor de pantallas"));
        return gobjGestorPantallas->booCargarGestorPantallas(gobjBDLectura);
    });
    arranque.PasoVigilado([&] {
        Abrir(frmInicio, QStringLiteral("Cargando el gestor de objetos"));
        gobjGestorObjetos = std::make_shared<clsgestorObjetos>();
        return gobjGestorObjetos->booCargarGestorObjetos(gobjBDLectura->Dtb(), QStringLiteral("OBJETOS"));
    });
    // The collection has to exist before booCargarListas fills it, and both must come before the
    // validation manager, which is given the filled lists.
    arranque.PasoVigilado([&] {
        gcolListas = rt::Collection::create();
        return booCargarListas();
    });
    arranque.PasoVigilado([&] {
        Abrir(frmInicio, QStringLiteral("Cargando el gestor de errores"));
        gobjGestorErrores = std::make_shared<clsGestorErrores>();
        gobjGestorErrores->strTablaErrores = QStringLiteral("LISTA_ERRORES");
        gobjGestorErrores->strTablaMaestroObjetos = QStringLiteral("MAESTRO_OBJETOS");
        gobjGestorErrores->strTablaObjetos = QStringLiteral("OBJETOS");
        gobjGestorErrores->strBDL = ZRG_FIC::strComponerRuta(strCarpetaPrograma, BD_LECTURA);
        return gobjGestorErrores->booInicializar();
    });
    // Takes the object manager and the lists, so it has to stay below the two steps that load
    // them.
    arranque.PasoVigilado([&] {
        Abrir(frmInicio, QStringLiteral("Cargando el gestor de validaciones"));
        gobjGesVal110 = std::make_shared<clsGesVal110>();
        return gobjGesVal110->booInicializar(gobjGestorObjetos, QStringLiteral("DECLARANTE"),
                                             QStringLiteral("DEC110"), QStringLiteral("Titulo"), gcolListas);
    });
    arranque.PasoVigilado([&] {
        Abrir(frmInicio, QStringLiteral("Cargando el gestor de conexiones SQL"));
        gobjGestorConexSQL = std::make_shared<clsGestorConexSQL>();
        if (!gobjGestorConexSQL->booCargarConexiones(gobjBDLectura))
            return false;
        gobjGestorConexSQL->colTablasExternas->add(QStringLiteral("PERSONAS"));
        return true;
    });
    // The expected design comes from the connections loaded in the step above and is compared with
    // the open write database; a mismatch that answers false stops the start-up.
    arranque.PasoVigilado([&] {
        auto colDiseño = rt::Collection::create();
        gobjGestorConexSQL->DiseñoBaseDatos(colDiseño);
        return gobjBDEscritura->booValidarDiseñoBaseDatos(colDiseño);
    });
    arranque.PasoVigilado([&] {
        Abrir(frmInicio, QStringLiteral("Cargando el gestor de ficheros"));
        gobjProcesadorFicheros = std::make_shared<clsProcesadorFicheros>();
        return gobjProcesadorFicheros->booFormatos_Cargar(gobjBDLectura->Dtb(), QStringLiteral("QT_FORMATO_ENTRADA"));
    });
    // On the first run at the first workstation, last year's declarants are brought in;
    // an import that fails or finds nothing does not fail the start-up.
    if (booPrimeraVez && booPrimerPuesto) {
        // Runs after the managers and the write database are ready. The answer of the import is
        // dropped and the step returns true, so having nothing to import leaves the mark alone.
        arranque.PasoVigilado([&] {
            ClsImportador objImportador;
            objImportador.objDeclarante = std::make_shared<clsDeclarante>();
            objImportador.strIdioma = strIdioma;
            objImportador.strCodigoPrograma = QStringLiteral("KQ06");
            objImportador.strBaseDestino = ZRG_FIC::strComponerRuta(gstrCarpetaTrabajo, BD_ESCRITURA);
            objImportador.strNombreBaseDatosAnterior = QStringLiteral("RALVOW06.MDB");
            objImportador.booRecuperarDeclarantes(rt::Collection::create());
            return true;
        });
    }
    // Not guarded, so the start screen goes away after a failure too, before the failure box
    // appears. It may be null when the steps stopped before creating it.
    arranque.Paso([&] {
        if (frmInicio)
            frmInicio->Descargar();
        frmInicio.reset();
    });
    if (arranque.booFallo()) {
        rt::MsgBox(QStringLiteral("No se pudo iniciar correctamente la carga de la aplicación '") + APLICACION +
                       QStringLiteral("-") + EJERCICIO + QStringLiteral("'."),
                   rt::vbCritical, TITULO_ORVANDA);
        LiberarObjetosGlobales();
        return;
    }
    rt::trapStep(TITULO_MAIN, [&] {
        // Reached only when no step failed, so a start-up that breaks off leaves the first-run
        // entry as it was.
        B_Utilidades_Comun::EscribirIniCarpeta(strCarpetaPrograma, strIniEjecutable(), QStringLiteral("Instalacion"),
                                               QStringLiteral("PrimeraVez"), QStringLiteral("N"));
        // Created with new because the window must outlive this step; a local one would be
        // destroyed on leaving the block. The language is set before the window is shown.
        auto* frmMdi = new Mdi;
        frmMdi->strIdioma(strIdioma);
        frmMdi->Show();
    });
}

// Drops the program's own reference to each global. An object that something else still shares
// lives on until that holder lets go too. The network manager is not in this list:
// FinalizarGestorRed ends it. Globals that are already empty are no problem, so a start-up that
// stopped halfway can call this.
void LiberarObjetosGlobales()
{
    // Each release on its own: a failing one leaves the others to go.
    auto soltar = [](auto& p_objeto) {
        try {
            p_objeto.reset();
        } catch (...) {
        }
    };
    soltar(gobjGestorPantallas);
    soltar(gobjGestorObjetos);
    soltar(gobjGestorConexSQL);
    soltar(gobjBDLectura);
    soltar(gobjBDEscritura);
    soltar(gcolListas);
    soltar(gobjGesVal110);
    soltar(gobjGestorErrores);
    soltar(gobjGestorMensajes);
    soltar(gobjProcesadorFicheros);
}

// Finalizar runs while the object still exists, and the reset comes after it. A second call finds
// the pointer empty and does nothing.
void FinalizarGestorRed()
{
    if (gobjGestorRed)
        gobjGestorRed->Finalizar();
    gobjGestorRed.reset();
}

// Needs gobjBDLectura and gcolListas set beforehand. It stops at the first list that fails, and
// the lists added before it stay in the collection.
bool booCargarListas()
{
    for (const Lista& lista : LISTAS) {
        if (!gobjBDLectura->booAgregarLista(Texto(lista.nombre), Texto(lista.codigo), lista.numerico,
                                            Texto(lista.desCas), Texto(lista.desEus), Texto(lista.orden),
                                            Texto(lista.tabla), gcolListas, false))
            return false;
    }
    return true;
}

bool booCompletarInstalacion()
{
    return rt::trap(QStringLiteral("Completar Instalación"), false, [] {
        clsInstalacion objInstalacion(win::programDir());
        return objInstalacion.booCompletarInstalacion();
    });
}

// Without a message manager, as early in the start-up, the error is raised inside the trap and the
// caller gets an empty text.
QString strObtenerMensaje(const QString& p_strObjeto, std::int32_t p_lngCodigo, const QString& p_strIdioma)
{
    return rt::trap(QStringLiteral("Obtener Mensaje"), QString(), [&] {
        if (!gobjGestorMensajes)
            rt::raise(rt::err::ObjectNotSet);
        return gobjGestorMensajes->strMensaje(p_strObjeto, p_lngCodigo, p_strIdioma);
    });
}

// Text values go into the statement quoted, with every quote inside them doubled.
bool booExisteDeclaracion(const QString& p_strNif, std::int32_t p_intEjercicio, const QString& p_strPeriodo,
                          std::int32_t p_lngContador, bool p_booMismoContador)
{
    // The false given to the trap is also the answer after an error, so false means "none found"
    // or "could not be looked up".
    return rt::trap(QStringLiteral("Existe Declaración"), false, [&] {
        // The text is taken by value because replace changes it in place: A'B becomes 'A''B',
        // which the database reads as one value with a single quote inside.
        auto citar = [](QString p_strTexto) {
            return QStringLiteral("'") + p_strTexto.replace(QLatin1Char('\''), QStringLiteral("''")) +
                   QStringLiteral("'");
        };
        QString strSQL = QStringLiteral("SELECT COUNT(*) FROM DECLARACION110") + QStringLiteral(" WHERE Nif = ") +
                         citar(p_strNif) + QStringLiteral(" AND") + QStringLiteral(" PERIODO = ") +
                         citar(p_strPeriodo) + QStringLiteral(" AND") + QStringLiteral(" EJERCICIO =  ") +
                         QString::number(p_intEjercicio);
        // Counter 0 means no filter on it, so a return with any counter counts. With counter 3,
        // p_booMismoContador true looks for that very return, and false looks for another one with
        // the same NIF, year and period.
        if (p_lngContador != 0)
            strSQL += (p_booMismoContador ? QStringLiteral(" AND CONTADOR = ") : QStringLiteral(" AND CONTADOR <> ")) +
                      QString::number(p_lngContador);
        auto colDatos = rt::Collection::create();
        Objeto(gobjBDEscritura).booRecuperarDatosSQL(strSQL, colDatos, false);
        // No row is the subscript error of the first row.
        const QString strCuenta = rt::CStr(colDatos->item(1).as<rt::Collection>()->item(1));
        if (strCuenta.isEmpty())
            return false;
        // The count arrives as text: "0" gives false, "2" gives true.
        return rt::Val(strCuenta) != 0.0;
    });
}

// Fills a code up to five characters, on the side that its length suggests. "1" becomes "01" and
// then "01000"; "28" and "280" both become "28000"; "2800" is taken as a code that lost its
// leading zero and becomes "02800". Five characters stay as they are, and longer codes are not
// cut. Blanks around the code go first, so a blank code gives an empty text.
QString strFormatearCodigoPostal(const QString& p_strCodigoPostal)
{
    return rt::trap(QStringLiteral("Formatear Código Postal"), QString(), [&] {
        QString strCodigo = rt::Trim(p_strCodigoPostal);
        if (strCodigo.isEmpty())
            return strCodigo;
        // Must come before the length tests: one digit is a province without its leading zero, and
        // the zeros on the right are added afterwards.
        if (strCodigo.size() == 1)
            strCodigo.prepend(QLatin1Char('0'));
        if (strCodigo.size() >= 4)
            return strCodigo.rightJustified(5, QLatin1Char('0'));
        return strCodigo.leftJustified(5, QLatin1Char('0'));
    });
}

// Shows one error at most. When the list yields no first error there is no box and p_strCampo
// keeps the value it came with; otherwise strMsgBox gets it by name along with the error manager
// and the language.
void MostrarPrimerError(const std::shared_ptr<clsListaErrores>& p_objListaErrores, const QString& p_strIdioma,
                        const QString& p_strTitulo, QString& p_strCampo)
{
    rt::trapStep(QStringLiteral("Mostrar Error"), [&] {
        const auto objError = Objeto(p_objListaErrores).objPrimerError();
        if (!objError)
            return;
        const QString strTexto = objError->strMsgBox(gobjGestorErrores, p_strIdioma, p_strCampo);
        rt::MsgBox(strTexto, rt::vbExclamation, p_strTitulo);
    });
}

// A pass that finds no grave error left fails the whole routine: the caller then does
// not use the collection.
bool booObtenerColeccion(const std::shared_ptr<clsListaErrores>& p_objListaErrores, const QString& p_strIdioma,
                         const rt::CollectionPtr& p_colResultado)
{
    // Moves the errors one by one from the list into p_colResultado as display texts, so the list
    // is used up. If a later pass fails, the errors already moved stay out of the list and in the
    // result.
    return rt::trap(QStringLiteral("booObtenerColeccion"), false, [&] {
        const bool booEuskera = p_strIdioma == QLatin1String("E");
        clsListaErrores& objLista = Objeto(p_objListaErrores);
        // Counted once before the loop, because each pass removes an error: with three errors
        // there are three passes, finding 3, 2 and 1 left.
        const int intPasadas = Objeto(objLista.colErrores).count();
        for (int i = 0; i < intPasadas; ++i) {
            const auto objError = objLista.objPrimerError();
            if (!objError)
                rt::raise(rt::err::ObjectNotSet);
            // The key of the error is copied out now, because it is needed again to find its
            // position for the removal.
            const std::int32_t lngCodigo = objError->lngCodigo;
            const QString strObjeto = objError->strObjeto;
            const QString strCampo = Objeto(objError->objCampo).strNombre;
            const QString strValor = objError->objCampo->strValor;
            const auto objDefError = Objeto(gobjGestorErrores).objDefError(lngCodigo);
            const auto objDefCampo = gobjGestorErrores->objDefCampo(strObjeto, strCampo);
            if (!objDefError || !objDefCampo)
                rt::raise(rt::err::ObjectNotSet);
            auto colElemento = rt::Collection::create();
            for (const QString& strTexto :
                 {booEuskera ? objDefError->strDesEus : objDefError->strDesCas,
                  booEuskera ? objDefCampo->strDesEus : objDefCampo->strDesCas, strValor}) {
                // The order is error text, field text, value, but empty texts are left out, so
                // positions shift: without a field text the value is item 2 and not item 3.
                if (!strTexto.isEmpty())
                    colElemento->add(strTexto);
            }
            Objeto(p_colResultado).add(colElemento);
            // The position is looked up anew in each pass, since earlier removals move the rest
            // down. Among equal errors the lowest position goes first, one per pass.
            objLista.colErrores->remove(
                intBuscarClaveError(p_objListaErrores, strObjeto, strCampo, lngCodigo));
        }
        return true;
    });
}

// Positions start at 1, as the collection counts them, and -1 means not found or an error during
// the search. An error matches when object, field and code are all equal.
std::int32_t intBuscarClaveError(const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                                 const QString& p_strObjeto, const QString& p_strCampo, std::int32_t p_lngCodigo)
{
    return rt::trap(QStringLiteral("Clave Error"), -1, [&] {
        const auto& colErrores = Objeto(Objeto(p_objListaErrores).colErrores);
        for (int i = 1; i <= colErrores.count(); ++i) {
            const auto objError = colErrores.item(i).as<clsRegError>();
            // The object name is compared first, so a missing field raises an error only for an
            // entry of the same object; entries of other objects are passed over.
            if (objError && objError->strObjeto == p_strObjeto && Objeto(objError->objCampo).strNombre == p_strCampo &&
                objError->lngCodigo == p_lngCodigo)
                return i;
        }
        return -1;
    });
}

// Builds the SELECT of the connection from p_Datos, runs it and writes the row found back into the
// same p_Datos, which therefore has to hold the key values on entry.
bool booRecuperarDatosConexion(const QString& p_strConexion, const rt::CollectionPtr& p_Datos,
                               const std::shared_ptr<clsGestorConexSQL>& p_GestorConexSQL,
                               const std::shared_ptr<clsgestorObjetos>& p_GestorObjetos,
                               const std::shared_ptr<clsInterfazAlmacDAO36>& p_Almacen)
{
    return rt::trap(QStringLiteral("Recuperar datos conexion"), false, [&] {
        auto colSQL = rt::Collection::create();
        if (!Objeto(p_GestorConexSQL).booGenerarSELECT(p_strConexion, p_Datos, p_GestorObjetos, colSQL))
            return false;
        // A caller that passes no storage gets the user's write database; if that is missing too,
        // the error is raised here.
        auto& objAlmacen = Objeto(p_Almacen ? p_Almacen : gobjBDEscritura);
        auto colDatos = rt::Collection::create();
        // Only the first generated statement is run.
        if (!objAlmacen.booRecuperarDatosSQL(rt::CStr(colSQL->item(1)), colDatos, false))
            return false;
        // No row answers false before p_Datos is written, so the caller's record keeps its values.
        if (colDatos->count() == 0)
            return false;
        // Only the first row is used when several come back. The answer of this call is dropped,
        // so true tells the caller that a row was found.
        p_GestorConexSQL->booBAS_MEM(p_strConexion, colDatos->item(1).as<rt::Collection>(), p_Datos,
                                     p_GestorObjetos);
        return true;
    });
}

}  // namespace RALVO_MAIN
