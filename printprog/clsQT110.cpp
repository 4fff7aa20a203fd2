/*
 * Takes one declaration from raw records to printed copies through a fixed chain of stages, each
 * run under a trap that turns a raised error into a failed declaration. The stages share the value
 * collection: empty object records are put there first, loading fills them, and validation,
 * computed values, barcode payload and printing work on them in that order. A failure or a
 * cancellation skips the later stages, except that the copies stage is still entered after a
 * cancellation. The closing message is written in either case. The record checks at the end of the
 * code feed the first two stages.
 */
#include "clsQT110.h"

#include "ClsGestorErrores.h"
#include "ClsProcesadorImpresion.h"
#include "FuncionesBasicas.h"
#include "IGestorProgreso.h"
#include "KQM07_PrintParams/clsGestorMensajes.h"
#include "clsDeclaracion110.h"
#include "clsGestorParametros.h"
#include "clsPDF.h"
#include "clsProcesadorFicheros.h"
#include "clsReferencia.h"
#include "clsgestorObjetos.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <functional>

namespace {

const QString MEN = QStringLiteral("MEN");
const QString GRV = QStringLiteral("GRV");
const QString TITULO_PROCESAR = QStringLiteral("Procesar Declaración");

}  // namespace

clsQT110::clsQT110() = default;

// The engine may also be held by the run's engines, so only its temporary folders are removed
// here; the engine itself lives as long as another owner holds it. The trap keeps a failed removal
// from leaving the destructor as an error.
clsQT110::~clsQT110()
{
    if (m_ProcesadorImpresion)
        rt::trapStep(QStringLiteral("Imprimir Declaración"), [&] { m_ProcesadorImpresion->DestruirCarpetasTemporales(); });
}

void clsQT110::setIntNumeroDeclaracionProceso(std::int16_t p_intNumeroDeclaracion)
{
    m_intNumeroDeclaracionProceso = p_intNumeroDeclaracion;
}

QString clsQT110::strIdioma()
{
    // Without a parameter manager the language is empty and no error is raised, unlike a missing
    // message manager in strMensaje, which raises.
    return clsGestorParametros ? clsGestorParametros->strParametro(QStringLiteral("IDIOMA")) : QString();
}

QString clsQT110::strMensaje(const QString& p_strCodigo, const QString& p_strTipo)
{
    // Raised on purpose: the callers run inside a trap, which reports the error and lets them
    // count it as a failure.
    if (!clsGestorMensajes)
        rt::raise(rt::err::ObjectNotSet);
    return clsGestorMensajes->strMensaje(p_strCodigo, p_strTipo, strIdioma());
}

void clsQT110::AgregarError(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strDescripcion,
                            const QString& p_strReferencia, const rt::CollectionPtr& p_colErrores)
{
    if (!clsGestorErrores)
        rt::raise(rt::err::ObjectNotSet);
    clsGestorErrores->booActualizarColeccionErrores(m_intNumeroDeclaracionProceso, p_strCodigo, p_strTipo,
                                                    p_strDescripcion, p_strReferencia, p_colErrores);
}

