#pragma once
#include "ZRG_FIC.h"
#include "rtCollection.h"

#include <QString>

// The print library's additions to the general file functions: temporary files,
// lists of a folder's files and sub-folders, extensions and bare names, deleting,
// copying and appending files.
namespace ZRG_FIC {

QString strCrearFicheroTemporal(const QString& strPrefijo);
QString strDirectorioTemporal();
// Fills the list with the folder's ordinary files matching the pattern (Windows
// wildcards, without regard to case): bare names, or full paths when recursive, the
// sub-folders' files first. Symbolic links to folders are not descended into.
bool booObtenerListaArchivos(const QString& strCarpeta, const QString& strPatron, rt::Collection& colLista,
                             bool booRecursivo, std::int32_t lngMaximo, bool booVaciar);
bool booObtenerListaCarpetas(const QString& strCarpeta, rt::Collection& colLista);
QString strExtraerExtension(const QString& strRuta);
QString strExtraerNombreSinExtension(const QString& strRuta);
bool booBorrarFichero(const QString& strRuta);
bool booQuitarAtributos(const QString& strRuta);
bool booCopiarFichero(const QString& strOrigen, const QString& strDestino);
void BorrarDirectorio(const QString& strCarpeta);
void VaciarCarpeta(const QString& strCarpeta);
bool booAgregarFichero(const QString& strDestino, const QString& strOrigen);

}  // namespace ZRG_FIC
