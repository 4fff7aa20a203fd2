/*
 * Handles one field of a fixed-width text record: its place, how a value is written into it and
 * how written text is checked. booAsignarPropiedades loads the definition and
 * booAgregar_LngIni_Campos then sets the position; reading, writing, verifying and reporting rest
 * on both. The field type leads through one table to a format, a prefix and a suffix, which decide
 * the formatting and the checks. Values from record data are looked up by position, contador, name
 * or object, fall back to the field's default and end in strFormatearValor; strExtraerValor is the
 * way back from the record's text.
 */
#include "ClsCampo.h"

#include "ModFunction.h"
#include "clsInformeErrores.h"
#include "rtConvert.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <algorithm>
#include <array>

namespace {

// These names link the type table with the branches of strFormatearValor, strValorDefectoCampo and
// booVerificarRegistro. A new one without a branch there is written as text, has an empty default
// and gets no content check.
const QString FTO_TXT = QStringLiteral("FTO_TXT");
const QString FTO_NUM = QStringLiteral("FTO_NUM");
const QString FTO_NUM_SIGNO = QStringLiteral("FTO_NUM+-");
const QString FTO_NUMN = QStringLiteral("FTO_NUMN");
const QString FTO_DEC3 = QStringLiteral("FTO_DEC3");
const QString FTO_DEC3_SIN_SIGNO = QStringLiteral("FTO_DEC3+");
const QString FTO_CENT = QStringLiteral("FTO_CENT");
const QString FTO_CENT_SIGNO = QStringLiteral("FTO_CENT+-");
const QString FTO_CENT3 = QStringLiteral("FTO_CENT3");
const QString FTO_CENT3_SIGNO = QStringLiteral("FTO_CENT3+-");

const QString TITULO_RECHAZO = QStringLiteral("Formatear Valor Fichero");
const QString TITULO_VALOR_FICHERO = QStringLiteral("Valor Fichero");

// formateo is a reference, so it must be bound to a string that lives as long as the table, as the
// constants above do.
struct TipoCampo {
    const char* codigo;
    const QString& formateo;
    const char* prefijo;
    const char* sufijo;
};

// The field types in the order of the type list.
const std::array<TipoCampo, 15>& tipos()
{
    // INE+, NE+ and NNE+ use the unsigned format and carry their plus sign in the prefix, while
    // NE+- and NNE+- leave the sign to the formatted value.
    static const std::array<TipoCampo, 15> lista{{
        {"TXT", FTO_TXT, "", ""},
        {"NUM", FTO_NUM, "", ""},
        {"NUM+-", FTO_NUM_SIGNO, "", ""},
        {"DEC3+-", FTO_DEC3, "", ""},
        {"DEC3", FTO_DEC3_SIN_SIGNO, "", ""},
        {"INE+", FTO_NUM, "*\\+", "#"},
        {"NE+", FTO_NUM, "*@+", "#"},
        {"NNE+", FTO_NUM, "*&+", "#"},
        {"NE+-", FTO_NUM_SIGNO, "*@", "#"},
        {"NNE+-", FTO_NUM_SIGNO, "*&", "#"},
        {"CENT+-", FTO_CENT_SIGNO, "", ""},
        {"CENT", FTO_CENT, "", ""},
        {"CENT3+-", FTO_CENT3_SIGNO, "", ""},
        {"CENT3", FTO_CENT3, "", ""},
        {"NUMN", FTO_NUMN, "", ""},
    }};
    return lista;
}

const TipoCampo* tipoDe(const QString& codigo)
{
    for (const auto& tipo : tipos())
        if (codigo == QLatin1String(tipo.codigo))
            return &tipo;
    return nullptr;
}

bool esDigito(QChar c) { return c >= u'0' && c <= u'9'; }
bool esSigno(QChar c) { return c == u'+' || c == u'-'; }

QString ceros(int cuantos) { return QString(std::max(0, cuantos), u'0'); }

QString textoColumna(const QString& valor) { return rt::UCase(rt::Trim(valor)); }

// The whole-number value of a numeric text, 0 for any other text.
std::int32_t lngNumero(const QString& texto) { return rt::IsNumeric(texto) ? rt::CLng(texto) : 0; }

}  // namespace

// Characters taken up in the record, prefix and suffix included: NE+ with length 8 takes 3 + 8 + 1
// = 12.
std::int32_t ClsCampo::lngLongRealCampo() const
{
    return m_intLongCampo + static_cast<std::int32_t>(strPrefijoCampo().size() + strSufijoCampo().size());
}

// Positions count from 1. Outside a table the row is ignored; within one, row 3 of a field that
// starts at 11 with rows of 20 characters starts at 11 + 2 * 20 = 51. A row below 1 shows a box
// and gives 0, which strExtraerValor and BooAsignarValor take as no position.
std::int32_t ClsCampo::lngPosicionInicial(std::int32_t p_lngFila) const
{
    if (!m_booEnTabla)
        return m_lngPosicionInicial;
    if (p_lngFila < 1) {
        rt::MsgBox(QStringLiteral("Debe especificar el número de la fila del campo que desea recuperar."),
                   rt::vbInformation, QStringLiteral("Posición Inicial"));
        return 0;
    }
    return rt::trap(QStringLiteral("lngPosicionInicial"), 0, [&] {
        // Computed in 64 bits, so the product can't wrap before lngSinDesbordar gets it.
        return lngSinDesbordar(m_lngPosicionInicial + std::int64_t(p_lngFila - 1) * m_lngLongitudFila);
    });
}

