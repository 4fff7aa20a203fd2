/*
 * Fills one field format from a table row whose values are keyed by column name. The generic kind
 * is read first and decides which other columns are looked at, so members the kind does not use
 * keep their defaults. Columns go through small helpers that trap errors one by one and share a
 * single failure flag, which becomes the result.
 */
#include "clsFormato.h"

#include "FuncConversionYColeccionesSQL.h"
#include "rtConvert.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

namespace {
const QString TituloLectura = QStringLiteral("Cargar");
constexpr int LongitudNumeros = 20;
constexpr int LongitudImporte = 21;
}  // namespace

// Trims and upper-cases first, so " s " and "x" both mean yes, while "n" and blank text mean no.
// Other text is left to CBool, and text that CBool refuses counts as no instead of raising an
// error.
bool clsFormato::booValorSN(const QString& p_strValor)
{
    const QString valor = rt::UCase(rt::Trim(p_strValor));
    if (valor == QLatin1String("S") || valor == QLatin1String("X"))
        return true;
    if (valor == QLatin1String("N") || valor.isEmpty())
        return false;
    try {
        return rt::CBool(valor);
    } catch (const rt::Error&) {
        return false;
    }
}

bool clsFormato::booCargar(const rt::CollectionPtr& p_Valores)
{
    bool fallo = false;
    // Each column is read on its own: one that cannot be read keeps the member's value.
    auto leer = [&](const char* columna, auto&& asignar) {
        rt::trap(TituloLectura, false, [&] {
            asignar(rt::CStr(p_Valores->item(columna)));
            return true;
        }, rt::vbInformation, &fallo);
    };
    auto sn = [&](const char* columna, bool& miembro) {
        leer(columna, [&](const QString& v) { miembro = booValorSN(v); });
    };
    auto numero = [&](const char* columna, std::int32_t& miembro) {
        leer(columna, [&](const QString& v) {
            miembro = FuncConversionYColecciones::lngLongBAS_MEM(v, LongitudNumeros);
        });
    };

    leer("FORMATO", [&](const QString& v) { strFormato = rt::UCase(rt::Trim(v)); });
    leer("FORMATO_GENERICO", [&](const QString& v) { strFormatoGenerico = rt::UCase(rt::Trim(v)); });

    // The comparisons rely on the trimming and upper-casing done just above, so " fecha " in the
    // table still selects this branch.
    if (strFormatoGenerico == QLatin1String("FECHA")) {
        lngLongitud = 10;
    } else if (strFormatoGenerico == QLatin1String("HORA")) {
        lngLongitud = 8;
    } else if (strFormatoGenerico == QLatin1String("IMPORTE")) {
        sn("SEPARADORES_MILES", booSeparadoresMiles);
        sn("SIGNO", booSigno);
        sn("PUNTO_COMA", booPuntoComa);
        numero("LONGITUD", lngLongitud);
        // A length of 0 becomes 21 here, so clsInterfazPantalla::FormatoEfectivo does not replace
        // it with the property's own length.
        if (lngLongitud == 0)
            lngLongitud = LongitudImporte;
        // Amounts have two decimals whatever the row says; the DECIMALES column is not read for
        // this kind.
        lngDecimales = 2;
        sn("MOSTRAR_CERO", booMostrarCero);
    } else if (strFormatoGenerico == QLatin1String("NUMERO")) {
        sn("SIGNO", booSigno);
        sn("SEPARADORES_MILES", booSeparadoresMiles);
        numero("LONGITUD", lngLongitud);
        sn("PUNTO_COMA", booPuntoComa);
        sn("MOSTRAR_CERO", booMostrarCero);
        numero("DECIMALES", lngDecimales);
    } else if (strFormatoGenerico == QLatin1String("CODIGO")) {
        sn("CEROS_DERECHA", booCerosDER);
        sn("CEROS_IZQUIERDA", booCerosIZQ);
        numero("LONGITUD", lngLongitud);
        sn("MOSTRAR_CERO", booMostrarCero);
        numero("DECIMALES", lngDecimales);
    } else if (strFormatoGenerico == QLatin1String("TEXTO")) {
        sn("MAYUSCULAS", booMayusculas);
        // Zero makes FormatoEfectivo take the length from the property's definition.
        lngLongitud = 0;
        sn("CUALQUIER_CARACTER", booCualquierCaracter);
        if (!booCualquierCaracter) {
            sn("ALFABETICOS", booAlfabeticos);
            sn("DIGITOS", booDigitos);
            sn("ESPACIOS", booEspacios);
            leer("OTROS_CARACTERES", [&](const QString& v) { strOtrosCaracteres = rt::Trim(v); });
        } else {
            // Locals receive the narrower options, because they are read only to detect a
            // contradiction. The members keep their values, and the message does not turn the
            // result into a failure.
            bool alfabeticos = false, digitos = false, espacios = false;
            QString otros;
            sn("ALFABETICOS", alfabeticos);
            sn("DIGITOS", digitos);
            sn("ESPACIOS", espacios);
            leer("OTROS_CARACTERES", [&](const QString& v) { otros = rt::Trim(v); });
            if (alfabeticos || digitos || espacios || !otros.isEmpty())
                rt::MsgBox(QStringLiteral("Error al cargar el formato de pantalla '") + strFormato + QStringLiteral("'") +
                               rt::vbCrLf + QStringLiteral("En un campo del tipo '") + strFormatoGenerico +
                               QStringLiteral("' si ha marcado la opción 'Cualquier Caracter', no puede utilizar "
                                              "ninguna de las siguientes opciones: 'Alfabetico', 'Digitos', "
                                              "'Espacios', 'Otros Caracteres'."),
                           rt::vbInformation, QStringLiteral("Cargar Formato"));
        }
        // Taken untrimmed, unlike the other characters, so that a space at either end stays in the
        // list. It is read whether or not every character is allowed.
        leer("PROHIBIDOS", [&](const QString& v) { strProhibidos = v; });
    } else {
        // An unknown kind is reported but leaves the failure flag alone, so the format still
        // counts as read.
        rt::MsgBox(QStringLiteral("Formato Genérico desconocido: '") + strFormatoGenerico + QStringLiteral("'"),
                   rt::vbInformation, QStringLiteral("Cargar Formatos"));
    }
    // Applies to all kinds: a row length of -5 ends up as 0.
    if (lngLongitud < 0)
        lngLongitud = 0;
    return !fallo;
}
