/*
 * Loads one print field from a row of named columns, fits its value to the field's width and sends
 * it to the document form or the printer. booAsignarPropiedades must run before the other methods,
 * except ImprimirAnexo, which calls it itself, because the position, width, type and counter it
 * stores steer them. The counter ties the field to its data. The print methods differ in where
 * text and position come from, and all end in ImprimirTextoEnPosicion, which chooses the output by
 * the processor's mode.
 */
#include "clsCampoImpresion.h"

#include "B_Impresion.h"
#include "B_PRINTER.h"
#include "ClsProcesadorImpresion.h"
#include "F_PROCESADOR_DOC.h"
#include "clsListaImpresion.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <limits>

namespace {

QString strColumna(const rt::Collection& p_colFila, const QString& p_strColumna)
{
    return rt::CStr(p_colFila.item(p_strColumna));
}

// The whole number that the text begins with, halves to even.
std::int32_t lngNumero(const QString& p_strTexto)
{
    return rt::CLng(rt::Val(p_strTexto));
}

// An XML variable placeholder: "($", one or more digits, "$", a name and "$)".
bool booMarcadorXML(const QString& p_strValor)
{
    const int n = p_strValor.size();
    // The shortest marker accepted has 7 characters, as in "($1$A$)". The scan leaves out the
    // closing "$)", so "($123$)", which has no other "$" after its digits, is refused.
    if (n <= 6 || !p_strValor.startsWith(u"($") || !p_strValor.endsWith(u"$)"))
        return false;
    int digitos = 0;
    for (int i = 2; i <= n - 3; ++i) {
        const QChar c = p_strValor.at(i);
        if (c == u'$')
            return digitos > 0;
        if (c < u'0' || c > u'9')
            return false;
        ++digitos;
    }
    return false;
}

// Expects a trimmed, upper-cased code. An unknown or empty one gives TXT together with p_booValido
// false, so the field keeps a usable type while the load reports the error.
QString strTipoCargado(const QString& p_strTipo, bool& p_booValido)
{
    p_booValido = true;
    if (p_strTipo == u"T" || p_strTipo == u"TXT")
        return QStringLiteral("TXT");
    if (p_strTipo == u"N" || p_strTipo == u"%" || p_strTipo == u"Q" || p_strTipo == u"NUM")
        return QStringLiteral("NUM");
    if (p_strTipo == u"I" || p_strTipo == u"$" || p_strTipo == u"IMP")
        return QStringLiteral("IMP");
    if (p_strTipo == u"B" || p_strTipo == u"BMP")
        return QStringLiteral("BMP");
    p_booValido = false;
    return QStringLiteral("TXT");
}

// Positions are worked out in 64 bits and narrowed here, so one outside the 32-bit range raises an
// overflow error instead of wrapping to a wrong place.
std::int32_t lngSuma(std::int64_t p_valor)
{
    if (p_valor < std::numeric_limits<std::int32_t>::min() || p_valor > std::numeric_limits<std::int32_t>::max())
        rt::raise(rt::err::Overflow);
    return static_cast<std::int32_t>(p_valor);
}

}  // namespace

