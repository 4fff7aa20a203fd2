/*
 * Creates, checks and exports one declaration, held as a collection of records keyed by object
 * name. booNuevo puts the records in; booValidar then runs the declarant's checks and the
 * declaration's rules over them; the booObtener methods turn them into value collections for
 * output. The methods reach the values through Lectura, which remembers whether a read or write
 * failed, and report findings through EscribirHallazgo. The parameter, message and error managers
 * must be set before validating, since findings, language and Internet mode depend on them.
 */
#include "clsDeclaracion110.h"

#include "ClsGestorErrores.h"
#include "FuncConversionYColecciones.h"
#include "KQM07_PrintParams/clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "clsValBanco.h"
#include "clsValFecha.h"
#include "clsValNIF.h"
#include "clsValNumero.h"
#include "clsgestorObjetos.h"
#include "rtConvert.h"
#include "rtFormat.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <array>

namespace {

// The names from DECLARANTE to XMLIMP are the keys of the records in the declaration. GRV and AVI
// are finding types: in the checks below a GRV finding goes with a false result, while an AVI
// finding leaves the result as it was.
const QString DECLARANTE = QStringLiteral("DECLARANTE");
const QString DEC110 = QStringLiteral("DEC110");
const QString OTROS = QStringLiteral("OTROS");
const QString XMLIMP = QStringLiteral("XMLIMP");
const QString GRV = QStringLiteral("GRV");
const QString AVI = QStringLiteral("AVI");

// The name of a box property: "PARTIDA" and the box number in two digits.
QString strPartida(int p_intPartida)
{
    // The arguments after the number are minimum width, base and fill character: box 5 gives
    // "PARTIDA05", box 39 gives "PARTIDA39".
    return QStringLiteral("PARTIDA%1").arg(p_intPartida, 2, 10, QLatin1Char('0'));
}

}  // namespace

// Reads and writes the properties of the job data's records through the object manager,
// typed by their memory type. A value the manager does not hand over keeps its empty
// value, and the reading counts as failed (the manager has shown why).
class clsDeclaracion110::Lectura {
public:
    // The manager is kept by reference, so a reader must not outlive it. The methods here create
    // their reader as a local and drop it on return.
    Lectura(const ::clsgestorObjetos& p_Gestor, const rt::CollectionPtr& p_Declaracion)
        : m_Gestor(p_Gestor), m_Declaracion(p_Declaracion)
    {
    }

    QString str(const QString& p_strObjeto, const QString& p_strPropiedad)
    {
        // The empty value passed in does two jobs: it is the result when the read fails, and its
        // type is the one that leer insists on. The other typed readers work in the same way.
        return leer(p_strObjeto, p_strPropiedad, rt::Variant(QString())).stringValue();
    }
    std::int32_t lng(const QString& p_strObjeto, const QString& p_strPropiedad)
    {
        return leer(p_strObjeto, p_strPropiedad, rt::Variant(std::int32_t(0))).longValue();
    }
    rt::Currency cur(const QString& p_strObjeto, const QString& p_strPropiedad)
    {
        return leer(p_strObjeto, p_strPropiedad, rt::Variant(rt::Currency())).currencyValue();
    }
    bool boo(const QString& p_strObjeto, const QString& p_strPropiedad)
    {
        return leer(p_strObjeto, p_strPropiedad, rt::Variant(false)).booleanValue();
    }
    void asignar(const QString& p_strObjeto, const QString& p_strPropiedad, const rt::Variant& p_Valor)
    {
        // A failed write marks the reader just as a failed read does, so a rule that changes the
        // record reports both through booCorrecto.
        if (!m_Gestor.AsignarValor(p_strObjeto, p_strPropiedad, p_Valor, registro(p_strObjeto)))
            m_booCorrecto = false;
    }
    // This counts as a read like any other: a rule that asks for the reference fails when the
    // reference cannot be read, even if it finds nothing else to report.
    QString referencia() { return str(OTROS, QStringLiteral("REFERENCIA")); }
    // The record of the object, or nothing when the job data lacks it.
    rt::CollectionPtr registro(const QString& p_strObjeto) const
    {
        // A missing declaration and a missing key both give a null pointer, which is handed on to
        // the manager as the record. Callers of registro must therefore expect null.
        return m_Declaracion && m_Declaracion->contains(p_strObjeto)
                   ? m_Declaracion->item(p_strObjeto).as<rt::Collection>()
                   : nullptr;
    }
    // Ask for this after the last read or write of a rule; a value taken earlier misses later
    // failures.
    bool booCorrecto() const { return m_booCorrecto; }

private:
    rt::Variant leer(const QString& p_strObjeto, const QString& p_strPropiedad, rt::Variant p_Valor)
    {
        // The copy is needed because p_Valor is handed to RecuperarValor to be filled in. It keeps
        // the empty value to return and the type to compare with.
        const rt::Variant inicial = p_Valor;
        // A value of another type is refused rather than converted: a text found where lng expects
        // a 32-bit integer gives 0 and marks the reader as failed.
        if (!m_Gestor.RecuperarValor(p_strObjeto, p_strPropiedad, p_Valor, registro(p_strObjeto)) ||
            p_Valor.type() != inicial.type()) {
            m_booCorrecto = false;
            return inicial;
        }
        return p_Valor;
    }

    const ::clsgestorObjetos& m_Gestor;
    rt::CollectionPtr m_Declaracion;
    // Goes from true to false and is not set back, so one failure among many reads is still seen
    // at the end of the rule.
    bool m_booCorrecto = true;
};

