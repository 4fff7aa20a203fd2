/*
 * Builds, splits, checks and corrects text records by layouts read from a database table, and
 * prints or writes lists of lines. booFormatos_Cargar or booAgregarFormato must first fill
 * m_colFormatos, the state shared by the methods that need a layout. A layout is picked by name
 * through formatoNombrado or from the record's own text through objFormato, and ClsFormato then
 * does the work on the fields. Errors raised on the way are for the larger part caught by
 * rt::trap, which hands back a fallback such as false, 0 or an empty text.
 */
#include "clsProcesadorFicheros.h"

#include "AtomicFile.h"
#include "ClsCampo.h"
#include "ClsFormato.h"
#include "clsTabla.h"
#include "ModFunction.h"
#include "Printer.h"
#include "clsInformeErrores.h"
#include "colConsultaDAO.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtFileErrors.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"
#include "TempFiles.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace {

// Reads one column of a row as text. The contains test comes first, so a column the row lacks
// gives an empty text and item is not asked for an unknown key.
QString strColumna(const rt::CollectionPtr& p_colFila, const char* p_strColumna)
{
    const QString columna = QString::fromLatin1(p_strColumna);
    return p_colFila->contains(columna) ? rt::CStr(p_colFila->item(columna)) : QString();
}

// Shared by booFTO_Validar_Extendida, for a record no layout recognises, and by
// booFTO_VerificarRegistro, for a check that failed for whatever reason.
const QString NO_PERTENECE = QStringLiteral("El registro no pertenece a ninguno de los formatos posibles.");
// The most lines a line writer takes (a 16-bit count).
constexpr int MAXIMO_LINEAS = 32767;

// The lines of a text: each ends at CR or CR LF; a lone LF stays in its line; the last
// line needs no end.
QStringList lineasTexto(const QString& p_strTexto)
{
    QStringList lineas;
    QString actual;
    for (int i = 0; i < p_strTexto.size(); ++i) {
        if (p_strTexto[i] != u'\r') {
            actual += p_strTexto[i];
            continue;
        }
        // Empty lines are kept: "a", CR LF, CR LF, "b" gives the three lines "a", "" and "b".
        lineas << actual;
        actual.clear();
        // Skips the LF of a CR LF pair; left in place it would become the first character of the
        // next line.
        if (i + 1 < p_strTexto.size() && p_strTexto[i + 1] == u'\n')
            ++i;
    }
    // A text that ends in CR or CR LF gets no extra empty line at its end.
    if (!actual.isEmpty())
        lineas << actual;
    return lineas;
}

// A signed decimal number: its digits as a whole number and how many follow the point.
struct NumeroDecimal {
    // The sign is kept apart, so digitos is never negative and curCampo can round on the size of
    // the number alone. "-12.50" gives negativo true, digitos 1250 and decimales 2.
    bool negativo = false;
    std::int64_t digitos = 0;
    int decimales = 0;
};

// Reads [+|-]digits[.digits]; error 13 for another text, 6 beyond 18 digits.
NumeroDecimal numeroDecimal(const QString& p_strTexto, bool p_booConPunto)
{
    NumeroDecimal numero;
    int i = 0;
    // A sign with nothing after it passes here and is refused by the cifras test at the end.
    if (!p_strTexto.isEmpty() && (p_strTexto[0] == u'+' || p_strTexto[0] == u'-'))
        numero.negativo = p_strTexto[i++] == u'-';
    bool punto = false;
    int cifras = 0;
    for (; i < p_strTexto.size(); ++i) {
        const QChar c = p_strTexto[i];
        // A second point, or a first one when p_booConPunto is false, falls through to the type
        // mismatch. Where points are allowed, "5." and ".5" are both accepted.
        if (c == u'.' && p_booConPunto && !punto) {
            punto = true;
        } else if (c >= u'0' && c <= u'9') {
            // Tested before multiplying, so that ten times the value plus a digit of up to 9 still
            // fits in 64 bits. The limit is on the value and not on the length: leading zeros cost
            // nothing, and a 19th digit is still taken while digitos is at most
            // 922337203685477579.
            if (numero.digitos > (std::numeric_limits<std::int64_t>::max() - 9) / 10)
                rt::raise(rt::err::Overflow);
            numero.digitos = numero.digitos * 10 + (c.unicode() - u'0');
            ++cifras;
            if (punto)
                ++numero.decimales;
        } else {
            rt::raise(rt::err::TypeMismatch);
        }
    }
    if (cifras == 0)
        rt::raise(rt::err::TypeMismatch);
    return numero;
}

}  // namespace

clsProcesadorFicheros::clsProcesadorFicheros()
    : m_strSeparador(QStringLiteral("|")), m_colFormatos(rt::Collection::create())
{
}

rt::Variant clsProcesadorFicheros::strNombreFormato(std::int16_t p_intFormato) const
{
    // Positions run from 1 in the order of m_colFormatos; one outside the range gives an empty
    // Variant and no error.
    if (p_intFormato < 1 || p_intFormato > m_colFormatos->count())
        return {};
    return m_colFormatos->item(p_intFormato).as<ClsFormato>()->strNombre();
}

// Writes an amount with p_intDecimal decimals after the given separator. It works on whole
// ten-thousandths with the sign taken off, so negative amounts round like positive ones. Example:
// 12.345 with 2 decimals is 123450 raw; paso is 100, the quotient 1234 and the remainder 50, which
// rounds up to 1235 and gives "12", the separator and "35".
QString clsProcesadorFicheros::strCUR_FIC(rt::Currency p_curValor, std::int16_t p_intDecimal,
                                          const QString& p_strSeparadorDecimales, bool /*p_booConsigno*/) const
{
    return rt::trap(QStringLiteral("strCUR_FIC"), QString(), [&] {
        if (p_intDecimal < 0)
            rt::raise(rt::err::InvalidCall);
        const bool negativo = p_curValor < rt::Currency();
        const std::int64_t diezMilesimas = (negativo ? -p_curValor : p_curValor).raw();
        const int exactos = std::min<int>(p_intDecimal, 4);
        std::int64_t escala = 1;
        for (int i = 0; i < exactos; ++i)
            escala *= 10;
        // Rounded half away from zero to the asked decimals; beyond four they are zeros.
        const std::int64_t paso = rt::Currency::Scale / escala;
        const std::int64_t redondeado = diezMilesimas / paso + (diezMilesimas % paso * 2 >= paso ? 1 : 0);
        // Padding keeps the zeros at the front of the fraction: 1.05 with 2 decimals leaves 105 %
        // 100 = 5, which has to come out as "05".
        QString decimales =
            exactos > 0 ? QString::number(redondeado % escala).rightJustified(exactos, u'0') : QString();
        // Adds something only beyond four decimals: with 6 asked for, 4 come from the amount and 2
        // are zeros.
        decimales += QString(p_intDecimal - exactos, u'0');
        return (negativo ? QStringLiteral("-") : QString()) + QString::number(redondeado / escala) +
               p_strSeparadorDecimales + decimales;
    });
}

