/*
 * Converts values between database, memory and screen texts. Texts are trimmed before they are
 * examined, and a date or time that cannot be read becomes "" instead of an error. strValorMEM_BAS
 * picks the conversion by the variant's type, reusing the screen conversions with padding and
 * separators switched off.
 */
#include "FuncConversionYColeccionesSQL.h"

#include "rtConvert.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <algorithm>
#include <cstdlib>

namespace FuncConversionYColecciones {

QString strStringBAS_MEM(const QString& texto, int longitud, const QString& tipoBas)
{
    QString resultado = rt::Trim(texto);
    // A date leaves before the cut, so `longitud` has no effect on it.
    if (rt::UCase(rt::Trim(tipoBas)) == QStringLiteral("FEC"))
        return strFechaBAS_MEM(resultado);
    // The cut can end on a blank, hence the second trim: "AB CD" cut to 3 is "AB ", returned as
    // "AB".
    if (longitud > 0 && resultado.length() > longitud)
        resultado = rt::Trim(resultado.left(longitud));
    return resultado;
}

std::int32_t lngLongBAS_MEM(const QString& texto, int longitud)
{
    return rt::trap(QStringLiteral("(long) BAS -> MEM"), std::int32_t{0}, [&]() -> std::int32_t {
        // The cut comes before the number is read: "12345" with `longitud` 3 gives 123.
        const QString numero = strStringBAS_MEM(texto, longitud, QStringLiteral("TXT"));
        return numero.isEmpty() ? 0 : rt::CLng(rt::Val(numero));
    });
}

bool booBooleanBAS_MEM(const QString& texto)
{
    // Length 0 means no cut, so "SI" is not shortened to "S" and stays False; "s" is True.
    return rt::UCase(rt::Trim(strStringBAS_MEM(texto, 0, QStringLiteral("TXT")))) == QStringLiteral("S");
}

QString strValorMEM_BAS(const rt::Variant& valor, int numero)
{
    QString texto;
    switch (valor.type()) {
    case rt::VarType::Long:
        // With `ceroTexto` False a zero becomes "", which strValorBAS then writes as NULL.
        texto = strLongLNG_PAN(valor.longValue(), numero, false, false, false);
        break;
    case rt::VarType::Currency:
        texto = strCurrencyMEM_BAS(valor.currencyValue(), numero);
        break;
    case rt::VarType::String:
        texto = strStringMEM_PAN(valor.stringValue(), numero, QString(), false, false, false);
        break;
    case rt::VarType::Boolean:
        texto = strBooleanMEM_PAN(valor.booleanValue());
        break;
    default:
        rt::MsgBox(QStringLiteral("Variable de tipo no tratable '%1'").arg(valor.varType()), rt::vbInformation);
        break;
    }
    return rt::Trim(texto);
}

QString strBooleanMEM_PAN(bool valor)
{
    return valor ? QStringLiteral("S") : QStringLiteral("N");
}

QString strStringMEM_PAN(const QString& texto, int longitud, const QString& formato, bool relleno,
                         bool cerosDerecha, bool cerosIzquierda)
{
    QString resultado = rt::Trim(texto);
    // This return comes before the formats, so "FECHA" and "HORA" need a positive `longitud` to
    // take effect.
    if (longitud <= 0)
        return resultado;
    const QString nombreFormato = rt::UCase(rt::Trim(formato));
    if (nombreFormato == QStringLiteral("FECHA"))
        return strNormalizarFecha(resultado);
    if (nombreFormato == QStringLiteral("HORA"))
        return strNormalizarHora(resultado);
    if (resultado.length() > longitud)
        return rt::Trim(resultado.left(longitud));
    // For length 5, "12" becomes "00012" with `cerosIzquierda` or "12000" with `cerosDerecha`;
    // with neither it stays "12".
    if (resultado.length() < longitud && relleno && !resultado.isEmpty() && booSoloDigitos(resultado)) {
        const QString ceros(longitud - resultado.length(), u'0');
        if (cerosIzquierda)
            resultado.prepend(ceros);
        if (cerosDerecha)
            resultado.append(ceros);
    }
    return resultado;
}

bool booSoloDigitos(const QString& texto)
{
    return std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString strLongLNG_PAN(std::int32_t valor, int longitud, bool ceroTexto, bool miles, bool relleno)
{
    longitud = std::max(longitud, 0);
    if (valor == 0 && !ceroTexto)
        return {};
    QString texto = QString::number(valor);
    if (relleno && longitud > 0) {
        // The sign is dropped: -7 in 3 places is "007", and 12345 keeps its leading digits, "123".
        // llabs works in 64 bits, so the lowest 32-bit value has a magnitude too.
        texto = QString::number(std::llabs(valor));
        texto = texto.length() < longitud ? texto.rightJustified(longitud, u'0') : texto.left(longitud);
    }
    if (miles)
        texto = strPonerSeparadoresMiles(texto);
    return texto;
}

QString strFechaMEM_BAS(const QString& texto)
{
    const QString fecha = strNormalizarFecha(texto);
    if (fecha.isEmpty())
        return {};
    // The positions rely on the normalized "DD-MM-YYYY": "05-03-2024" gives "2024-03-05".
    return fecha.mid(6, 4) + u'-' + fecha.mid(3, 2) + u'-' + fecha.left(2);
}

QString strFechaBAS_MEM(const QString& texto)
{
    const QString fecha = rt::Trim(texto);
    // A stored text with a time after the date is longer than 10 characters and gives "".
    if (fecha.length() != 10)
        return {};
    return strNormalizarFecha(fecha.mid(8, 2) + u'-' + fecha.mid(5, 2) + u'-' + fecha.left(4));
}

void DescomponerHora(const QString& hora, int& horas, int& minutos, int& segundos)
{
    LeerTresPartes(hora, u":", horas, minutos, segundos);
}

QString strNormalizarHora(const QString& hora)
{
    const QString texto = rt::Trim(hora);
    // Missing parts read as 0, so without this test an empty text would become midnight.
    if (texto.isEmpty())
        return {};
    int horas = 0, minutos = 0, segundos = 0;
    DescomponerHora(texto, horas, minutos, segundos);
    if (horas < 0 || horas > 23 || minutos < 0 || minutos > 59 || segundos < 0 || segundos > 59)
        return {};
    return dosCifras(horas) + u':' + dosCifras(minutos) + u':' + dosCifras(segundos);
}

}  // namespace FuncConversionYColecciones