bool clsQT110::booProcesarDeclaracion(const rt::CollectionPtr& p_Registros, const rt::CollectionPtr& p_colValores,
                                      const rt::CollectionPtr& p_colErrores, const QString& p_strReferencia,
                                      const std::shared_ptr<IGestorProgreso>& p_GestorProgreso)
{
    bool booFallo = false;
    bool booZRA = false;
    bool booInternet = false;
    QString strReferencia = p_strReferencia;
    QString strFicheroDOC;
    std::unique_ptr<clsPDF> PDF;
    rt::CollectionPtr colPDF;
    m_colErrores = p_colErrores;
    // Cleared for each declaration, since the closing message reads it after the copies stage.
    m_booSinImprimir = false;

    const auto paso = [&](auto&& p_Paso) { rt::trapStep(TITULO_PROCESAR, p_Paso); };
    const auto cancelado = [&] { return p_GestorProgreso && p_GestorProgreso->booCancelado(); };
    const auto puedeSeguir = [&] { return !booFallo && !cancelado(); };
    const auto avanzar = [&](int p_intPaso) {
        if (p_GestorProgreso)
            p_GestorProgreso->setCurProgreso(p_GestorProgreso->curProgreso() + rt::Currency::fromLong(p_intPaso));
    };
    // One stage with its message and progress step: run only while nothing failed and
    // the user has not cancelled; an error inside it fails the declaration.
    const auto etapa = [&](const char* p_strMensaje, int p_intPaso, const std::function<bool()>& p_Etapa) {
        // A skipped stage leaves booFallo untouched, so a cancellation by itself does not count as
        // a failure.
        if (!puedeSeguir())
            return;
        bool booCorrecto = false;
        // The message is fetched inside the trap too, so a text that cannot be read fails the
        // stage before its work starts. Progress moves only after success: the five stages of 15
        // give 75, the copies bring it to 105, and an Internet filing to 135.
        if (!rt::trapStep(TITULO_PROCESAR, [&] {
                if (p_strMensaje && p_GestorProgreso)
                    p_GestorProgreso->setStrProcesoEnCurso(strMensaje(QString::fromLatin1(p_strMensaje), MEN));
                booCorrecto = p_Etapa();
            }))
            booCorrecto = false;
        if (booCorrecto)
            avanzar(p_intPaso);
        else
            booFallo = true;
    };

    paso([&] {
        if (p_GestorProgreso) {
            p_GestorProgreso->setCurProgreso(rt::Currency());
            p_GestorProgreso->ProcesarEventos();
        }
    });
    etapa("115", 15, [&] { return booComprobarFormatoRegistros(p_Registros, p_colErrores, strReferencia); });
    // The reference in record R04 replaces the caller's only when it is not blank. The format
    // errors of stage 115 were already written with the caller's reference; the errors from stage
    // 116 onwards carry the new one.
    if (puedeSeguir())
        paso([&] {
            const QString strR04 = strReferenciaDeclaracion(p_Registros, QStringLiteral("R04"),
                                                            QStringLiteral("REFERENCIA"));
            if (!rt::Trim(strR04).isEmpty())
                strReferencia = strR04;
        });
    etapa("116", 15, [&] { return booComprobarCondicionesRegistros(p_Registros, p_colErrores, strReferencia); });
    // The object records must exist in p_colValores before loading stores values in them. The
    // local object can go at once, because its result stays in the collection.
    etapa(nullptr, 0, [&] {
        clsDeclaracion110 nueva;
        return nueva.booNuevo(*clsGestorObjetos, p_colValores);
    });
    m_strReferencia = strReferencia;
    etapa("117", 15, [&] { return booCargarDeclaracion(p_Registros, p_colValores, p_colErrores, strReferencia); });
    // A second short-lived object validates what loading left in p_colValores. It needs the
    // managers and the declaration number to write its own error records.
    etapa("118", 15, [&] {
        clsDeclaracion110 declaracion;
        declaracion.setIntNumeroDeclaracionProceso(m_intNumeroDeclaracionProceso);
        declaracion.clsGestorErrores = clsGestorErrores;
        declaracion.clsGestorObjetos = clsGestorObjetos;
        declaracion.clsGestorMensajes = clsGestorMensajes;
        declaracion.clsGestorParametros = clsGestorParametros;
        return declaracion.booValidar(*clsGestorObjetos, p_colValores, p_colErrores);
    });
    paso([&] { PDF = std::make_unique<clsPDF>(); });
    if (puedeSeguir())
        paso([&] {
            // Only an exact "S" turns the mark on; a missing key reads as "N". Internet mode
            // depends just on F_INTERNET having a value. Both stay false when an earlier stage
            // failed or the user cancelled.
            booZRA = FuncionesBasicas::strLeerCadenaIni(clsGestorParametros->strFicheroParametros(),
                                                        QStringLiteral("Parametros"), QStringLiteral("ZRA"),
                                                        QStringLiteral("N")) == QStringLiteral("S");
            booInternet = !clsGestorParametros->strParametro(QStringLiteral("F_INTERNET")).isEmpty();
        });
    etapa(nullptr, 0, [&] { return booObtenerValoresCalculados(p_colValores, booInternet, booZRA); });
    paso([&] { colPDF = rt::Collection::create(); });
    etapa("119", 15, [&] {
        // The object is created in a step whose failure is not recorded there, so its absence is
        // turned into a failed stage here.
        if (!PDF)
            rt::raise(rt::err::ObjectNotSet);
        return booObtenerFicheroPDF(p_colValores, booInternet, booZRA, *PDF, colPDF);
    });
    // Must come before the copies: it receives strFicheroDOC by reference, and the copies stage
    // then gets that name. Outside Internet mode the name stays empty.
    if (booInternet)
        etapa("120", 30, [&] { return booAcumularDeclaracionInternet(p_colValores, colPDF, strFicheroDOC); });
    // The copies are made also after a cancellation: the print stage honours it itself.
    if (!booFallo) {
        // Written out instead of using etapa, which would skip the stage after a cancellation.
        // Message 121 is shown only for a run that is not cancelled and not in Internet mode.
        bool booCorrecto = false;
        if (rt::trapStep(TITULO_PROCESAR, [&] {
                if (!cancelado() && !booInternet && p_GestorProgreso)
                    p_GestorProgreso->setStrProcesoEnCurso(strMensaje(QStringLiteral("121"), MEN));
                booCorrecto = booImprimirDeclaracion(p_colValores, strReferencia, p_GestorProgreso, booInternet,
                                                     strFicheroDOC);
            }) && booCorrecto)
            avanzar(30);
        else
            booFallo = true;
    }
    paso([&] {
        colPDF.reset();
        PDF.reset();
        if (p_GestorProgreso)
            p_GestorProgreso->ProcesarEventos();
    });
    // Read once, so that message 111 and the closing code agree even if the user cancels between
    // the two.
    const bool booCancelado = cancelado();
    if (!rt::trapStep(TITULO_PROCESAR, [&] {
            if (booCancelado)
                AgregarError(QStringLiteral("111"), MEN, strMensaje(QStringLiteral("111"), MEN), strReferencia,
                             p_colErrores);
        }))
        booFallo = true;
    // A declaration whose preview was closed without printing it is processed, but not
    // reported as printed: the main program stamps none such.
    if (!rt::trapStep(TITULO_PROCESAR, [&] {
            // Cancellation and failure take precedence over an unprinted preview. A cancelled
            // declaration without failures therefore ends with 111 and 099 while the method still
            // returns True; a closed preview gives 097, also with True.
            const QString codigo = booCancelado || booFallo ? QStringLiteral("099")
                                   : m_booSinImprimir       ? QStringLiteral("097")
                                                            : QStringLiteral("098");
            AgregarError(codigo, MEN, strMensaje(codigo, MEN), strReferencia, p_colErrores);
        }))
        booFallo = true;
    return !booFallo;
}

