/*
 * Tells whether a text holds nothing but the digits 0 to 9; digits of other scripts fail, and a
 * raised length error gives false.
 */
#include "ZRG_STR_Externas.h"

#include "rtError.h"
#include "rtTrap.h"

namespace ZRG_STR {

bool booTodoDigitos(const QString& strTexto)
{
    return rt::trap(QStringLiteral("Funciones generales de cadenas de caracteres:booTodoDigitos"), false, [&] {
        if (strTexto.size() > 32767)
            rt::raise(rt::err::Overflow);
        for (const QChar c : strTexto)
            if (c < u'0' || c > u'9')
                return false;
        return true;
    });
}

}  // namespace ZRG_STR
