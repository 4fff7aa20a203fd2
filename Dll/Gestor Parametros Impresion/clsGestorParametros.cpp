/*
 * Turns the rows of a definition table into named settings read from an INI file.
 * booCargarConfiguracion fills m_colDefiniciones; booCargar_FicParametros then walks those
 * definitions and fills m_colValores under the same NOMBRE keys, asking through the load dialog
 * when no file is named. Validation and the lookups work on both collections, so they need that
 * order of calls. Defaults can be replaced between the two loads. "ZRA" stays outside the
 * collections and is read from the file itself.
 */
#include "clsGestorParametros.h"

#include "FuncionesBasicas.h"
#include "IFrmCargarParametros.h"
#include "InstalledPrinters.h"
#include "colConsultaDAO.h"
#include "rtConvert.h"
#include "rtStrings.h"
#include "rtTrap.h"
#include "ZRG_COL.h"

namespace {

const QString TituloEstablecer = QStringLiteral("Establecer valor Parámetro");
const QString TituloParametro = QStringLiteral("strParametro");
// Compared through normalizado, so " zra " is caught as well.
const QString NombreReservado = QStringLiteral("ZRA");

QString normalizado(const QString& p_strTexto)
{
    return rt::UCase(rt::Trim(p_strTexto));
}

}  // namespace

clsGestorParametros::clsGestorParametros() = default;

QString clsGestorParametros::strCampo(const rt::CollectionPtr& p_Definicion, const char* p_strColumna)
{
    return p_Definicion->item(p_strColumna).toString();
}

// Only works on loaded definitions, and the new default counts only for a later
// booCargar_FicParametros; values already loaded do not change.
void clsGestorParametros::SustituirValorDefecto(const QString& p_strValor, const QString& p_strNomClave)
{
    const auto definicion = rt::trap(TituloEstablecer, rt::CollectionPtr(), [&] {
        return m_colDefiniciones->item(p_strNomClave).as<rt::Collection>();
    });
    if (definicion)
        ZRG_COL::SustituirElementoConClave(definicion, QStringLiteral("VALOR_DEFECTO"), p_strValor);
}

void clsGestorParametros::FicheroDatosDefecto(const QString& p_strValor, const QString& p_strNomClave)
{
    SustituirValorDefecto(p_strValor, p_strNomClave);
}

void clsGestorParametros::FicheroLOGDefecto(const QString& p_strValor, const QString& p_strNomClave)
{
    SustituirValorDefecto(p_strValor, p_strNomClave);
}

std::int32_t clsGestorParametros::lngParametro(const QString& p_strNombre)
{
    // strParametro traps its own errors, so only the conversion is trapped below. "ZRA" gives "S"
    // or "N", which is no number.
    const QString valor = strParametro(p_strNombre);
    return rt::trap(QStringLiteral("lngParametro"), std::int32_t(0), [&] { return rt::CLng(valor); });
}

void clsGestorParametros::setStrParametro(const QString& p_strNombre, const QString& p_strValor)
{
    // Removal and addition are trapped apart, so a name not yet held fails the first step and is
    // still added by the second. The old value has to go first because a key can be held only
    // once. A value set for "ZRA" is not seen by strParametro, which answers from the file.
    rt::trapStep(TituloEstablecer, [&] { m_colValores->remove(p_strNombre); });
    rt::trapStep(TituloEstablecer, [&] { m_colValores->add(p_strValor, p_strNombre); });
}

QString clsGestorParametros::strParametro(const QString& p_strNombre)
{
    if (normalizado(p_strNombre) == NombreReservado)
        return BooZra() ? QStringLiteral("S") : QStringLiteral("N");
    return rt::trap(TituloParametro, QString(), [&] { return m_colValores->item(p_strNombre).toString(); });
}

bool clsGestorParametros::BooZra()
{
    // The path comes from booCargar_FicParametros or setStrFicheroParametros. The entry is read
    // again on each call, and a missing one counts as "N".
    if (rt::Trim(m_strFicheroParametros).isEmpty()) {
        rt::MsgBox(QStringLiteral("No se puede recupera Zra antes de cargar el fichero de parámetros"));
        return false;
    }
    const QString valor = FuncionesBasicas::strLeerCadenaIni(m_strFicheroParametros, QStringLiteral("Parametros"),
                                                             NombreReservado, QStringLiteral("N"));
    return normalizado(valor) == QStringLiteral("S");
}

QString clsGestorParametros::strParametroCont(std::int16_t p_intContador)
{
    return rt::trap(TituloParametro, QString(), [&] {
        for (const rt::Variant& fila : *m_colDefiniciones) {
            const auto definicion = fila.as<rt::Collection>();
            // Compared as numbers, so a SECUENCIA of "07" matches 7. A matching definition that
            // has no value yet ends in the trap's box and "".
            if (rt::Val(strCampo(definicion, "SECUENCIA")) == p_intContador)
                return m_colValores->item(strCampo(definicion, "NOMBRE")).toString();
        }
        return QString();
    });
}

bool clsGestorParametros::booCargarConfiguracion(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla)
{
    const QString titulo = QStringLiteral("Cargar Configuración");
    bool fallo = false;
    // The old definitions go before the query runs, so a failed load leaves none. Values already
    // loaded stay as they were.
    m_colDefiniciones = rt::Collection::create();
    const auto filas = ZRG_BAS::colConsultaDAO(
        p_Dtb, QStringLiteral("SELECT * FROM [") + p_strTabla + QStringLiteral("] ORDER BY [SECUENCIA]"));
    if (!filas) {
        rt::MsgBox(QStringLiteral("Error al cargar la lista de parámetros."));
        return false;
    }
    for (const rt::Variant& fila : *filas) {
        rt::trap(titulo, false, [&] {
            const auto definicion = fila.as<rt::Collection>();
            const QString nombre = strCampo(definicion, "NOMBRE");
            // A row named "ZRA" is left out and makes the result False, but loading goes on. A
            // repeated NOMBRE fails in add with the same effect, and the first row stays.
            if (normalizado(nombre) == NombreReservado) {
                rt::MsgBox(QStringLiteral("No se puede utilizar ZRA como parametro"));
                fallo = true;
                return false;
            }
            m_colDefiniciones->add(definicion, nombre);
            return true;
        }, rt::vbInformation, &fallo);
    }
    return !fallo;
}