QString clsProcesadorFicheros::strLNG_FIC(std::int32_t p_lngValor) const { return QString::number(p_lngValor); }

QString clsProcesadorFicheros::strBOO_FIC_SN(bool p_booValor) const
{
    return p_booValor ? QStringLiteral("S") : QStringLiteral("N");
}

QString clsProcesadorFicheros::strBOO_FIC_X(bool p_booValor) const
{
    // False is one blank and not an empty text, so the result is one character wide in both cases.
    // booFTO_ExtraerCampo trims that blank and reads it as false.
    return p_booValor ? QStringLiteral("X") : QStringLiteral(" ");
}

void clsProcesadorFicheros::ListaTiposDeCampo(const rt::CollectionPtr& p_Col) const
{
    ClsCampo::ObtenerListaTipos(p_Col);
}

bool clsProcesadorFicheros::booFormatos_Cargar(const dao::DatabasePtr& p_Dtb, const QString& p_strTablaBD)
{
    // The lambda holds p_Dtb by reference, so it must not outlive this call. The other overload
    // and CargarFormato use it only while they run; storing it would leave a dangling reference.
    return booFormatos_Cargar(
        [&](const QString& p_strSQL) { return ZRG_BAS::colConsultaDAO(p_Dtb, p_strSQL, 0, QString(), false, false); },
        p_strTablaBD);
}

bool clsProcesadorFicheros::booFormatos_Cargar(const ConsultaFilas& p_Consulta, const QString& p_strTablaBD)
{
    // The former layouts are dropped before the table is read. A failed load does not bring them
    // back: the collection keeps whatever was loaded up to then.
    m_colFormatos = rt::Collection::create();
    bool correcto = true;
    return rt::trap(QStringLiteral("Carga Formatos"), false, [&] {
        // The order of this result becomes the order of m_colFormatos, and with it the order in
        // which objFormato tries the layouts on a record.
        const QString sql = QStringLiteral("SELECT DISTINCT [TIPO_REG] FROM [") + p_strTablaBD +
                            QStringLiteral("] ORDER BY [TIPO_REG]");
        const auto tipos = p_Consulta(sql);
        if (!tipos) {
            rt::MsgBox(QStringLiteral("Error al recuperar los formatos de la tabla '") + p_strTablaBD +
                           QStringLiteral("'.") + rt::vbCrLf + sql,
                       rt::vbInformation);
            return false;
        }
        // Each type is loaded in a step of its own, so an error in one marks the whole load as
        // failed while the remaining types are still read.
        for (const auto& tipo : *tipos) {
            if (!rt::trapStep(QStringLiteral("Carga Formatos"), [&] {
                    CargarFormato(p_Consulta, p_strTablaBD,
                                  strColumna(clsEntradaFormato::colColeccion(tipo), "TIPO_REG"), correcto);
                }))
                correcto = false;
        }
        // Start positions only for a load in which nothing failed.
        for (int i = 1; correcto && i <= m_colFormatos->count(); ++i)
            correcto = m_colFormatos->item(i).as<ClsFormato>()->booAgregar_LngIni_Campos();
        // Also false when the loop above stopped at a layout that could not set its start
        // positions; the layouts after it have then not been asked to set theirs.
        return correcto;
    });
}

// Loads one record type: it registers the layout, reads its rows in the order of ORDEN and turns
// each into a group, a field of the open group or a plain field. p_booCorrecto is only ever
// lowered to false, so the caller can gather the outcome of several types in one variable.
void clsProcesadorFicheros::CargarFormato(const ConsultaFilas& p_Consulta, const QString& p_strTablaBD,
                                          const QString& p_strTipoReg, bool& p_booCorrecto)
{
    // Layouts are kept under the trimmed, upper-case name, so "a1" and "A1 " fall on the same key.
    // The second one is reported and skipped without marking the load as failed; a blank type is
    // passed over with no message.
    const QString nombre = rt::UCase(rt::Trim(p_strTipoReg));
    if (nombre.isEmpty())
        return;
    if (m_colFormatos->contains(nombre)) {
        rt::MsgBox(QStringLiteral("Ya hay un formato con el mismo código"), rt::vbInformation,
                   QStringLiteral("Error del Formato"));
        return;
    }
    auto formato = std::make_shared<ClsFormato>();
    formato->setStrNombre(nombre);
    // Registered before its rows are read, so a layout whose query fails stays in the collection
    // without fields.
    m_colFormatos->add(formato, nombre);

    // The condition uses the type as it came from the table, not the trimmed upper-case name, and
    // doubles its quotes to keep them inside the literal: O'N is sent as 'O''N'. The order by
    // ORDEN matters, because a group takes the rows that follow it.
    const QString sql = QStringLiteral("SELECT * FROM [") + p_strTablaBD + QStringLiteral("] WHERE [TIPO_REG] = '") +
                        rt::Replace(p_strTipoReg, QStringLiteral("'"), QStringLiteral("''")) +
                        QStringLiteral("' ORDER BY [ORDEN]");
    const auto filas = p_Consulta(sql);
    if (!filas) {
        rt::MsgBox(QStringLiteral("Error al recuperar los campos del formato '") + nombre + QStringLiteral("'.") +
                       rt::vbCrLf + sql,
                   rt::vbInformation);
        p_booCorrecto = false;
        return;
    }
    // A group row opens a group that takes the rows after it until it has its fields.
    QString tablaAbierta;
    // Passed to AgregarCampoTabla along with each row of the open group; when it comes back as 0
    // the group is complete and the next row is a plain field again.
    std::int16_t restantes = 0;
    for (const auto& elemento : *filas) {
        const auto fila = clsEntradaFormato::colColeccion(elemento);
        // Tested before the open group is looked at, so a group row is not taken as a field of
        // that group.
        if (rt::UCase(rt::Trim(strColumna(fila, "CONTADOR"))) == u"TAB") {
            auto tabla = std::make_shared<clsTabla>();
            tabla->AsignarPropiedades(fila);
            formato->AgregarTabla(tabla);
            tablaAbierta = tabla->strNombre();
        } else if (!tablaAbierta.isEmpty()) {
            formato->AgregarCampoTabla(tablaAbierta, fila, nombre, p_strTablaBD, restantes);
            if (restantes == 0)
                tablaAbierta.clear();
        } else {
            formato->booAgregarCampo(fila, nombre, p_strTablaBD);
        }
    }
    // A group still open here ran out of rows before it had its fields, which makes the load fail.
    if (!tablaAbierta.isEmpty()) {
        rt::MsgBox(QStringLiteral("No se cargó correctamente la tabla '") + tablaAbierta +
                       QStringLiteral("' del formato '") + nombre + QStringLiteral("'."),
                   rt::vbInformation);
        p_booCorrecto = false;
    }
}

