#pragma once
#include <QString>
#include <cstdint>

class clsGestorParametros;

// The print program's part of the basic functions.
namespace FuncionesBasicas {

// "V<major>.<minor>[.<revision>] <1|2>[-<text>]": 1 when the parameters' ZRA flag is on,
// 2 when it is off, no digit without parameters to ask; the text only when it is not blank.
QString strLiteralVersion(clsGestorParametros* p_objParametros, const QString& p_strTexto);
// The path in at most p_lngLongitud characters: unchanged when it fits; else its first part,
// "\..." and the path's end, or the file name alone, or as many "#" as the width when not
// even the file name fits. Splits at "\" and at "/", and keeps the path's own separator.
QString strAjustarRuta(const QString& p_strRuta, std::int32_t p_lngLongitud);

}  // namespace FuncionesBasicas