// Gives the position after the field's last character: start 11 and real length 5 give 16.
std::int32_t ClsCampo::lngPosicionFinal(std::int32_t p_lngFila) const
{
    // Checked here as well, because lngPosicionInicial would return 0 and the length would then be
    // added to it as if it were a start.
    if (m_booEnTabla && p_lngFila < 1) {
        rt::MsgBox(QStringLiteral("Debe especificar el número de la fila del campo que desea recuperar."),
                   rt::vbInformation, QStringLiteral("Posición Inicial"));
        return 0;
    }
    return rt::trap(QStringLiteral("lngPosicionFinal"), 0, [&] {
        return lngSinDesbordar(std::int64_t(lngPosicionInicial(p_lngFila)) + lngLongRealCampo());
    });
}

bool ClsCampo::booCumpleObligatorio(const QString& p_strValor) const
{
    // Looks for an empty string alone, so a text of blanks meets the requirement.
    return !(m_booObligatorio && p_strValor.isEmpty());
}

bool ClsCampo::booAsignarPropiedades(const rt::CollectionPtr& p_Datos, const QString& p_strFormato,
                                     const QString& p_strTablaBD)
{
    // A missing column shows a box and reads as empty text; the load goes on and can still return
    // true, with that member left empty, 0 or false.
    auto leer = [&](const char* columna) {
        const QString nombre = QString::fromLatin1(columna);
        if (p_Datos->contains(nombre))
            return rt::CStr(p_Datos->item(nombre));
        rt::MsgBox(QStringLiteral("No se pudo recuperar la propiedad '") + nombre + QStringLiteral("' del formato '") +
                       p_strFormato + QStringLiteral("' de la tabla '") + p_strTablaBD + QStringLiteral("'."),
                   rt::vbInformation);
        return QString();
    };
    return rt::trap(QStringLiteral("Asignar Propiedades"), false, [&] {
        m_strNombreCampo = textoColumna(leer("NOMBRE"));
        m_strTipoCampo = textoColumna(leer("TIPO_DATO"));
        m_strCampoCiego = textoColumna(leer("VAL_DEF"));
        // Kept as written, whereas the other texts are trimmed and put in upper case so that
        // types, names and keys can be compared directly.
        m_strCampoDescripcion = leer("DESCRIPCION");
        m_strObjeto = textoColumna(leer("OBJETO"));
        m_strPropiedad = textoColumna(leer("PROPIEDAD"));
        m_strTipoVisor = textoColumna(leer("TIPO_VISOR"));
        m_lngContador = lngNumero(leer("CONTADOR"));
        const QString longitud = leer("LONGITUD");
        m_intLongCampo = rt::IsNumeric(longitud) ? rt::CInt(longitud) : std::int16_t(0);
        m_booDefineTipo = textoColumna(leer("DEFINE_REG")) == u"S";
        m_booObligatorio = textoColumna(leer("OBLIGATORIO")) == u"S";
        return true;
    });
}

// Gives the field its start and moves p_lngInicial past it, so calling this on the fields in
// record order lays them out side by side: from 1, a field of real length 5 leaves 6 for the next.
// Type and length must be loaded before, since the step uses lngLongRealCampo.
bool ClsCampo::booAgregar_LngIni_Campos(bool p_booTrue, std::int32_t& p_lngInicial, std::int32_t p_lngLongitudFila)
{
    return rt::trap(QStringLiteral("lngPosicionInicial"), false, [&] {
        m_booEnTabla = p_booTrue;
        m_lngPosicionInicial = p_lngInicial;
        m_lngLongitudFila = p_booTrue ? p_lngLongitudFila : 0;
        // A row length of 0 would put all the rows of a table in the same place. It is reported
        // and gives false, yet the start is stored and the position still moves on.
        const bool correcto = !(p_booTrue && p_lngLongitudFila == 0);
        if (!correcto)
            rt::MsgBox(QStringLiteral("La longitud de la fila no puede ser 0 en un campo de una tabla."),
                       rt::vbInformation, QStringLiteral("Establecer posiciones iniciales"));
        p_lngInicial = lngSinDesbordar(std::int64_t(p_lngInicial) + lngLongRealCampo());
        return correcto;
    });
}

// ---------------------------------------------------------------- value formatting

QString ClsCampo::strTipoFormateo() const
{
    // An unknown type shows a box on each call and is then handled as text; strPrefijoCampo and
    // strSufijoCampo return empty text for it without a box.
    if (const TipoCampo* tipo = tipoDe(m_strTipoCampo))
        return tipo->formateo;
    rt::MsgBox(QStringLiteral("Tipo de campo desconocido '") + m_strTipoCampo + QStringLiteral("'"), rt::vbOKOnly);
    return FTO_TXT;
}

QString ClsCampo::strPrefijoCampo() const
{
    const TipoCampo* tipo = tipoDe(m_strTipoCampo);
    return tipo ? QString::fromLatin1(tipo->prefijo) : QString();
}

QString ClsCampo::strSufijoCampo() const
{
    const TipoCampo* tipo = tipoDe(m_strTipoCampo);
    return tipo ? QString::fromLatin1(tipo->sufijo) : QString();
}

