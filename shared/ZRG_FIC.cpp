#include "ZRG_FIC.h"

#include "FilePaths.h"
#include "SpecialFolders.h"
#include "ZRG_STR.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ZRG_FIC {
namespace {

// The Windows services hand their folders over in a 255-character buffer.
constexpr int LONGITUD_BUFFER = 255;

// The title of an operation's error box.
QString strTitulo(const char* operacion)
{
    return TITULO_MODULO + u':' + QLatin1String(operacion);
}

QString strCortarBuffer(const QString& strValor)
{
    return strValor.size() <= LONGITUD_BUFFER ? strValor : QString();
}

// A Windows or System folder: as the platform gives it, trimmed. The case is kept:
// upper-casing would name another folder on a case-sensitive file system.
QString strDirectorioSistema(const QString& strCarpeta, const char* operacion)
{
    return rt::trap(strTitulo(operacion), QString(), [&] { return rt::Trim(strCortarBuffer(strCarpeta)); });
}

}  // namespace

bool booEsSeparador(QChar c) { return c == u'\\' || c == u'/'; }

int intUltimoSeparador(const QString& strRuta)
{
    return std::max(ZRG_STR::strBurcarCaracterDesdeElFinal(strRuta, QStringLiteral("\\")),
                    ZRG_STR::strBurcarCaracterDesdeElFinal(strRuta, QStringLiteral("/")));
}

QString strRutaCorta(const QString& strRuta)
{
    return rt::trap(strTitulo("strRutaCorta"), QString(),
                    [&] { return rt::Trim(strCortarBuffer(win::shortPathName(strRuta))); });
}

QString strExtraerRuta(const QString& strRuta, bool booQuitarBarras)
{
    QString strResultado;
    rt::trapStep(strTitulo("strExtraerRuta"), [&] {
        const QString strTexto = rt::Trim(strRuta);
        const int intPosicion = intUltimoSeparador(strTexto);
        if (intPosicion > 0)
            strResultado = rt::Trim(rt::Left(strTexto, intPosicion));
        if (booQuitarBarras)
            strResultado = strQuitarBarras(strResultado);
    });
    return strResultado;
}

QString strExtraerNombre(const QString& strRuta)
{
    return rt::trap(strTitulo("strExtraerNombre"), QString(), [&] {
        const QString strTexto = rt::Trim(strRuta);
        const int intPosicion = intUltimoSeparador(strTexto);
        if (intPosicion == 0)
            return strTexto;
        return rt::Trim(rt::Mid(strTexto, intPosicion + 1));
    });
}

QString strComponerRuta(const QString& strCarpeta, const QString& strNombre)
{
    return rt::trap(strTitulo("strComponerRuta"), QString(), [&] {
        QString strDirectorio = rt::Trim(strCarpeta);
        QString strFichero = rt::Trim(strNombre);
        if (strDirectorio.isEmpty())
            return strFichero;
        if (!booEsSeparador(strDirectorio.back()))
            strDirectorio += u'/';
        if (!strFichero.isEmpty() && booEsSeparador(strFichero.front()))
            strFichero = rt::Trim(strFichero.mid(1));
        return strDirectorio + strFichero;
    });
}

bool booExisteFichero(const QString& strRuta)
{
    const QString strTexto = rt::Trim(strRuta);
    return !strTexto.isEmpty() && QFileInfo(win::resolvePath(strTexto)).isFile();
}

bool booExisteDirectorio(const QString& strRuta)
{
    return !strRuta.isEmpty() && QFileInfo(win::resolvePath(strRuta)).isDir();
}

QString strDirectorioWindows() { return strDirectorioSistema(win::windowsDir(), "strDirectorioWindows"); }

QString strDirectorioSystem() { return strDirectorioSistema(win::systemDir(), "strDirectorioSystem"); }

void CrearDirectorio(const QString& strRuta) { booCrearDirectorio(strRuta); }

bool booCrearDirectorio(const QString& strRuta)
{
    return !strRuta.isEmpty() && QDir().mkdir(win::resolvePath(strRuta));
}

// Creates every missing folder of the path, from the first to the last. The empty
// prefix before the leading "/" of an absolute path is the root, which exists.
bool booCrearRuta(const QString& strRuta)
{
    QString strTexto = strRuta;
    if (!strTexto.isEmpty() && !booEsSeparador(strTexto.back()))
        strTexto += u'/';
    for (int i = 0; i < strTexto.size(); ++i) {
        if (!booEsSeparador(strTexto[i]))
            continue;
        const QString strPrefijo = strTexto.left(i);
        if (strPrefijo.isEmpty() && strTexto[i] == u'/')
            continue;
        if (!booExisteDirectorio(strPrefijo) && !booCrearDirectorio(strPrefijo))
            return false;
    }
    return true;
}

// Removes one leading "\" and one trailing separator. The leading "/" of an absolute
// path is its root and stays.
QString strQuitarBarras(const QString& strTexto)
{
    QString strResultado = strTexto;
    if (!strResultado.isEmpty() && strResultado.front() == u'\\')
        strResultado[0] = u' ';
    if (strResultado.size() > 1 && booEsSeparador(strResultado.back()))
        strResultado[strResultado.size() - 1] = u' ';
    return rt::Trim(strResultado);
}

}  // namespace ZRG_FIC