bool clsCampoImpresion::booAsignarPropiedades(const rt::CollectionPtr& p_colPropiedades, bool p_booSinMensajes)
{
    if (!p_colPropiedades)
        return false;
    const rt::Collection& fila = *p_colPropiedades;
    bool booError = false;
    // Each column is read on its own: a column that cannot be read is reported (unless
    // silenced) and the load goes on with the next one.
    const auto leer = [&](auto&& paso) {
        try {
            paso();
        } catch (const rt::Error& e) {
            // The member of a failed column keeps its earlier value. When silenced, the failure
            // does not count either, and the load can still return true.
            if (!p_booSinMensajes) {
                rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Asignar Propiedades"));
                booError = true;
            }
        }
    };
    const auto texto = [&](const char* columna) { return rt::UCase(rt::Trim(strColumna(fila, QString::fromLatin1(columna)))); };
    leer([&] { lngPx = lngNumero(strColumna(fila, QStringLiteral("PX"))); });
    leer([&] { lngPy = lngNumero(strColumna(fila, QStringLiteral("PY"))); });
    leer([&] { lngLongitud = lngNumero(strColumna(fila, QStringLiteral("NUM"))); });
    leer([&] { lngContador = lngNumero(strColumna(fila, QStringLiteral("CONTADORPARTIDA"))); });
    leer([&] { strTag = texto("TAG"); });
    leer([&] { strVital = texto("VITAL"); });
    leer([&] {
        const QString strCodigo = texto("ALINEACION");
        strAlineacion = (strCodigo == u"I" || strCodigo == u"D" || strCodigo == u"C") ? strCodigo : QStringLiteral("I");
    });
    leer([&] {
        const QString strCodigo = texto("TABLA");
        booTabla = strCodigo == u"S" || strCodigo == u"X";
    });
    leer([&] {
        const QString strCodigo = texto("TIPO");
        bool booValido = true;
        strTipo = strTipoCargado(strCodigo, booValido);
        if (!booValido) {
            // Shown even when messages are silenced, and it makes the load return false; strTipo
            // is already TXT here.
            rt::MsgBox(QStringLiteral("Error en el campo TIPO de la tabla de Definición de impresos: Valor incorrecto '") +
                           strCodigo + QStringLiteral("'."),
                       rt::vbOKOnly);
            booError = true;
        }
    });
    // These three are not read from the row, so they are emptied to keep a reload from carrying
    // over the previous field's texts.
    strObjeto.clear();
    strPropiedad.clear();
    strDescripcion.clear();
    leer([&] { strLST_ID = texto("LST_ID"); });
    leer([&] { strLST_Tipo = texto("LST_TIPO"); });
    return !booError;
}

// Counter 7 reads the item "K_7". A failure is shown here and gives "", which
// ImprimirTextoEnPosicion then skips, so the callers' own handlers do not see it.
QString clsCampoImpresion::strValor(const rt::Collection& p_Datos)
{
    const QString strContador = QString::number(lngContador);
    try {
        return strAjustarValorImpresion(rt::CStr(p_Datos.item(QStringLiteral("K_") + strContador)));
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description() + QStringLiteral(" Contador '") + strContador + u'\'', rt::vbInformation,
                   QStringLiteral("Valor Campo"));
        return {};
    }
}

QString clsCampoImpresion::strAjustarValorImpresion(const QString& p_strValor) const
{
    // A picture's value and an XML marker both leave before the width is applied, since padding or
    // cutting would change them; the marker is only trimmed and upper-cased.
    if (strTipo == u"BMP")
        return p_strValor;
    if (booMarcadorXML(p_strValor))
        return rt::UCase(rt::Trim(p_strValor));
    return rt::trap(QStringLiteral("strAjustarValorImpresion"), p_strValor, [&] {
        const std::int16_t intAncho = B_Impresion::intAnchoImpresion(lngLongitud);
        const QString strCodigo = rt::UCase(rt::Trim(strAlineacion));
        if (strCodigo == u"D")
            return B_Impresion::strAlinearDerecha(p_strValor, intAncho);
        if (strCodigo == u"C")
            return B_Impresion::strCentrar(p_strValor, intAncho);
        return B_Impresion::strAlinearIzquierda(p_strValor, intAncho);
    });
}

void clsCampoImpresion::ImprimirCampo(ClsProcesadorImpresion& p_objPi, const rt::Collection& p_Datos)
{
    try {
        ImprimirTexto(p_objPi, strValor(p_Datos));
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description() + QStringLiteral(" Contador '") + QString::number(lngContador) + u'\'',
                   rt::vbInformation, QStringLiteral("Imprimir Campo"));
    }
}

