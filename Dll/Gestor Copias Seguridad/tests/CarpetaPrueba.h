#pragma once
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A temporary folder for one test, with the temporary folder of the run time inside it
// (so that a test can see every temporary file left behind) and small file helpers.
class CarpetaPrueba : public ::testing::Test {
protected:
    CarpetaPrueba() : m_tmpAnterior(qgetenv("TMPDIR"))
    {
        QDir().mkpath(raiz.filePath("tmp"));
        qputenv("TMPDIR", QFile::encodeName(raiz.filePath("tmp")));
    }
    ~CarpetaPrueba() override
    {
        if (m_tmpAnterior.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_tmpAnterior);
    }

    QString ruta(const QString& nombre) const { return raiz.filePath(nombre); }
    QStringList temporales() const { return QDir(ruta("tmp")).entryList(QDir::Files); }

    static void escribir(const QString& fichero, const QByteArray& datos)
    {
        QDir().mkpath(QFileInfo(fichero).path());
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
    }
    static QByteArray leer(const QString& fichero)
    {
        QFile f(fichero);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir raiz;

private:
    QByteArray m_tmpAnterior;
};
