/*
 * Keeps the data of an auxiliary document and moves them between memory and the database. The
 * setters gather the taxpayer's and the representative's fields, CalcularSecuencia picks the
 * document's number, booMEM_BAS stores a part under it and booBAS_MEM reads the parts back. The
 * record travels in a collection under the object name from m_Definicion, which also supplies the
 * table, connections, screens and titles. For printing, Tratar changes a record just read and
 * booValidar checks it afterwards. The shared managers of PRINCIPAL must have been created before
 * these calls.
 */
#include "clsDocumentoAdjunto.h"

#include "PRINCIPAL.h"
#include "clsGestorConexSQL.h"
#include "clsGestorMensajes.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsValidaciones.h"
#include "clsgestorObjetos.h"
#include "rtConvert.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <algorithm>

using PRINCIPAL::goAlmacen;
using PRINCIPAL::goConexiones;
using PRINCIPAL::goMensajes;
using PRINCIPAL::goObjetos;

clsDocumentoAdjunto::clsDocumentoAdjunto(Definicion p_Definicion, CreadorVentana p_CrearVentana)
    : m_Definicion(std::move(p_Definicion)), m_CrearVentana(std::move(p_CrearVentana))
{
}

// p_booRepre picks the representative's collection or the taxpayer's. The matching flag is set
// outside the trapped step, so it turns true even when the value was refused.
void clsDocumentoAdjunto::AsignarCampo(bool p_booRepre, const QString& p_strClave, const QString& p_strValor)
{
    // A key handed over twice is refused by the collection: the first value stays.
    rt::trapStep(QStringLiteral("AsignarCampo"),
                 [&] { (p_booRepre ? m_colRepresentante : m_colContribuyente)->add(p_strValor, p_strClave); });
    (p_booRepre ? m_booRepresentanteAsignado : m_booContribuyenteAsignado) = true;
}

// Wraps AsignarCampo in a step with the setter's own title. Titles are read as UTF-8 because some
// have accents; the keys are plain ASCII.
void clsDocumentoAdjunto::Asignar(const char* p_strTitulo, bool p_booRepre, const char* p_strClave,
                                  const QString& p_strValor)
{
    rt::trapStep(QString::fromUtf8(p_strTitulo),
                 [&] { AsignarCampo(p_booRepre, QString::fromLatin1(p_strClave), p_strValor); });
}

// The setters from here to AsignarEmail differ only in error title and key. Since a repeated key
// is refused, calling one twice for the same person does not correct the first value.
void clsDocumentoAdjunto::AsignarNIF(bool p_booRepre, const QString& v) { Asignar("Asignar Nif", p_booRepre, "NIF", v); }
void clsDocumentoAdjunto::AsignarNombre(bool p_booRepre, const QString& v) { Asignar("Asignar Nombre", p_booRepre, "NOM", v); }
void clsDocumentoAdjunto::AsignarDomicilio(bool p_booRepre, const QString& v) { Asignar("Asignar domicilio", p_booRepre, "VIA", v); }
void clsDocumentoAdjunto::AsignarNumero(bool p_booRepre, const QString& v) { Asignar("Asignar número", p_booRepre, "NUM", v); }
void clsDocumentoAdjunto::AsignarPiso(bool p_booRepre, const QString& v) { Asignar("Asignar Piso", p_booRepre, "PISO", v); }
void clsDocumentoAdjunto::AsignarEscalera(bool p_booRepre, const QString& v) { Asignar("Asignar Escalera", p_booRepre, "ESC", v); }
void clsDocumentoAdjunto::AsignarPuerta(bool p_booRepre, const QString& v) { Asignar("Asignar Puerta", p_booRepre, "PTA", v); }
void clsDocumentoAdjunto::AsignarCPO(bool p_booRepre, const QString& v) { Asignar("Asignar CPO", p_booRepre, "CPO", v); }
void clsDocumentoAdjunto::AsignarMunicipio(bool p_booRepre, const QString& v) { Asignar("Asignar municipio", p_booRepre, "MUN", v); }
void clsDocumentoAdjunto::AsignarProvincia(bool p_booRepre, const QString& v) { Asignar("Asignar provincia", p_booRepre, "PRO", v); }
void clsDocumentoAdjunto::AsignarTelefono(bool p_booRepre, const QString& v) { Asignar("Asignar Teléfono", p_booRepre, "TEL", v); }
void clsDocumentoAdjunto::AsignarEmail(bool p_booRepre, const QString& v) { Asignar("Asignar email", p_booRepre, "EMAIL", v); }