// ---- records and value collections ----------------------------------------------------

bool clsDeclaracion110::booNuevo(const ::clsgestorObjetos& p_GestorObjetos, const rt::CollectionPtr& p_Declaracion)
{
    return rt::trap(QStringLiteral("Nuevo"), false, [&] {
        // Stops at the first record that cannot be added. The records added before it stay in
        // p_Declaracion, so after a false result the collection may be partly filled.
        for (const QString& objeto : {DECLARANTE, DEC110, OTROS, XMLIMP}) {
            if (!booAgregarObjeto(p_GestorObjetos, objeto, p_Declaracion))
                return false;
        }
        return true;
    });
}

bool clsDeclaracion110::booAgregarObjeto(const ::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                         const rt::CollectionPtr& p_Declaracion)
{
    return rt::trap(QStringLiteral("Agregar Objeto"), false, [&] {
        // The key is stored trimmed and in upper case, so " dec110" is filed as "DEC110", the form
        // in which registro looks it up.
        const QString nombre = rt::UCase(rt::Trim(p_strObjeto));
        const auto registro = rt::Collection::create();
        // The record is filled before it is added, so one that the manager could not create does
        // not get into the declaration.
        if (!p_GestorObjetos.booCrearObjeto(nombre, registro))
            return false;
        if (!p_Declaracion)
            rt::raise(rt::err::ObjectNotSet);
        p_Declaracion->add(registro, nombre);
        return true;
    });
}

bool clsDeclaracion110::booObtenerMAC_FIC(const ::clsgestorObjetos& p_GestorObjetos,
                                          const rt::CollectionPtr& p_ValoresDeclaracion,
                                          const rt::CollectionPtr& p_MAC_FIC)
{
    // The flag alone decides the result, and the value returned by the lambda is not used. That is
    // why the failing branches can write "return fallo = true": the assignment marks the failure
    // and the return leaves the lambda. The flag is also handed to rt::trap.
    bool fallo = false;
    rt::trap(QStringLiteral("Obtener MAC FIC"), false, [&] {
        Lectura lectura(p_GestorObjetos, p_ValoresDeclaracion);
        // The target is emptied before anything is gathered, so values of an earlier declaration
        // do not mix with this one. After a failure it holds what was gathered up to that point,
        // and callers have to look at the result before using it.
        p_MAC_FIC->clear();
        const auto agregar = [&](const QString& objeto) {
            return p_GestorObjetos.booObtenerMAC_FIC(lectura.registro(objeto), objeto, p_MAC_FIC, false);
        };
        // The records are added in this order and the first failure skips the rest. OTROS has to
        // be in before the next step, which looks up the entry of PDF_RESULTADO in p_MAC_FIC by
        // its key.
        if (!agregar(DECLARANTE) || !agregar(DEC110) || !agregar(OTROS))
            return fallo = true;
        QString clave;
        if (p_GestorObjetos.booContador(OTROS, QStringLiteral("PDF_RESULTADO"), lectura.registro(OTROS), clave)) {
            // The barcode carries the result in cents, without a decimal point.
            const QString sinPuntos = strEliminarCaracter(p_MAC_FIC->item(clave).toString(), QStringLiteral("."));
            // With a result of "1234.56" the entry becomes "123456" under the same key. When
            // booContador gives no key, the step is skipped and this does not count as a failure.
            SustituirValor(p_MAC_FIC, clave, sinPuntos);
        }
        if (!agregar(XMLIMP))
            return fallo = true;
        // The table is a collection of its own, filled from the same records and then stored as a
        // single entry, so its keys cannot clash with those of the values around it.
        const auto tabla = rt::Collection::create();
        for (const QString& objeto : {DECLARANTE, DEC110, OTROS, XMLIMP}) {
            if (!p_GestorObjetos.booObtenerTablaPartidas(lectura.registro(objeto), objeto, tabla, false))
                return fallo = true;
        }
        p_MAC_FIC->add(tabla, QStringLiteral("TABLA_PARTIDAS"));
        return true;
    }, rt::vbInformation, &fallo);
    return !fallo;
}

bool clsDeclaracion110::booObtenerMAC_IMP(const ::clsgestorObjetos& p_GestorObjetos,
                                          const rt::CollectionPtr& p_ValoresDeclaracion,
                                          const rt::CollectionPtr& p_MAC_IMP, bool /*p_booInternet*/)
{
    return rt::trap(QStringLiteral("Obtener MAC IMP"), false, [&] {
        Lectura lectura(p_GestorObjetos, p_ValoresDeclaracion);
        p_MAC_IMP->clear();
        // The first record that fails ends the loop with false, and p_MAC_IMP then holds the
        // values of the records before it.
        for (const QString& objeto : {DECLARANTE, DEC110, OTROS, XMLIMP}) {
            // Printed copies are always in Spanish, whatever the run's language.
            if (!p_GestorObjetos.booObtenerMAC_IMP(lectura.registro(objeto), objeto, p_MAC_IMP, false,
                                                   QStringLiteral("C")))
                return false;
        }
        return true;
    });
}

void clsDeclaracion110::SustituirValor(const rt::CollectionPtr& p_Col, const QString& p_strClave,
                                       const rt::Variant& p_Valor)
{
    const QString titulo = QStringLiteral("Sustituir Valor ");
    // Removing and adding are separate steps, so an error while removing, such as for a key that
    // is not there, does not keep the new value from being added. The add must come second,
    // because the old entry still occupies the key until then.
    rt::trapStep(titulo, [&] { p_Col->remove(p_strClave); });
    rt::trapStep(titulo, [&] { p_Col->add(p_Valor, p_strClave); });
}