// Gives the field's text with prefix and suffix: NE+ with length 5 turns "42" into "*@+00042#". A
// rejected value does not stop it: the formatter has already left a substitute of the field's
// width, so the fields after it stay in place, and the rejection is shown in a box and counted if
// the caller passed a counter.
QString ClsCampo::strFormatearValor(const QString& p_strValor, std::int32_t* p_lngRechazos) const
{
    QString valor = p_strValor;
    // A line break inside the value would split the record's line, so these characters go before
    // the formats see the value.
    valor.remove(u'\t').remove(u'\n').remove(u'\r');
    const QString formateo = strTipoFormateo();
    QString texto;
    bool aceptado;
    if (formateo == FTO_NUM)
        aceptado = booFormatearNumerico(valor, false, texto);
    else if (formateo == FTO_NUM_SIGNO)
        aceptado = booFormatearNumerico(valor, true, texto);
    else if (formateo == FTO_NUMN)
        aceptado = booFormatearNumeroN(valor, texto);
    else if (formateo == FTO_DEC3)
        aceptado = booFormatearDecimal(valor, 3, texto, true, false);
    else if (formateo == FTO_DEC3_SIN_SIGNO)
        aceptado = booFormatearDecimal(valor, 3, texto, false, false);
    else if (formateo == FTO_CENT)
        aceptado = booFormatearDecimal(valor, 2, texto, false, true);
    else if (formateo == FTO_CENT_SIGNO)
        aceptado = booFormatearDecimal(valor, 2, texto, true, true);
    else if (formateo == FTO_CENT3)
        aceptado = booFormatearDecimal(valor, 3, texto, false, true);
    else if (formateo == FTO_CENT3_SIGNO)
        aceptado = booFormatearDecimal(valor, 3, texto, true, true);
    else
        aceptado = booFormatearTexto(valor, texto);
    if (!aceptado) {
        rt::MsgBox(strMensajeRechazo(formateo, valor), rt::vbInformation, TITULO_RECHAZO);
        if (p_lngRechazos)
            ++*p_lngRechazos;
    }
    return strPrefijoCampo() + texto + strSufijoCampo();
}

// Text used when the record data has no value. A default other than FILLER wins; otherwise the
// whole-number and DEC3 formats give a zero in their own notation, and text and the CENT formats
// give "", which strFormatearValor turns into blanks or zeros.
QString ClsCampo::strValorDefectoCampo() const
{
    const QString ciego = textoColumna(m_strCampoCiego);
    if (!ciego.isEmpty() && ciego != u"FILLER")
        return m_strCampoCiego;
    const QString formateo = strTipoFormateo();
    if (formateo == FTO_NUM)
        return QStringLiteral("0");
    if (formateo == FTO_NUM_SIGNO || formateo == FTO_NUMN)
        return QStringLiteral("+0");
    if (formateo == FTO_DEC3)
        return QStringLiteral("+0.000");
    if (formateo == FTO_DEC3_SIN_SIGNO)
        return QStringLiteral("0.000");
    return {};
}

// Does not reject: a longer value is cut at the field's length and a shorter one is filled with
// blanks on the right, so with length 5 "  ABC " becomes "ABC  ".
bool ClsCampo::booFormatearTexto(const QString& p_strValor, QString& p_strTexto) const
{
    const int largo = longitud();
    p_strTexto = rt::Trim(p_strValor).left(largo);
    p_strTexto += QString(largo - p_strTexto.size(), u' ');
    return true;
}

// Aligns whole numbers to the right with zeros: with length 5, "42" gives "00042", or "+0042" with
// sign. An empty value counts as zero, since booEsNumerico accepts it and the signed path replaces
// it with "+0".
bool ClsCampo::booFormatearNumerico(const QString& p_strValor, bool p_booConSigno, QString& p_strTexto) const
{
    const int largo = longitud();
    // Set before the checks, so the returns with false leave a text of the field's full width.
    p_strTexto = strTextoRechazo(p_booConSigno ? FTO_NUM_SIGNO : FTO_NUM);
    QString valor = rt::Trim(p_strValor);
    QString signo;
    if (p_booConSigno) {
        if (valor.isEmpty())
            valor = QStringLiteral("+0");
        else if (!esSigno(valor.front()))
            valor.prepend(u'+');
        if (!booEsNumeroConSigno(valor))
            return false;
        signo = valor.left(1);
        valor = strQuitarCerosIzquierda(valor.mid(1));
    } else {
        if (!booEsNumerico(valor))
            return false;
        valor = strQuitarCerosIzquierda(valor);
    }
    // Leading zeros are gone by now, so an unsigned "000042" fits a length of 2; a sign counts
    // towards the length. A number that does not fit is rejected rather than cut, which would
    // change its value.
    if (signo.size() + valor.size() > largo)
        return false;
    p_strTexto = signo + ceros(largo - signo.size() - valor.size()) + valor;
    return true;
}

// Takes a leading capital N as a minus sign: with length 5, "N15" is written as "-0015". From
// there on it is the signed format, so a value without N or sign gets a plus.
bool ClsCampo::booFormatearNumeroN(const QString& p_strValor, QString& p_strTexto) const
{
    QString valor = rt::Trim(p_strValor);
    if (valor.startsWith(u'N'))
        valor[0] = u'-';
    return booFormatearNumerico(valor, true, p_strTexto);
}

