#pragma once
#include "FuncConversionYColecciones.h"

#include <QString>

// The conversions of the object manager: amounts read from their database text, and dates
// in any typed or stored form turned into the memory form "DD-MM-YYYY".
namespace FuncConversionYColecciones {

// The database text of an amount: its last "." is the decimal mark, earlier ones are
// thousands marks; four decimals are kept, then the amount is rounded to `decimales`.
rt::Currency curCurrencyBAS_MEM(const QString& texto, int decimales);

// Day, month and year of a date text (DDMMYY, DDMMYYYY, or parts separated by "-", "/"
// or "."); a missing part is 0, two-digit years pivot at 50 (0..50 are 20xx).
void DescomponerFecha(const QString& fecha, int& dia, int& mes, int& anio);
// The text read as a date, day first, written "DD-MM-YYYY"; "" when it is no date.
QString strFormatearFecha(const QString& texto);
// The date in memory form, or "" when the text is no calendar date.
QString strNormalizarFecha(const QString& fecha);
// An eight-character DDMMYYYY text rearranged as YYYYMMDD; "" for any other length.
QString strFechaAAAAMMDD(const QString& texto);
// The text without its first "."; "" when it has none.
QString strQuitarPuntoDecimal(const QString& texto);

// Steps shared with the SQL builder's conversions.

// The first three runs of digits of the text, a new run after each separator (any other
// character is skipped). A missing run is 0, and a run too long for the number is kept
// out of every valid range instead of reading as 0.
void LeerTresPartes(const QString& texto, QStringView separadores, int& primera, int& segunda, int& tercera);
// The number written with at least two digits, zero-padded.
QString dosCifras(int valor);

}  // namespace FuncConversionYColecciones