QString clsDeclaracion110::strEliminarCaracter(const QString& p_strTexto, const QString& p_strCaracter)
{
    // Anything but one character after trimming leaves the text unchanged. A blank is trimmed away
    // and so cannot be removed by this method. Otherwise each occurrence goes: "1.234.56" without
    // "." is "123456".
    const QString caracter = rt::Trim(p_strCaracter);
    if (caracter.size() != 1)
        return p_strTexto;
    QString texto = p_strTexto;
    return texto.remove(caracter.at(0));
}

// ---- findings -------------------------------------------------------------------------

QString clsDeclaracion110::strIdioma() const
{
    // Without a parameter manager there is no language to give, so the error is raised here and
    // not hidden behind a default. Callers need to be inside a trap, as the checks of this class
    // are.
    if (!clsGestorParametros)
        rt::raise(rt::err::ObjectNotSet);
    return clsGestorParametros->strParametro(QStringLiteral("IDIOMA"));
}

bool clsDeclaracion110::booModoInternet() const
{
    if (!clsGestorParametros)
        rt::raise(rt::err::ObjectNotSet);
    // Any text counts as Internet mode, even "0"; what matters is that the parameter is not empty.
    return !clsGestorParametros->strParametro(QStringLiteral("F_INTERNET")).isEmpty();
}

void clsDeclaracion110::EscribirHallazgo(const QString& p_strCodigo, const QString& p_strTipo,
                                         const QString& p_strValor, const QString& p_strReferencia,
                                         const rt::CollectionPtr& p_Errores) const
{
    // Both managers are tested before either is used, so a finding is not half processed when one
    // of them is missing.
    if (!clsGestorMensajes || !clsGestorErrores)
        rt::raise(rt::err::ObjectNotSet);
    // The value follows the message text with nothing between them, so a caller that wants a blank
    // has to put it into the value. Writing a finding does not change the outcome of a check; the
    // caller must set its own result to false for a grave one.
    const QString texto = clsGestorMensajes->strMensaje(p_strCodigo, p_strTipo, strIdioma()) + p_strValor;
    clsGestorErrores->booActualizarColeccionErrores(m_intNumeroDeclaracionProceso, p_strCodigo, p_strTipo, texto,
                                                    p_strReferencia, p_Errores);
}

// ---- driver ---------------------------------------------------------------------------

bool clsDeclaracion110::booValidar(const ::clsgestorObjetos& p_GestorObjetos, const rt::CollectionPtr& p_Declaracion,
                                   const rt::CollectionPtr& p_Errores)
{
    const QString titulo = QStringLiteral("Validar");
    // The two halves are run into separate constants before they are combined. Writing them
    // directly around the && would skip the declaration's rules once the declarant had failed, and
    // the user would not see those findings in the same run.
    const bool declarante = rt::trap(titulo, false, [&] {
        return booValidarDeclarante(p_GestorObjetos, p_Declaracion, p_Errores);
    });
    const bool declaracion = rt::trap(titulo, false, [&] {
        return booValidarDeclaracion(p_GestorObjetos, p_Declaracion, p_Errores);
    });
    return declarante && declaracion;
}

bool clsDeclaracion110::booValidarDeclarante(const ::clsgestorObjetos& p_GestorObjetos,
                                             const rt::CollectionPtr& p_Declaracion,
                                             const rt::CollectionPtr& p_Errores)
{
    return rt::trap(QStringLiteral("Validar Declarante"), false, [&] {
        Lectura lectura(p_GestorObjetos, p_Declaracion);
        const QString referencia = lectura.referencia();
        // Missing mandatory data ends the check here, so the identity and activity rules do not
        // run on an incomplete declarant and add further findings for the same gap.
        if (!booValidarDatosObligatorios(p_GestorObjetos, lectura.registro(DECLARANTE), p_Errores, DECLARANTE,
                                         referencia))
            return false;
        // Both rules run before their results are joined, so a wrong NIF does not hide a wrong
        // activity.
        const bool nif = booValidarNIFNombre(p_GestorObjetos, p_Declaracion, p_Errores);
        const bool actividad = booValidarActividadPrincipal(p_GestorObjetos, p_Declaracion, p_Errores);
        return lectura.booCorrecto() && nif && actividad;
    });
}

bool clsDeclaracion110::booValidarDeclaracion(const ::clsgestorObjetos& p_GestorObjetos,
                                              const rt::CollectionPtr& p_Declaracion,
                                              const rt::CollectionPtr& p_Errores)
{
    return rt::trap(QStringLiteral("Validar Declaración"), false, [&] {
        Lectura lectura(p_GestorObjetos, p_Declaracion);
        const QString referencia = lectura.referencia();
        // As for the declarant, missing mandatory data is reported first and the rules below are
        // not started.
        if (!booValidarDatosObligatorios(p_GestorObjetos, lectura.registro(DEC110), p_Errores, DEC110, referencia))
            return false;
        using Regla = bool (clsDeclaracion110::*)(const ::clsgestorObjetos&, const rt::CollectionPtr&,
                                                  const rt::CollectionPtr&);
        // The rules run in the order listed, which is also the order of their findings. The size
        // must match the number of entries: a larger size would compile, but would leave null
        // member pointers that the loop then calls. The date rule may empty fields of the
        // declaration, so a new rule that needs them belongs before it.
        static constexpr std::array<Regla, 10> reglas = {
            &clsDeclaracion110::booValidarModeloPeriodo,
            &clsDeclaracion110::booValidarDomiciliacionBancaria,
            &clsDeclaracion110::booValidarFechaLocalidad,
            &clsDeclaracion110::booValidarPartidas,
            &clsDeclaracion110::booValidarTotalIngresoCuenta,
            &clsDeclaracion110::booValidarResultadoRegimenSimplificado,
            &clsDeclaracion110::booValidarResultadoCompensarIngresar,
            &clsDeclaracion110::booValidarAplazamientoDeuda,
            &clsDeclaracion110::booValidarSinActividad,
            &clsDeclaracion110::booValidarTotalDeudaTributaria,
        };
        // Starts from the reading of the reference, so a failure there makes the result false even
        // when the rules pass.
        bool correcto = lectura.booCorrecto();
        for (const Regla regla : reglas)
            correcto = (this->*regla)(p_GestorObjetos, p_Declaracion, p_Errores) && correcto;
        return correcto;
    });
}