// Writes the number with a fixed count of decimals. With length 8 and 3 decimals, signed, "12.5"
// gives "+012.500"; with length 6 and 2 decimals, unsigned and with the point implicit, it gives
// "001250". An empty value gives the zero.
bool ClsCampo::booFormatearDecimal(const QString& p_strValor, std::int16_t p_intDecimales, QString& p_strTexto,
                                   bool p_booConSigno, bool p_booImplicito) const
{
    // What is left for the integer part after the decimals, the point and the sign: 8 - 3 - 2 = 3,
    // or 6 - 2 - 1 + 1 = 4 when the point is not written.
    const int enteros = lngLongRealCampo() - p_intDecimales - (p_booConSigno ? 2 : 1) + (p_booImplicito ? 1 : 0);
    const QString punto = p_booImplicito ? QString() : QStringLiteral(".");
    // The rejection text is the kind's zero; a field too short for its kind gets zeros only.
    p_strTexto = enteros < 0 ? ceros(longitud())
                             : (p_booConSigno ? QStringLiteral("+") : QString()) + ceros(enteros) + punto +
                                   ceros(p_intDecimales);
    if (enteros < 0)
        return false;
    QString signo, entero, decimales;
    if (!booDescomponerNumero(p_strValor, QStringLiteral("."), signo, entero, decimales))
        return false;
    // Checked on the parts without their outer zeros, so with 3 decimals "1.5000" passes, while
    // "1.2345" is rejected rather than rounded.
    if (decimales.size() > p_intDecimales || entero.size() > enteros)
        return false;
    // The unsigned kinds take a plus sign and drop it, whereas booFormatearNumerico without sign
    // rejects it.
    if (!p_booConSigno) {
        if (signo == u"-")
            return false;
        signo.clear();
    } else if (signo.isEmpty()) {
        signo = QStringLiteral("+");
    }
    p_strTexto = signo + ceros(enteros - entero.size()) + entero + punto + decimales +
                 ceros(p_intDecimales - decimales.size());
    return true;
}

// Splits in one pass: with "." as separator, "-012.50" gives "-", "12" and "5". A sign counts in
// the first place alone; a second separator or a blank makes it fail, and the parts read up to
// then stay in the outputs. The value is not trimmed, and an empty one is accepted with three
// empty parts.
bool ClsCampo::booDescomponerNumero(const QString& p_strValor, const QString& p_strSeparador, QString& p_strSigno,
                                    QString& p_strEntero, QString& p_strDecimales)
{
    p_strSigno.clear();
    p_strEntero.clear();
    p_strDecimales.clear();
    bool separadorVisto = false;
    bool correcto = true;
    for (int i = 0; i < p_strValor.size() && correcto; ++i) {
        const QChar c = p_strValor[i];
        if (esDigito(c))
            (separadorVisto ? p_strDecimales : p_strEntero) += c;
        else if (esSigno(c) && i == 0)
            p_strSigno = c;
        else if (!separadorVisto && QStringView(p_strValor).mid(i, 1) == p_strSeparador)
            separadorVisto = true;
        else
            correcto = false;
    }
    p_strEntero = strQuitarCerosIzquierda(p_strEntero);
    p_strDecimales = strQuitarCerosDerecha(p_strDecimales);
    return correcto;
}

// Leaves the last character even if it is a zero, so "000" gives "0". For an empty text the bound
// is -1 and nothing is read.
QString ClsCampo::strQuitarCerosIzquierda(const QString& p_strTexto)
{
    int desde = 0;
    while (desde < p_strTexto.size() - 1 && p_strTexto[desde] == u'0')
        ++desde;
    return p_strTexto.mid(desde);
}

QString ClsCampo::strQuitarCerosDerecha(const QString& p_strTexto)
{
    int largo = p_strTexto.size();
    while (largo > 1 && p_strTexto[largo - 1] == u'0')
        --largo;
    return p_strTexto.left(largo);
}

// True for an empty text too, because all_of has nothing to test; booEsNumeroConSigno and
// booEsNumeroN check the size first to demand a digit.
bool ClsCampo::booEsNumerico(const QString& p_strTexto)
{
    return std::all_of(p_strTexto.begin(), p_strTexto.end(), esDigito);
}

bool ClsCampo::booEsNumeroConSigno(const QString& p_strTexto)
{
    return p_strTexto.size() >= 2 && esSigno(p_strTexto.front()) && booEsNumerico(p_strTexto.mid(1));
}

// Looser than the signed check: the first place may also hold N, a blank or a digit, so "N15" and
// " 15" both pass.
bool ClsCampo::booEsNumeroN(const QString& p_strTexto)
{
    if (p_strTexto.size() < 2)
        return false;
    const QChar primero = p_strTexto.front();
    return (primero == u'N' || esSigno(primero) || primero == u' ' || esDigito(primero)) &&
           booEsNumerico(p_strTexto.mid(1));
}

bool ClsCampo::booEsDecimalConSigno(const QString& p_strTexto, std::int16_t p_intDecimales)
{
    // The place of the point, counted from 1: "+012.500" has 8 characters and its point at 8 - 3 =
    // 5.
    const int punto = p_strTexto.size() - p_intDecimales;
    for (int posicion = 1; posicion <= p_strTexto.size(); ++posicion) {
        const QChar c = p_strTexto[posicion - 1];
        const bool valido = posicion == 1 ? esSigno(c) : posicion == punto ? c == u'.' : esDigito(c);
        if (!valido)
            return false;
    }
    return true;
}

bool ClsCampo::booEsDecimal(const QString& p_strTexto, std::int16_t p_intDecimales)
{
    const int punto = p_strTexto.size() - p_intDecimales;
    for (int posicion = 1; posicion <= p_strTexto.size(); ++posicion) {
        const QChar c = p_strTexto[posicion - 1];
        if (!(posicion == punto ? c == u'.' : esDigito(c)))
            return false;
    }
    return true;
}

void ClsCampo::ObtenerListaTipos(const rt::CollectionPtr& p_Datos)
{
    if (!p_Datos)
        return;
    p_Datos->clear();
    for (const auto& tipo : tipos())
        p_Datos->add(QString::fromLatin1(tipo.codigo));
}