void clsCampoImpresion::ImprimirCampoListado(ClsProcesadorImpresion& p_objPi, const rt::Collection& p_Datos,
                                             std::int32_t p_lngFila, std::int32_t p_lngSalto)
{
    try {
        // Must be set before printing, since ImprimirTextoEnFila multiplies by it; it keeps this
        // value after the call.
        lngSalto = p_lngSalto;
        ImprimirTextoEnFila(p_objPi, strValor(p_Datos), p_lngFila);
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description() + QStringLiteral(" Contador '") + QString::number(lngContador) + u'\'',
                   rt::vbInformation, QStringLiteral("Imprimir Campo"));
    }
}

void clsCampoImpresion::ImprimirCampoListaImpresion(ClsProcesadorImpresion& p_objPi, const clsListaImpresion& p_objLista,
                                                    std::int32_t p_lngNumSubLista, std::int32_t p_lngNumElemento,
                                                    const QString& p_strValor, bool p_booRecuperarValorColeccion,
                                                    const rt::Collection* p_colDatos)
{
    rt::trapStep(QStringLiteral("ImprimirCampoListaImpresion"), [&] {
        QString strTexto;
        if (p_booRecuperarValorColeccion) {
            if (!p_colDatos)
                rt::raise(rt::err::ObjectNotSet);
            strTexto = strValor(*p_colDatos);
        } else {
            strTexto = strAjustarValorImpresion(p_strValor);
        }
        // Sublists count from 0 and elements from 1. With lngPx 50, lngPy 100, steps of 0 and 8
        // and a sublist jump of 200, element 3 of sublist 1 prints at X 50 and Y 100 + 16 + 200 =
        // 316.
        const std::int64_t desplazamientoSublista =
            static_cast<std::int64_t>(p_lngNumSubLista) * p_objLista.lngSublista_Salto;
        std::int32_t lngX = lngPx;
        std::int32_t lngY = lngSuma(lngPy + desplazamientoSublista);
        // The element number does not move a total: in that example it prints at Y 300. The
        // comparison is exact and relies on the upper-casing done at load.
        if (strLST_Tipo != u"TOTAL") {
            const std::int64_t paso = static_cast<std::int64_t>(p_lngNumElemento) - 1;
            lngX = lngSuma(lngPx + paso * p_objLista.lngIncrementoX());
            lngY = lngSuma(lngPy + paso * p_objLista.lngIncrementoY() + desplazamientoSublista);
        }
        ImprimirTextoEnPosicion(p_objPi, strTexto, lngX, lngY);
    });
}

// Builds a row in memory from the K_ values and loads it through booAsignarPropiedades, so an
// annex gets the same conversions and checks as a loaded field. This replaces the properties that
// the object held before.
void clsCampoImpresion::ImprimirAnexo(ClsProcesadorImpresion& p_objPi, const rt::CollectionPtr& p_Datos)
{
    rt::trapStep(QStringLiteral("Imprimir Anexo"), [&] {
        if (!p_Datos)
            rt::raise(rt::err::ObjectNotSet);
        const auto clave = [&](const char* nombre) { return rt::CStr(p_Datos->item(QString::fromLatin1(nombre))); };
        // A vital free field with counter 0 that belongs to no list.
        auto fila = rt::Collection::create();
        fila->add(clave("K_PX"), QStringLiteral("PX"));
        fila->add(clave("K_PY"), QStringLiteral("PY"));
        fila->add(clave("K_ALIN"), QStringLiteral("ALINEACION"));
        fila->add(clave("K_LON"), QStringLiteral("NUM"));
        fila->add(clave("K_TIP"), QStringLiteral("TIPO"));
        fila->add(QStringLiteral("S"), QStringLiteral("VITAL"));
        fila->add(QStringLiteral("N"), QStringLiteral("TABLA"));
        fila->add(QStringLiteral("0"), QStringLiteral("CONTADORPARTIDA"));
        fila->add(QString(), QStringLiteral("TAG"));
        fila->add(QString(), QStringLiteral("LST_ID"));
        fila->add(QString(), QStringLiteral("LST_TIPO"));
        // Read before the load, like the keys above, so a value that cannot be read stops the
        // annex while the field is still unchanged.
        const QString strValorAnexo = clave("K_VALOR");
        if (!booAsignarPropiedades(fila, false))
            return;
        const QString strTexto =
            strTipo == u"BMP" ? strValorAnexo : B_Impresion::strAlinear(strAlineacion, strValorAnexo, lngLongitud);
        ImprimirTexto(p_objPi, strTexto);
    });
}