bool clsDeclaracion110::booValidarDatosObligatorios(const ::clsgestorObjetos& p_GestorObjetos,
                                                    const rt::CollectionPtr& p_Objeto,
                                                    const rt::CollectionPtr& p_Errores, const QString& p_strObjeto,
                                                    const QString& p_strReferenciaDeclaracion)
{
    return rt::trap(QStringLiteral("Validar Datos Obligatorios"), false, [&] {
        const auto propiedades = rt::Collection::create();
        p_GestorObjetos.ObtenerListaPropiedades(p_strObjeto, propiedades);
        bool correcto = true;
        // The loop does not stop at the first gap: two missing properties give two findings with
        // code 095, each ending in the description of its property in the run's language.
        for (const rt::Variant& item : *propiedades) {
            const QString propiedad = item.toString();
            if (p_GestorObjetos.booErrorDatoObligatorio(p_strObjeto, propiedad, p_Objeto)) {
                EscribirHallazgo(QStringLiteral("095"), GRV,
                                 p_GestorObjetos.strDescripcion(p_strObjeto, propiedad, strIdioma()),
                                 p_strReferenciaDeclaracion, p_Errores);
                correcto = false;
            }
        }
        return correcto;
    });
}

// ---- declarant identity and activity --------------------------------------------------

bool clsDeclaracion110::booValidarNIFNombre(const ::clsgestorObjetos& p_GestorObjetos,
                                            const rt::CollectionPtr& p_Declaracion,
                                            const rt::CollectionPtr& p_Errores)
{
    return rt::trap(QStringLiteral("Validar Declarante"), false, [&] {
        Lectura lectura(p_GestorObjetos, p_Declaracion);
        const QString referencia = lectura.referencia();
        const QString nif = lectura.str(DECLARANTE, QStringLiteral("NIF"));
        bool correcto = true;
        clsValNIF validador;
        validador.setStrValor(nif);
        // The number must be valid and also belong to one of the two kinds that booPF and booPJ
        // test for. The finding shows the number as it was read.
        if (!(validador.booVal_Correcto() && (validador.booPF() || validador.booPJ()))) {
            EscribirHallazgo(QStringLiteral("010"), GRV, nif, referencia, p_Errores);
            correcto = false;
        }
        // The name is tested when booPF holds, even if the number has just been reported, so one
        // declarant can receive both findings. For a booPJ number the name is not looked at here.
        if (validador.booPF()) {
            const int palabras = intObtenerNumeroPalabras(lectura.str(DECLARANTE, QStringLiteral("NOMBRE")));
            const bool extranjero = validador.booPFExtranjeroConNie() ||
                                    validador.booPFExtranjeroConNieNoResidente() ||
                                    validador.booPFExtranjeroSinNie();
            // A foreigner needs two words, anyone else three. A name of two words passes for a
            // number that one of the three foreign tests accepts, and gives 012 for the rest.
            if (extranjero && palabras < 2) {
                EscribirHallazgo(QStringLiteral("013"), GRV, QString(), referencia, p_Errores);
                correcto = false;
            } else if (!extranjero && palabras < 3) {
                EscribirHallazgo(QStringLiteral("012"), GRV, QString(), referencia, p_Errores);
                correcto = false;
            }
        }
        return correcto && lectura.booCorrecto();
    });
}

std::int16_t clsDeclaracion110::intObtenerNumeroPalabras(const QString& p_strTexto)
{
    return rt::trap(QStringLiteral("Obtener Número de Palabras"), std::int16_t(0), [&] {
        // A word is counted where it begins, so a run of separators counts once: "UNO,  DOS" has
        // two words, "UNO DOS,TRES" has three, "UNO-DOS" has one, and an empty text has none.
        std::int16_t palabras = 0;
        bool enPalabra = false;
        for (const QChar c : p_strTexto) {
            // Only a blank and a comma separate words.
            const bool separador = c == u' ' || c == u',';
            if (!separador && !enPalabra)
                ++palabras;
            enPalabra = !separador;
        }
        return palabras;
    });
}

