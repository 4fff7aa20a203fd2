/*
 * Runs one batch of the print program from start-up to exit result. booRealizarDeclaraciones
 * initialises the managers, checks the data file, copies the input files, reads the data and
 * finally copies the error log. The reader gathers lines until the next R01 record, then hands the
 * gathered group to a clsQT110, whose values collect in memory for the optional Internet batch.
 * Findings gather in one collection and reach the log at the end of the reading. Most steps run
 * inside small lambdas that turn an exception into a flag, so later steps can still run; the flags
 * kept in members are what resultado condenses into one outcome.
 */
#include "clsMain.h"

#include "ClsGestorErrores.h"
#include "ClsProcesadorImpresion.h"
#include "FilePaths.h"
#include "FuncionesBasicas.h"
#include "FuncionesBasicas_Importacion.h"
#include "IGestorProgreso.h"
#include "KQM07_PrintParams/clsGestorMensajes.h"
#include "Principal.h"
#include "VersionPrograma.h"
#include "ZRG_FIC.h"
#include "ZRG_FIC_Impresion.h"
#include "clsGestorParametros.h"
#include "clsGestor_XML.h"
#include "clsProcesadorFicheros.h"
#include "clsProcesadoresImpresion.h"
#include "clsQT110.h"
#include "clsgestorObjetos.h"
#include "SpecialFolders.h"
#include "rtDate.h"
#include "rtFileErrors.h"
#include "rtFormat.h"
#include "rtLineInput.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <limits>

namespace {

// MEN and GRV are the message types passed with a code to strMensaje and to the error entries. GRV
// is used here for code 208 alone.
const QString MEN = QStringLiteral("MEN");
const QString GRV = QStringLiteral("GRV");
// Fills the reference of findings that belong to the run, not to one declaration. It is ten
// characters long, like a generated reference such as REF0000001.
const QString REFERENCIA_EJECUCION = QStringLiteral("----------");

}  // namespace

// C++ initialises members in the order the class declares them, whatever the order of this list.
// m_Procesadores reads p_Dtb and m_Dtb moves from it, so m_Procesadores has to be declared first
// in the class.
clsMain::clsMain(dao::DatabasePtr p_Dtb, QString p_strLineaComandos, QString p_strCarpetaPrograma)
    : m_Procesadores(std::make_shared<clsProcesadoresImpresion>(p_Dtb)), m_Dtb(std::move(p_Dtb)),
      m_strLineaComandos(std::move(p_strLineaComandos)),
      m_strCarpetaPrograma(std::move(p_strCarpetaPrograma))
{
    const QString titulo = QStringLiteral("Error");
    // Takes the type to build from the member itself, so one lambda serves managers of different
    // classes. The try sits inside it, so a constructor that throws is reported and the remaining
    // managers are still created.
    const auto crear = [&](auto& p_Miembro) {
        try {
            p_Miembro = std::make_shared<typename std::decay_t<decltype(p_Miembro)>::element_type>();
        } catch (const std::exception& e) {
            rt::MsgBox(QString::fromUtf8(e.what()) + rt::vbCrLf + QStringLiteral("en clsMain110.Class_Initialize.") +
                           rt::vbCrLf,
                       rt::vbInformation, titulo);
        }
    };
    crear(clsGestorParametros);
    crear(clsProcesadorFicheros);
    crear(clsGestorObjetos);
    crear(clsGestorErrores);
    crear(clsProcesadorPDF);
    crear(clsGestorXML);
    crear(clsGestorMensajes);
    // Has to start as true, because booInicializarAplicacion skips its stages while this is false
    // and would not even reach the one that loads the parameters.
    booParametrosAceptados = true;
}

// The engines remove their temporary folders as they go.
clsMain::~clsMain() = default;

void clsMain::setIntNumeroDeclaracionProceso(std::int16_t p_intNumeroDeclaracion)
{
    intNumeroDeclaracionProceso = p_intNumeroDeclaracion;
}

