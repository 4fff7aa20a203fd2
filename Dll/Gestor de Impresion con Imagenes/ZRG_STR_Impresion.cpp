/*
 * Cuts a marked piece out of a text and strips double quotes from the ends of a text; neither
 * function keeps state, and both return a new string.
 */
#include "ZRG_STR_Impresion.h"

#include "rtStrings.h"
#include "rtTrap.h"

namespace ZRG_STR {

QString strExtraerTextoDelimitado(const QString& strTexto, const QString& strInicio, const QString& strFin)
{
    return rt::trap(QStringLiteral("strExtraerTextoDelimitado"), QString(), [&] {
        const int intInicio = rt::InStr(strTexto, strInicio);
        if (intInicio == 0 || intInicio + strInicio.size() - 1 >= strTexto.size())
            return QString();
        // Positions count from 1: in "<a>12</a>" the start marker is at 1, the rest is "12</a>",
        // the end marker is at 3 and two characters are returned.
        const QString strResto = rt::Mid(strTexto, intInicio + static_cast<int>(strInicio.size()));
        const int intFin = rt::InStr(strResto, strFin);
        return intFin > 1 ? rt::Left(strResto, intFin - 1) : QString();
    });
}

QString strQuitarComillas(const QString& strTexto)
{
    QString strResultado = strTexto;
    while (strResultado.startsWith(u'"'))
        strResultado = rt::Trim(strResultado.mid(1));
    while (strResultado.endsWith(u'"'))
        strResultado = rt::Trim(strResultado.chopped(1));
    return strResultado;
}

}  // namespace ZRG_STR
