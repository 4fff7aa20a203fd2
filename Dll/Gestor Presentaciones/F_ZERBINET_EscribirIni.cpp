/*
 * Writes or deletes one INI key and turns every exception into False, so a caller needs no
 * handler.
 */
#include "F_ZERBINET.h"

#include "IniProfile.h"

bool F_ZERBINET::EscribirIni(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                             const std::optional<QString>& p_strValor)
{
    try {
        return win::writePrivateProfileString(p_strSeccion, p_strClave, p_strValor, p_strFichero);
    } catch (...) {
        return false;
    }
}
