/*
 * Fits a text or number into a fixed count of characters, with small helpers for comparing numbers
 * and spotting blank texts.
 */
#include "basLista.h"

#include "rtStrings.h"

namespace basLista {

QString strAjustar(const QString& texto, int tipo, int alineacion, int longitud)
{
    const bool numero = tipo == TIPO_NUMERO;
    QString resultado = rt::Trim(texto);
    if (numero && !resultado.isEmpty() && (resultado.front() == QLatin1Char('+') || resultado.front() == QLatin1Char('-')))
        resultado = rt::Trim(resultado.mid(1));
    // "-12345" cut to 3 gives "345" as a number; "ABCDE" gives "ABC" as a text.
    if (resultado.size() > longitud)
        resultado = rt::Trim(numero ? rt::Right(resultado, longitud) : rt::Left(resultado, longitud));
    const int falta = longitud - int(resultado.size());
    if (falta <= 0)
        return resultado;
    const QChar relleno = numero ? QLatin1Char('0') : QLatin1Char(' ');
    switch (alineacion) {
    case 0: return resultado + QString(falta, relleno);
    case 1: return QString(falta, relleno) + resultado;
    // An odd remainder goes to the right: "AB" in 5 gets one blank before and two after.
    case 2: return QString(falta / 2, relleno) + resultado + QString(falta - falta / 2, relleno);
    default: return resultado;
    }
}

int lngMax(int a, int b) { return a > b ? a : b; }

int lngMin(int a, int b) { return a < b ? a : b; }

bool booTextoVacio(const QString& texto) { return rt::Trim(texto).isEmpty(); }

}  // namespace basLista