QString clsProcesadorFicheros::strGenerarRegistro(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos)
{
    return strMAC_FTO(p_strRegistro, p_Datos);
}

QString clsProcesadorFicheros::strGenerarRegistroValDefecto(const QString& p_strTipo)
{
    return strMAVAC_FTO(p_strTipo);
}

QString clsProcesadorFicheros::strMAVAC_FTO(const QString& p_strTipo)
{
    // An empty collection will do, because strConstruir lets the mode "VAC" through without data.
    return strConstruir(p_strTipo, rt::Collection::create(), QStringLiteral("VAC"), QStringLiteral("MAC_FTO"));
}

QString clsProcesadorFicheros::strMAO_FTO(const QString& p_strTipo, const rt::CollectionPtr& p_Datos)
{
    return strConstruir(p_strTipo, p_Datos, QStringLiteral("MAO"), QStringLiteral("MAC_FTO"));
}

QString clsProcesadorFicheros::strMAC_FTO(const QString& p_strTipo, const rt::CollectionPtr& p_Datos)
{
    return strConstruir(p_strTipo, p_Datos, QStringLiteral("MAC"), QStringLiteral("MAC_FTO"));
}

QString clsProcesadorFicheros::strCOL_FTO(const QString& p_strTipo, const rt::CollectionPtr& p_Datos)
{
    return strConstruir(p_strTipo, p_Datos, QStringLiteral("COL"), QStringLiteral("strCOL_FTO"));
}

// Common path of the record builders, which differ in the mode p_strMa handed on to ClsFormato and
// in the title of the messages. The result is a whole record or an empty text, so callers can take
// an empty text as failure.
QString clsProcesadorFicheros::strConstruir(const QString& p_strTipo, const rt::CollectionPtr& p_Datos,
                                            const QString& p_strMa, const QString& p_strTitulo)
{
    // Reset outside the trap, so the count belongs to the latest call even when that call ends
    // early for lack of data or of a layout.
    m_lngValoresRechazados = 0;
    const QString tipo = rt::UCase(rt::Trim(p_strTipo));
    return rt::trap(p_strTitulo, QString(), [&]() -> QString {
        if (p_strMa != u"VAC") {
            // A null collection gets this message and then, like an empty one, the message about
            // missing data.
            if (!p_Datos)
                rt::MsgBox(rt::Error(rt::err::ObjectRequired).description(), rt::vbInformation, p_strTitulo);
            if (!p_Datos || p_Datos->count() == 0) {
                rt::MsgBox(QStringLiteral("Intenta generar un registro del tipo '") + tipo +
                               QStringLiteral("' sin datos."),
                           rt::vbInformation, QStringLiteral("Generar Registro"));
                return {};
            }
        }
        // This inner trap turns the error for an unknown name into a null pointer, so that the
        // message below can say which layout was missing.
        const auto formato = rt::trap(p_strTitulo, std::shared_ptr<ClsFormato>(),
                                      [&] { return m_colFormatos->item(tipo).as<ClsFormato>(); });
        if (!formato) {
            rt::MsgBox(QStringLiteral("No se encuentra el formato '") + tipo + QStringLiteral("'."), rt::vbInformation,
                       QStringLiteral("Generar registro"));
            return {};
        }
        const QString registro = formato->strConstruirRegistro(p_Datos, p_strMa, &m_lngValoresRechazados);
        // Only a record of exactly the layout's length is handed out: with a layout of 80
        // characters, a result of 79 or 81 becomes an empty text.
        return registro.size() == formato->lnglongitud() ? registro : QString();
    });
}

// ---------------------------------------------------------------- layout queries

std::int32_t clsProcesadorFicheros::lngLongitudCampo(const QString& p_strFormato, const QString& p_strTabla,
                                                     const QString& p_strCampo)
{
    // 0 is also the answer when the lookup fails, for instance for an unknown layout name, so it
    // does not prove that the field has no length.
    return rt::trap(QStringLiteral("Longitud Campo"), 0, [&] {
        return formatoNombrado(p_strFormato)->lngLongitudCampo(p_strTabla, p_strCampo);
    });
}

std::int32_t clsProcesadorFicheros::lngContadorCampo(const QString& p_strFormato, const QString& p_strCampo)
{
    return rt::trap(QStringLiteral("Contador Campo"), 0, [&] {
        return formatoNombrado(p_strFormato)->lngContadorCampo(p_strCampo);
    });
}

