#pragma once
#include "FuncConversionYColeccionesSQL.h"
#include "rtVariant.h"

#include <QString>
#include <cstdint>

// The screen conversions: memory values into the texts controls show (MEM -> PAN) and
// control texts back into values of a memory type (PAN -> MEM). Screen texts use ","
// as decimal separator and "." as thousands separator.
namespace FuncConversionYColecciones {

// The screen text of a value, chosen by its type (LNG, CUR, STR, BOO); any other type
// is reported and gives "".
QString strMEM_PAN(const rt::Variant& vValor, std::int32_t lngLongitud, std::int32_t lngDecimales,
                   bool booMostrarCero, bool booCodigo, bool booSeparadoresMiles, const QString& strFormato,
                   bool booCerosIZQ, bool booCerosDER);
// A screen text as a value of the memory type "CUR", "LNG", "STR" or "BOO"; without
// `booSigno` a negative number becomes 0.
rt::Variant varPAN_MEM(const QString& strTexto, const QString& strTipoMemoria, std::int32_t lngLongitud,
                       std::int32_t lngDecimales, const QString& strFormato, bool booPuntoComa, bool booSigno);

// A whole number as screen text: "" for 0 unless `booCero`; with `booRellenar` and a
// length, the digits of its magnitude cut or zero-filled (left zeros win over right).
QString strLongMEM_PAN(std::int32_t lngValor, std::int32_t lngLongitud, bool booCero, bool booMiles,
                       bool booRellenar, bool booCerosDER, bool booCerosIZQ);
// The leading number of the text ("." decimal point, blanks skipped), rounded half to even.
std::int32_t lngLongPAN_MEM(const QString& strTexto);
// The trimmed text; with a length, a date or time normalised, any other text cut to it.
QString strStringPAN_MEM(const QString& strTexto, std::int32_t lngLongitud, const QString& strFormato);
// True for "S".
bool booBooleanPAN_MEM(const QString& strTexto);
// A single "." typed as decimal separator becomes ","; a text with a "," or with several
// "." is left as it is.
QString strPuntoComa(const QString& strTexto);

}  // namespace FuncConversionYColecciones
