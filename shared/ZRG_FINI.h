#pragma once
#include "rtVariant.h"

#include <QString>
#include <optional>

// INI settings by the full path of the file: reading and writing one key, the data
// folder of another of the maker's help programs, and the origin mark of a print job.
// A write whose value is std::nullopt deletes the key.
namespace ZRG_FINI {

// The key's value cut to 255 characters and trimmed; the trimmed default when the
// file, section or key is missing; "" for a key present with an empty value.
QString strLeerIni(const rt::Variant& varFichero, const QString& strSeccion, const QString& strClave,
                   const QString& strDefecto);
void EscribirIni(const rt::Variant& varFichero, const QString& strSeccion, const QString& strClave,
                 const std::optional<QString>& strValor);
// The data folder of the help program registered in the Windows folder's ZRA.INI
// under `strPrograma`, or "" when it is not registered.
QString strCarpetaDatosPrograma(const QString& strPrograma, const QString& strFicheroIni);
// Copies the origin mark of Instal.ini in the program folder into the parameter file;
// True when it was written.
bool GrabarMarcaOrigenPrograma(const QString& strFicheroParametros);

// Writes (or with std::nullopt deletes) the key; a file that cannot be written raises
// PathFileAccess naming the file, for callers that show their own box.
void EscribirIniLanzandoError(const QString& strFichero, const QString& strSeccion, const QString& strClave,
                              const std::optional<QString>& strValor);

}  // namespace ZRG_FINI
