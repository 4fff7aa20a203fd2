#pragma once
#include <QString>

class clsGestorParametros;

// The print program's part of the basic functions.
namespace FuncionesBasicas {

// "V<major>.<minor>[.<revision>] <1|2>[-<text>]": 1 when the parameters' ZRA flag is on,
// 2 when it is off, no digit without parameters to ask; the text only when it is not blank.
QString strLiteralVersion(clsGestorParametros* p_objParametros, const QString& p_strTexto);

}  // namespace FuncionesBasicas
