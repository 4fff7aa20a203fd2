#pragma once
// Points the "Windows" folder (where ZRA.INI lives) at a temporary folder for the
// lifetime of the guard, so tests never read the user's settings.
#include "IniProfile.h"
#include "SpecialFolders.h"

#include <QTemporaryDir>

class CarpetaWindowsPrueba {
public:
    CarpetaWindowsPrueba() : m_anterior(qgetenv(win::WindowsDirVariable))
    {
        qputenv(win::WindowsDirVariable, QFile::encodeName(m_carpeta.path()));
    }
    ~CarpetaWindowsPrueba()
    {
        if (m_anterior.isNull())
            qunsetenv(win::WindowsDirVariable);
        else
            qputenv(win::WindowsDirVariable, m_anterior);
    }
    CarpetaWindowsPrueba(const CarpetaWindowsPrueba&) = delete;
    CarpetaWindowsPrueba& operator=(const CarpetaWindowsPrueba&) = delete;

    void escribirZraIni(const QString& seccion, const QString& clave, const QString& valor)
    {
        win::writePrivateProfileString(seccion, clave, valor, QStringLiteral("ZRA.INI"));
    }

private:
    QTemporaryDir m_carpeta;
    QByteArray m_anterior;
};
