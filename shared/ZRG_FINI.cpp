/*
 * Reads and writes INI keys in two styles: strLeerIni and EscribirIni trap a failure themselves,
 * while strLeer and EscribirIniLanzandoError let it reach the caller. strCarpetaDatosPrograma goes
 * through two INI files in turn to find a folder, and GrabarMarcaOrigenPrograma copies one key
 * from one file to another inside a single trap.
 */
#include "ZRG_FINI.h"

#include "IniProfile.h"
#include "SpecialFolders.h"
#include "ZRG_FIC.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtStrings.h"
#include "rtTrap.h"

namespace ZRG_FINI {
namespace {

// Counts the closing null of the Windows call, so a value has at most 255 characters.
constexpr int LONGITUD_BUFFER = 256;

QString strLeer(const QString& strFichero, const QString& strSeccion, const QString& strClave,
                const QString& strDefecto)
{
    QString strValor;
    const int intLongitud =
        win::getPrivateProfileString(strSeccion, strClave, strDefecto, strValor, LONGITUD_BUFFER, strFichero);
    return intLongitud > 0 ? rt::Trim(strValor) : QString();
}

}  // namespace

QString strLeerIni(const rt::Variant& varFichero, const QString& strSeccion, const QString& strClave,
                   const QString& strDefecto)
{
    const auto leer = [&] { return strLeer(rt::CStr(varFichero), strSeccion, strClave, strDefecto); };
    return rt::trap(QString(), QString(), leer, rt::vbOKOnly);
}

void EscribirIni(const rt::Variant& varFichero, const QString& strSeccion, const QString& strClave,
                 const std::optional<QString>& strValor)
{
    const auto escribir = [&] { EscribirIniLanzandoError(rt::CStr(varFichero), strSeccion, strClave, strValor); };
    rt::trapStep(QString(), escribir, rt::vbOKOnly);
}

QString strCarpetaDatosPrograma(const QString& strPrograma, const QString& strFicheroIni)
{
    QString strCarpeta;
    rt::trapStep(QStringLiteral("Carpeta Red"), [&] {
        const QString strIniAyuda = ZRG_FIC::strComponerRuta(ZRG_FIC::strDirectorioWindows(), QStringLiteral("ZRA.INI"));
        const QString strRutaPrograma = strLeerIni(strIniAyuda, QStringLiteral("PROGRAMAS DE AYUDA"), strPrograma, {});
        if (strRutaPrograma.isEmpty())
            return;
        // The closing separator stays: "/apps/uno/uno.exe" gives "/apps/uno/". Unless the
        // installation is of type RED, this is the result.
        strCarpeta = ZRG_FIC::strExtraerRuta(strRutaPrograma, false);
        const QString strIniPrograma = ZRG_FIC::strComponerRuta(strCarpeta, strFicheroIni);
        const QString strTipo = strLeerIni(strIniPrograma, QStringLiteral("Instalacion"), QStringLiteral("TipoInstalacion"), {});
        // In a network installation the data folder is the one named by CarpetaRed, and the result
        // is "" when that key is missing.
        if (rt::UCase(rt::Trim(strTipo)) == QLatin1String("RED"))
            strCarpeta = strLeerIni(strIniPrograma, QStringLiteral("Instalacion"), QStringLiteral("CarpetaRed"), {});
    });
    return strCarpeta;
}

bool GrabarMarcaOrigenPrograma(const QString& strFicheroParametros)
{
    return rt::trapStep(QStringLiteral("GrabarMarcaOrigenPrograma"), [&] {
        const QString strInstal = ZRG_FIC::strComponerRuta(win::programDir(), QStringLiteral("Instal.ini"));
        // Uses strLeer and not strLeerIni, so that an error ends the step and gives false instead
        // of writing an empty mark. A missing file or key gives "I".
        const QString strMarca = strLeer(strInstal, QStringLiteral("Opciones"), QStringLiteral("TIPO_ORIGEN"), QStringLiteral("I"));
        EscribirIniLanzandoError(strFicheroParametros, QStringLiteral("Parametros"), QStringLiteral("TIPO_ORIGEN"),
                                 strMarca);
    });
}

void EscribirIniLanzandoError(const QString& strFichero, const QString& strSeccion, const QString& strClave,
                              const std::optional<QString>& strValor)
{
    // The call reports failure by its result; raising here lets the traps of EscribirIni and
    // GrabarMarcaOrigenPrograma notice it.
    if (!win::writePrivateProfileString(strSeccion, strClave, strValor, strFichero))
        rt::raise(rt::err::PathFileAccess, rt::errorText(rt::err::PathFileAccess) + QStringLiteral(": '") +
                                               strFichero + QStringLiteral("'"));
}

}  // namespace ZRG_FINI
