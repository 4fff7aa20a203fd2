#pragma once
#include "rtCurrency.h"

#include <QString>

// Conversions of amounts between their forms: in memory (a currency value), on screen
// (PAN: "," decimal separator, "." thousands separator), as an SQL literal (BAS) and as
// the text handed to the record layouts (FIC). The conversions of the object manager and
// of the SQL builder join this module in their own libraries.
namespace FuncConversionYColecciones {

// How curFormarCurrency reports an amount beyond the currency range: the main program
// shows the platform's overflow text titled "Formar Currency"; the print program and
// the component libraries show "Importe demasiado grande".
enum class Desbordamiento { Programa, Libreria };

QString strSeparadorDecimal();
QString strSeparadorMiles();

// Splits a number text into its sign ("" or "-"), integer digits and decimal digits
// ("0" when there are none); characters other than digits, a leading sign and the
// separator are skipped; with `maxDecimales` above 0 the decimal digits are cut to it.
void SepararNumeroEnPartes(const QString& numero, const QString& separador, QString& signo, QString& enteros,
                           QString& decimales, int maxDecimales);

// The amount of the three parts; an overflowing integer part counts as 0.
rt::Currency curFormarCurrency(const QString& signo, const QString& enteros, const QString& decimales,
                               Desbordamiento informe = Desbordamiento::Libreria);

// Rounds to 0..4 decimals, half away from zero.
rt::Currency curRedondear(rt::Currency valor, int decimales, Desbordamiento informe = Desbordamiento::Libreria);

// Groups the digits in threes with "."; a leading "-" goes to the END ("1.234-").
QString strPonerSeparadoresMiles(const QString& digitos);

QString strCurrencyMEM_PAN(rt::Currency valor, bool booMiles, int intDecimales, bool booCero);
// Decimal digits beyond the fourth are cut, then the amount is rounded to `decimales`.
rt::Currency curCurrencyPAN_MEM(const QString& texto, int decimales, Desbordamiento informe = Desbordamiento::Libreria);
// "." as decimal point, no grouping, "" for 0.
QString strCurrencyMEM_BAS(rt::Currency valor, int decimales);
QString strCurrencyMEM_FIC(rt::Currency valor, int decimales);

}  // namespace FuncConversionYColecciones