// The order of the tests decides which outcome wins when several flags are set. Cancelado comes
// first because a cancel during a declaration also sets m_booDeclaracionFallida, and would
// otherwise be shown as an error.
clsMain::Resultado clsMain::resultado() const
{
    if (m_booCancelado)
        return Cancelado;
    // m_booLeido is set on entry to booLeerFicheroDatos, so a run that ended in initialisation or
    // in the data file check lands here.
    if (!m_booLeido)
        return FalloArranque;
    // m_booCorrecto209 speaks for the run as a whole. A single declaration can fail without ending
    // a run that has no F_INTERNET, hence the second flag.
    if (!m_booCorrecto209 || m_booDeclaracionFallida)
        return ConErrores;
    return m_booDeclaracionSinImprimir ? SinImprimir : Correcto;
}

QString clsMain::strTituloComprobacion()
{
    return QStringLiteral("Orvanda 110, 111 - ") + QStringLiteral("2008") + QStringLiteral(" (Test ") + VersionPrograma::strVersionPuntos() +
           QStringLiteral(")");
}

QString clsMain::strTituloProgreso()
{
    return QStringLiteral("Orvanda (") + QStringLiteral("2008") + QStringLiteral(") ") + VersionPrograma::strVersionPuntos();
}

// Looks up IDIOMA on each call, so both the parameters and the messages must be loaded first. The
// initialisation stages that run before the message manager is loaded use literal texts for that
// reason.
QString clsMain::strMensaje(const QString& p_strCodigo, const QString& p_strTipo)
{
    return clsGestorMensajes->strMensaje(p_strCodigo, p_strTipo,
                                         clsGestorParametros->strParametro(QStringLiteral("IDIOMA")));
}

QString clsMain::strCopia(const QString& p_strNombre) const
{
    return ZRG_FIC::strComponerRuta(Principal::strCarpetaCopias(m_strCarpetaPrograma), p_strNombre);
}

// Returns False when initialisation or the data file check fails, and after those two points
// carries on through failures and reports them in the result. The finer outcome is read from
// resultado afterwards.
bool clsMain::booRealizarDeclaraciones(const std::shared_ptr<IGestorProgreso>& p_GestorProgreso)
{
    bool booCorrecto = true;
    // Swallows the exception without a message and lowers the result, so that a failed copy, for
    // example, does not prevent the data from being read.
    const auto paso = [&](auto&& p_Paso) {
        try {
            p_Paso();
        } catch (const std::exception&) {
            booCorrecto = false;
        }
    };
    bool booSeguir = true;
    paso([&] {
        if (!booInicializarAplicacion()) {
            rt::MsgBox(QStringLiteral("Error en la inicialización de objetos"), rt::vbExclamation,
                       QStringLiteral("Inicializar Objetos"));
            booSeguir = false;
        }
    });
    if (!booSeguir)
        return false;
    // Parameters that were not accepted are no error: initialisation returned True, so this
    // returns True as well and resultado answers Cancelado.
    if (!booParametrosAceptados) {
        m_booCancelado = true;
        return booCorrecto;
    }
    paso([&] { booSeguir = booComprobarFicheroDatos(); });
    if (!booSeguir)
        return false;
    // Both input files are copied before reading starts, so the copies exist even when the
    // processing of the data fails later.
    paso([&] {
        if (!Principal::booRealizarCopia(clsGestorParametros->strFicheroParametros(), strCopia("ZRAPAR.TXT")))
            booCorrecto = false;
    });
    paso([&] {
        if (!Principal::booRealizarCopia(clsGestorParametros->strParametro(QStringLiteral("F_DATOS")),
                                         strCopia("ZRADAT.TXT")))
            booCorrecto = false;
    });
    paso([&] {
        if (!booLeerFicheroDatos(p_GestorProgreso))
            booCorrecto = false;
    });
    // Has to follow booLeerFicheroDatos, which writes the collected findings to F_ERRORES as one
    // of its last steps. Copied earlier, the log would lack them.
    paso([&] {
        if (!Principal::booRealizarCopia(clsGestorParametros->strParametro(QStringLiteral("F_ERRORES")),
                                         strCopia("ZRAERR.TXT")))
            booCorrecto = false;
    });
    return booCorrecto;
}