// Adds the attributes to what the collection already holds, each keyed by its own text so that
// booTieneAtributo can find it. A comma ends an attribute: "FILLER,OCULTO," gives two, ",," adds
// nothing, and text after the last comma is left out.
void ClsCampo::ObtenerAtributosTipoVisor(const rt::CollectionPtr& p_colAtributos) const
{
    if (!p_colAtributos)
        return;
    QString resto = textoColumna(m_strTipoVisor);
    for (int coma = resto.indexOf(u','); coma >= 0; coma = resto.indexOf(u',')) {
        const QString atributo = rt::Trim(resto.left(coma));
        if (!atributo.isEmpty()) {
            // An add that fails is reported with the field's name and the loop goes on, as the cut
            // below runs either way.
            try {
                p_colAtributos->add(atributo, atributo);
            } catch (const rt::Error& e) {
                rt::MsgBox(e.description() + rt::vbCrLf + m_strNombreCampo + QStringLiteral("(") + m_strTipoVisor +
                               QStringLiteral("|") + atributo + QStringLiteral(")"),
                           rt::vbInformation, QStringLiteral("Obtener Atributos Tipo Visor"));
            }
        }
        resto = rt::Trim(resto.mid(coma + 1));
    }
}

bool ClsCampo::booTieneAtributo(const rt::CollectionPtr& p_colAtributos, const QString& p_strNombre)
{
    return p_colAtributos && p_colAtributos->contains(p_strNombre);
}

// One of the three attributes is enough to leave the field out; a field without attributes is
// importable.
bool ClsCampo::booImportable() const
{
    auto atributos = rt::Collection::create();
    ObtenerAtributosTipoVisor(atributos);
    for (const char* oculto : {"FILLER", "OCULTO", "IMPORTACION_OCULTO"})
        if (booTieneAtributo(atributos, QString::fromLatin1(oculto)))
            return false;
    return true;
}

// A negative length counts as 0; QString::left would return the whole text for it.
int ClsCampo::longitud() const { return std::max<int>(0, m_intLongCampo); }

// With length 5 the substitute is five blanks for text, "00000" for unsigned whole numbers and
// "+0000" for the rest. Length 0 is caught before the sign is added, which would already be one
// character too many.
QString ClsCampo::strTextoRechazo(const QString& p_strFormateo) const
{
    const int largo = longitud();
    if (p_strFormateo == FTO_TXT)
        return QString(largo, u' ');
    if (p_strFormateo == FTO_NUM || largo == 0)
        return ceros(largo);
    return QStringLiteral("+") + ceros(largo - 1);
}

QString ClsCampo::strMensajeRechazo(const QString& p_strFormateo, const QString& p_strValor) const
{
    const QString valor = QStringLiteral("'") + p_strValor + QStringLiteral("'");
    const QString campo = QStringLiteral("'") + m_strNombreCampo + QStringLiteral("'");
    if (p_strFormateo == FTO_TXT)
        return QStringLiteral("Intenta asignar un valor erróneo ") + valor + QStringLiteral(" en un campo numérico ") +
               campo;
    if (p_strFormateo == FTO_NUM)
        return QStringLiteral("Intenta asignar un valor no numérico ") + valor +
               QStringLiteral(" en un campo numérico ") + campo;
    if (p_strFormateo == FTO_NUM_SIGNO || p_strFormateo == FTO_NUMN)
        return QStringLiteral("Intenta asignar un valor no numérico con signo ") + valor +
               QStringLiteral(" en un campo numérico ") + campo;
    if (p_strFormateo == FTO_DEC3 || p_strFormateo == FTO_DEC3_SIN_SIGNO)
        return QStringLiteral("Intenta asignar un valor no numérico con 3 decimales ") + valor +
               QStringLiteral(" en un campo numérico ") + campo;
    return QStringLiteral("Intenta asignar un valor incorrecto ") + valor + QStringLiteral(" en el campo ") + campo;
}

// ---------------------------------------------------------------- file text from record data

void ClsCampo::ComprobarObligatorio(const QString& p_strValor) const
{
    // Shows a box but does not stop the caller, which goes on to use the value. A numeric default
    // such as "0" is not empty and so passes.
    if (!booCumpleObligatorio(p_strValor))
        rt::MsgBox(QStringLiteral("El campo ") + m_strNombreCampo + QStringLiteral("es obligatorio. No tiene valor"),
                   rt::vbInformation, QStringLiteral("Carga Maestro"));
}

// Contador 0 means that the field has none, so its default is written without the obligatory
// check. Otherwise 7 is looked up as "K_7", the key booCargar_Maestro uses for "MAC"; if it is
// missing, a box says so and the default is written. A value that is found replaces the default
// even when it is empty.
QString ClsCampo::strValorFichero_PorContador(const rt::CollectionPtr& p_Datos, std::int32_t* p_lngRechazos) const
{
    QString valor = strValorDefectoCampo();
    if (m_lngContador != 0) {
        const QString clave = QStringLiteral("K_") + QString::number(m_lngContador);
        const bool encontrado = p_Datos->contains(clave);
        if (encontrado)
            valor = rt::CStr(p_Datos->item(clave));
        ComprobarObligatorio(valor);
        if (!encontrado)
            rt::MsgBox(QStringLiteral("No se encuentra el contador '") + QString::number(m_lngContador) +
                           QStringLiteral("' en el objeto '") + m_strObjeto + QStringLiteral("'."),
                       rt::vbInformation, TITULO_VALOR_FICHERO);
    }
    return strFormatearValor(valor, p_lngRechazos);
}

// Takes the value by position, counted from 1. A position outside the collection gives the
// default, and no box reports the position itself.
QString ClsCampo::strValorFichero_Col(const rt::CollectionPtr& p_Datos, int p_intPosicion,
                                      std::int32_t* p_lngRechazos) const
{
    QString valor = strValorDefectoCampo();
    if (p_intPosicion >= 1 && p_intPosicion <= p_Datos->count())
        valor = rt::CStr(p_Datos->item(p_intPosicion));
    ComprobarObligatorio(valor);
    return strFormatearValor(valor, p_lngRechazos);
}