void clsDocumentoAdjunto::CalcularSecuencia()
{
    // Reset first, so a failed query leaves 0 and not the number of an earlier call.
    m_lngSecuencia = 0;
    rt::trapStep(QStringLiteral("Calcular secuencia"), [&] {
        auto filas = rt::Collection::create();
        if (!goAlmacen->booRecuperarDatosSQL(QStringLiteral("SELECT MAX(SECUENCIA) FROM ") + m_Definicion.strTabla,
                                             filas, false) ||
            filas->count() == 0)
            return;
        const auto fila = filas->item(1).as<rt::Collection>();
        // Takes the number after the highest stored one: 41 gives 42.
        m_lngSecuencia = rt::CLng(rt::Val(rt::CStr(fila->item(1))) + 1);
    });
}

bool clsDocumentoAdjunto::booNuevo(const rt::CollectionPtr& p_Datos)
{
    return rt::trap(m_Definicion.strTituloNuevo, false, [&] {
        // The collection is emptied before the object is created, so one that is reused brings no
        // old entries along.
        p_Datos->clear();
        goObjetos->booCrearObjeto(m_Definicion.strObjeto, p_Datos);
        return true;
    });
}

// Stores the part of the record that p_strConexion covers, by INSERT when p_booAlta is true and by
// UPDATE otherwise. p_Datos must already hold the record under the object name. Returns false on a
// failed statement and on a trapped error.
bool clsDocumentoAdjunto::booMEM_BAS(const rt::CollectionPtr& p_Datos, const QString& p_strIdioma,
                                     const QString& p_strConexion, bool p_booAlta, bool p_booPersona)
{
    return rt::trap(m_Definicion.strTituloMEM_BAS, false, [&] {
        // Goes into the record before the SQL is generated from it, so the row is written under
        // this document's number.
        goObjetos->AsignarValor(m_Definicion.strObjeto, strPropiedad("SECUENCIA"), m_lngSecuencia,
                                p_Datos->item(m_Definicion.strObjeto).as<rt::Collection>());
        const auto ejecutar = [&](bool p_booInsertar) {
            auto sentencias = rt::Collection::create();
            const bool booGenerado =
                p_booInsertar ? goConexiones->booGenerarINSERT(p_strConexion, p_Datos, goObjetos, sentencias)
                              : goConexiones->booGenerarUPDATE(p_strConexion, p_Datos, goObjetos, sentencias);
            // Only the first generated statement is run, and generating none counts as a failure.
            return booGenerado && sentencias->count() > 0 &&
                   goAlmacen->booEjecutarSQL(rt::CStr(sentencias->item(1)), true, false);
        };
        if (!ejecutar(p_booAlta)) {
            // Asks about the statement just run, so no other database call may come between. A
            // failure other than a duplicate key ends here without a message.
            if (!goAlmacen->booClaveDuplicada())
                return false;
            if (!p_booPersona) {
                rt::MsgBox(goMensajes->strMensaje(QStringLiteral("CLS"), 1, p_strIdioma), rt::vbInformation,
                           QStringLiteral("ZRA"));
                return false;
            }
            // A person already stored under that NIF takes the data entered now.
            if (!p_booAlta || !ejecutar(false))
                return false;
        }
        // Reached only after the person's data were stored, by either statement. Other parts leave
        // the flag alone.
        if (p_booPersona)
            m_booPrimeraVez = false;
        return true;
    });
}

