#pragma once
// Points the temporary folder at a fixture folder for the lifetime of the guard.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <qglobal.h>

class TemporalPrueba {
public:
    TemporalPrueba() : m_anterior(qgetenv("TMPDIR")) { qputenv("TMPDIR", QFile::encodeName(m_carpeta.path())); }
    ~TemporalPrueba()
    {
        if (m_anterior.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_anterior);
    }
    TemporalPrueba(const TemporalPrueba&) = delete;
    TemporalPrueba& operator=(const TemporalPrueba&) = delete;

    QString ruta() const { return m_carpeta.path(); }
    QString zra() const { return m_carpeta.filePath(QStringLiteral("ZRA")); }
    // The folders in ZRA, by name.
    QStringList carpetas() const
    {
        return QDir(zra()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

private:
    QTemporaryDir m_carpeta;
    QByteArray m_anterior;
};