std::int32_t clsProcesadorFicheros::lngNumFilasTabla(const QString& p_strFormato, const QString& p_strTabla)
{
    // A blank name gets a message of its own and does not reach the lookup.
    if (rt::Trim(p_strFormato).isEmpty()) {
        rt::MsgBox(QStringLiteral("Nombre de Formato vácio"), rt::vbInformation, QStringLiteral("Número Filas Tabla"));
        return 0;
    }
    return rt::trap(QStringLiteral("Número Filas Tabla "), 0, [&] {
        return formatoNombrado(p_strFormato)->lngNumFilasTabla(p_strTabla);
    });
}

// ---------------------------------------------------------------- choosing the layout of a record

std::shared_ptr<ClsFormato> clsProcesadorFicheros::objFormato(const QString& p_strRegistro) const
{
    // The first layout that recognises the record wins, so the order of m_colFormatos decides when
    // several would. The result is null when none does or when an error was caught, and callers
    // have to test for it.
    return rt::trap(QStringLiteral("objFormato"), std::shared_ptr<ClsFormato>(),
                    [&]() -> std::shared_ptr<ClsFormato> {
                        for (const auto& elemento : *m_colFormatos) {
                            const auto formato = elemento.as<ClsFormato>();
                            if (formato->booIdentificarRegistro(p_strRegistro))
                                return formato;
                        }
                        return nullptr;
                    });
}

std::shared_ptr<ClsFormato> clsProcesadorFicheros::formatoNombrado(const QString& p_strFormato) const
{
    // There is no trap here: an error for an unknown name goes up to the caller, so the calls in
    // this class sit inside rt::trap or rt::trapStep. The name is looked up as given, neither
    // trimmed nor put in upper case.
    return clsEntradaFormato::objDeTipo<ClsFormato>(m_colFormatos->item(p_strFormato));
}

std::shared_ptr<ClsFormato> clsProcesadorFicheros::formatoElegido(const QString& p_strRegistro,
                                                                  const QString& p_strFormato) const
{
    // An empty name means that the layout is found from the record, which can give null. A named
    // layout is used without asking whether it recognises the record.
    return p_strFormato.isEmpty() ? objFormato(p_strRegistro) : formatoNombrado(p_strFormato);
}

QString clsProcesadorFicheros::strFormato(const QString& p_strReg)
{
    const auto formato = objFormato(p_strReg);
    return formato ? formato->strNombre() : QString();
}

// ---------------------------------------------------------------- splitting

void clsProcesadorFicheros::TratarFicheroDatos(const QString& p_strFichero, const rt::CollectionPtr& p_Contenedor)
{
    rt::trapStep(QStringLiteral("Tratamiento Datos"), [&] {
        // Cleared before the file is opened, so a file that cannot be read leaves an empty list
        // and not the previous one.
        p_Contenedor->clear();
        QFile fichero(p_strFichero);
        if (!fichero.open(QIODevice::ReadOnly))
            rt::raiseOpenError(p_strFichero, rt::OpenFor::Reading);
        const QStringList lineas = lineasTexto(rt::fromCp1252(fichero.readAll()));
        fichero.close();
        const QString guiones(100, u'-');
        QString seccion = QStringLiteral(" ");
        for (const QString& linea : lineas) {
            if (rt::Trim(linea).isEmpty())
                continue;
            // Each line needs a new collection, because the container keeps the one added to it
            // and booFTO_COL clears the one it is given.
            auto valores = rt::Collection::create();
            // A line that cannot be split ends the listing.
            if (!booDescomponerRegistroDatos(linea, valores))
                break;
            if (valores->count() == 0)
                continue;
            const QString primero = rt::CStr(valores->item(1));
            if (!ModFunction::booNuevaSeccion(primero, seccion))
                continue;
            p_Contenedor->add(guiones);
            p_Contenedor->add(QStringLiteral("    Formato: ") + primero);
            p_Contenedor->add(guiones);
            p_Contenedor->add(valores);
        }
    });
}

bool clsProcesadorFicheros::booDescomponerRegistroDatos(const QString& p_strRegistro,
                                                        const rt::CollectionPtr& p_Datos)
{
    return booFTO_COL(p_strRegistro, p_Datos);
}

bool clsProcesadorFicheros::booFTO_COL(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos)
{
    return rt::trap(QStringLiteral("FTO_COL"), false, [&] {
        // Emptied before the layout is looked for, so a record that matches none does not leave
        // the values of an earlier record behind.
        p_Datos->clear();
        const auto formato = objFormato(p_strRegistro);
        return formato && formato->booObtenerValorCampoTabla(p_strRegistro, p_Datos);
    });
}

bool clsProcesadorFicheros::booFTO_CamposValoresCOL(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos,
                                                    const QString& p_strFormato)
{
    return rt::trap(QStringLiteral("FTO_Campos ValoresCOL"), false, [&] {
        // p_Datos is handed on without being cleared here, unlike in booFTO_COL.
        const auto formato = formatoElegido(p_strRegistro, p_strFormato);
        return formato && formato->booFTO_CamposValoresCOL(p_strRegistro, p_Datos);
    });
}

bool clsProcesadorFicheros::booFTO_MAO(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos,
                                       QString& p_strFormato)
{
    // The trimmed copy makes a name of blanks count as empty, so the layout is then found from the
    // record. p_strFormato returns the name of the layout used.
    return booCargarMaestro(p_strRegistro, p_Datos, rt::Trim(p_strFormato), p_strFormato, QStringLiteral("MAO"),
                            QStringLiteral("FTO_MAO"));
}

bool clsProcesadorFicheros::booFTO_MAC(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos,
                                       QString& p_strFormato)
{
    // The same string serves as the name asked for and as the place for the name found. It is not
    // trimmed, so a name of blanks is looked up as it stands.
    return booCargarMaestro(p_strRegistro, p_Datos, p_strFormato, p_strFormato, QStringLiteral("MAC"),
                            QStringLiteral("FTO_MAC"));
}

bool clsProcesadorFicheros::booFTO_MAP(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos)
{
    // The layout is always found from the record, and its name is dropped when the call ends.
    QString identificado;
    return booCargarMaestro(p_strRegistro, p_Datos, QString(), identificado, QStringLiteral("MAP"),
                            QStringLiteral("FTO_MAO"));
}