QString clsGestorParametros::strFicheroDialogo(bool& p_booAceptado, bool p_booValDef, bool& p_booFallo)
{
    return rt::trap(QStringLiteral("Cargar Parámetros"), QString(), [&] {
        const auto dialogo = IFrmCargarParametros::crear();
        if (!dialogo)
            rt::raise(rt::err::ObjectNotSet);
        // Both settings must be in place before booCrearControles, which reads them while building
        // the rows.
        dialogo->setBooValdef(p_booValDef);
        dialogo->setColPlantillaForm(m_colDefiniciones);
        if (!dialogo->booCrearControles()) {
            p_booFallo = true;
            return QString();
        }
        dialogo->MostrarModal();
        p_booAceptado = dialogo->booAceptar();
        // The file name is returned after a cancel too; p_booAceptado alone tells the two cases
        // apart.
        return dialogo->strFicheroINI();
    }, rt::vbInformation, &p_booFallo);
}

QString clsGestorParametros::strValorDefecto(const rt::CollectionPtr& p_Definicion)
{
    const QString defecto = strCampo(p_Definicion, "VALOR_DEFECTO");
    // The marker "$(PRINTER)" stands for the system's default printer and becomes "" when no
    // printer is installed.
    if (normalizado(defecto) == QStringLiteral("$(PRINTER)"))
        return printer::installedPrinters().isEmpty() ? QString() : printer::defaultPrinterName();
    return defecto;
}

bool clsGestorParametros::booCargar_FicParametros(const QString& p_strFichero, bool& p_booAceptado, bool p_booValDef)
{
    const QString titulo = QStringLiteral("Cargar Parámetros");
    bool fallo = false;
    // Stays True when a file is named, since no dialog is shown then. It also stays True when the
    // dialog cannot be built, so the return value has to be checked as well.
    p_booAceptado = true;
    m_colValores = rt::Collection::create();
    const QString fichero = p_strFichero.isEmpty() ? strFicheroDialogo(p_booAceptado, p_booValDef, fallo) : p_strFichero;
    // No file name means the dialog failed. m_colValores is already empty by now, while
    // m_strFicheroParametros keeps its earlier path.
    if (fichero.isEmpty())
        return false;
    m_strFicheroParametros = fichero;
    for (const rt::Variant& fila : *m_colDefiniciones) {
        rt::trap(titulo, false, [&] {
            const auto definicion = fila.as<rt::Collection>();
            const QString defecto = strValorDefecto(definicion);
            QString valor = FuncionesBasicas::strLeerCadenaIni(fichero, strCampo(definicion, "SECCION_INI"),
                                                               strCampo(definicion, "ENTRADA_INI"), defecto);
            // An entry that is present but empty also takes the default, not just a missing one.
            if (valor.isEmpty())
                valor = defecto;
            // A definition that fails here is reported and leaves its name without a value; the
            // others are still loaded.
            m_colValores->add(valor, strCampo(definicion, "NOMBRE"));
            return true;
        }, rt::vbInformation, &fallo);
    }
    return !fallo;
}

// Returns the error text, or "" when the value passes. For NUM, "abc" fails the first check
// whether mandatory or not; "", "0" and "-3" fail the second only when mandatory, so an optional
// "-3" passes. For TXT only a mandatory empty value fails. Any other TIPO_DATO passes unchecked.
QString clsGestorParametros::strErrorValidacion(const rt::CollectionPtr& p_Definicion, const QString& p_strValor)
{
    const bool obligatorio = strCampo(p_Definicion, "OBLIGATORIO") == QStringLiteral("S");
    const QString tipo = normalizado(strCampo(p_Definicion, "TIPO_DATO"));
    const QString entrada = QStringLiteral(" en la entrada '") + strCampo(p_Definicion, "ENTRADA_INI") +
                            QStringLiteral("' de la sección '") + strCampo(p_Definicion, "SECCION_INI") + u'\'';
    const QString prefijo = QStringLiteral("Error en Fichero de Parámetros. ");
    if (tipo == QStringLiteral("NUM")) {
        const bool numerico = rt::IsNumeric(p_strValor);
        if (!p_strValor.isEmpty() && !numerico)
            return prefijo + QStringLiteral("No hay un dato numérico") + entrada;
        if (obligatorio && !(numerico && rt::CDbl(p_strValor) > 0))
            return prefijo + QStringLiteral("Se espera un valor numérico mayor que 0") + entrada;
    } else if (tipo == QStringLiteral("TXT")) {
        if (obligatorio && p_strValor.isEmpty())
            return prefijo + QStringLiteral("Se espera un valor") + entrada;
    }
    return {};
}

bool clsGestorParametros::booValidarParametros(QString& p_strError)
{
    p_strError.clear();
    for (const rt::Variant& fila : *m_colDefiniciones) {
        try {
            const auto definicion = fila.as<rt::Collection>();
            p_strError = strErrorValidacion(definicion, m_colValores->item(strCampo(definicion, "NOMBRE")).toString());
            if (!p_strError.isEmpty())
                return false;
        } catch (const rt::Error&) {
            // Validation goes on past a definition it cannot read.
        }
    }
    return true;
}