// Loads the managers one after another and stops at the first failure. True together with
// booParametrosAceptados false means that the user's parameters were not accepted, which the
// caller treats as a cancel.
bool clsMain::booInicializarAplicacion()
{
    QString strPaso;
    bool booCorrecto = true;
    // Once a stage has failed or the parameters were refused, the remaining calls return at once.
    // strPaso keeps the description of the stage that started last, so the catch blocks can say
    // where an exception arose.
    const auto etapa = [&](const char* p_strDescripcion, auto&& p_Paso) {
        if (!booCorrecto || !booParametrosAceptados)
            return;
        strPaso = QString::fromUtf8(p_strDescripcion);
        if (!p_Paso())
            booCorrecto = false;
    };
    try {
        etapa("Inicializando variables ...", [&] { return true; });
        etapa("Cargando fichero de configuración ...",
              [&] { return clsGestorParametros->booCargarConfiguracion(m_Dtb, QStringLiteral("QT_PARAMETROS")); });
        // The return value tells whether loading worked, booAceptado whether the parameters were
        // accepted. Keeping them apart lets a refusal skip the later stages without counting as a
        // failure.
        etapa("Cargando fichero de parámetros ...", [&] {
            bool booAceptado = false;
            if (!clsGestorParametros->booCargar_FicParametros(m_strLineaComandos, booAceptado, false))
                return false;
            booParametrosAceptados = booAceptado;
            return true;
        });
        etapa("Validando Fichero de parámetros ...", [&] {
            QString strError;
            if (clsGestorParametros->booValidarParametros(strError))
                return true;
            rt::MsgBox(strError, rt::vbExclamation, QStringLiteral("Fichero INI"));
            return false;
        });
        etapa("Cargando el gestor de Objetos ...",
              [&] { return clsGestorObjetos->booCargarGestorObjetos(m_Dtb, QStringLiteral("QT_OBJETOS")); });
        etapa("Cargando el gestor de Ficheros ...",
              [&] { return clsProcesadorFicheros->booFormatos_Cargar(m_Dtb, QStringLiteral("QT_FORMATO_ENTRADA")); });
        etapa("Cargando el procesador del PDF ...",
              [&] { return clsProcesadorPDF->booFormatos_Cargar(m_Dtb, QStringLiteral("QT_FORMATO_PDF")); });
        etapa("Cargando el gestor XML ...", [&] {
            clsGestorXML->setStrZRANET(strCopia(QStringLiteral("ZRANET.TXT")));
            clsGestorXML->setLngMaxDeclaraciones(101);
            clsGestorXML->setLngMaxTamaño(2000000);
            return clsGestorXML->booCargarFormato(m_Dtb, QStringLiteral("QT_FORMATO_XML"));
        });
        // Needs the parameters loaded, since F_ERRORES names the log. An existing log is removed
        // so that the new one holds this run alone, and this must happen before the error manager
        // is initialised on that name.
        etapa("Cargando el gestor de Errores ...", [&] {
            const QString strFichero = clsGestorParametros->strParametro(QStringLiteral("F_ERRORES"));
            clsGestorErrores->strFicheroErrores = strFichero;
            // The same file the errors are appended to, whatever the case of its name.
            const QString strExistente = win::resolvePath(rt::Trim(strFichero));
            // A blank name skips the removal. A log that exists but cannot be deleted raises,
            // which ends initialisation with a box naming this stage, so new findings are not
            // added below old ones.
            if (!rt::Trim(strFichero).isEmpty() && QFileInfo::exists(strExistente) && !QFile::remove(strExistente))
                rt::raise(rt::err::PermissionDenied);
            return clsGestorErrores->booInicializar(m_Dtb, QStringLiteral("QT_FORMATO_LOG"));
        });
        etapa("Cargando gestor de mensajes ...",
              [&] { return clsGestorMensajes->booCargarMensajes(m_Dtb, QStringLiteral("QT_MENSAJES")); });
    } catch (const rt::Error& e) {
        rt::MsgBox(strPaso + rt::vbCrLf + e.description(), rt::vbInformation, QStringLiteral("Inicializando Aplicación"));
        return false;
    } catch (const std::exception& e) {
        rt::MsgBox(strPaso + rt::vbCrLf + QString::fromUtf8(e.what()), rt::vbInformation,
                   QStringLiteral("Inicializando Aplicación"));
        return false;
    }
    return booCorrecto;
}