bool clsProcesadorFicheros::booCargarMaestro(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos,
                                             const QString& p_strNombre, QString& p_strFormato, const QString& p_strMa,
                                             const QString& p_strTitulo)
{
    return rt::trap(p_strTitulo, false, [&] {
        p_Datos->clear();
        // p_strNombre can be the very string p_strFormato refers to, as in the call from
        // booFTO_MAC. It has to be used before the assignment below overwrites it.
        const auto formato = formatoElegido(p_strRegistro, p_strNombre);
        if (!formato)
            return false;
        // Set before the values are loaded, so the caller learns the layout even if
        // booCargar_Maestro then fails. When no layout is found the name stays as it was.
        p_strFormato = formato->strNombre();
        return formato->booCargar_Maestro(p_strRegistro, p_Datos, p_strMa);
    });
}

bool clsProcesadorFicheros::booDescomponerRegistro(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos,
                                                   const QString& p_strSeparador, std::int16_t p_intCampos)
{
    return booFSP_COL(p_strRegistro, p_Datos, p_strSeparador, p_intCampos);
}

// Splits a record at a one-character separator into trimmed values and fills up with empty ones to
// at least p_intCampos; values beyond that number are kept. Example: "a||b" with "|" and 4 fields
// gives "a", "", "b" and "".
bool clsProcesadorFicheros::booFSP_COL(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos,
                                       const QString& p_strSeparador, std::int16_t p_intCampos)
{
    return rt::trap(QStringLiteral("FSP_COL"), false, [&] {
        p_Datos->clear();
        // A record of more than 32767 characters raises an overflow; the call then returns false
        // with p_Datos already emptied.
        if (p_strRegistro.size() > std::numeric_limits<std::int16_t>::max())
            rt::raise(rt::err::Overflow);
        QString valor;
        for (const QChar c : p_strRegistro) {
            // Tabs and line breaks count as the empty text.
            const QString caracter = c == u'\t' || c == u'\n' || c == u'\r' ? QString() : QString(c);
            // With an ordinary separator, tabs and line breaks just vanish from the value. With an
            // empty separator they are what splits: "a", CR, LF, "b" gives "a", "" and "b". A
            // separator of two or more characters matches nothing here.
            if (caracter == p_strSeparador) {
                p_Datos->add(rt::Trim(valor));
                valor.clear();
            } else {
                valor += caracter;
            }
        }
        // The text after the last separator counts only if there is some: "a|" gives one value,
        // and a second, empty one only if p_intCampos asks for it.
        if (!valor.isEmpty())
            p_Datos->add(rt::Trim(valor));
        while (p_Datos->count() < p_intCampos)
            p_Datos->add(QString());
        return true;
    });
}

// ---------------------------------------------------------------- verification

bool clsProcesadorFicheros::booVerificarRegistro(const QString& p_strRegistro, const rt::CollectionPtr& p_Errores,
                                                 bool p_booValidarNum)
{
    // Receives the name of the layout found, which this form of the call does not pass on.
    QString formato;
    return booFTO_Validar_Extendida(p_strRegistro, p_Errores, formato, p_booValidarNum);
}

bool clsProcesadorFicheros::booVerificarRegistro_Extendida(const QString& p_strRegistro,
                                                           const rt::CollectionPtr& p_Errores, QString& p_strFormato)
{
    // With no name given, the layout is found from the record and its name comes back in
    // p_strFormato. A given name is left unchanged and its layout is applied directly, without the
    // test of whether it recognises the record.
    if (p_strFormato.isEmpty())
        return booFTO_Validar_Extendida(p_strRegistro, p_Errores, p_strFormato, true);
    const QString titulo = QStringLiteral("booVerificarRegistro_Extendida: '") + p_strFormato + QStringLiteral("'");
    return rt::trap(titulo, false, [&] {
        return formatoNombrado(p_strFormato)->booVerificarRegistro(p_strRegistro, p_Errores, nullptr, true);
    });
}

bool clsProcesadorFicheros::booFTO_Validar(const QString& p_strRegistro, const rt::CollectionPtr& p_Errores,
                                           bool p_booValidarNum)
{
    QString formato;
    return booFTO_Validar_Extendida(p_strRegistro, p_Errores, formato, p_booValidarNum);
}

bool clsProcesadorFicheros::booFTO_Validar_Extendida(const QString& p_strRegistro, const rt::CollectionPtr& p_Errores,
                                                     QString& p_strFormato, bool p_booValidarNum)
{
    // Cleared outside the trap, so a name left in it by an earlier call is not mistaken for a
    // result. An empty name afterwards means that no layout was found.
    p_strFormato.clear();
    return rt::trap(QStringLiteral("FTO_Validar"), false, [&] {
        const auto formato = objFormato(p_strRegistro);
        if (!formato) {
            p_Errores->add(NO_PERTENECE);
            return false;
        }
        // Set before the check, so a record that is recognised but has wrong fields still comes
        // back with the name of its layout.
        p_strFormato = formato->strNombre();
        return formato->booVerificarRegistro(p_strRegistro, p_Errores, nullptr, p_booValidarNum);
    });
}

bool clsProcesadorFicheros::booFTO_VerificarRegistro(const QString& p_strRegistro, const rt::CollectionPtr& p_Errores,
                                                     const QString& p_strFormato)
{
    const bool correcto = rt::trap(QStringLiteral("FTO_VerificarRegistro"), false, [&] {
        return formatoNombrado(p_strFormato)->booVerificarRegistro(p_strRegistro, p_Errores, nullptr, true);
    });
    // Added for each kind of failure, be it an unknown layout name or a wrong field, besides the
    // messages that the check itself may have put in p_Errores.
    if (!correcto)
        p_Errores->add(NO_PERTENECE);
    return correcto;
}

