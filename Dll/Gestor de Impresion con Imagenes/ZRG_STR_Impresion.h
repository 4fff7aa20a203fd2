#pragma once
#include <QString>

// The print library's additions to the general string functions, used by the
// document package's XML reader.
namespace ZRG_STR {

// The text between the first start marker and the first end marker after it; "" when
// either is missing or nothing stands between them.
QString strExtraerTextoDelimitado(const QString& strTexto, const QString& strInicio, const QString& strFin);
// The text without its enclosing double quotes (and the blanks inside them).
QString strQuitarComillas(const QString& strTexto);

}  // namespace ZRG_STR
