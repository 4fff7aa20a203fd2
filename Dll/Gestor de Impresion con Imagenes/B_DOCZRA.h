#pragma once
#include "rtCollection.h"

#include <QString>

class clsGesDocZRA;

// The naming rules of the document package's definition libraries: under the library
// folder, a folder per document code holding the library archive CODE_VERSION.ZRL and a
// folder per version holding the unpacked files; the same sub-folders on the FTP server.
namespace B_DOCZRA {

QString strNombreFicheroBiblioteca(const QString& p_strCodigo, const QString& p_strVersion);
QString strCarpetaDocumentoBiblioteca(const QString& p_strBiblioteca, const QString& p_strCodigo);
QString strSubCarpetaFTPBiblioteca(const QString& p_strCodigo);
QString strCarpetaVersionBiblioteca(const QString& p_strBiblioteca, const QString& p_strCodigo,
                                    const QString& p_strVersion);
QString strRutaFicheroBiblioteca(const QString& p_strBiblioteca, const QString& p_strCodigo,
                                 const QString& p_strVersion);
// After a download, unpacks the fetched library archive into its version folder.
bool booGestionarComprimidoBiblioteca(bool p_booFTP_Realizado, const QString& p_strBiblioteca,
                                      const QString& p_strCodigo, const QString& p_strVersion,
                                      rt::CollectionPtr& p_colInforme, clsGesDocZRA& p_objGesDoc);
// Whether a code or version read from a package can name one folder: not empty, not "."
// or "..", without separators, drive marks or control characters.
bool booNombreCarpetaValido(const QString& p_strNombre);

}  // namespace B_DOCZRA