// Returns the record with its wrong fields replaced by their defaults and adds the notices to
// p_colModificaciones. A record without corrections comes back as it was; an empty text means that
// an error was caught, for example for an unknown layout.
QString clsProcesadorFicheros::strCorregirErroresFormato(const QString& p_strRegistro, const QString& p_strFormato,
                                                         const rt::CollectionPtr& p_colModificaciones)
{
    return rt::trap(QStringLiteral("strCorregirErroresFormato"), QString(), [&]() -> QString {
        const auto formato = formatoNombrado(p_strFormato);
        clsInformeErrores informe;
        informe.Inicializar(formato->strNombre(), p_strRegistro);
        // The check is run for what it leaves in informe, so its result is ignored and its
        // messages go to a collection that is thrown away. informe lives on the stack and is valid
        // only during this call.
        formato->booVerificarRegistro(p_strRegistro, rt::Collection::create(), &informe, true);
        // Notes with code 1 correct nothing, so a record that has only those is returned unchanged
        // and without notices.
        if (informe.lngCorregidos() <= 0)
            return p_strRegistro;
        informe.InformeModificaciones(p_colModificaciones);
        return informe.strRegistroCorregido();
    });
}

// ---------------------------------------------------------------- field access

QString clsProcesadorFicheros::strFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                                   const QString& p_strTabla, std::int16_t p_intNumFila,
                                                   const QString& p_strFormato)
{
    return rt::trap(QStringLiteral("FTO_ExtraerCampo"), QString(), [&] {
        const auto formato = formatoElegido(p_strRegistro, p_strFormato);
        // An empty text can mean an empty field, a record without a layout or a caught error; the
        // caller cannot tell them apart.
        return formato ? formato->strExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila) : QString();
    });
}

bool clsProcesadorFicheros::booFTO_AsignarValor(QString& p_strRegistro, const QString& p_strValor,
                                                const QString& p_strNombreCampo, const QString& p_strTabla,
                                                std::int16_t p_intNumFila, const QString& p_strFormato)
{
    return rt::trap(QStringLiteral("FTO_AsignarValor"), false, [&] {
        // The layout is chosen from the record as it is before the change, since p_strRegistro is
        // altered in place.
        const auto formato = formatoElegido(p_strRegistro, p_strFormato);
        return formato && formato->BooAsignarValor(p_strRegistro, p_strValor, p_strNombreCampo, p_strTabla,
                                                   p_intNumFila);
    });
}

std::int32_t clsProcesadorFicheros::lngFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                                        const QString& p_strTabla, std::int16_t p_intNumFila)
{
    return rt::trap(QStringLiteral("FTO_ExtraerCampo"), 0, [&] {
        const QString texto = rt::Trim(strFTO_ExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila));
        if (texto.isEmpty())
            return 0;
        // No point is allowed: "-00012" gives -12, while "12.5" is a type mismatch that the trap
        // turns into 0. A blank field has already returned 0 without an error.
        const NumeroDecimal numero = numeroDecimal(texto, false);
        const std::int64_t valor = numero.negativo ? -numero.digitos : numero.digitos;
        return clsEntradaFormato::lngSinDesbordar(valor);
    });
}

bool clsProcesadorFicheros::booFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                                const QString& p_strTabla, std::int16_t p_intNumFila)
{
    // Reads back what strBOO_FIC_SN and strBOO_FIC_X write, in either case of letter. Other texts
    // count as false, including the empty one that comes from a failed extraction.
    const QString texto =
        rt::UCase(rt::Trim(strFTO_ExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila)));
    return texto == u"X" || texto == u"S";
}

rt::Currency clsProcesadorFicheros::curFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                                        const QString& p_strTabla, std::int16_t p_intNumFila,
                                                        rt::Currency p_booImporte)
{
    return rt::trap(QStringLiteral("FTO_ExtraerCampo"), rt::Currency(), [&]() -> rt::Currency {
        const QString texto = rt::Trim(strFTO_ExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila));
        if (texto.isEmpty())
            return {};
        // p_booImporte is an amount used as a switch: a value other than zero says that the last
        // two digits are decimals. "12345" then gives 123.45, and with zero it gives 12345.
        return curCampo(texto, p_booImporte != rt::Currency() ? 2 : 0);
    });
}

rt::Currency clsProcesadorFicheros::curFTO_ExtraerCampoDecimal(const QString& p_strRegistro,
                                                               const QString& p_strNombre, const QString& p_strTabla,
                                                               std::int16_t p_intNumFila)
{
    return rt::trap(QStringLiteral("FTO_ExtraerCampo"), rt::Currency(), [&]() -> rt::Currency {
        const QString texto = rt::Trim(strFTO_ExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila));
        // Decimals count only where the text has a point. A blank field is replaced by a zero that
        // numeroDecimal can read, because an empty text would be a type mismatch.
        return curCampo(texto.isEmpty() ? QStringLiteral("+0.000") : texto, 0);
    });
}

// Turns a text into an amount held in ten-thousandths. The digits are scaled by the decimals
// written plus the implied ones: "12345" with 2 implied decimals has 2 in all, is multiplied by
// 100 and gives 1234500, which is 123.45. Errors go up to the callers, which trap them.
rt::Currency clsProcesadorFicheros::curCampo(const QString& p_strTexto, int p_intDecimalesImplicitos) const
{
    const NumeroDecimal numero = numeroDecimal(p_strTexto, true);
    const int decimales = numero.decimales + p_intDecimalesImplicitos;
    std::int64_t diezMilesimas = numero.digitos;
    if (decimales <= 4) {
        for (int i = decimales; i < 4; ++i) {
            // Tested before each step, because an overflow of a signed integer is undefined
            // behaviour in C++ and could not be detected afterwards.
            if (diezMilesimas > std::numeric_limits<std::int64_t>::max() / 10)
                rt::raise(rt::err::Overflow);
            diezMilesimas *= 10;
        }
    } else {
        // Rounded to four decimals, ties to even, as the run time rounds amounts.
        std::int64_t divisor = 1;
        // The divisor stops at 10 to the 18th, the last power of ten that fits, so a long row of
        // decimals cannot overflow it. Twice the remainder, tested below, then fits in 64 bits
        // too.
        for (int i = 4; i < decimales && divisor <= std::numeric_limits<std::int64_t>::max() / 10; ++i)
            divisor *= 10;
        const std::int64_t resto = diezMilesimas % divisor;
        diezMilesimas /= divisor;
        // "1.23445" gives 12344 with a remainder of 5 out of 10; the tie leaves the even 12344, so
        // 1.2344. "1.23455" gives the odd 12345, which goes up to 12346.
        if (resto * 2 > divisor || (resto * 2 == divisor && diezMilesimas % 2 != 0))
            ++diezMilesimas;
    }
    return rt::Currency::fromRaw(numero.negativo ? -diezMilesimas : diezMilesimas);
}