// Needs no data, as the text is made from the counter and the width. An error is dropped without a
// message box.
void clsCampoImpresion::ImprimirCampoPrueba(ClsProcesadorImpresion& p_objPi)
{
    try {
        ImprimirTexto(p_objPi, StrDatoPrueba());
    } catch (const rt::Error&) {
    }
}

void clsCampoImpresion::ImprimirTexto(ClsProcesadorImpresion& p_objPi, const QString& p_strTexto) const
{
    ImprimirTextoEnPosicion(p_objPi, p_strTexto, lngPx, lngPy);
}

void clsCampoImpresion::ImprimirTextoEnFila(ClsProcesadorImpresion& p_objPi, const QString& p_strTexto,
                                            std::int32_t p_lngFila) const
{
    // Row 1 stays at lngPy; with lngPy 100 and a jump of 10, row 3 prints at 120. An overflow
    // raised here reaches ImprimirCampoListado, as it lies outside the try of
    // ImprimirTextoEnPosicion.
    const std::int64_t desplazamiento = (static_cast<std::int64_t>(p_lngFila) - 1) * lngSalto;
    ImprimirTextoEnPosicion(p_objPi, p_strTexto, lngPx, lngSuma(lngPy + desplazamiento));
}

// An error from either output ends here, so the callers are not told that the text was not
// printed.
void clsCampoImpresion::ImprimirTextoEnPosicion(ClsProcesadorImpresion& p_objPi, const QString& p_strTexto,
                                                std::int32_t p_lngX, std::int32_t p_lngY) const
{
    try {
        // Only the test trims: the text itself goes on with its blanks, which keeps the alignment.
        if (rt::Trim(p_strTexto).isEmpty())
            return;
        // File mode without a form, or a mode other than these two, prints nothing and raises no
        // error.
        if (p_objPi.lngModo() == ClsProcesadorImpresion::MODO_FICHERO && p_objPi.objFormularioDOC())
            p_objPi.objFormularioDOC()->booImprimirValor(p_lngX, p_lngY, p_strTexto, strTipo, false);
        else if (p_objPi.lngModo() == ClsProcesadorImpresion::MODO_IMPRESORA)
            B_PRINTER::Impresora_ImprimirValor(p_objPi, p_lngX, p_lngY, strTipo, p_strTexto);
    } catch (const rt::Error&) {
    }
}

QString clsCampoImpresion::StrDatoPrueba() const
{
    return rt::trap(QStringLiteral("Valor Prueba"), QString(), [&] {
        const QString c = QString::number(lngContador);
        // Counter 12 gives "12XXX" for width 5 and "12" for width 2. For width 1 it gives "X"
        // rather than a cut number that could pass for another counter.
        if (c.size() == lngLongitud)
            return c;
        if (c.size() > lngLongitud)
            return rt::String(lngLongitud, u'X');
        return c + rt::String(lngLongitud - c.size(), u'X');
    });
}

QString clsCampoImpresion::strPropiedadesGrid() const
{
    // The first column is empty after a load until a description is set, because
    // booAsignarPropiedades clears strDescripcion.
    return QStringList{strDescripcion, QString::number(lngPx), QString::number(lngPy), QString::number(lngContador),
                       booVital() ? QStringLiteral("S") : QStringLiteral("N")}
        .join(u'\t');
}