// Follows the layout that booCargar_Maestro builds for "MAO": a collection per object with its
// properties by name. With both names empty the default is written directly; if a lookup fails,
// the default stays and perdido leads to a box.
QString ClsCampo::strValorFichero_PorObjetoyPropiedad(const rt::CollectionPtr& p_Datos,
                                                      std::int32_t* p_lngRechazos) const
{
    QString valor = strValorDefectoCampo();
    if (!m_strObjeto.isEmpty() || !m_strPropiedad.isEmpty()) {
        bool perdido = false;
        valor = rt::trap(TITULO_VALOR_FICHERO, valor,
                         [&] { return rt::CStr(colColeccion(p_Datos->item(m_strObjeto))->item(m_strPropiedad)); },
                         rt::vbInformation, &perdido);
        ComprobarObligatorio(valor);
        if (perdido)
            rt::MsgBox(QStringLiteral("No se encuentra la propiedad '") + m_strPropiedad +
                           QStringLiteral("' en el objeto '") + m_strObjeto + QStringLiteral("'."),
                       rt::vbInformation, TITULO_VALOR_FICHERO);
    }
    return strFormatearValor(valor, p_lngRechazos);
}

QString ClsCampo::strValorFichero_ValDefect(std::int32_t* p_lngRechazos) const
{
    return strFormatearValor(strValorDefectoCampo(), p_lngRechazos);
}

// An empty row collection gives the default without a lookup, so the box about a missing field is
// kept for rows that hold data.
QString ClsCampo::strValorFichero_PorNombre(const rt::CollectionPtr& p_colFila, std::int32_t* p_lngRechazos) const
{
    QString valor = strValorDefectoCampo();
    bool perdido = false;
    if (p_colFila->count() > 0)
        valor = rt::trap(TITULO_VALOR_FICHERO, valor,
                         [&] { return rt::CStr(p_colFila->item(rt::Trim(m_strNombreCampo))); }, rt::vbInformation,
                         &perdido);
    ComprobarObligatorio(valor);
    if (perdido)
        rt::MsgBox(QStringLiteral("No se encuentra el Campo '") + m_strNombreCampo + QStringLiteral("' en el objeto '") +
                       m_strObjeto + QStringLiteral("'."),
                   rt::vbInformation, TITULO_VALOR_FICHERO);
    return strFormatearValor(valor, p_lngRechazos);
}

// ---------------------------------------------------------------- verification

bool ClsCampo::booVerificarRegistro(const QString& p_strRegistro, std::int32_t p_lngFila,
                                    const rt::CollectionPtr& p_Errores, clsInformeErrores* p_objInforme,
                                    bool p_booValidarNum) const
{
    // The checks do not stop at the first failure; each adds its text to p_Errores and, if there
    // is a report, a note with code 1 for a missing value, 2 for wrong content or 3 for a wrong
    // prefix or suffix.
    return rt::trap(QStringLiteral("Verificar Registro_Campo"), false, [&] {
        bool correcto = true;
        const QString posicion = QStringLiteral(" ") + QString::number(lngPosicionInicial(p_lngFila));
        auto anotar = [&](const QString& texto, std::int32_t codigo, const QString& valor, const char* nota) {
            p_Errores->add(texto);
            correcto = false;
            if (p_objInforme)
                p_objInforme->AgregarNota(*this, p_lngFila, valor, codigo, QString::fromUtf8(nota), QStringLiteral("@"));
        };
        const QString texto = strExtraerValor(p_strRegistro, p_lngFila);
        if (!booCumpleObligatorio(texto))
            anotar(QStringLiteral("El campo ") + m_strNombreCampo + QStringLiteral("es obligatorio. No tiene valor."), 1,
                   texto, "Falta dato obligatorio");
        const QString prefijo = strPrefijoCampo();
        const QString sufijo = strSufijoCampo();
        // The content lies between the prefix and the suffix: for NE+ with length 5, "*@+00042#"
        // gives "00042".
        const QString valor = texto.mid(prefijo.size(), longitud());
        if (texto.left(prefijo.size()) != prefijo)
            anotar(QStringLiteral("El prefijo de campo no es correcto ") + m_strNombreCampo + posicion, 3, valor,
                   "El prefijo del campo no es correcto");
        if (texto.right(sufijo.size()) != sufijo)
            anotar(QStringLiteral("El sufijo de campo no es correcto ") + m_strNombreCampo + posicion, 3, valor,
                   "El sufijo del campo no es correcto");

        const QString formateo = strTipoFormateo();
        const QString conSigno = QStringLiteral("Contenido Erroneo en un Campo numérico con signo") + m_strNombreCampo;
        const QString conDecimales =
            QStringLiteral("Contenido Erroneo en un Campo numérico con 3 decimales") + m_strNombreCampo;
        // Plain NUM is checked on request through p_booValidarNum, while INE+, NE+ and NNE+ are
        // checked regardless. Text and the CENT formats have no content check here.
        if (formateo == FTO_NUM && (m_strTipoCampo != u"NUM" || p_booValidarNum) && !booEsNumerico(valor))
            anotar(QStringLiteral("Contenido Alfanumerico en un Campo numérico ") + m_strNombreCampo + posicion, 2,
                   valor, "Contenido incorrecto en campo numérico");
        else if (formateo == FTO_NUM_SIGNO && !booEsNumeroConSigno(valor))
            anotar(conSigno + posicion, 2, valor, "Contenido incorrecto en campo numérico con signo");
        else if (formateo == FTO_NUMN && !booEsNumeroN(valor))
            anotar(conSigno + posicion, 2, valor, "Contenido incorrecto en campo numérico con signo");
        else if (formateo == FTO_DEC3 && !booEsDecimalConSigno(valor, 3))
            anotar(conDecimales + posicion, 2, valor, "Contenido incorrecto en campo numérico con 3 decimales");
        else if (formateo == FTO_DEC3_SIN_SIGNO && !booEsDecimal(valor, 3))
            anotar(conDecimales + posicion, 2, valor,
                   "Contenido incorrecto en campo numérico con 3 decimales sin signo");
        return correcto;
    });
}

