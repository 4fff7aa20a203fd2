#pragma once
#include "FuncConversionYColeccionesObjetos.h"
#include "rtVariant.h"

#include <QString>
#include <cstdint>

// The conversions of the SQL builder: database texts into memory values (BAS -> MEM), memory
// values into the texts that connection fields write (MEM -> BAS), memory values into screen
// texts (MEM -> PAN), dates between "DD-MM-YYYY" and "YYYY-MM-DD", and times "hh:mm:ss".
namespace FuncConversionYColecciones {

// The trimmed text cut to `longitud` characters (0: no cut); a "FEC" text is a stored date.
QString strStringBAS_MEM(const QString& texto, int longitud, const QString& tipoBas);
// The leading number of the text ("." decimal point), rounded half to even.
std::int32_t lngLongBAS_MEM(const QString& texto, int longitud);
// True only for "S".
bool booBooleanBAS_MEM(const QString& texto);

// The text a connection field writes for a memory value (LNG, CUR, STR or BOO); `numero`
// is the property's NUM: the length of a text, the decimals of an amount. 0 gives "".
QString strValorMEM_BAS(const rt::Variant& valor, int numero);

QString strBooleanMEM_PAN(bool valor);
// The trimmed text cut to `longitud`, or formatted as "FECHA" or "HORA", or padded with
// zeros when it is all digits and `relleno` is set.
QString strStringMEM_PAN(const QString& texto, int longitud, const QString& formato, bool relleno,
                         bool cerosDerecha, bool cerosIzquierda);
// True when every character is a decimal digit (and for "").
bool booSoloDigitos(const QString& texto);
// A whole number as screen text; with `relleno` the digits of its magnitude padded with
// zeros or cut to `longitud`.
QString strLongLNG_PAN(std::int32_t valor, int longitud, bool ceroTexto, bool miles, bool relleno);

// "DD-MM-YYYY" (or any date text) into "YYYY-MM-DD"; "" when it is no date.
QString strFechaMEM_BAS(const QString& texto);
// "YYYY-MM-DD" into "DD-MM-YYYY"; "" when it is no date.
QString strFechaBAS_MEM(const QString& texto);

// Hour, minute and second of a time text separated by ":"; a missing part is 0.
void DescomponerHora(const QString& hora, int& horas, int& minutos, int& segundos);
// The time as "hh:mm:ss", or "" when it is no time of day.
QString strNormalizarHora(const QString& hora);

}  // namespace FuncConversionYColecciones