// With a form name only that screen's rules run; with an empty one the document is checked as a
// whole, as before printing. p_strCampo receives the field to go to and is left unchanged when
// there is none.
bool clsDocumentoAdjunto::booValidar(const rt::CollectionPtr& p_Datos, const QString& p_strIdioma,
                                     QString& p_strCampo, const QString& p_strForm)
{
    return rt::trap(m_Definicion.strTituloValidar, false, [&] {
        const QString strTitulo = p_strIdioma == u"E" ? m_Definicion.strTituloEus : m_Definicion.strTituloCas;
        const QString& strObjeto = m_Definicion.strObjeto;
        const QString strForm = rt::UCase(rt::Trim(p_strForm));
        // A screen the definition leaves empty has its rule skipped; otherwise the rule runs for
        // that screen or for the whole document. Names are compared without regard to case.
        const auto pantalla = [&](const QString& p_strPantalla) {
            return !p_strPantalla.isEmpty() && (strForm.isEmpty() || strForm == rt::UCase(p_strPantalla));
        };
        const bool booPersonas = strForm == rt::UCase(m_Definicion.strPantallaPersonas);
        clsValidaciones reglas;
        auto errores = rt::Collection::create();
        QString strProp;
        // The person's NIF is checked for presence before its correctness, and only on the persons
        // screen.
        bool booCorrecto =
            !booPersonas ||
            (reglas.booCampoObligatorio(strObjeto, strPropiedad(m_Definicion.strPersona + QStringLiteral("NIF")), p_Datos, errores) &&
             reglas.booNIF_Correcto(strObjeto, strProp, p_Datos, errores, true));
        // The screen's mandatory fields are looked at even after a failure; the first error is shown.
        booCorrecto = reglas.booCamposObligatorios(strObjeto, strProp, p_strForm, p_Datos, errores) && booCorrecto;
        // These rules run only if the earlier ones passed, and the chain stops at the first that
        // fails. The bank details are looked at only where the definition asks for them.
        booCorrecto = booCorrecto &&
                      (!booPersonas || (reglas.booNIF_Correcto(strObjeto, strProp, p_Datos, errores, false) &&
                                        reglas.booDatosRepresentanteCorrectos(strObjeto, strProp, p_Datos, errores) &&
                                        (!m_Definicion.booCuentaBancaria ||
                                         reglas.booDatosBancarios_Correctos(strObjeto, strProp, p_Datos, errores)))) &&
                      (!pantalla(m_Definicion.strPantallaActo) || reglas.booActoRecurrido(strProp, p_Datos, errores)) &&
                      (!pantalla(m_Definicion.strPantallaGarantia) || reglas.booGarantia(strProp, p_Datos, errores));
        bool booSi = false;
        QString strCampo;
        if (!booCorrecto) {
            if (errores->count() > 0) {
                PRINCIPAL::MostrarError(errores, strObjeto, p_strIdioma, strTitulo, strCampo, false, booSi);
                // An error about no single field (the appealed act) leaves the focus where it was.
                if (!strCampo.isEmpty())
                    p_strCampo = strCampo;
            }
            return false;
        }
        // Only for the whole document. Unfilled texts do not refuse it outright: MostrarError is
        // called with true here, and the value it leaves in booSi becomes the result.
        if (strForm.isEmpty() && !reglas.booAlegDocRellenas(strObjeto, strProp, p_Datos, errores)) {
            PRINCIPAL::MostrarError(errores, strObjeto, p_strIdioma, strTitulo, strCampo, true, booSi);
            return booSi;
        }
        return true;
    });
}

