#pragma once
#include <QString>

// The one-letter statistics mark of a return, from its ZRA flag, its origin code and
// whether it was imported.
class clsMarcasEspeciales {
public:
    // "M" without the ZRA flag; else "U"/"V" for origin "C" (imported or not), "W"/"X" for any other.
    QString strMarcaEstadistica(bool p_booZRA, const QString& p_strTipoOrigen, bool p_booImportado) const;
};
