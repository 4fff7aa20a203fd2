/*
 * Isolates each test by pointing the Windows folder variable and TMPDIR at folders inside its own
 * QTemporaryDir. The constructor saves both variables before it replaces them, and the destructor
 * puts them back. Derived tests build their paths with ruta, and look at cajas to see which boxes
 * were shown.
 */
#pragma once
// A test's own "Windows" folder (ZRA.INI, Zra.log) and temporary folder, a box recorder,
// and small file helpers.
#include "IniProfile.h"
#include "SpecialFolders.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class EntornoPrueba : public ::testing::Test {
protected:
    EntornoPrueba()
        : m_windowsAnterior(qgetenv(win::WindowsDirVariable)), m_tmpAnterior(qgetenv("TMPDIR"))
    {
        QDir().mkpath(m_raiz.filePath("windows"));
        QDir().mkpath(m_raiz.filePath("tmp"));
        QDir().mkpath(m_raiz.filePath("datos"));
        qputenv(win::WindowsDirVariable, QFile::encodeName(m_raiz.filePath("windows")));
        qputenv("TMPDIR", QFile::encodeName(m_raiz.filePath("tmp")));
    }
    ~EntornoPrueba() override
    {
        // The variables are restored in the destructor body, before the members are destroyed and
        // m_raiz removes the folders they point to.
        restaurar(win::WindowsDirVariable, m_windowsAnterior);
        restaurar("TMPDIR", m_tmpAnterior);
    }

    QString ruta(const QString& nombre) const { return m_raiz.filePath("datos/" + nombre); }
    QString carpetaWindows() const { return m_raiz.filePath("windows"); }
    QString carpetaTemporal() const { return m_raiz.filePath("tmp"); }
    QStringList temporales() const { return QDir(carpetaTemporal()).entryList(QDir::Files, QDir::Name); }

    static void escribir(const QString& fichero, const QByteArray& datos)
    {
        // ASSERT_TRUE returns from this helper alone; the calling test goes on with the failure
        // recorded.
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
    }
    static QByteArray leer(const QString& fichero)
    {
        QFile f(fichero);
        // A file that cannot be opened reads as empty, so a test that must tell a missing file
        // from an empty one has to check its existence too.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void escribirZraIni(const QString& clave, const QString& valor)
    {
        win::writePrivateProfileString(QStringLiteral("PDF"), clave, valor, QStringLiteral("ZRA.INI"));
    }

    rt::ScopedMsgBoxRecorder cajas;

private:
    static void restaurar(const char* variable, const QByteArray& valor)
    {
        // A null value means the variable did not exist before, so it is removed rather than left
        // behind as an empty string.
        if (valor.isNull())
            qunsetenv(variable);
        else
            qputenv(variable, valor);
    }

    QTemporaryDir m_raiz;
    QByteArray m_windowsAnterior;
    QByteArray m_tmpAnterior;
};
