/*
 * Turns stored or typed text into amounts and dates. The dates share one route: LeerTresPartes
 * splits the text into numbers, DescomponerFecha settles the year, and strNormalizarFecha checks
 * the ranges before formatting and reading the result back.
 */
#include "FuncConversionYColeccionesObjetos.h"

#include "rtConvert.h"
#include "rtStrings.h"

#include <algorithm>
#include <limits>

namespace FuncConversionYColecciones {

namespace {

bool soloDigitos(const QString& texto)
{
    return std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString cuatroCifras(int valor)
{
    return QStringLiteral("%1").arg(valor, 4, 10, QLatin1Char('0'));
}

int leerParte(const QString& digitos)
{
    if (digitos.isEmpty())
        return 0;
    bool ok = false;
    const int valor = digitos.toInt(&ok);
    return ok ? valor : std::numeric_limits<int>::max();
}

}  // namespace

void LeerTresPartes(const QString& texto, QStringView separadores, int& primera, int& segunda, int& tercera)
{
    QString partes[3];
    int actual = 0;
    for (const QChar c : texto) {
        // Once the third part is reached, further separators are skipped and digits keep joining
        // it: "1-2-3-4" gives 1, 2 and 34.
        if (c >= u'0' && c <= u'9')
            partes[actual] += c;
        else if (separadores.contains(c) && actual < 2)
            ++actual;
    }
    primera = leerParte(partes[0]);
    segunda = leerParte(partes[1]);
    tercera = leerParte(partes[2]);
}

QString dosCifras(int valor)
{
    return QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0'));
}

rt::Currency curCurrencyBAS_MEM(const QString& texto, int decimales)
{
    QString numero = rt::UCase(rt::Trim(texto));
    if (numero.isEmpty())
        return {};
    const qsizetype punto = numero.lastIndexOf(u'.');
    // The dot gives way to the regional mark because curCurrencyPAN_MEM reads amounts in the
    // regional form.
    if (punto >= 0)
        numero.replace(punto, 1, strSeparadorDecimal());
    return curCurrencyPAN_MEM(numero, decimales, Desbordamiento::Libreria);
}

void DescomponerFecha(const QString& fecha, int& dia, int& mes, int& anio)
{
    QString texto = fecha;
    // Text without separators is cut by position first: "150324" becomes "15-03-24", then 15, 3
    // and 2024.
    if ((texto.length() == 6 || texto.length() == 8) && soloDigitos(texto))
        texto = texto.left(2) + u'-' + texto.mid(2, 2) + u'-' + texto.mid(4);
    LeerTresPartes(texto, u"-/.", dia, mes, anio);
    // A missing year was read as 0 and so becomes 2000 here.
    if (anio >= 0 && anio <= 50)
        anio += 2000;
    else if (anio >= 51 && anio <= 99)
        anio += 1900;
}

QString strFormatearFecha(const QString& texto)
{
    const auto fecha = rt::parseRegionalDate(texto);
    if (!fecha)
        return {};
    const QDate dia = fecha->toQDate();
    return dosCifras(dia.day()) + u'-' + dosCifras(dia.month()) + u'-' + cuatroCifras(dia.year());
}

QString strNormalizarFecha(const QString& fecha)
{
    const QString texto = rt::Trim(fecha);
    if (texto.isEmpty())
        return {};
    int dia = 0, mes = 0, anio = 0;
    DescomponerFecha(texto, dia, mes, anio);
    if (dia < 1 || dia > 31 || mes < 1 || mes > 12 || anio < 1 || anio > 9999)
        return {};
    const QString formateada =
        strFormatearFecha(dosCifras(dia) + u'/' + dosCifras(mes) + u'/' + cuatroCifras(anio));
    // Taking the result apart again must give the same three numbers; this refuses a date that the
    // regional reading moved or swapped. If nothing was read, the day is 0 and cannot match.
    int diaLeido = 0, mesLeido = 0, anioLeido = 0;
    DescomponerFecha(formateada, diaLeido, mesLeido, anioLeido);
    return diaLeido == dia && mesLeido == mes && anioLeido == anio ? formateada : QString();
}

QString strFechaAAAAMMDD(const QString& texto)
{
    const QString fecha = rt::Trim(texto);
    if (fecha.length() != 8)
        return {};
    // "15032024" gives "20240315"; the length is checked, not the characters.
    return fecha.mid(4, 4) + fecha.mid(2, 2) + fecha.left(2);
}

QString strQuitarPuntoDecimal(const QString& texto)
{
    const qsizetype punto = texto.indexOf(u'.');
    if (punto < 0)
        return {};
    return texto.left(punto) + texto.mid(punto + 1);
}

}  // namespace FuncConversionYColecciones