bool clsDeclaracion110::booValidarActividadPrincipal(const ::clsgestorObjetos& p_GestorObjetos,
                                                     const rt::CollectionPtr& p_Declaracion,
                                                     const rt::CollectionPtr& p_Errores)
{
    return rt::trap(QStringLiteral("Validar Actividad Principal"), false, [&] {
        Lectura lectura(p_GestorObjetos, p_Declaracion);
        const QString referencia = lectura.referencia();
        const QString epigrafe = lectura.str(DECLARANTE, QStringLiteral("ACT_EPI"));
        const QString seccion = lectura.str(DECLARANTE, QStringLiteral("ACT_CLA"));
        bool correcto = lectura.booCorrecto();
        static const QStringList secciones = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                              QStringLiteral("3")};
        // The section is compared as exact text, so "1" is accepted and " 1" or "01" is not. It is
        // left alone when the heading is empty; that case gets its finding from the number test
        // below.
        if (!epigrafe.isEmpty() && !secciones.contains(seccion)) {
            EscribirHallazgo(QStringLiteral("023"), GRV, seccion, referencia, p_Errores);
            correcto = false;
        }
        // The scan comes first and lets through just digits with an optional leading sign, so
        // "84.1" is refused before its digits are counted. An empty heading is refused here too.
        bool aceptado = booAnalizarNumero(epigrafe, false);
        if (aceptado) {
            // The counters start at zero for a reason: if the split fails, DescomponerNumero may
            // leave them untouched, and zero integer digits then fail the test for 1 to 7.
            std::int16_t enteros = 0;
            std::int16_t decimales = 0;
            bool separador = false;
            DescomponerNumero(epigrafe, enteros, decimales, separador);
            aceptado = enteros >= 1 && enteros <= 7 && !separador && decimales == 0;
        }
        // A heading without significant digits, or with more than seven, is reported as
        // malformed too, so the declaration is never dropped without a recorded cause.
        if (!aceptado) {
            // The blank is put in because EscribirHallazgo joins message and value directly.
            EscribirHallazgo(QStringLiteral("030"), GRV, u' ' + epigrafe, referencia, p_Errores);
            correcto = false;
        }
        return correcto;
    });
}

bool clsDeclaracion110::booAnalizarNumero(const QString& p_strTexto, bool p_booSeparadores)
{
    return rt::trap(QStringLiteral("Analizar Número"), false, [&] {
        if (p_strTexto.isEmpty())
            return false;
        // The first character decides how much is scanned: after a digit the whole text, after a
        // sign the rest. The limit of 128 matters because isDigit also accepts digits of other
        // scripts. A text that starts with a separator is refused, even when separators are
        // allowed.
        const QChar primero = p_strTexto.at(0);
        QStringView examinado;
        if (primero.isDigit() && primero.unicode() < 128)
            examinado = p_strTexto;
        else if (primero == u'+' || primero == u'-')
            examinado = QStringView(p_strTexto).mid(1);
        else
            return false;
        // This checks which characters occur, not how they are arranged: the number of separators
        // is not limited, and a sign alone passes with nothing left to scan. Callers that need
        // digits must count them, as the activity rule does.
        for (const QChar c : examinado) {
            const bool digito = c >= u'0' && c <= u'9';
            const bool separador = p_booSeparadores && (c == u'.' || c == u',');
            if (!digito && !separador)
                return false;
        }
        return true;
    });
}

void clsDeclaracion110::DescomponerNumero(const QString& p_strTexto, std::int16_t& p_intEnteros,
                                          std::int16_t& p_intDecimales, bool& p_booSeparador)
{
    // An error in the validator leaves the output parameters not yet assigned with the caller's
    // values, so callers must initialise them. The separator is looked for in the text itself and
    // set before the validator is asked for its counts.
    rt::trapStep(QStringLiteral("Descomponer Número"), [&] {
        clsValNumero validador;
        validador.setStrValor(p_strTexto);
        p_booSeparador = p_strTexto.contains(u'.') || p_strTexto.contains(u',');
        p_intEnteros = validador.intNum_Enteros();
        p_intDecimales = validador.intNum_Decimales();
    });
}

// ---- model, period and bank account ---------------------------------------------------

bool clsDeclaracion110::booValidarModeloPeriodo(const ::clsgestorObjetos& p_GestorObjetos,
                                                const rt::CollectionPtr& p_Declaracion,
                                                const rt::CollectionPtr& p_Errores)
{
    return rt::trap(QStringLiteral("Validar Modelo y Periodo"), false, [&] {
        Lectura lectura(p_GestorObjetos, p_Declaracion);
        const QString referencia = lectura.referencia();
        const QString modelo = lectura.str(OTROS, QStringLiteral("MODELO"));
        bool correcto = true;
        // The model is compared exactly: " 110" is no model.
        if (modelo != QStringLiteral("110") && modelo != QStringLiteral("111")) {
            EscribirHallazgo(QStringLiteral("005"), GRV, QString(), referencia, p_Errores);
            correcto = false;
        }
        // The period is compared as a number with each whole value from 1 to the last, so 1.5
        // matches none of them.
        const double periodo = rt::Val(lectura.str(DEC110, QStringLiteral("PERIODO")));
        const bool trimestral = lectura.str(OTROS, QStringLiteral("MODELO")) == QStringLiteral("110");
        // Model 110 has four periods and anything else is given twelve. Period 5 is therefore
        // reported for 110 and accepted for 111. A wrong model is also measured against twelve, so
        // with period 13 it receives both 005 and 006.
        const int ultimo = trimestral ? 4 : 12;
        bool valido = false;
        for (int p = 1; p <= ultimo; ++p)
            valido = valido || periodo == p;
        if (!valido) {
            EscribirHallazgo(QStringLiteral("006"), GRV, QString(), referencia, p_Errores);
            correcto = false;
        }
        return correcto && lectura.booCorrecto();
    });
}