// A blank name and a lone "-" both count as no data file. A named file that does not exist gets
// the same message 534, followed by its name in parentheses. The false handed to trap is the
// answer when the check itself raises.
bool clsMain::booComprobarFicheroDatos()
{
    return rt::trap(QStringLiteral("Realizar Copia"), false, [&] {
        const QString strFichero = clsGestorParametros->strParametro(QStringLiteral("F_DATOS"));
        const QString strRecortado = rt::Trim(strFichero);
        bool booFallo = false;
        QString strDetalle;
        if (strRecortado.isEmpty() || strRecortado == QStringLiteral("-")) {
            booFallo = true;
        } else if (!ZRG_FIC::booExisteFichero(strFichero)) {
            booFallo = true;
            strDetalle = QStringLiteral(" (") + strFichero + QStringLiteral(")");
        }
        if (booFallo)
            rt::MsgBox(strMensaje(QStringLiteral("534"), MEN) + strDetalle, rt::vbInformation, strTituloComprobacion());
        return !booFallo;
    });
}

// Records a finding with declaration number 0, which marks it as belonging to the run. It goes
// into the collection and not yet into the log.
void clsMain::AgregarErrorEjecucion(const QString& p_strCodigo, const QString& p_strTipo,
                                    const QString& p_strDescripcion, const QString& p_strReferencia,
                                    const rt::CollectionPtr& p_colErrores)
{
    clsGestorErrores->booActualizarColeccionErrores(0, p_strCodigo, p_strTipo, p_strDescripcion, p_strReferencia,
                                                    p_colErrores);
}