// ---------------------------------------------------------------- layout reports and text output

bool clsProcesadorFicheros::booFormat_Con_Sin_Tabla(const rt::CollectionPtr& p_Datos)
{
    return rt::trap(QStringLiteral("Formatos"), false, [&] {
        p_Datos->clear();
        // A layout that fails does not stop the loop, so p_Datos still receives what the others
        // add and only the result tells of the failure.
        bool correcto = true;
        for (const auto& elemento : *m_colFormatos)
            if (!elemento.as<ClsFormato>()->booExiste_Si_No_Tabla(p_Datos))
                correcto = false;
        return correcto;
    });
}

bool clsProcesadorFicheros::booGridCampos_Formato(const QString& p_strFormato, const rt::CollectionPtr& p_Lista)
{
    return rt::trap(QStringLiteral("Grid Campos"), false, [&] {
        return formatoNombrado(p_strFormato)->booGridCampos(p_Lista);
    });
}

void clsProcesadorFicheros::ResumenFormatos(const rt::CollectionPtr& p_Lista)
{
    p_Lista->clear();
    // Each layout goes through the trapped call, so an error in one does not keep the others out
    // of the list. It is looked up by strNombre, which therefore has to stay equal to its key in
    // m_colFormatos.
    for (const auto& elemento : *m_colFormatos)
        booGridCampos_Formato(elemento.as<ClsFormato>()->strNombre(), p_Lista);
}

bool clsProcesadorFicheros::booLstbox_Maestro_For(const QString& p_strFor, const rt::CollectionPtr& p_Maestro,
                                                  const rt::CollectionPtr& p_colList)
{
    return rt::trap(QStringLiteral("Listbox_MAO"), false, [&] {
        return formatoNombrado(p_strFor)->booLstbox_Maestro_For(p_Maestro, p_colList);
    });
}

bool clsProcesadorFicheros::booObtenerInformeFormatos(const QString& p_strFormato, const rt::CollectionPtr& p_Lineas)
{
    return rt::trap(QStringLiteral("Obtener informe"), false, [&] {
        p_Lineas->clear();
        const QString nombre = rt::UCase(rt::Trim(p_strFormato));
        for (const auto& elemento : *m_colFormatos) {
            const auto formato = elemento.as<ClsFormato>();
            // A blank name takes in all layouts. A name that matches none is no error: the result
            // is true and p_Lineas is empty.
            if (nombre.isEmpty() || rt::UCase(rt::Trim(formato->strNombre())) == nombre)
                formato->ObtenerInforme(p_Lineas);
        }
        return true;
    });
}

bool clsProcesadorFicheros::booFormato_A_Impresora(const QString& p_strFormato)
{
    return rt::trap(QStringLiteral("Impresión de Formatos"), false, [&] {
        // With an empty name the method calls itself once per layout, so each one is printed as a
        // document of its own. One that fails does not hold back the rest.
        if (p_strFormato.isEmpty()) {
            bool correcto = true;
            for (int i = 1; i <= m_colFormatos->count(); ++i)
                if (!booFormato_A_Impresora(m_colFormatos->item(i).as<ClsFormato>()->strNombre()))
                    correcto = false;
            return correcto;
        }
        auto lineas = rt::Collection::create();
        return booObtenerInformeFormatos(p_strFormato, lineas) && booGenerarImpreso(lineas, true);
    });
}

bool clsProcesadorFicheros::booFormato_A_Fichero(const QString& p_strFormato, const QString& p_strFichero)
{
    return rt::trap(QStringLiteral("Fichero de Formatos"), false, [&] {
        auto lineas = rt::Collection::create();
        return booObtenerInformeFormatos(p_strFormato, lineas) && booGenerarFichero(p_strFichero, lineas);
    });
}

bool clsProcesadorFicheros::booGenerarImpreso(const rt::CollectionPtr& p_Datos, bool p_booFinalizarImpreso)
{
    return booCOL_IMP(p_Datos, p_booFinalizarImpreso);
}

bool clsProcesadorFicheros::booCOL_IMP(const rt::CollectionPtr& p_Datos, bool p_booFinalizarImpreso)
{
    const QString titulo = QStringLiteral("COL_IMP");
    // Tested before the first line goes out, so a list that is too long prints nothing at all.
    if (p_Datos->count() > MAXIMO_LINEAS) {
        rt::MsgBox(rt::Error(rt::err::Overflow).description(), rt::vbInformation, titulo);
        return false;
    }
    bool correcto = true;
    for (const auto& linea : *p_Datos) {
        // Each line has its own trap: a line that fails is left out, the following ones are still
        // printed and the result becomes false.
        if (!rt::trapStep(titulo, [&] {
                printer::Printer& impresora = printer::currentPrinter();
                impresora.setFontName(QStringLiteral("Courier New"));
                impresora.setFontSize(8);
                impresora.printLine(rt::CStr(linea));
            }))
            correcto = false;
    }
    // The document is ended even if lines failed. With p_booFinalizarImpreso false it stays open,
    // so a later call can add to it.
    if (p_booFinalizarImpreso && !rt::trapStep(titulo, [] { printer::currentPrinter().endDoc(); }))
        correcto = false;
    return correcto;
}

bool clsProcesadorFicheros::booGenerarFichero(const QString& p_strFichero, const rt::CollectionPtr& p_Datos)
{
    return booCOL_FTX(p_strFichero, p_Datos, false);
}

