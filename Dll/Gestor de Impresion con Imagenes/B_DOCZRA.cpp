/*
 * Builds the names and folders of a document's library archive and unpacks a downloaded archive
 * into its version folder. The path functions build on one another, so the archive and its version
 * folder share the same document folder.
 */
#include "B_DOCZRA.h"

#include "B_FUN_IMAGEN_Informe.h"
#include "ZRG_FIC.h"
#include "clsGesDocZRA.h"
#include "rtError.h"
#include "rtStrings.h"

namespace B_DOCZRA {

namespace {

QString strNormalizado(const QString& p_strTexto) { return rt::UCase(rt::Trim(p_strTexto)); }

}  // namespace

QString strNombreFicheroBiblioteca(const QString& p_strCodigo, const QString& p_strVersion)
{
    // For example, code " ab1 " and version "v2" give "AB1_V2.ZRL".
    return strNormalizado(p_strCodigo) + u'_' + strNormalizado(p_strVersion) + QStringLiteral(".ZRL");
}

QString strCarpetaDocumentoBiblioteca(const QString& p_strBiblioteca, const QString& p_strCodigo)
{
    return ZRG_FIC::strComponerRuta(p_strBiblioteca, p_strCodigo);
}

QString strSubCarpetaFTPBiblioteca(const QString& p_strCodigo) { return strNormalizado(p_strCodigo); }

QString strCarpetaVersionBiblioteca(const QString& p_strBiblioteca, const QString& p_strCodigo,
                                    const QString& p_strVersion)
{
    return ZRG_FIC::strComponerRuta(strCarpetaDocumentoBiblioteca(p_strBiblioteca, p_strCodigo), p_strVersion);
}

QString strRutaFicheroBiblioteca(const QString& p_strBiblioteca, const QString& p_strCodigo,
                                 const QString& p_strVersion)
{
    return ZRG_FIC::strComponerRuta(strCarpetaDocumentoBiblioteca(p_strBiblioteca, p_strCodigo),
                                    strNombreFicheroBiblioteca(p_strCodigo, p_strVersion));
}

bool booGestionarComprimidoBiblioteca(bool p_booFTP_Realizado, const QString& p_strBiblioteca,
                                      const QString& p_strCodigo, const QString& p_strVersion,
                                      rt::CollectionPtr& p_colInforme, clsGesDocZRA& p_objGesDoc)
{
    // Without a download there is nothing to unpack, and that counts as success.
    if (!p_booFTP_Realizado)
        return true;
    try {
        return p_objGesDoc.booDescomprimirCarpeta(strRutaFicheroBiblioteca(p_strBiblioteca, p_strCodigo, p_strVersion),
                                                  strCarpetaVersionBiblioteca(p_strBiblioteca, p_strCodigo, p_strVersion),
                                                  p_colInforme);
    } catch (const rt::Error& e) {
        // An rt::Error becomes an entry of the report and the result is false; exceptions of other
        // types pass on to the caller.
        B_FUN_IMAGEN::AgregarErrorInforme(e.description(), QStringLiteral("booGestionarComprimidoBiblioteca"),
                                          p_colInforme, true);
    }
    return false;
}

bool booNombreCarpetaValido(const QString& p_strNombre)
{
    // Trimming first means that " .. " is refused like "..". The trimmed text is only tested: the
    // caller's name is not changed.
    const QString strNombre = rt::Trim(p_strNombre);
    if (strNombre.isEmpty() || strNombre == u"." || strNombre == u"..")
        return false;
    // One bad character refuses the name: "A:B" and "..\X" both fail here, while a dot inside a
    // name, as in "1.0", is accepted.
    for (const QChar c : strNombre)
        if (c == u'\\' || c == u'/' || c == u':' || c.unicode() < 32)
            return false;
    return true;
}

}  // namespace B_DOCZRA