bool clsDeclaracion110::booValidarDomiciliacionBancaria(const ::clsgestorObjetos& p_GestorObjetos,
                                                        const rt::CollectionPtr& p_Declaracion,
                                                        const rt::CollectionPtr& p_Errores)
{
    return rt::trap(QStringLiteral("Validar Datos Domiciliación Bancaria"), false, [&] {
        Lectura lectura(p_GestorObjetos, p_Declaracion);
        const QString referencia = lectura.referencia();
        const QString entidad = lectura.str(DECLARANTE, QStringLiteral("ENTIDAD"));
        const QString sucursal = lectura.str(DECLARANTE, QStringLiteral("SUCURSAL"));
        const QString dc = lectura.str(DECLARANTE, QStringLiteral("DC"));
        const QString cuenta = lectura.str(DECLARANTE, QStringLiteral("CUENTA"));
        // The sum just tells whether an account was given. Parts filled with zeros count as no
        // account, and the rule passes without asking the bank validator. Once the sum differs
        // from zero, the four parts must together form a valid account.
        rt::Currency suma;
        for (const QString* parte : {&entidad, &sucursal, &dc, &cuenta})
            suma += rt::Currency::fromDouble(rt::Val(*parte));
        if (suma == rt::Currency())
            return lectura.booCorrecto();  // no direct-debit account
        if (!booValidarCuentaBancaria(entidad, sucursal, dc, cuenta)) {
            // One finding stands for the whole account; it does not say which part is wrong.
            EscribirHallazgo(QStringLiteral("027"), GRV, QString(), referencia, p_Errores);
            return false;
        }
        return lectura.booCorrecto();
    });
}

bool clsDeclaracion110::booValidarCuentaBancaria(const QString& p_strEntidad, const QString& p_strSucursal,
                                                 const QString& p_strDC, const QString& p_strCuenta)
{
    clsValBanco validador;
    // The setters share one try block, so an error in one of them also skips those after it: if
    // the branch cannot be set, neither the check digits nor the account number is set. booValidar
    // then judges what the validator holds.
    try {
        validador.setStrEntidad(p_strEntidad);
        validador.setStrSucursal(p_strSucursal);
        validador.setStrDC(p_strDC);
        validador.setStrCuenta(p_strCuenta);
    } catch (const rt::Error&) {
        // A part that cannot be set is passed over; the verdict decides.
    }
    try {
        // A verdict that cannot be reached counts as an invalid account, so the caller reports
        // 027. Errors of other types are not caught here and go on to the caller's trap.
        return validador.booValidar();
    } catch (const rt::Error&) {
        return false;
    }
}

// ---- date and place of signing --------------------------------------------------------

bool clsDeclaracion110::booValidarFechaLocalidad(const ::clsgestorObjetos& p_GestorObjetos,
                                                 const rt::CollectionPtr& p_Declaracion,
                                                 const rt::CollectionPtr& p_Errores)
{
    return rt::trap(QStringLiteral("Validar Fecha y Localidad"), false, [&] {
        Lectura lectura(p_GestorObjetos, p_Declaracion);
        const QString referencia = lectura.referencia();
        // These are copies taken before anything is emptied, so the date test further down still
        // sees the day and year as they were given.
        const QString dia = lectura.str(OTROS, QStringLiteral("DIA"));
        const QString mes = lectura.str(OTROS, QStringLiteral("MES"));
        const QString anyo = lectura.str(OTROS, QStringLiteral("ANYO"));
        const QString localidad = lectura.str(OTROS, QStringLiteral("LOCALIDAD"));
        // Emptying changes the declaration itself, so whatever reads these fields after the rule
        // finds them blank. A write that fails makes the rule fail through the reader.
        const auto vaciar = [&] {
            for (const char* propiedad : {"DIA", "MES", "ANYO", "LOCALIDAD"})
                lectura.asignar(OTROS, QString::fromLatin1(propiedad), QString());
        };
        bool incompleto = false;
        // One blank field is enough: a date without a place, or a place without a year, empties
        // the four fields together, so no partial date or place is left behind.
        for (const QString* valor : {&localidad, &dia, &mes, &anyo})
            incompleto = incompleto || rt::Trim(*valor).isEmpty();
        if (incompleto)
            vaciar();
        // The month is not part of the test: January stands in its place.
        clsValFecha fecha;
        fecha.setFormato(tipffDDMMAAAA);
        // The text must have the eight characters of the format set above. Day "5" and year "2009"
        // give "05012009". Since January has 31 days, day 31 passes whatever the month field
        // holds, and day 32 does not.
        fecha.setStrValor(rt::Format(dia, QStringLiteral("00")) + QStringLiteral("01") +
                          rt::Format(anyo, QStringLiteral("0000")));
        if (!fecha.booVal_Correcto()) {
            EscribirHallazgo(QStringLiteral("028"), AVI, QString(), referencia, p_Errores);
            vaciar();
        }
        // Both findings are warnings and may come together, 028 before 026. Neither makes the rule
        // false; the result depends on the reads and writes alone.
        if (incompleto)
            EscribirHallazgo(QStringLiteral("026"), AVI, QString(), referencia, p_Errores);
        return lectura.booCorrecto();
    });
}

// ---- boxes ----------------------------------------------------------------------------