bool clsProcesadorFicheros::booCOL_FTX(const QString& p_strFichero, const rt::CollectionPtr& p_Datos,
                                       bool p_booSinSaltoL)
{
    const QString titulo = QStringLiteral("COL_FXT");
    return rt::trap(titulo, false, [&] {
        // Builds the whole text in cp1252 when it is called, which is only after the target has
        // been opened. If it raises an error, nothing has been written yet: the reserved file is
        // still empty, or the new file is not committed.
        const auto texto = [&] {
            if (p_Datos->count() > MAXIMO_LINEAS)
                rt::raise(rt::err::Overflow);
            QString lineas;
            for (int i = 1; i <= p_Datos->count(); ++i) {
                lineas += rt::CStr(p_Datos->item(i));
                // With p_booSinSaltoL the last line gets no CR LF: "a" and "b" give "a", CR LF,
                // "b". An empty list gives an empty file either way.
                if (!(p_booSinSaltoL && i == p_Datos->count()))
                    lineas += rt::vbCrLf;
            }
            return rt::toCp1252(lineas);
        };
        // The working file reserved empty for the payload is written in place, and emptied
        // again if that fails.
        QFile fichero(p_strFichero);
        if (win::openReservedEmptyFile(fichero)) {
            const QByteArray bytes = texto();
            // QFile buffers what it is given, so the count returned by write is not enough; the
            // flush brings out an error that appears only when the bytes go to the disk.
            if (fichero.write(bytes) != bytes.size() || !fichero.flush()) {
                fichero.resize(0);
                rt::raise(rt::err::DeviceIO);
            }
            return true;
        }
        // Lets go of the path before AtomicFile takes over, since an open handle could stand in
        // the way of the replacement on Windows.
        fichero.close();
        // The old file is replaced only once the new one is whole.
        win::AtomicFile nuevo(p_strFichero);
        if (!nuevo.open())
            rt::raiseOpenError(p_strFichero, rt::OpenFor::Writing);
        if (!nuevo.write(texto()) || !nuevo.commit())
            rt::raise(rt::err::DeviceIO);
        return true;
    });
}

rt::Variant clsProcesadorFicheros::ObtenerDatosFormato(const QString& p_strFormato, const rt::CollectionPtr& p_Datos)
{
    rt::trapStep(QStringLiteral("Obtener Datos Formato"),
                 [&] { formatoNombrado(p_strFormato)->ObtenerDatosFormato(p_Datos); });
    // The answer is in p_Datos; the returned Variant is empty on success and on failure alike.
    return {};
}

// ---------------------------------------------------------------- layout editing

bool clsProcesadorFicheros::booAgregarFormato(const QString& p_strFormato)
{
    if (p_strFormato.isEmpty())
        return false;
    try {
        auto formato = std::make_shared<ClsFormato>();
        formato->setStrNombre(p_strFormato);
        // The key is the name the layout itself reports, which keeps key and strNombre equal.
        // Loops such as ResumenFormatos depend on that when they look a layout up by its name.
        m_colFormatos->add(formato, formato->strNombre());
        return true;
    } catch (const rt::Error& e) {
        // The error is caught here and not by rt::trap, so that a repeated name can have a message
        // of its own.
        rt::MsgBox(e.number() == rt::err::DuplicateKey ? QStringLiteral("Ya hay un formato con el mismo código")
                                                       : rt::errorText(e.number()),
                   rt::vbInformation, QStringLiteral("Error del Formato"));
        return false;
    }
}

bool clsProcesadorFicheros::booBorrarFormato(const QString& p_strFormato)
{
    try {
        m_colFormatos->remove(p_strFormato);
        return true;
    } catch (const rt::Error&) {
        rt::MsgBox(QStringLiteral("No existe ") + p_strFormato + QStringLiteral("' en la Colección de Formatos"),
                   rt::vbInformation, QStringLiteral("Error del Formato"));
        return false;
    }
}

bool clsProcesadorFicheros::booModificarFormato(const QString& p_strViejo, const QString& p_strNuevo)
{
    return rt::trap(QStringLiteral("Modificar Formato"), false, [&] {
        const auto formato = formatoNombrado(p_strViejo);
        const QString nuevo = rt::UCase(rt::Trim(p_strNuevo));
        // Tested before anything changes, so a refused name leaves the collection as it was. The
        // old name is still in the collection at this point, so renaming a layout to its own key
        // is refused as well.
        if (m_colFormatos->contains(nuevo)) {
            rt::MsgBox(rt::Error(rt::err::DuplicateKey).description(), rt::vbInformation,
                       QStringLiteral("Modificar Formato"));
            rt::MsgBox(QStringLiteral("El Formato ") + p_strNuevo + QStringLiteral(" definido existe"),
                       rt::vbInformation, QStringLiteral("Error del Formato"));
            return false;
        }
        // Inserting before the old entry keeps the layout's place, which matters because
        // objFormato takes the first match. Removing the old entry first would lose that place.
        m_colFormatos->addBefore(formato, nuevo, p_strViejo);
        m_colFormatos->remove(p_strViejo);
        // Changed last, so the layout keeps its old name if one of the two steps above raises an
        // error.
        formato->setStrNombre(nuevo);
        return true;
    });
}

void clsProcesadorFicheros::ColeccionFormato(const rt::CollectionPtr& p_Datos)
{
    rt::trapStep(QStringLiteral("Formatos"), [&] {
        p_Datos->clear();
        for (const auto& elemento : *m_colFormatos)
            p_Datos->add(elemento.as<ClsFormato>()->strNombre());
    });
}

void clsProcesadorFicheros::InsertarCampoVacio(const QString& p_strFormato, const QString& p_strCampo)
{
    // Only the lookup is trapped. An error raised by AgregarCampoVacio further down goes up to the
    // caller.
    const auto formato = rt::trap(QStringLiteral("Insertar Campo Vacio"), std::shared_ptr<ClsFormato>(),
                                  [&] { return formatoNombrado(p_strFormato); });
    if (!formato) {
        rt::MsgBox(QStringLiteral("No se encuentra el formato '") + p_strFormato + QStringLiteral("'"), rt::vbOKOnly);
        return;
    }
    formato->AgregarCampoVacio(p_strCampo);
}