// Rebuilds the record from the database into p_Datos, which must not yet hold the object's key, as
// a repeated key is refused. On a false result it may be partly filled.
bool clsDocumentoAdjunto::booBAS_MEM(const rt::CollectionPtr& p_Datos)
{
    return rt::trap(m_Definicion.strTituloBAS_MEM, false, [&] {
        auto registro = rt::Collection::create();
        booNuevo(registro);
        p_Datos->add(registro, m_Definicion.strObjeto);
        // Set before the reads below, which are handed nothing but the connection and p_Datos.
        goObjetos->AsignarValor(m_Definicion.strObjeto, strPropiedad("SECUENCIA"), m_lngSecuencia, registro);
        const auto blanco = [&](const QString& p_strSufijo) {
            rt::Variant valor{QString()};
            goObjetos->RecuperarValor(m_Definicion.strObjeto, strPropiedad(p_strSufijo), valor, registro);
            return rt::Trim(valor.toString()).isEmpty();
        };
        const std::size_t lngConexiones = m_Definicion.conexiones.size();
        const QString strNIFPersona = m_Definicion.strPersona + QStringLiteral("NIF");
        // The last two connections must be the person and the representative, after those that
        // fill their NIFs. Of four, 0 and 1 are read in any case, 2 needs the person's NIF and 3
        // the representative's. A blank person ends the reading with success, so the
        // representative is not read either. Adding to i, not subtracting from the unsigned count,
        // avoids wrapping below zero.
        for (std::size_t i = 0; i < lngConexiones; ++i) {
            // The persons are read only while their NIF is filled.
            if ((i + 2 == lngConexiones && blanco(strNIFPersona)) || (i + 1 == lngConexiones && blanco(QStringLiteral("REP_NIF"))))
                return true;
            if (!PRINCIPAL::booRecuperarDatosConexion(m_Definicion.conexiones[i], p_Datos))
                return false;
        }
        return true;
    });
}

// Prepares a record for printing by changing it in place. It has to run once on freshly read data:
// a second run would find "X" where it looks for "S" and clear the boxes.
void clsDocumentoAdjunto::Tratar(const rt::CollectionPtr& p_Datos, const QString& p_strIdioma)
{
    const QString& strObjeto = m_Definicion.strObjeto;
    const auto valor = [&](const QString& p_strPropiedad) {
        rt::Variant v{QString()};
        goObjetos->RecuperarValor(strObjeto, p_strPropiedad, v, p_Datos->item(strObjeto).as<rt::Collection>());
        return v.toString();
    };
    const auto asignar = [&](const QString& p_strPropiedad, const QString& p_strValor) {
        goObjetos->AsignarValor(strObjeto, p_strPropiedad, p_strValor, p_Datos->item(strObjeto).as<rt::Collection>());
    };
    // A stored "s " or "S" becomes "X" and other values become blank. Each box is its own step, so
    // an error in one does not keep the rest from being converted.
    for (const auto* casillas : {&m_Definicion.actos, &m_Definicion.garantias})
        for (const QString& strCasilla : *casillas)
            rt::trapStep(QStringLiteral("BooleanToCheck"), [&] {
                const bool booMarcada = rt::UCase(rt::Trim(valor(strCasilla))) == u"S";
                asignar(strCasilla, booMarcada ? QStringLiteral("X") : QString());
            });
    // Runs after the boxes are converted, because it searches for "X". With no box ticked the name
    // is set to blank; a definition without a property for the name skips the step.
    if (!m_Definicion.strNombreActo.isEmpty())
        rt::trapStep(m_Definicion.strTituloPeriodo, [&] {
            // The first ticked kind: the validation that follows refuses more than one.
            const auto acto = std::find_if(m_Definicion.actos.begin(), m_Definicion.actos.end(),
                                           [&](const QString& p_strActo) { return valor(p_strActo) == u"X"; });
            asignar(m_Definicion.strNombreActo,
                    acto == m_Definicion.actos.end() ? QString() : goObjetos->strDescripcion(strObjeto, *acto, p_strIdioma));
        });
    // The description is derived from the stored period in the document's language, and a failure
    // above does not prevent it.
    rt::trapStep(m_Definicion.strTituloPeriodo, [&] {
        asignar(strPropiedad("PER_DES"), PRINCIPAL::strDescripcionPeriodo(valor(strPropiedad("PERIODO")), p_strIdioma));
    });
}
