/*
 * Loads a set of identifiers from a text file and answers whether a given one is in it. The path
 * of that file is itself read from an INI file first, then its lines go one by one through
 * AgregarIdentificador. Loading and lookup share one normal form, so case and outer blanks make no
 * difference.
 */
#include "clsGestorMarImpQT.h"

#include "FilePaths.h"
#include "IniProfile.h"
#include "rtLineInput.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QFile>

namespace {

// The one place that sets the form of an identifier: " ab1 " and "AB1" both become "AB1". Adding
// and looking up must both use it.
QString strIdentificador(const QString& strTexto)
{
    return rt::UCase(rt::Trim(strTexto));
}

}  // namespace

bool clsGestorMarImpQT::booCargarFicheroMarcas(const QString& p_strFicheroParametros)
{
    const QString strFichero = strFicheroMarcas(p_strFicheroParametros);
    // Emptied before any check, so a failed load does not leave the marks of an earlier file.
    m_colMarcas.clear();
    if (strFichero.isEmpty())
        return true;
    // Tried beforehand so that a file that cannot be opened gets a message with its name.
    if (!booFicheroAccesible(strFichero)) {
        rt::MsgBox(QStringLiteral("No se puede acceder al fichero '") + strFichero + QStringLiteral("'."),
                   rt::vbInformation, QString());
        return false;
    }
    bool booError = false;
    // The outcome is taken from booError, not from the trap's own result. Marks added before an
    // error stay in the set.
    rt::trap(QStringLiteral("booCargarFicheroMarcas"), false, [&] {
        QFile fichero(win::resolvePath(strFichero));
        if (!fichero.open(QIODevice::ReadOnly))
            rt::raise(rt::err::PathFileAccess);
        rt::LineInput lineas(fichero);
        QString strLinea;
        while (lineas.next(strLinea))
            AgregarIdentificador(strLinea);
        return true;
    }, rt::vbInformation, &booError);
    return !booError;
}

bool clsGestorMarImpQT::booMarcado(const QString& p_strID) const
{
    const QString strID = strIdentificador(p_strID);
    return !strID.isEmpty() && m_colMarcas.contains(strID);
}

void clsGestorMarImpQT::AgregarIdentificador(const QString& p_strID)
{
    const QString strID = strIdentificador(p_strID);
    // The identifier is both item and key, which is what lets booMarcado find it by key.
    if (!strID.isEmpty() && !m_colMarcas.contains(strID))
        m_colMarcas.add(strID, strID);
}

bool clsGestorMarImpQT::booFicheroAccesible(const QString& strRuta) const
{
    QFile fichero(win::resolvePath(strRuta));
    return fichero.open(QIODevice::ReadOnly);
}

// The trimmed value of [ZRA] FicheroMarcasImportacion; an empty path names no file.
QString clsGestorMarImpQT::strFicheroMarcas(const QString& strFicheroParametros) const
{
    const QString strRuta = rt::Trim(strFicheroParametros);
    if (strRuta.isEmpty())
        return {};
    // An error while reading the parameter gives an empty path, which booCargarFicheroMarcas
    // treats as no marks file and a successful load.
    return rt::trap(QString(), QString(), [&] {
        QString strValor;
        win::getPrivateProfileString(QStringLiteral("ZRA"), QStringLiteral("FicheroMarcasImportacion"), QString(),
                                     strValor, 256, strRuta);
        return rt::Trim(strValor);
    }, rt::vbOKOnly);
}