// Reads the data file, treats its declarations and, if F_INTERNET is set, builds the batch file
// from them. booErrorEjecucion ends the reading and blocks the Internet batch, but the closing
// finding and the writing of the log still take place.
bool clsMain::booLeerFicheroDatos(const std::shared_ptr<IGestorProgreso>& p_GestorProgreso)
{
    const QString titulo = QStringLiteral("Leer Fichero de Datos");
    bool booErrorEjecucion = false;
    const auto paso = [&](auto&& p_Paso) {
        if (!rt::trapStep(titulo, p_Paso))
            booErrorEjecucion = true;
    };
    const auto cancelado = [&] { return p_GestorProgreso && p_GestorProgreso->booCancelado(); };
    const auto eventos = [&] {
        if (p_GestorProgreso)
            p_GestorProgreso->ProcesarEventos();
    };
    // Set before anything can fail, so from here on resultado no longer answers FalloArranque.
    m_booLeido = true;

    auto colDeclaraciones = rt::Collection::create();
    auto colErrores = rt::Collection::create();
    auto colRegistros = rt::Collection::create();
    QString strFicheroDatos;
    QString strIdioma;
    paso([&] {
        strFicheroDatos = clsGestorParametros->strParametro(QStringLiteral("F_DATOS"));
        strIdioma = clsGestorParametros->strParametro(QStringLiteral("IDIOMA"));
    });
    paso([&] {
        if (!p_GestorProgreso)
            return;
        p_GestorProgreso->setStrIdioma(strIdioma);
        p_GestorProgreso->setStrTituloProceso(strTituloProgreso());
        p_GestorProgreso->setStrIconoAplicacion(m_strCarpetaPrograma + QStringLiteral("/zra.ico"));
        p_GestorProgreso->setStrMensajeCancelacion(strMensaje(QStringLiteral("112"), MEN));
        p_GestorProgreso->setCurProgreso(rt::Currency());
        p_GestorProgreso->Mostrar();
    });
    QFile fichero(strFicheroDatos);
    bool booAbierto = false;
    paso([&] {
        if (!fichero.open(QIODevice::ReadOnly))
            rt::raiseOpenError(strFicheroDatos, rt::OpenFor::Reading);
        booAbierto = true;
    });
    if (!booAbierto)
        booErrorEjecucion = true;
    // Opens the log with message 094, the date and time and the data file name. It is added even
    // if the file could not be opened, so the log still shows which file was tried.
    paso([&] {
        AgregarErrorEjecucion(QStringLiteral("094"), MEN,
                              strMensaje(QStringLiteral("094"), MEN) + u' ' +
                                  rt::Format(rt::Variant(rt::Date::now()), QStringLiteral("General Date")) + u' ' +
                                  strFicheroDatos,
                              REFERENCIA_EJECUCION, colErrores);
    });

    // Tells clsQT110 whether the file holds more than one declaration. With one R01 it stays
    // false; at the second R01 the first declaration is still waiting in colRegistros, so it turns
    // true and stays so for the last one treated after the loop.
    bool booColectiva = false;
    QString strModelo;
    // The reader is built even when the file did not open; the booAbierto test in the loop keeps
    // next from being called in that case.
    rt::LineInput lector(fichero);
    while (booAbierto && !cancelado() && !booErrorEjecucion) {
        QString strLinea;
        bool booHayLinea = false;
        paso([&] { booHayLinea = lector.next(strLinea); });
        if (!booHayLinea)
            break;
        // The character conversion comes first, so that booNormalizarCadenaHost and the field
        // extraction below work on converted text. A line that cannot be normalised ends the run.
        paso([&] {
            if (clsGestorParametros->strParametro(QStringLiteral("TIPO_CARACTERES")).toUpper() == QStringLiteral("ASCII"))
                strLinea = FuncionesBasicas::strOemAAnsi(strLinea);
            if (!FuncionesBasicas::booNormalizarCadenaHost(strLinea))
                booErrorEjecucion = true;
        });
        // Blank lines are dropped here and never become records. After an error, continue goes
        // back to the loop condition, which then ends the reading.
        if (booErrorEjecucion || rt::Trim(strLinea).isEmpty())
            continue;
        paso([&] {
            const QString strTipo =
                clsProcesadorFicheros->strFTO_ExtraerCampo(strLinea, QStringLiteral("TIPO_REG"), QString(), 0, QString());
            // Other record types leave this step and are just collected below. An R01 closes the
            // declaration gathered so far, so treatment lags one declaration behind the reading.
            if (strTipo != QStringLiteral("R01"))
                return;
            // Takes the fourth to sixth characters: a line starting with R01110 gives 110. After
            // the loop it holds the value of the last R01, which the Internet batch uses to choose
            // its print processor.
            strModelo = strLinea.mid(3, 3);
            booColectiva = colRegistros->count() > 0;
            const auto colValores = rt::Collection::create();
            const bool booTratada =
                booTratarDeclaracion(colRegistros, colValores, colErrores, p_GestorProgreso, booColectiva);
            // Without F_INTERNET a failed declaration is left behind and the next one is read.
            // With it the run stops, because the batch file is built from all the declarations
            // together.
            if (!booTratada && !clsGestorParametros->strParametro(QStringLiteral("F_INTERNET")).isEmpty())
                booErrorEjecucion = true;
            // At the first R01 there are no records yet: the call returns True with empty values,
            // and the count keeps that empty collection out of the batch.
            if (booTratada && colValores->count() > 0)
                colDeclaraciones->add(colValores);
            colRegistros->clear();
        });
        // Runs after the clear above, so an R01 line becomes the first record of its own
        // declaration and not the last of the previous one.
        if (!booErrorEjecucion)
            paso([&] { colRegistros->add(strLinea); });
    }
    paso([&] { fichero.close(); });
    // No further R01 follows the last declaration, so it is treated here. Unlike in the loop, its
    // failure marks the run as failed even without F_INTERNET.
    if (!cancelado())
        paso([&] {
            const auto colValores = rt::Collection::create();
            if (booTratarDeclaracion(colRegistros, colValores, colErrores, p_GestorProgreso, booColectiva))
                colDeclaraciones->add(colValores);
            else
                booErrorEjecucion = true;
        });
    colRegistros.reset();

    if (!cancelado() && !booErrorEjecucion) {
        paso([&] {
            if (p_GestorProgreso)
                p_GestorProgreso->setCurProgreso(rt::Currency());
        });
        bool booInternet = false;
        paso([&] { booInternet = !rt::Trim(clsGestorParametros->strParametro(QStringLiteral("F_INTERNET"))).isEmpty(); });
        if (booInternet && !booLoteInternet(colDeclaraciones, colErrores, strModelo, p_GestorProgreso))
            booErrorEjecucion = true;
    }

    // Read once, so that the stored flag and the progress updates below agree even if the user
    // cancels in the meantime.
    const bool booCancelado = cancelado();
    m_booCancelado = m_booCancelado || booCancelado;
    if (!booCancelado)
        paso([&] {
            if (p_GestorProgreso)
                p_GestorProgreso->setStrProcesoEnCurso(strMensaje(QStringLiteral("114"), MEN));
        });
    // Fixed before the closing finding is added, so that code 209 or 210 reflects the run up to
    // this point and not a failure in adding the finding itself.
    const bool booFinal209 = !booErrorEjecucion;
    paso([&] {
        const QString codigo = booFinal209 ? QStringLiteral("209") : QStringLiteral("210");
        AgregarErrorEjecucion(codigo, MEN, strMensaje(codigo, MEN), QString(), colErrores);
    });
    bool booEscrito = true;
    // Writes the findings in the order they arose. A write that returns False does not stop the
    // others, but it keeps m_booCorrecto209 false, so resultado reports errors although this
    // method may still return True.
    paso([&] {
        for (std::int32_t i = 1; i <= colErrores->count(); ++i)
            if (!clsGestorErrores->booGrabarError(colErrores->item(i).as<rt::Collection>()))
                booEscrito = false;
    });
    m_booCorrecto209 = booFinal209 && !booErrorEjecucion && booEscrito;
    if (!booCancelado)
        paso([&] {
            if (p_GestorProgreso)
                p_GestorProgreso->setCurProgreso(p_GestorProgreso->curProgreso() + rt::Currency::fromLong(50));
        });
    return !booErrorEjecucion;
}

