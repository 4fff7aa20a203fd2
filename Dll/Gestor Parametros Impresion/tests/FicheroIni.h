#pragma once
// Small helpers of the tests: an INI text file written as the main program writes it.
#include "rtCodePage.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

inline void EscribirFichero(const QString& ruta, const QString& texto)
{
    QFile fichero(ruta);
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    QString conCrLf = texto;
    conCrLf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    fichero.write(rt::toCp1252(conCrLf));
}

inline QString LeerFichero(const QString& ruta)
{
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly))
        return {};
    return rt::fromCp1252(fichero.readAll());
}