QString clsQT110::strTipoRegistro(const QString& p_strRegistro) const
{
    if (!clsProcesadorFicheros)
        rt::raise(rt::err::ObjectNotSet);
    return clsProcesadorFicheros->strFTO_ExtraerCampo(p_strRegistro, QStringLiteral("TIPO_REG"), QString(), 0,
                                                      QString());
}

QString clsQT110::strReferenciaDeclaracion(const rt::CollectionPtr& p_Registros, const QString& p_strTipoRegistro,
                                           const QString& p_strClave)
{
    const QString titulo = QStringLiteral("strReferenciaDeclaracion");
    QString resultado;
    if (!p_Registros)
        return resultado;
    for (std::int32_t i = 1; i <= p_Registros->count(); ++i) {
        bool booEncontrado = false;
        // The trap is per record, so one that cannot be read is passed over and the search goes
        // on. The found flag is set after the field is extracted: an empty field ends the search,
        // a raised error does not.
        rt::trapStep(titulo, [&] {
            const QString registro = p_Registros->item(i).toString();
            if (strTipoRegistro(registro) == p_strTipoRegistro) {
                resultado = clsProcesadorFicheros->strFTO_ExtraerCampo(registro, p_strClave, QString(), 0, QString());
                booEncontrado = true;
            }
        });
        if (booEncontrado)
            break;
    }
    return resultado;
}

