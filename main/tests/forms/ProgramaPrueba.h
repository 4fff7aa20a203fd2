/*
 * Gives each test a disposable installation. SetUp fills folders under one temporary root and
 * points four environment variables at them, prog and datos turn file names into paths there, and
 * TearDown releases the program-wide objects and unsets the variables. A derived fixture calls
 * this SetUp before it opens a database and this TearDown after its own clean-up.
 */
#pragma once
// For the tests of the main program: a copy of the build's program folder (the
// automatic-backup program and the three databases) in a folder whose name has blanks,
// with the user's data folder, the "Windows" and the system folders beside it.
#include "RALVO_MAIN.h"
#include "SpecialFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class ProgramaPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setApplicationName(QStringLiteral("RALVO_2007"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
        QDir raiz(m_raiz.path());
        for (const char* carpeta : {"programa con blancos", "datos de usuario", "windows", "system"})
            ASSERT_TRUE(raiz.mkpath(QString::fromLatin1(carpeta)));
        for (const char* bd : {"RALVOR07.MDB", "RALVOW07.MDB", "RALVON07.MDB"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(KQ_CARPETA_PROGRAMA "/") + QString::fromLatin1(bd),
                                    prog(QString::fromLatin1(bd))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KQ_QBK), prog(QStringLiteral("QBK"))));
        qputenv(win::ProgramDirVariable, QFile::encodeName(prog()));
        qputenv(win::UserDataDirVariable, QFile::encodeName(datos()));
        qputenv(win::WindowsDirVariable, QFile::encodeName(raiz.filePath(QStringLiteral("windows"))));
        qputenv(win::SystemDirVariable, QFile::encodeName(raiz.filePath(QStringLiteral("system"))));
    }
    void TearDown() override
    {
        // Runs before m_raiz is destroyed, since the test framework calls TearDown ahead of the
        // fixture's destructor: the global objects are released while the folder with their
        // databases still exists.
        RALVO_MAIN::LiberarObjetosGlobales();
        RALVO_MAIN::FinalizarGestorRed();
        for (const char* variable :
             {win::ProgramDirVariable, win::UserDataDirVariable, win::WindowsDirVariable, win::SystemDirVariable})
            qunsetenv(variable);
    }

    QString prog(const QString& nombre = {}) const
    {
        const QString carpeta = m_raiz.filePath(QStringLiteral("programa con blancos"));
        // An empty name gives the folder itself, with no slash at its end; prog("QBK") gives
        // "<root>/programa con blancos/QBK". The function builds the path and does not check that
        // it exists.
        return nombre.isEmpty() ? carpeta : carpeta + QLatin1Char('/') + nombre;
    }
    QString datos(const QString& nombre = {}) const
    {
        const QString carpeta = m_raiz.filePath(QStringLiteral("datos de usuario"));
        return nombre.isEmpty() ? carpeta : carpeta + QLatin1Char('/') + nombre;
    }

    QTemporaryDir m_raiz;
};
