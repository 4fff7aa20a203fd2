/*
 * Picks the mark from three inputs; with the flag set, origin " c " and not imported, the result
 * is "V".
 */
#include "clsMarcasEspeciales.h"

#include "rtStrings.h"

QString clsMarcasEspeciales::strMarcaEstadistica(bool p_booZRA, const QString& p_strTipoOrigen,
                                                 bool p_booImportado) const
{
    if (!p_booZRA)
        return QStringLiteral("M");
    if (rt::UCase(rt::Trim(p_strTipoOrigen)) == QStringLiteral("C"))
        return p_booImportado ? QStringLiteral("U") : QStringLiteral("V");
    return p_booImportado ? QStringLiteral("W") : QStringLiteral("X");
}