// Treats one gathered declaration with a clsQT110 of its own, so nothing held in that object
// passes to the next one. Values go to p_colValores and findings to p_colErrores, and a failure is
// also kept in m_booDeclaracionFallida for resultado.
bool clsMain::booTratarDeclaracion(const rt::CollectionPtr& p_Registros, const rt::CollectionPtr& p_colValores,
                                   const rt::CollectionPtr& p_colErrores,
                                   const std::shared_ptr<IGestorProgreso>& p_GestorProgreso, bool p_booColectiva)
{
    const QString titulo = QStringLiteral("Tratar Declaración");
    bool booFallo = false;
    const auto paso = [&](auto&& p_Paso) {
        if (!rt::trapStep(titulo, p_Paso))
            booFallo = true;
    };
    clsQT110 declaracion;
    paso([&] {
        AsignarGestores(declaracion, p_GestorProgreso);
        declaracion.booColectiva = p_booColectiva;
    });
    // Returns before the counter moves, so the empty call at the first R01 uses up no number.
    if (p_Registros->count() == 0 || (p_GestorProgreso && p_GestorProgreso->booCancelado()))
        return !booFallo;
    // A running number beyond the 16-bit range is never wrapped: that declaration fails.
    if (intContadorDeclaraciones == std::numeric_limits<std::int16_t>::max()) {
        // Raised inside the step so that it is reported like any other failure. The counter stops
        // at 32767, and a further declaration gets finding 099 instead of a number.
        paso([&] { rt::raise(rt::err::Overflow); });
        paso([&] {
            AgregarErrorEjecucion(QStringLiteral("099"), MEN, strMensaje(QStringLiteral("099"), MEN),
                                  REFERENCIA_EJECUCION, p_colErrores);
        });
        m_booDeclaracionFallida = true;
        return false;
    }
    ++intContadorDeclaraciones;
    setIntNumeroDeclaracionProceso(intContadorDeclaraciones);
    QString strReferencia;
    // The generated reference is set first: number 12 gives REF0000012. A reference in the R04
    // record replaces it when not blank, and if reading it raises, the declaration goes on under
    // the generated one but counts as failed.
    paso([&] {
        strReferencia = QStringLiteral("REF") + rt::Format(rt::Variant(std::int32_t(intContadorDeclaraciones)),
                                                           QStringLiteral("0000000"));
        if (p_GestorProgreso)
            p_GestorProgreso->setStrProcesoGeneral(rt::Trim(strMensaje(QStringLiteral("201"), MEN)) + u' ' +
                                                   QString::number(intContadorDeclaraciones));
        declaracion.setIntNumeroDeclaracionProceso(intContadorDeclaraciones);
        const QString strR04 =
            declaracion.strReferenciaDeclaracion(p_Registros, QStringLiteral("R04"), QStringLiteral("REFERENCIA"));
        if (!rt::Trim(strR04).isEmpty())
            strReferencia = strR04;
    });
    paso([&] {
        if (!declaracion.booProcesarDeclaracion(p_Registros, p_colValores, p_colErrores, strReferencia,
                                                p_GestorProgreso))
            booFallo = true;
    });
    paso([&] {
        if (p_GestorProgreso)
            p_GestorProgreso->ProcesarEventos();
    });
    // Neither flag is lowered again by later declarations, so one failed or unprinted declaration
    // is enough to show in resultado.
    if (booFallo || (p_GestorProgreso && p_GestorProgreso->booCancelado()))
        m_booDeclaracionFallida = true;
    if (declaracion.booSinImprimir())
        m_booDeclaracionSinImprimir = true;
    return !booFallo;
}