bool clsDeclaracion110::booValidarPartidas(const ::clsgestorObjetos& p_GestorObjetos,
                                           const rt::CollectionPtr& p_Declaracion,
                                           const rt::CollectionPtr& p_Errores)
{
    const QString titulo = QStringLiteral("Validar Partidas");
    Lectura lectura(p_GestorObjetos, p_Declaracion);
    // Collects the outcome across the steps. It is changed from two places, by a step that ends in
    // an error and by grave inside a step.
    bool correcto = true;
    // Each step reports its own error and the check goes on with the next one.
    const auto paso = [&](auto&& p_Paso) { correcto = rt::trapStep(titulo, p_Paso) && correcto; };
    // The values shared between steps are declared outside them and start at zero or empty. If a
    // reading step fails, the later steps go on with these starting values.
    QString referencia;
    std::int64_t totalNumero = 0;
    rt::Currency totalPercepciones;
    rt::Currency totalRetenciones;
    // The sum is kept in 64 bits so that it can pass the 32-bit range without wrapping and be
    // tested afterwards: 2147483647 plus 1 gives 2147483648 and raises Overflow. The error ends
    // the current step, so the rows after it are not added.
    const auto sumarNumero = [&](std::int32_t p_lngNumero) {
        totalNumero += p_lngNumero;
        if (totalNumero > INT32_MAX || totalNumero < INT32_MIN)
            rt::raise(rt::err::Overflow);
    };
    const auto grave = [&](const char* p_strCodigo, const QString& p_strValor = {}) {
        EscribirHallazgo(QString::fromLatin1(p_strCodigo), GRV, p_strValor, referencia, p_Errores);
        correcto = false;
    };
    // Uses the same code as the mandatory data check, with the description of the box in place of
    // that of a general property.
    const auto obligatoria = [&](int p_intPartida) {
        grave("095", p_GestorObjetos.strDescripcion(DEC110, strPartida(p_intPartida), strIdioma()));
    };
    // The twelfth row is read apart from the others because its boxes are 50, 51 and 52 and do not
    // follow the offsets used for rows 1 to 11.
    std::int32_t numero12 = 0;
    rt::Currency percepciones12;
    rt::Currency retenciones12;
    paso([&] { referencia = lectura.referencia(); });
    paso([&] {
        numero12 = lectura.lng(DEC110, strPartida(50));
        percepciones12 = lectura.cur(DEC110, strPartida(51));
        retenciones12 = lectura.cur(DEC110, strPartida(52));
    });
    paso([&] {
        // Each row has its three values 11 boxes apart: row 3 uses boxes 3, 14 and 25, and row 11
        // uses 11, 22 and 33. The totals are kept from here for the comparisons with boxes 34 to
        // 36.
        for (int fila = 1; fila <= 11; ++fila) {
            const std::int32_t numero = lectura.lng(DEC110, strPartida(fila));
            const rt::Currency percepciones = lectura.cur(DEC110, strPartida(fila + 11));
            const rt::Currency retenciones = lectura.cur(DEC110, strPartida(fila + 22));
            sumarNumero(numero);
            totalPercepciones += percepciones;
            totalRetenciones += retenciones;
            // A row with nothing in it is allowed. Once one value is there, the number and the
            // amount in the second box are required, but the third may be zero: 2, 1000 and 0
            // pass, while 2, 0 and 50 in row 3 report box 14.
            if (numero == 0 && percepciones == rt::Currency() && retenciones == rt::Currency())
                continue;
            if (numero == 0)
                obligatoria(fila);
            if (percepciones == rt::Currency())
                obligatoria(fila + 11);
        }
    });
    paso([&] {
        // The same rule as for the other rows, with the box numbers written out. The row is then
        // added to the totals, which has to happen before the steps below compare them.
        if (numero12 != 0 || percepciones12 != rt::Currency() || retenciones12 != rt::Currency()) {
            if (numero12 == 0)
                obligatoria(50);
            if (percepciones12 == rt::Currency())
                obligatoria(51);
        }
        sumarNumero(numero12);
        totalPercepciones += percepciones12;
        totalRetenciones += retenciones12;
    });
    paso([&] {
        // Reported when the added rows come to zero in each of the three totals, so a declaration
        // without any row content does not pass.
        if (totalNumero == 0 && totalPercepciones == rt::Currency() && totalRetenciones == rt::Currency())
            grave("214");
    });
    paso([&] {
        // Compares the declared total with the one added up from the rows. The three totals have a
        // step each, so a wrong count does not keep the two amounts from being checked.
        if (lectura.lng(DEC110, strPartida(34)) != totalNumero)
            grave("153");
    });
    paso([&] {
        if (lectura.cur(DEC110, strPartida(35)) != totalPercepciones)
            grave("154");
    });
    paso([&] {
        if (lectura.cur(DEC110, strPartida(36)) != totalRetenciones)
            grave("155");
    });
    paso([&] {
        // Works with the boxes as declared and not with the totals added above: 100 in box 36, 5
        // in box 37 and 0 in box 38 require 105 in box 39. A wrong box 36 thus gives its own
        // finding without causing one here.
        const rt::Currency suma =
            lectura.cur(DEC110, strPartida(36)) + lectura.cur(DEC110, strPartida(37)) + lectura.cur(DEC110, strPartida(38));
        if (lectura.cur(DEC110, strPartida(39)) != suma)
            grave("156");
    });
    paso([&] {
        const rt::Currency recargo = lectura.cur(DEC110, strPartida(37));
        const rt::Currency retenciones = lectura.cur(DEC110, strPartida(36));
        // A zero in box 37 means that there is nothing to compare. The return leaves this step,
        // not the whole method.
        if (recargo == rt::Currency())
            return;
        // The minimum is 5 percent of box 36, rounded to two decimals: for 1000.00 it is 50.00, so
        // 50.00 in box 37 passes and 49.99 gives 157. The rounding keeps the limit an amount that
        // can be entered in cents.
        const rt::Currency minimo =
            FuncConversionYColecciones::curRedondear(rt::Currency::fromDouble(retenciones.toDouble() / 100 * 5), 2);
        if (recargo < minimo)
            grave("157");
    });
    return correcto && lectura.booCorrecto();
}