// ---------------------------------------------------------------- splitting

QString ClsCampo::strExtraerValor(const QString& p_strRegistro, std::int32_t p_lngFila) const
{
    try {
        const std::int32_t inicio = lngPosicionInicial(p_lngFila);
        // Covers the 0 that lngPosicionInicial gives for a bad row, and a record that ends before
        // the field.
        if (inicio < 1 || inicio > p_strRegistro.size())
            return {};
        // mid counts from 0, hence the - 1. A record that ends inside the field gives what there
        // is: 10 characters, start 8 and real length 5 give 3 characters.
        return p_strRegistro.mid(inicio - 1, lngLongRealCampo());
    } catch (const rt::Error&) {
        return {};
    }
}

// Adds the field's text, prefix and suffix included, without a key, so its place in the collection
// follows the order of the calls. An obligatory field without text is reported and adds nothing;
// an optional one adds an empty text, which keeps the places in step with the fields.
bool ClsCampo::booLlenarColeccion(const QString& p_strRegistro, std::int32_t p_lngFila,
                                  const rt::CollectionPtr& p_Datos) const
{
    return rt::trap(QStringLiteral("Llenar_COL"), false, [&] {
        const QString texto = strExtraerValor(p_strRegistro, p_lngFila);
        if (!booCumpleObligatorio(texto)) {
            ComprobarObligatorio(texto);
            return false;
        }
        p_Datos->add(texto);
        return true;
    });
}

bool ClsCampo::booFTO_CamposValoresCOL(const QString& p_strRegistro, std::int32_t p_lngFila,
                                       const rt::CollectionPtr& p_Datos) const
{
    return rt::trap(QStringLiteral("FTO CamposValoresCOL"), false, [&] {
        const QString texto = strExtraerValor(p_strRegistro, p_lngFila);
        if (!booCumpleObligatorio(texto)) {
            rt::MsgBox(QStringLiteral("El campo ") + m_strNombreCampo + QStringLiteral("es obligatorio. No tiene valor"),
                       rt::vbInformation, QStringLiteral("Carga Maestro Campos Valores"));
            return false;
        }
        // Each field becomes a small collection with the keys CAMPO and VALOR. In a table the row
        // is appended to the name, so row 2 of IMP is IMP2 and the rows can be told apart.
        auto par = rt::Collection::create();
        par->add(m_booEnTabla ? m_strNombreCampo + QString::number(p_lngFila) : m_strNombreCampo,
                 QStringLiteral("CAMPO"));
        par->add(texto, QStringLiteral("VALOR"));
        p_Datos->add(par);
        return true;
    });
}

// p_strMa picks the layout: "MAC" keys the text by contador, "MAO" by object and then property,
// and "MAP" adds an entry that holds both names and the text. A field that lacks the contador or
// the names for its layout adds nothing and still returns true; the obligatory rule is not checked
// here.
bool ClsCampo::booCargar_Maestro(const QString& p_strRegistro, std::int32_t p_lngFila,
                                 const rt::CollectionPtr& p_Datos, const QString& p_strMa) const
{
    return rt::trap(QStringLiteral("Carga Maestro"), false, [&] {
        const QString texto = strExtraerValor(p_strRegistro, p_lngFila);
        const bool conObjeto = !m_strObjeto.isEmpty() && !m_strPropiedad.isEmpty();
        if (p_strMa == u"MAC" && m_lngContador != 0) {
            p_Datos->add(texto, QStringLiteral("K_") + QString::number(m_lngContador));
        } else if (p_strMa == u"MAO" && conObjeto) {
            // The object's collection must exist before the next line asks for it; fields of the
            // same object share it.
            AgregarColeccionObjeto(p_Datos);
            colColeccion(p_Datos->item(m_strObjeto))->add(texto, m_strPropiedad);
        } else if (p_strMa == u"MAP" && conObjeto) {
            auto item = rt::Collection::create();
            item->add(m_strObjeto, QStringLiteral("OBJETO"));
            item->add(m_strPropiedad, QStringLiteral("PROPIEDAD"));
            item->add(texto, QStringLiteral("VALOR"));
            p_Datos->add(item);
        }
        return true;
    });
}

void ClsCampo::AgregarColeccionObjeto(const rt::CollectionPtr& p_Datos) const
{
    if (!m_strObjeto.isEmpty() && !p_Datos->contains(m_strObjeto))
        p_Datos->add(rt::Collection::create(), m_strObjeto);
}

// ---------------------------------------------------------------- field access

bool ClsCampo::BooAsignarValor(QString& p_strRegistro, const QString& p_strValor, std::int32_t p_lngFila) const
{
    return rt::trap(QStringLiteral("Asignar Valor"), false, [&] {
        const std::int32_t inicio = lngPosicionInicial(p_lngFila);
        if (inicio < 1)
            return false;
        // A rejected value is written too, as the substitute that strFormatearValor gives, and the
        // call returns true.
        const QString texto = strFormatearValor(p_strValor);
        p_strRegistro = strColocarTexto(p_strRegistro, inicio, lngPosicionFinal(p_lngFila), texto);
        return true;
    });
}