// Hands over the same shared managers to the single declarations and to the batch object, so all
// of them work with one set of parameters, messages and formats. It must run before any other work
// is asked of the clsQT110.
void clsMain::AsignarGestores(clsQT110& p_Declaracion, const std::shared_ptr<IGestorProgreso>& p_GestorProgreso)
{
    p_Declaracion.clsGestorObjetos = clsGestorObjetos;
    p_Declaracion.clsProcesadorFicheros = clsProcesadorFicheros;
    p_Declaracion.clsProcesadorPDF = clsProcesadorPDF;
    p_Declaracion.clsGestorParametros = clsGestorParametros;
    p_Declaracion.clsGestorXML = clsGestorXML;
    p_Declaracion.clsGestorErrores = clsGestorErrores;
    p_Declaracion.clsGestorMensajes = clsGestorMensajes;
    p_Declaracion.clsGestorProgreso = p_GestorProgreso;
    p_Declaracion.Dtb = m_Dtb;
    p_Declaracion.Procesadores = m_Procesadores;
}

// Builds one Internet file from the values of all the declarations and then prints its sheet. The
// checks come first, and an error in any of them leaves the file ungenerated.
bool clsMain::booLoteInternet(const rt::CollectionPtr& p_colDeclaraciones, const rt::CollectionPtr& p_colErrores,
                              const QString& p_strModelo, const std::shared_ptr<IGestorProgreso>& p_GestorProgreso)
{
    const QString titulo = QStringLiteral("Leer Fichero de Datos");
    bool booError = false;
    const auto paso = [&](auto&& p_Paso) {
        if (!rt::trapStep(titulo, p_Paso))
            booError = true;
    };
    const auto cancelado = [&] { return p_GestorProgreso && p_GestorProgreso->booCancelado(); };
    const auto eventos = [&] {
        if (p_GestorProgreso)
            p_GestorProgreso->ProcesarEventos();
    };
    QString strFicheroInternet;
    paso([&] {
        strFicheroInternet = clsGestorParametros->strParametro(QStringLiteral("F_INTERNET"));
        if (p_GestorProgreso)
            p_GestorProgreso->setStrProcesoEnCurso(strMensaje(QStringLiteral("113"), MEN));
    });
    clsQT110 lote;
    // Handed to the validation first and then read by the extension check and by the generation,
    // so these three steps cannot be reordered.
    const auto colXML = rt::Collection::create();
    paso([&] { AsignarGestores(lote, p_GestorProgreso); });
    paso(eventos);
    if (!cancelado())
        paso([&] {
            if (!lote.booValidarModeloEjercicioPeriodoXML(p_colDeclaraciones, p_colErrores, colXML))
                booError = true;
        });
    paso(eventos);
    std::shared_ptr<::ClsProcesadorImpresion> procesadorHoja;
    // Looked up before the file is generated, although it is needed only for the sheet, so that a
    // missing processor stops the batch before there is a file without its sheet.
    paso([&] {
        procesadorHoja =
            m_Procesadores->objProcesador(clsGestorParametros->strParametro(QStringLiteral("IDIOMA")), p_strModelo);
        if (!procesadorHoja)
            booError = true;
    });
    if (!booError && !rt::Trim(strFicheroInternet).isEmpty())
        paso([&] {
            // An exact comparison with the first item of colXML. If that item is 110, a file name
            // whose extension is read as 111 gives finding 208 and no file.
            if (ZRG_FIC::strExtraerExtension(strFicheroInternet) == colXML->item(1).toString())
                return;
            booError = true;
            AgregarErrorEjecucion(QStringLiteral("208"), GRV, rt::Trim(strMensaje(QStringLiteral("208"), GRV)),
                                  REFERENCIA_EJECUCION, p_colErrores);
        });
    if (!cancelado() && !booError)
        paso([&] {
            // The batch has no number of its own and takes that of the last declaration counted.
            lote.setIntNumeroDeclaracionProceso(intContadorDeclaraciones);
            if (!lote.booGenerarFicheroInternet(strFicheroInternet, p_colDeclaraciones, p_colErrores, colXML))
                booError = true;
        });
    paso(eventos);
    // The sheet belongs to the generated file, so it is printed only when the generation succeeded
    // and the user has not cancelled.
    if (!cancelado() && !booError)
        paso([&] {
            const auto hoja = procesadorHoja->objProcesadorImpresion_ModoFichero("I", REFERENCIA_EJECUCION, true);
            if (!hoja || !lote.booImprimirHojaInternet(p_colDeclaraciones, hoja, REFERENCIA_EJECUCION))
                booError = true;
        });
    // Runs after a failure or a cancel too, adding 50 to whatever progress has been reached.
    paso([&] {
        if (p_GestorProgreso)
            p_GestorProgreso->setCurProgreso(p_GestorProgreso->curProgreso() + rt::Currency::fromLong(50));
    });
    return !booError;
}
