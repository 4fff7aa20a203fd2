#pragma once
#include "IniProfile.h"
#include "rtCodePage.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A temporary folder with one customisable layout file in it, written and read as the
// INI profile writes it (cp1252, CR LF), and a recorder for the boxes.
class FormatoINIPrueba : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(carpeta.isValid()); }

    QString ruta(const QString& nombre) const { return QDir(carpeta.path()).filePath(nombre); }

    // Writes the file (the layout file unless another is named) from lines joined with CR LF.
    void escribir(const QStringList& lineas, const QString& nombre = {}) const
    {
        QFile fichero(nombre.isEmpty() ? ini : nombre);
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichero.write(rt::toCp1252(lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }

    QString leer(const QString& seccion, const QString& clave) const
    {
        QString valor;
        win::getPrivateProfileString(seccion, clave, QStringLiteral("<falta>"), valor, 256, ini);
        return valor;
    }

    QStringList claves(const QString& seccion) const { return win::getPrivateProfileKeyNames(seccion, ini); }

    // The section names of the file, in file order.
    QStringList secciones() const
    {
        QFile fichero(ini);
        QStringList nombres;
        if (!fichero.open(QIODevice::ReadOnly))
            return nombres;
        for (const QString& linea : rt::fromCp1252(fichero.readAll()).split(QStringLiteral("\r\n")))
            if (linea.startsWith(u'['))
                nombres << linea.mid(1, linea.indexOf(u']') - 1);
        return nombres;
    }

    QTemporaryDir carpeta;
    const QString ini = ruta(QStringLiteral("formato.ini"));
    rt::ScopedMsgBoxRecorder cajas;
};