bool clsQT110::booComprobarFormatoRegistros(const rt::CollectionPtr& p_Registros,
                                            const rt::CollectionPtr& p_colErrores, const QString& p_strReferencia)
{
    const QString titulo = QStringLiteral("Comprobar formato registros");
    bool booCorrecto = true;
    // A missing collection fails the check without writing an error record.
    if (!p_Registros)
        return false;
    for (std::int32_t i = 1; i <= p_Registros->count(); ++i) {
        bool booFallo = false;
        // Trapped per record, so an error in one still lets the following ones be checked;
        // booFallo carries it out to the result.
        rt::trap(titulo, false, [&] {
            const auto textos = rt::Collection::create();
            if (!clsProcesadorFicheros->booVerificarRegistro(p_Registros->item(i).toString(), textos, true)) {
                // Set before the texts are copied, so a rejected record fails the check even when
                // it comes with no text. A record with three texts gives three errors 050.
                booCorrecto = false;
                for (std::int32_t t = 1; t <= textos->count(); ++t)
                    AgregarError(QStringLiteral("050"), GRV, textos->item(t).toString(), p_strReferencia,
                                 p_colErrores);
            }
            return true;
        }, rt::vbInformation, &booFallo);
        if (booFallo)
            booCorrecto = false;
    }
    return booCorrecto;
}

bool clsQT110::booComprobarCondicionesRegistros(const rt::CollectionPtr& p_Registros,
                                                const rt::CollectionPtr& p_colErrores, const QString& p_strReferencia)
{
    ListaCondiciones condiciones;
    bool booAgregadas = false;
    const bool booTrap = rt::trapStep(QStringLiteral("Comprobar condiciones registros"), [&] {
        // R01 is tied to position 1, so its count is not used; R05 has position 0, so its count of
        // 1 is what is tested.
        booAgregadas = booAgregarCondicion(QStringLiteral("R01"), 1, 1, strMensaje(QStringLiteral("051"), GRV),
                                           condiciones)
                       && booAgregarCondicion(QStringLiteral("R05"), 0, 1, strMensaje(QStringLiteral("124"), GRV),
                                              condiciones);
    });
    // Evaluated before the results are combined, so the conditions that did get into the list are
    // still checked and reported when building it failed.
    const bool booCumplidas = booEvaluarCondiciones(p_Registros, condiciones, p_strReferencia, p_colErrores);
    return booTrap && booAgregadas && booCumplidas;
}

bool clsQT110::booAgregarCondicion(const QString& p_strTipoRegistro, std::int32_t p_lngPosicion,
                                   std::int32_t p_lngCantidad, const QString& p_strTexto,
                                   ListaCondiciones& p_Condiciones)
{
    return rt::trapStep(QStringLiteral("Añadir Condición"), [&] {
        p_Condiciones.push_back({p_strTipoRegistro, p_lngPosicion, p_lngCantidad, p_strTexto});
    });
}

bool clsQT110::booEvaluarCondiciones(const rt::CollectionPtr& p_Registros, const ListaCondiciones& p_Condiciones,
                                     const QString& p_strReferencia, const rt::CollectionPtr& p_colErrores)
{
    const QString titulo = QStringLiteral("Añadir Condición");
    bool booCorrecto = true;
    for (const Condicion& condicion : p_Condiciones) {
        bool booFallo = false;
        rt::trap(titulo, false, [&] {
            bool booCumplida = false;
            if (condicion.lngPosicion > 0) {
                // The count is compared first, so item is not asked for a position past the end:
                // with no records, 1 <= 0 is false and the condition is simply not met.
                booCumplida = condicion.lngPosicion <= p_Registros->count()
                              && strTipoRegistro(p_Registros->item(condicion.lngPosicion).toString())
                                     == condicion.strTipoRegistro;
            } else {
                std::int32_t lngCantidad = 0;
                for (std::int32_t i = 1; i <= p_Registros->count(); ++i)
                    if (strTipoRegistro(p_Registros->item(i).toString()) == condicion.strTipoRegistro)
                        ++lngCantidad;
                // The count must match exactly: for R05, both 0 and 2 records fail against 1.
                booCumplida = lngCantidad == condicion.lngCantidad;
            }
            if (!booCumplida) {
                booCorrecto = false;
                // Text 125 is the common opening and the condition's own text completes it, so the
                // error is filed under 125 and not under 051 or 124.
                AgregarError(QStringLiteral("125"), GRV, strMensaje(QStringLiteral("125"), GRV) + condicion.strTexto,
                             p_strReferencia, p_colErrores);
            }
            return true;
        }, rt::vbInformation, &booFallo);
        // An error while testing counts as a condition not met, but the remaining conditions are
        // still tested.
        if (booFallo)
            booCorrecto = false;
    }
    return booCorrecto;
}