// ---- totals, result and Internet marks ------------------------------------------------

bool clsDeclaracion110::booSinHallazgos(const QString& p_strTitulo, const ::clsgestorObjetos& p_GestorObjetos,
                                        const rt::CollectionPtr& p_Declaracion)
{
    return rt::trap(p_strTitulo, false, [&] {
        Lectura lectura(p_GestorObjetos, p_Declaracion);
        // The text is not needed; the read is made for its effect on the reader. The rule passes
        // when the reference can be read and writes no finding. The four rules that call this
        // method differ in the title they hand to the trap.
        lectura.referencia();
        return lectura.booCorrecto();
    });
}

bool clsDeclaracion110::booValidarTotalIngresoCuenta(const ::clsgestorObjetos& p_GestorObjetos,
                                                     const rt::CollectionPtr& p_Declaracion,
                                                     const rt::CollectionPtr& /*p_Errores*/)
{
    return booSinHallazgos(QStringLiteral("Validar Total Ingreso a Cuenta"), p_GestorObjetos, p_Declaracion);
}

bool clsDeclaracion110::booValidarResultadoRegimenSimplificado(const ::clsgestorObjetos& p_GestorObjetos,
                                                               const rt::CollectionPtr& p_Declaracion,
                                                               const rt::CollectionPtr& /*p_Errores*/)
{
    return booSinHallazgos(QStringLiteral("Validar Resultado Régimen Simplificado"), p_GestorObjetos, p_Declaracion);
}

bool clsDeclaracion110::booValidarResultadoCompensarIngresar(const ::clsgestorObjetos& p_GestorObjetos,
                                                             const rt::CollectionPtr& p_Declaracion,
                                                             const rt::CollectionPtr& /*p_Errores*/)
{
    return booSinHallazgos(QStringLiteral("Validar Resultado a Compensar o Ingresar"), p_GestorObjetos,
                           p_Declaracion);
}

bool clsDeclaracion110::booValidarSinActividad(const ::clsgestorObjetos& p_GestorObjetos,
                                               const rt::CollectionPtr& p_Declaracion,
                                               const rt::CollectionPtr& /*p_Errores*/)
{
    return booSinHallazgos(QStringLiteral("Validar declaración Sin Actividad"), p_GestorObjetos, p_Declaracion);
}

bool clsDeclaracion110::booValidarAplazamientoDeuda(const ::clsgestorObjetos& p_GestorObjetos,
                                                    const rt::CollectionPtr& p_Declaracion,
                                                    const rt::CollectionPtr& p_Errores)
{
    return rt::trap(QStringLiteral("Validar Aplazamiento y Deuda"), false, [&] {
        // The mode is asked for first, so a missing parameter manager raises its error before any
        // value is read.
        const bool internet = booModoInternet();
        Lectura lectura(p_GestorObjetos, p_Declaracion);
        const QString referencia = lectura.referencia();
        // Both marks are read outside Internet mode too, so one that cannot be read makes the rule
        // fail in either mode.
        const bool aplazamiento = lectura.boo(OTROS, QStringLiteral("APLAZAM"));
        const bool deuda = lectura.boo(OTROS, QStringLiteral("DEUDA"));
        // Either mark alone is enough for the finding, and neither is an obstacle when the run is
        // not in Internet mode.
        if (internet && (aplazamiento || deuda)) {
            EscribirHallazgo(QStringLiteral("203"), GRV, QString(), referencia, p_Errores);
            return false;
        }
        return lectura.booCorrecto();
    });
}

bool clsDeclaracion110::booValidarTotalDeudaTributaria(const ::clsgestorObjetos& p_GestorObjetos,
                                                       const rt::CollectionPtr& p_Declaracion,
                                                       const rt::CollectionPtr& p_Errores)
{
    return rt::trap(QStringLiteral("Validar Total Deuda Tributaria"), false, [&] {
        Lectura lectura(p_GestorObjetos, p_Declaracion);
        const QString referencia = lectura.referencia();
        // Adds the same four account fields as the direct-debit rule, to see whether an account
        // was given; whether it is valid is not judged here.
        double suma = 0;
        for (const char* parte : {"ENTIDAD", "SUCURSAL", "DC", "CUENTA"})
            suma += rt::Val(lectura.str(DECLARANTE, QString::fromLatin1(parte)));
        const bool internet = booModoInternet();
        // The limit applies when there is no account and the run is in Internet mode. In other
        // cases box 39 is not read by this rule.
        if (!(suma > 0) && internet) {
            // The raw value counts ten-thousandths: 999999999900 divided by 10000 is 99999999.99.
            // The comparison is strict, so that amount itself passes and 100000000.00 gives 211.
            const rt::Currency limite = rt::Currency::fromRaw(999999999900LL);  // 99.999.999,99
            if (lectura.cur(DEC110, strPartida(39)) > limite) {
                EscribirHallazgo(QStringLiteral("211"), GRV, QString(), referencia, p_Errores);
                return false;
            }
        }
        return lectura.booCorrecto();
    });
}