// ---------------------------------------------------------------- reports

void ClsCampo::PropiedadesGrid(const rt::CollectionPtr& p_Lineas) const
{
    rt::trapStep(QStringLiteral("Propiedades Grid"), [&] {
        // Tabs separate the columns, so the order here is the order of the line's cells. A
        // contador of 0 shows as "-" and a false flag as a blank.
        const QStringList columnas{
            m_lngContador == 0 ? QStringLiteral("-") : QString::number(m_lngContador),
            m_strNombreCampo,
            m_strTipoCampo,
            QString::number(m_intLongCampo),
            m_strCampoCiego,
            m_booDefineTipo ? QStringLiteral("S") : QStringLiteral(" "),
            m_strCampoDescripcion,
            m_booObligatorio ? QStringLiteral("S") : QStringLiteral(" "),
            m_strObjeto,
            m_strPropiedad,
            m_strTipoVisor,
        };
        p_Lineas->add(columnas.join(u'\t'));
    });
}

QString ClsCampo::strResumenPropiedades() const
{
    using ModFunction::strRellenarTexto;
    const QString contador = strRellenarTexto(3, QString::number(m_lngContador), true);
    return contador + strRellenarTexto(18, m_strNombreCampo, true) + strRellenarTexto(1, m_strTipoCampo, true) +
           QStringLiteral(" ") + strRellenarTexto(2, QString::number(m_intLongCampo), true) + contador +
           strRellenarTexto(6, m_strCampoCiego, true) + strRellenarTexto(32, m_strCampoDescripcion, true) +
           strRellenarTexto(15, m_strObjeto, true) + strRellenarTexto(18, m_strPropiedad, true);
}

// p_strUltimoObjeto carries the last heading from one call to the next, so fields of one object
// listed in a row share a heading; the caller must keep it between calls.
bool ClsCampo::booLstbox_Maestro(const rt::CollectionPtr& p_Maestro, const rt::CollectionPtr& p_Lineas,
                                 QString& p_strUltimoObjeto) const
{
    const QString titulo = QStringLiteral("Carga de Listbox");
    return rt::trap(titulo, false, [&] {
        if (m_strObjeto.isEmpty() || m_strPropiedad.isEmpty())
            return true;
        if (m_strObjeto != p_strUltimoObjeto) {
            p_Lineas->add(QStringLiteral(" "));
            p_Lineas->add(QStringLiteral("    Objeto: ") + m_strObjeto);
            p_Lineas->add(QStringLiteral(" "));
            p_strUltimoObjeto = m_strObjeto;
        }
        // Tested after the heading, which therefore appears even when there is no data to list.
        if (p_Maestro->count() == 0) {
            rt::MsgBox(QStringLiteral("La colección esta incompleta ,faltan datos"), rt::vbInformation, titulo);
            return true;
        }
        const auto objeto = colColeccion(p_Maestro->item(m_strObjeto));
        p_Lineas->add(QStringLiteral("    Propiedad  ") + m_strPropiedad + QStringLiteral(" ") +
                      rt::CStr(objeto->item(m_strPropiedad)));
        // Listing uses up the object's collection from the front: the item removed is the one just
        // printed as long as the properties are listed in the order they were added.
        objeto->remove(1);
        return true;
    });
}

void ClsCampo::ObtenerInforme(std::int32_t p_lngFila, const rt::CollectionPtr& p_Lineas,
                              std::int16_t p_intNumero) const
{
    rt::trapStep(QStringLiteral("Obtener Informe"), [&] {
        p_Lineas->add(strLineaInforme(p_intNumero, p_lngFila));
    });
}

// The items go in without keys, so a reader depends on their order and an insertion in the middle
// would shift those after it.
void ClsCampo::ObtenerDatosCampo(std::int16_t p_intNumero, std::int32_t p_lngFila,
                                 const rt::CollectionPtr& p_Datos) const
{
    const std::int32_t inicio = lngPosicionInicial(p_lngFila);
    p_Datos->add(p_intNumero);
    p_Datos->add(inicio);
    // The last character itself, one less than lngPosicionFinal: start 11 and real length 5 give
    // 15.
    p_Datos->add(inicio + lngLongRealCampo() - 1);
    p_Datos->add(m_intLongCampo);
    p_Datos->add(m_strTipoCampo);
    p_Datos->add(strValorDefectoCampo());
    p_Datos->add(m_strNombreCampo);
    p_Datos->add(m_strCampoDescripcion);
    p_Datos->add(m_booObligatorio);
    p_Datos->add(m_booDefineTipo);
    p_Datos->add(m_intLongCampo);
    p_Datos->add(m_strTipoVisor);
}

QString ClsCampo::strLineaInforme(std::int16_t p_intNumero, std::int32_t p_lngFila) const
{
    using ModFunction::strRellenarNumero;
    using ModFunction::strRellenarTexto;
    const std::int32_t inicio = lngPosicionInicial(p_lngFila);
    const QString blanco = QStringLiteral(" ");
    // The start and last position cover prefix and suffix, while the length column is the content
    // alone, so for types with a prefix the two do not add up: NE+ with length 5 at 1 ends at 9.
    return strRellenarNumero(p_intNumero, 5) + blanco + strRellenarNumero(inicio, 5) + blanco +
           strRellenarNumero(inicio + lngLongRealCampo() - 1, 5) + blanco + strRellenarNumero(m_intLongCampo, 5) +
           blanco + strRellenarNumero(m_lngContador, 5) + blanco + strRellenarTexto(5, m_strTipoCampo, true) +
           strRellenarTexto(10, strValorDefectoCampo(), true) + strRellenarTexto(40, m_strNombreCampo, true);
}
